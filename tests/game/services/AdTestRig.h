#pragma once
// A headless rig for the ad bridge: its own advertising SDK (settings per test, consent storage in a
// temporary folder), a scene on the virtual clock with the ad overlay installed, a host component for
// the client's routines, and a capture of every log line.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "platform/ads/AdOverlay.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Log.h"

namespace AdTest {

class Host : public Engine::Component {
    ENGINE_COMPONENT(Host)
};

class Rig {
  public:
    explicit Rig(Platform::Ads::AdSdkSettings settings) {
        static std::atomic<int> counter{0};
        folder = std::filesystem::temp_directory_path() /
                 ("drovak-adrig-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(folder);
        Platform::Log::SetConsoleEnabled(false);
        Platform::Log::SetSink([this](Platform::Log::Level, const std::string& line) {
            std::lock_guard lock(mutex);
            lines.push_back(line);
        });
        Platform::Ads::AdSdk::SetInstance(
            std::make_unique<Platform::Ads::AdSdk>(settings, Platform::Ads::HouseAdCatalog{}, folder));
        scene = std::make_unique<Engine::Scene>();
        scene->MakeCurrent();
        Platform::Ads::AdOverlay::Install(*scene);
        hostObject = Engine::Object::Create("ADManager");
        host = hostObject->AddComponent<Host>();
    }
    ~Rig() {
        Sdk().Settle();
        scene.reset();
        Platform::Log::SetSink(nullptr);
        Platform::Ads::AdSdk::SetInstance(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    static Platform::Ads::AdSdk& Sdk() { return Platform::Ads::AdSdk::getInstance(); }

    // One frame, then let the SDK's threads finish what the frame started.
    void Frame() {
        scene->Step();
        Sdk().Settle();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }

    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }
    int Count(const std::string& line) {
        auto all = Lines();
        return static_cast<int>(std::count(all.begin(), all.end(), line));
    }
    // Index of the first line equal to line, -1 when absent.
    int IndexOf(const std::string& line) {
        auto all = Lines();
        auto it = std::find(all.begin(), all.end(), line);
        return it == all.end() ? -1 : static_cast<int>(it - all.begin());
    }

    std::filesystem::path folder;
    std::unique_ptr<Engine::Scene> scene;
    Engine::Object* hostObject = nullptr;
    Host* host = nullptr;

  private:
    std::mutex mutex;
    std::vector<std::string> lines;
};

inline Platform::Ads::AdSdkSettings QuickSdk() {
    Platform::Ads::AdSdkSettings s;
    s.loadLatency = 0.2;
    s.mediationDelay = 0.3;
    s.configUpdateExpected = true;
    s.configUpdateDelay = 1.0;
    s.interstitialLength = 2;
    s.interstitialCloseAfter = 1;
    s.rewardedLength = 3;
    s.rewardedSkipAfter = 1;
    s.appOpenLength = 2;
    s.appOpenCloseAfter = 1;
    s.bannerRefresh = 0;
    return s;
}

}  // namespace AdTest

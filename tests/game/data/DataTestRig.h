#pragma once
// DataTestRig: a fresh save folder (store and preferences), a scene for the data manager to live in,
// and the log lines written meanwhile. Each test gets its own rig, so no record leaks between tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/IoTestFolder.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"

namespace DataTests {

class DataTestRig : public ::testing::Test {
  public:
    void SetUp() override {
        Engine::SaveStore::SetDefaultFolder(folder.Path());
        Engine::Preferences::SetDefaultFolder(folder.Path());
        previousSink =
            Engine::Log::SetSink([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    void TearDown() override {
        scene.reset();
        Engine::Log::SetSink(previousSink);
    }

    // A new app run: the scene (and the manager in it) goes, a new one reads the folder again.
    Tarnwick::Manager::DataManager& StartApp() {
        scene.reset();
        scene = std::make_unique<Engine::Scene>();
        Engine::Preferences::SetDefaultFolder(folder.Path());
        return Tarnwick::Manager::DataManager::I();
    }

    std::string FileText(std::string_view record) const {
        return EngineTests::IoTestFolder::Read(Engine::SaveStore::Default().PathOf(std::string(record)));
    }
    void WriteFile(std::string_view record, const std::string& text) const {
        folder.Write(std::string(record) + ".json", text);
    }
    // Files set aside as damaged.
    int DamagedFiles() const {
        int n = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().find(".damaged-") != std::string::npos) ++n;
        return n;
    }
    bool Logged(std::string_view part) const {
        for (const auto& line : log)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    EngineTests::IoTestFolder folder;
    std::unique_ptr<Engine::Scene> scene;
    std::vector<std::string> log;
    Engine::Log::Sink previousSink;
};

}  // namespace DataTests

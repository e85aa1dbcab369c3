#pragma once
// Base of the rigs that write their own small package: a fresh save folder and a package folder (both
// removed after the test), the log captured, and a scene the rig creates when it is ready.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/IoTestFolder.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"

namespace GameTests {

class SaveFolderRig : public ::testing::Test {
  public:
    // Records and preferences go to the save folder; the log lines to `log`.
    void UseSaveFolderAndLog() {
        Engine::SaveStore::SetDefaultFolder(saves.Path());
        Engine::Preferences::SetDefaultFolder(saves.Path());
        previousSink =
            Engine::Log::SetSink([this](Engine::LogLevel, std::string_view line) { log.emplace_back(line); });
    }
    // The package the rig wrote under package/DefaultPackage.
    void OpenWrittenPackage() {
        ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage((package.Path() / "DefaultPackage").string()));
    }
    void ClosePackageAndLog() {
        Engine::AssetUtils::CloseDefaultPackage();
        Engine::Log::SetSink(previousSink);
    }
    // How many log lines hold `part`.
    int Logged(std::string_view part) const {
        int n = 0;
        for (const auto& line : log) n += line.find(part) != std::string::npos;
        return n;
    }

    EngineTests::IoTestFolder saves;
    EngineTests::IoTestFolder package;
    std::unique_ptr<Engine::Scene> scene;
    std::vector<std::string> log;
    Engine::Log::Sink previousSink;
};

}  // namespace GameTests

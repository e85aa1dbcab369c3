#pragma once
// Base of the screen test rigs that load the game's own templates: writes them into a package in a
// temporary folder with a fresh save folder beside it and captures the log (the scene, form stack and
// clock come from FormStackRig). Each rig registers its readers and wires its screens' outside calls.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "game/common/FormStackRig.h"
#include "ui/forms/UIManager.h"

namespace GameTests {

class UiPackageRig : public FormStackRig {
  protected:
    using TemplateList = std::vector<std::pair<std::string, std::string>>;

    // The game's own template of that name, as the baker would pack it.
    static std::string Source(const std::string& name) {
        std::ifstream in(std::filesystem::path(DROVAK_SOURCE_DIR) / "assets" / "ui" / (name + ".json"));
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Templates by location name (without "UI_") into a fresh "drovak-<prefix>-..." folder, opened as the
    // default package, with the save folder and the log capture set.
    void OpenPackage(const std::string& prefix, const TemplateList& templates) {
        static int counter = 0;
        dir = std::filesystem::temp_directory_path() /
              ("drovak-" + prefix + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir / "package" / "UI");
        std::filesystem::create_directories(dir / "save");
        std::string manifest = R"({"assets": {)";
        bool first = true;
        for (const auto& [name, text] : templates) {
            std::ofstream(dir / "package" / "UI" / (name + ".json")) << text;
            manifest += std::string(first ? "" : ", ") + R"("UI_)" + name +
                        R"(": {"type": "template", "file": "UI/)" + name + R"(.json"})";
            first = false;
        }
        std::ofstream(dir / "package" / "manifest.json") << manifest << "}}";
        ASSERT_TRUE(Engine::AssetUtils::OpenDefaultPackage((dir / "package").string()));
        Engine::SaveStore::SetDefaultFolder((dir / "save").string());
        Engine::Preferences::SetDefaultFolder((dir / "save").string());
        CaptureLog();
    }

    // Gives the log back, closes the package and removes the folder.
    void ClosePackage() {
        ReleaseLog();
        Engine::AssetUtils::CloseDefaultPackage();
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    static Tarnwick::Data::UserData& User() { return Tarnwick::Manager::DataManager::I().UserData; }
    std::filesystem::path dir;
};

}  // namespace GameTests

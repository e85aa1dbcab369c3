#pragma once
// SettingsTestRig: a fresh save folder, a small asset package and a way to start the app again in it.
// Every language has a tiny table whose texts carry the language's name ("French level {0}"), except
// Luxembourgish (no table) and German (a damaged one); two sound effects are short silent WAVs.
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/io/IoTestFolder.h"
#include "engine/save/Preferences.h"
#include "engine/save/SaveStore.h"
#include "game/common/SaveFolderRig.h"
#include "platform/device/Locale.h"
#include "settings/localization/LanguageEnum.h"
#include "settings/localization/LocalizationManager.h"

namespace SettingsTests {

using Tarnwick::Manager::DataManager;
using Tarnwick::Manager::LocalizationManager;
using Tarnwick::Utility::LanguageEnum;

// Mono 8-bit PCM at 8 kHz, silent.
inline std::string SilentWav(float seconds) {
    const auto samples = static_cast<std::uint32_t>(8000 * seconds);
    std::string wav;
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += char((v >> (8 * i)) & 0xFF);
    };
    auto u16 = [&](std::uint16_t v) {
        wav += char(v & 0xFF);
        wav += char(v >> 8);
    };
    wav += "RIFF";
    u32(36 + samples);
    wav += "WAVE";
    wav += "fmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    wav += "data";
    u32(samples);
    wav.append(samples, char(0x80));
    return wav;
}

class SettingsTestRig : public GameTests::SaveFolderRig {
  public:
    void SetUp() override {
        UseSaveFolderAndLog();
        WritePackage();
        OpenWrittenPackage();
        if (HasFatalFailure()) return;
    }
    void TearDown() override {
        scene.reset();
        Platform::Locale::SetOverrides("", "");
        Engine::DateTime::SetNowProvider({});
        ClosePackageAndLog();
    }

    // A new app run on a phone with that locale: records read again, then localization's creation step.
    LocalizationManager& StartApp(const std::string& language = "en", const std::string& country = "") {
        scene.reset();
        Platform::Locale::SetOverrides(language, country);
        scene = std::make_unique<Engine::Scene>();
        Engine::Preferences::SetDefaultFolder(saves.Path());
        DataManager::I();
        LocalizationManager::I().StartUp();
        return LocalizationManager::I();
    }
    static DataManager& Data() { return DataManager::I(); }
    // The language the settings file holds after the app lost focus.
    int StoredLanguage() {
        scene->SetFocus(false);
        return DataManager::ReadData<Tarnwick::Data::SettingsData>().currentLanguage;
    }

  private:
    void WritePackage() {
        nlohmann::json assets;
        for (int i = 0; i < Tarnwick::Utility::kLanguageCount; ++i) {
            const std::string name = Tarnwick::Utility::ToString(static_cast<LanguageEnum>(i));
            if (name == "Luxembourgish") continue;
            const std::string file = "Languages/" + name + ".json";
            assets["Languages_" + name] = {{"type", "json"}, {"file", file}, {"name", name}};
            const nlohmann::json table = {{"level", name + " level {0}"},
                                          {"hello", name + " hello"},
                                          {"Sept", name + "-Sept"},
                                          {"Jan", name + "-Jan"},
                                          {"bad", name + " {1}"}};
            // German's file is cut short, as a broken download would leave it.
            package.Write("DefaultPackage/" + file, name == "German" ? R"({"level": "Ebene)" : table.dump());
        }
        for (const char* clip : {"sfx_pour_3", "sfx_victory_1"}) {
            const std::string file = std::string("AudioClips/") + clip + ".wav";
            assets[std::string("AudioClips_") + clip] = {{"type", "audio"}, {"file", file}, {"name", clip}};
            package.Write("DefaultPackage/" + file, SilentWav(0.5f));
        }
        package.Write("DefaultPackage/manifest.json",
                      nlohmann::json{{"version", 1}, {"assets", assets}}.dump());
    }
};

}  // namespace SettingsTests

// Against the baked package: every language the game lists has a table the manager reads as it is
// (no English stand-in), and every sound effect has its clip.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "game/settings/SettingsTestRig.h"
#include "settings/audio/AudioManager.h"

namespace SettingsTests {
namespace {

class ShippedContentTest : public SettingsTestRig {
  protected:
    void SetUp() override {
        SettingsTestRig::SetUp();
        Engine::AssetUtils::CloseDefaultPackage();
        const char* bin = std::getenv("DROVAK_BIN_DIR");
        const auto baked = std::filesystem::path(bin ? bin : DROVAK_BINARY_DIR "/bin") / "DefaultPackage";
        if (!std::filesystem::exists(baked) || !Engine::AssetUtils::OpenDefaultPackage(baked.string()) ||
            !Engine::AssetUtils::Exists("Languages_English"))
            GTEST_SKIP() << "no baked package here";
    }
};

TEST_F(ShippedContentTest, EveryLanguageLoadsItsOwnTableAndEveryEffectItsClip) {
    LocalizationManager& lang = StartApp("en");
    for (int i = 0; i < Tarnwick::Utility::kLanguageCount; ++i) {
        const auto language = static_cast<LanguageEnum>(i);
        SCOPED_TRACE(Tarnwick::Utility::ToString(language));
        lang.ChangeLang(language);
        EXPECT_EQ(lang.CurrentLanguage(), language);
        const std::string level = LocalizationManager::FormatText(lang.GetText("level"), {"12"});
        EXPECT_NE(level.find("12"), std::string::npos) << level;
        lang.GetDateLocalizedString();  // its month key must be in the table too
    }
    EXPECT_EQ(Logged("does not exist"), 0);
    EXPECT_EQ(Logged("no text for key"), 0);

    auto& audio = Tarnwick::Manager::AudioManager::I();
    for (int clip = 0; clip < Tarnwick::Utility::kAudioClipCount; ++clip)
        EXPECT_NE(audio.GetClip(static_cast<Tarnwick::Utility::AudioClipEnum>(clip)), nullptr) << clip;
}

// The calendar's month line and the game screen's daily date in each language's own order.
TEST_F(ShippedContentTest, DatesFollowEachLanguagesOwnForms) {
    const struct {
        LanguageEnum language;
        const char* yearMonth;
        const char* monthDay;
    } cases[] = {
        {LanguageEnum::English, "Jun 2025", "6/18"},       {LanguageEnum::Japanese, "2025年6月", "6/18"},
        {LanguageEnum::German, "Juni 2025", "18.6."},      {LanguageEnum::Korean, "2025년 6월", "6. 18."},
        {LanguageEnum::Hungarian, "2025. jún.", "6. 18."}, {LanguageEnum::French, "Juin 2025", "18/06"},
        {LanguageEnum::ChineseTW, "2025年6月", "6/18"},
    };
    LocalizationManager& lang = StartApp("en");
    for (const auto& c : cases) {
        SCOPED_TRACE(Tarnwick::Utility::ToString(c.language));
        lang.ChangeLang(c.language);
        EXPECT_EQ(lang.FormatYearMonth(2025, 6), c.yearMonth);
        EXPECT_EQ(lang.FormatMonthDay(6, 18), c.monthDay);
    }
}

}  // namespace
}  // namespace SettingsTests

/*
 * Loads the player's records at start-up, writes them back on loss of focus, and reads level files
 * into LevelData. GetAwake has to run before the records are used, because it fills them from the
 * save store. Level reading goes through ReadLevelAt, which replaces LevelData only when a file
 * exists, parses and passes the playability check.
 */
#include "data/DataManager.h"

#include <algorithm>
#include <limits>

#include "engine/assets/AssetUtils.h"
#include "engine/assets/ColorList.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/DateTime.h"
#include "engine/core/Log.h"
#include "engine/save/Preferences.h"
#include "platform/device/DisplayPreferences.h"
#include "puzzle/level/LevelChecker.h"
#include "puzzle/level/LevelFile.h"

namespace Tarnwick::Manager {

void DataManager::GetAwake() {
    // Starts from an empty handler; its two saves are filled further down, so this has to come
    // before them.
    SaveHandler = Handler::SaveHandler{};
    // Writes that a crash cut short: their temporary files go, and a win's set is finished before any
    // record is read.
    Engine::SaveStore::Default().ClearStaleTemporaries();
    Engine::SaveStore::Default().CompletePending();
    UserData = ReadData<Data::UserData>();
    // Asked before anything here can change the settings, so that the high-contrast default below
    // applies only when no settings were stored.
    const bool settingsStored = CheckData<Data::SettingsData>();
    SettingsData = ReadData<Data::SettingsData>();
    ShopData = ReadData<Data::ShopData>();
    DailyChallengeData = ReadData<Data::DailyChallengeData>();
    RankData = ReadData<Data::RankData>();
    DateData = ReadData<Data::DateData>();
    SaveHandler.NormalSave = ReadData<Data::NormalSave>();
    SaveHandler.DailyChallengeSave = ReadData<Data::DailyChallengeSave>();

    Engine::Preferences& preferences = Engine::Preferences::Default();
    // A missing key reads as 0 and means a first start. The 1 is written and flushed at once,
    // without waiting for SaveAll, so a session that ends early still counts as the first.
    FirstLaunch = preferences.GetInt("FirstLaunch", 0) == 0;
    preferences.SetInt("FirstLaunch", 1);
    preferences.Flush();
    // A player who asked the desktop for high contrast finds the colours told apart by shape from the
    // first level; the switch stays theirs afterwards.
    if (FirstLaunch && !settingsStored && Platform::DisplayPreferences::HighContrast()) {
        SettingsData.colorSymbols = true;
        Engine::Log::Info(
            "[settings] first start: the desktop asks for high contrast, so colour symbols are on");
    }
}

void DataManager::OnApplicationFocus(bool focused) {
    if (!focused) SaveAll();
}

void DataManager::SaveAll() {
    // While CanSave is false nothing is written, the play saves included.
    if (!CanSave) return;
    SaveData(SettingsData);
    SaveData(StoredUserData());
    SaveData(ShopData);
    SaveData(DailyChallengeData);
    SaveData(RankData);
    SaveData(DateData);
    SaveHandler.Save();
}

// Works on a copy, so the live count is untouched: with tap at 5 and a session whose tap is armed,
// 6 is stored while UserData keeps 5. Repeated saves therefore do not add up.
Data::UserData DataManager::StoredUserData() const {
    Data::UserData stored = UserData;
    const Handler::IPlaySession* session = SaveHandler.Session();
    if (session != nullptr && session->TapArmed()) stored.tap += 1;
    return stored;
}

// The dot needs an entry for today that is not passed, a level of 11 or more, and a last entry
// time before today's ticks.
bool DataManager::DotCanShow() const {
    const Data::DcDayData* today = DailyChallengeData.TodayData;
    return today != nullptr && today->passed == 0 && UserData.level > 10 &&
           DailyChallengeData.lastEnterTime < Engine::DateTime::Today().Ticks();
}

LevelReadResult DataManager::ReadLevel(int level) {
    return ReadLevelAt(Utility::LevelFile::NumberedLocation(level));
}

LevelReadResult DataManager::ReadDailyChallengeLevel(int level) {
    return ReadLevelAt(Utility::LevelFile::DailyLocation(level));
}

// Tries the level itself, then the ones below it down to 1, then up to 1000 above it, and leaves
// the level it found in LevelData. If 7 is damaged, 6 missing and 5 good, it returns 5. A negative
// level starts the upward search at 1, and the limit on n keeps the sum from overflowing. The
// result can differ from the argument, so callers must use the returned number.
int DataManager::ReadNearestPlayableLevel(int level) {
    if (ReadLevel(level) == LevelReadResult::Loaded) return level;
    for (int before = level - 1; before >= 1; --before)
        if (ReadLevel(before) == LevelReadResult::Loaded) return before;
    // From level 1001 on the files repeat, so one round past the last file has seen them all.
    for (int n = 1; n <= 1000 && level <= std::numeric_limits<int>::max() - n; ++n)
        if (ReadLevel(std::max(level, 0) + n) == LevelReadResult::Loaded) return std::max(level, 0) + n;
    // Nothing loaded, so LevelData still holds what it held before the call.
    return 0;
}

// Parses into a local level, so a missing or damaged file leaves the current LevelData as it was.
LevelReadResult DataManager::ReadLevelAt(const std::string& location) {
    const auto asset = Engine::AssetUtils::LoadAsset<Engine::TextAsset>(location);
    if (!asset) {
        Engine::Log::Error("[level] {} is missing", location);
        return LevelReadResult::Missing;
    }
    ::LevelData level;
    std::string error;
    if (!Utility::LevelFile::TryRead(asset->text, level, error)) {
        Engine::Log::Error("[level] {} cannot be read: {}", location, error);
        return LevelReadResult::Damaged;
    }
    // Zero means the limit is not known yet; it is worked out on the first level that parses and
    // then kept. A table of 12 colours gives 12.
    if (maxColour_ == 0) {
        // The board draws what its colour table holds; without the table, the colours levels use.
        const auto colours = Engine::AssetUtils::LoadAsset<Engine::ColorList>("Colors_ColorList");
        maxColour_ = colours && !colours->colorList.empty() ? static_cast<int>(colours->colorList.size())
                                                            : Utility::LevelChecker::MaxColours;
    }
    // A level that parses but fails this check is reported as Damaged, just like one that cannot
    // be read; only the log tells them apart.
    if (const std::string why = Utility::LevelChecker::CheckPlayable(level, maxColour_); !why.empty()) {
        Engine::Log::Error("[level] {} cannot be played: {}", location, why);
        return LevelReadResult::Damaged;
    }
    LevelData = std::move(level);
    return LevelReadResult::Loaded;
}

}  // namespace Tarnwick::Manager

#pragma once
// DataManager: owns every saved record and the level being played. It reads the records once when it
// is made, at the start of start-up; other parts change them in memory and the whole set is written
// when the app loses focus (with the unfinished board). A record whose file is missing starts from its
// defaults; a damaged one is kept aside by the save store, logged, and starts from its defaults too,
// leaving the other records as they were.
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/LevelReadResult.h"
#include "data/experiment/Exp10200.h"
#include "data/handler/SaveHandler.h"
#include "data/records/DailyChallengeData.h"
#include "data/records/DateData.h"
#include "data/records/RankData.h"
#include "data/records/SettingsData.h"
#include "data/records/ShopData.h"
#include "data/records/UserData.h"
#include "data/win/WinReceipt.h"
#include "engine/core/MonoSingleton.h"
#include "engine/save/SaveStore.h"
#include "puzzle/level/LevelData.h"

namespace Tarnwick::Manager {

class DataManager : public Quillon::Common::MonoSingleton<DataManager> {
    ENGINE_COMPONENT(DataManager)

  public:
    Data::UserData UserData;
    Data::SettingsData SettingsData;
    Data::ShopData ShopData;
    Data::DailyChallengeData DailyChallengeData;
    Data::RankData RankData;
    Data::DateData DateData;
    // Absent until the experiments assign or read it; shared with the experiments' own holder.
    std::shared_ptr<Experiment::Exps::Exp10200> Exp10200;
    // The level being played; never stored.
    ::LevelData LevelData;
    Handler::SaveHandler SaveHandler;
    // Only the developer panel's clear data turns saving off, for the rest of the run: no record is
    // written again until the next start.
    bool CanSave = true;
    // This is the first start of the app on this device.
    bool FirstLaunch = false;
    // What the last win of this run paid (already stored); the end screens show it.
    Data::WinReceipt LastWin;
    // Where the gift bar got at the last numbered win of this run (its next step depends on it).
    float GiftReachedThisRun = 0.0f;

    // T's stored record, or a new T with its defaults when there is none (or it was damaged).
    template <class T>
    static T ReadData();
    // Replaces T's stored record; a missing record stores nothing, and nothing is stored once saving
    // is off (clear data), whichever part asks.
    template <class T>
    requires(!std::is_pointer_v<T>) static void SaveData(const T& data);
    template <class T>
    static void SaveData(const T* data);
    // Whether T's file exists.
    template <class T>
    static bool CheckData();
    // T's file name.
    template <class T>
    static std::string TypePath();
    // Removes T's file (the developer panel's clear data); true when there was one.
    template <class T>
    static bool DeleteData();

    // Whether the daily challenge button shows its dot: today's record exists and is not won, the
    // challenge is open (level above 10), and the calendar has not been opened today.
    bool DotCanShow() const;

    // Reads numbered level `level` (1-based) into LevelData.
    LevelReadResult ReadLevel(int level);
    // Reads the daily challenge of day of the year `level` (1..366) into LevelData.
    LevelReadResult ReadDailyChallengeLevel(int level);
    // Reads numbered level `level`, or when it cannot be played the nearest playable one before it
    // (after it when none before); answers the level read, 0 when no level at all can be played.
    int ReadNearestPlayableLevel(int level);

    // Stores the six player records in order, then the unfinished board (when saving is on).
    void SaveAll();
    // UserData as it is stored: an armed tap is given back whenever its level is left, so the stored
    // stock holds it.
    Data::UserData StoredUserData() const;
    // Stores the records as one step: after a crash part-way the next start completes the set.
    template <class... T>
    static bool SaveTogether(const T&... records);

  protected:
    void GetAwake() override;
    void OnApplicationFocus(bool focused) override;

  private:
    LevelReadResult ReadLevelAt(const std::string& location);
    int maxColour_ = 0;
};

template <class T>
T DataManager::ReadData() {
    const std::string name(T::kRecordName);
    Engine::SaveStore& store = Engine::SaveStore::Default();
    if (auto record = store.template Load<T>(name)) return std::move(*record);
    // The store moved an unreadable file aside itself; a readable one without the record is just as lost.
    if (store.Exists(name)) store.SetAside(name, "no " + name + " in it");
    return T{};
}

template <class T>
requires(!std::is_pointer_v<T>) void DataManager::SaveData(const T& data) {
    if (!IsNull() && !I().CanSave) return;
    Engine::SaveStore::Default().Save(std::string(T::kRecordName), data);
}

template <class T>
void DataManager::SaveData(const T* data) {
    if (data != nullptr) SaveData(*data);
}

template <class... T>
bool DataManager::SaveTogether(const T&... records) {
    if (!IsNull() && !I().CanSave) return true;  // cleared: nothing is due until the next start
    std::vector<Engine::SaveStore::Entry> entries;
    (entries.emplace_back(std::string(T::kRecordName), nlohmann::json(records)), ...);
    return Engine::SaveStore::Default().WriteTogether(entries);
}

template <class T>
bool DataManager::CheckData() {
    return Engine::SaveStore::Default().Exists(std::string(T::kRecordName));
}

template <class T>
std::string DataManager::TypePath() {
    return Engine::SaveStore::Default().PathOf(std::string(T::kRecordName)).filename().string();
}

template <class T>
bool DataManager::DeleteData() {
    return Engine::SaveStore::Default().Delete(std::string(T::kRecordName));
}

}  // namespace Tarnwick::Manager

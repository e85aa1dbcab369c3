#include "meta/shop/ShopUtils.h"

#include <algorithm>
#include <vector>

#include "data/DataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace Tarnwick::Utility {

namespace {

using Manager::DataManager;

Data::ShopData& Shop() {
    return DataManager::I().ShopData;
}
// The developer panel's clear data stops every write for the rest of the run, these included.
void SaveShop() {
    if (DataManager::I().CanSave) DataManager::SaveData(Shop());
}

int Balance() {
    return DataManager::I().UserData.coins;
}

bool Owns(const std::vector<int>& owned, int id) {
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

// Ascending ids keep the draw uniform over exactly the locked ones, whatever order they were bought in.
int RandomLocked(const std::vector<int>& owned, int count) {
    std::vector<int> locked;
    for (int id = 0; id < count; ++id) {
        if (!Owns(owned, id)) locked.push_back(id);
    }
    if (locked.empty()) return -1;
    return locked[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(locked.size())))];
}

void Unlock(std::vector<int>& owned, int id, int count) {
    if (id < 0 || id >= count || Owns(owned, id)) return;
    owned.push_back(id);
}

// Counts distinct catalogue ids, so a damaged record with repeats or strays cannot hide what is left.
int OwnedCount(const std::vector<int>& owned, int count) {
    int n = 0;
    for (int id = 0; id < count; ++id) n += Owns(owned, id) ? 1 : 0;
    return n;
}

// A damaged record may name an item the catalogue lacks; the default one stands in, said once.
int InCatalogue(int id, int count, const char* kind) {
    if (id >= 0 && id < count) return id;
    static int lastReported = -1;
    if (lastReported != id)
        Engine::Log::Warning("[shop] the shop record's current {} {} does not exist; showing 0", kind, id);
    lastReported = id;
    return 0;
}

}  // namespace

int ShopUtils::CurrentPipeSkin() {
    return InCatalogue(Shop().currentPipeSkin, PipeSkinCount, "skin");
}
int ShopUtils::CurrentBackground() {
    return InCatalogue(Shop().currentBackground, BackgroundCount, "background");
}
bool ShopUtils::IsPipeSkinUnlocked(int id) {
    return Owns(Shop().unlockedPipeSkins, id);
}
bool ShopUtils::IsBackgroundUnlocked(int id) {
    return Owns(Shop().unlockedBackgrounds, id);
}
int ShopUtils::GetUnlockedSkinCount() {
    return static_cast<int>(Shop().unlockedPipeSkins.size());
}
int ShopUtils::GetUnlockedBackgroundCount() {
    return static_cast<int>(Shop().unlockedBackgrounds.size());
}

int ShopUtils::GetRandomLockedPipeSkin() {
    return RandomLocked(Shop().unlockedPipeSkins, PipeSkinCount);
}
int ShopUtils::GetRandomLockedBackground() {
    return RandomLocked(Shop().unlockedBackgrounds, BackgroundCount);
}

void ShopUtils::UnlockPipeSkin(int id) {
    Unlock(Shop().unlockedPipeSkins, id, PipeSkinCount);
}
void ShopUtils::UnlockBackground(int id) {
    Unlock(Shop().unlockedBackgrounds, id, BackgroundCount);
}

bool ShopUtils::CanUnlockPipeSkin() {
    return OwnedCount(Shop().unlockedPipeSkins, PipeSkinCount) < PipeSkinCount && Balance() >= PipeSkinPrice;
}

bool ShopUtils::CanUnlockBackground() {
    return OwnedCount(Shop().unlockedBackgrounds, BackgroundCount) < BackgroundCount &&
           Balance() >= BackgroundPrice;
}

bool ShopUtils::CanShowGuide() {
    return Shop().canShowGuideCount > 0 && (CanUnlockPipeSkin() || CanUnlockBackground());
}

void ShopUtils::OnGuideShowed() {
    // Never below zero, so a second showing on the same day cannot bank a negative debt of showings.
    Shop().canShowGuideCount = std::max(0, Shop().canShowGuideCount - 1);
    SaveShop();
}

void ShopUtils::ResetDaily() {
    Shop().canShowGuideCount = 1;
    SaveShop();
}

}  // namespace Tarnwick::Utility

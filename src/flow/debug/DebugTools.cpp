/*
 * Builds a developer panel from a template and ties its buttons to actions on the running game.
 * The actions change the shared manager singletons directly: they step the level or day and
 * restart play, wipe the saved data, add coins, toggle the analytics echo or win the level. Awake
 * connects the buttons and hides the panel, and the panel's references are remapped when it is
 * cloned.
 */
#include "flow/debug/DebugTools.h"

#include <algorithm>

#include "data/DataManager.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/template/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/game/GameManager.h"
#include "meta/shop/ShopUIForm.h"
#include "platform/analytics/AnalyticsEcho.h"
#include "ui/forms/UIForm.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::Debug {

using Manager::DataManager;
using Manager::GameManager;
using Manager::UIManager;

namespace {
// Days of the year the daily challenge has levels for.
constexpr int kLastDay = 366;

// A missing button is skipped, so a template may leave some out. The listener holds a raw pointer,
// so tools must live as long as the button can be clicked.
void Wire(Engine::Button* button, DebugTools* tools, void (DebugTools::*action)()) {
    if (button != nullptr) button->onClick.AddListener([tools, action] { (tools->*action)(); });
}
}  // namespace

// Without a parent the panel goes on the UI's top layer. The result is null, with a warning, when
// the template yields no object or the object lacks the component.
DebugTools* DebugTools::AddToScene(Engine::Object* parent) {
    if (parent == nullptr) parent = UIManager::I().topLayer;
    Engine::Object* object = Engine::Template::Instantiate(TemplateLocation, parent);
    DebugTools* tools = object != nullptr ? object->GetComponent<DebugTools>() : nullptr;
    if (tools == nullptr)
        Engine::Log::Warning("[debug] {} has no DebugTools; no developer panel", TemplateLocation);
    return tools;
}

void DebugTools::Awake() {
    Wire(btnSwitch, this, &DebugTools::OnSwitchClick);
    Wire(btnNext, this, &DebugTools::OnNextClick);
    Wire(btnPrevious, this, &DebugTools::OnPreviousClick);
    Wire(btnClearData, this, &DebugTools::OnClearDataClick);
    Wire(btnAddMoney, this, &DebugTools::OnAddMoneyClick);
    Wire(btnAnalytics, this, &DebugTools::OnAnalyticsClick);
    Wire(btnWin, this, &DebugTools::OnWinClick);
    SetShown(false);
}

void DebugTools::SetShown(bool on) {
    shown = on;
    if (cgButtons == nullptr) return;
    // Alpha alone would leave invisible buttons that still take taps, so interaction and raycast
    // blocking change with it.
    cgButtons->SetAlpha(on ? 1.0f : 0.0f);
    cgButtons->SetInteractable(on);
    cgButtons->SetBlocksRaycasts(on);
}

void DebugTools::OnNextClick() {
    GameManager& game = GameManager::I();
    if (game.GameMode == GameMode::DailyChallenge) {
        auto& day = DataManager::I().DailyChallengeData.DayOfYear;
        // The day is clamped, so at 366 the button just restarts day 366.
        day = std::min(day + 1, kLastDay);
    } else {
        game.LevelAddOne();
    }
    game.StartLevel(false, false);
}

// The counterpart of OnNextClick, with 1 as the lower bound in both modes: at level 1 it restarts
// level 1.
void DebugTools::OnPreviousClick() {
    GameManager& game = GameManager::I();
    DataManager& data = DataManager::I();
    if (game.GameMode == GameMode::DailyChallenge)
        data.DailyChallengeData.DayOfYear = std::max(data.DailyChallengeData.DayOfYear - 1, 1);
    else
        data.UserData.level = std::max(data.UserData.level - 1, 1);
    game.StartLevel(false, false);
}

void DebugTools::OnClearDataClick() {
    DataManager& data = DataManager::I();
    // Saving stays off for the rest of this run, so the cleared state is what the next start reads.
    data.CanSave = false;
    DataManager::DeleteData<Data::UserData>();
    DataManager::DeleteData<Data::ShopData>();
    DataManager::DeleteData<Data::SettingsData>();
    DataManager::DeleteData<Data::DailyChallengeData>();
    // The copies in memory are reset too, so the rest of this run works with default values.
    data.UserData = Data::UserData{};
    data.SettingsData = Data::SettingsData{};
    data.DailyChallengeData = Data::DailyChallengeData{};
    Engine::Log::Info("[debug] save data cleared; saving is off until the next start");
}

// Coins go through the shop form when there is one: the current form if it is a shop, otherwise a
// newly shown one. Only when neither exists is the balance changed directly.
void DebugTools::OnAddMoneyClick() {
    UIManager& forms = UIManager::I();
    UI::UIForm* current = forms.CurrentUIForm();
    auto* shop = dynamic_cast<UI::UIForms::ShopUIForm*>(current);
    if (shop == nullptr) shop = forms.ShowUIForm<UI::UIForms::ShopUIForm>();
    if (shop != nullptr)
        shop->CoinChange(MoneyAmount);
    else
        DataManager::I().UserData.coins += MoneyAmount;
}

// The game's flag holds the state, and the echo is set from it, so both agree after each click.
void DebugTools::OnAnalyticsClick() {
    GameManager& game = GameManager::I();
    game.AnalyticsDebugMode = !game.AnalyticsDebugMode;
    Platform::Analytics::AnalyticsEcho::SetEnabled(game.AnalyticsDebugMode);
}

void DebugTools::OnWinClick() {
    GameManager::I().LevelWin();
}

// Points the references at the clone's own objects instead of the source's. A new button field
// needs a line here as well as one in Awake.
void DebugTools::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(btnSwitch);
    map.Remap(cgButtons);
    map.Remap(btnNext);
    map.Remap(btnPrevious);
    map.Remap(btnClearData);
    map.Remap(btnAddMoney);
    map.Remap(btnAnalytics);
    map.Remap(btnWin);
}

}  // namespace Tarnwick::Debug

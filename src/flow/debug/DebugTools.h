#pragma once
// DebugTools (Tarnwick::Debug): the developers' panel, in the scene only when the program runs with
// --debug-panel. A switch shows or hides a column of buttons: next and previous level (or day),
// clear data, add 1000 coins, the analytics echo, and win the level at once.
#include "engine/core/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class Object;
}  // namespace Engine

namespace Tarnwick::Debug {

class DebugTools : public Engine::Component {
    ENGINE_COMPONENT(DebugTools)

  public:
    static constexpr const char* TemplateLocation = "UI_DebugTools";
    static constexpr int MoneyAmount = 1000;

    // Builds the panel from its template on top of every screen; null (logged) when it cannot.
    static DebugTools* AddToScene(Engine::Object* parent = nullptr);

    Engine::Button* btnSwitch = nullptr;
    Engine::CanvasGroup* cgButtons = nullptr;
    Engine::Button* btnNext = nullptr;
    Engine::Button* btnPrevious = nullptr;
    Engine::Button* btnClearData = nullptr;
    Engine::Button* btnAddMoney = nullptr;
    Engine::Button* btnAnalytics = nullptr;
    Engine::Button* btnWin = nullptr;

    bool Shown() const { return shown; }
    void SetShown(bool on);
    void OnSwitchClick() { SetShown(!shown); }

    void OnNextClick();
    void OnPreviousClick();
    void OnClearDataClick();
    void OnAddMoneyClick();
    void OnAnalyticsClick();
    void OnWinClick();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    bool shown = false;
};

}  // namespace Tarnwick::Debug

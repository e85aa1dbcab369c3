#pragma once
// GameUIFormScreen: the level play controller's view of the real game screen, forwarding to
// GameUIForm's layouts, prop buttons, texts, tutorial hand and tool bar.
#include <memory>

#include "flow/game/IPlayScreen.h"

namespace Tarnwick::UI::UIForms {
class GameUIForm;
}

namespace Tarnwick::Flow {

class GameUIFormScreen : public IPlayScreen {
  public:
    // The game screen once the form manager has made it; null before.
    static std::shared_ptr<IPlayScreen> Find();

    bool IsOnTop() const override;
    void SetUI(GameMode mode) override;
    void HideAnswerBox(GameMode mode) override;
    void UpdateBtn(Prop prop) override;
    Engine::RectTransform* PropRect(Prop prop) override;
    void SetLevelText(const std::string& key, int level) override;
    void SetGuideKey(const std::string& key) override;
    void SetGuideAlpha(float alpha) override;
    void SetHand(std::optional<glm::vec3> worldPosition) override;
    void SetTools(float alpha, bool interactable) override;
    void SetDateText(const std::string& text) override;
    void SetMoveText(const std::string& text, Engine::Color color) override;
    void SetTimeText(const std::string& text, Engine::Color color) override;

  private:
    static UI::UIForms::GameUIForm* Form();
};

}  // namespace Tarnwick::Flow

#pragma once
// PopMsgHandler: the short message box over every screen ("no video ready", ...). A message fades in
// over 0.2 s, stays 1.5 s and fades out over 0.2 s; a new message replaces the text at once and starts
// its timing again from wherever the box's alpha stands. The box never takes taps.
#include <string>

#include "engine/core/Component.h"
#include "engine/tween/Sequence.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Tarnwick::UI {

class PopMsgHandler : public Engine::Component {
    ENGINE_COMPONENT(PopMsgHandler)
  public:
    static constexpr float kFadeTime = 0.2f;
    static constexpr float kHoldTime = 1.5f;

    PopMsgHandler() = default;
    // A copy points at the copied box (RemapReferences) and has no sequence running.
    PopMsgHandler(const PopMsgHandler& other)
        : Engine::Component(other), MsgText(other.MsgText), cg(other.cg) {}

    Engine::Text* MsgText = nullptr;
    Engine::CanvasGroup* cg = nullptr;

    // Shows an already translated text.
    void ShowMsgText(const std::string& text);
    // Shows the translated text of a key (through the game's context).
    void ShowMsgKey(const std::string& key);
    // Sets the box's parts after creation (a manager that builds its own box) and hides the box.
    void Bind(Engine::Text* text, Engine::CanvasGroup* group);
    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnDestroy() override { sq.Kill(); }

  private:
    void HideBox();

    Engine::Sequence sq;
};

}  // namespace Tarnwick::UI

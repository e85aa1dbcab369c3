#pragma once
// IPlayScreen: the game screen as the level play controller uses it: layouts per mode, the answer box,
// the prop buttons, the level, date, move, time and guide texts, the tutorial hand and the tool bar.
// The game's adapter forwards to the game screen form; tests record the calls.
#include <glm/vec3.hpp>
#include <optional>
#include <string>

#include "data/play/GameMode.h"
#include "engine/core/Color.h"

namespace Engine {
class RectTransform;
}

namespace Tarnwick::Flow {

class IPlayScreen {
  public:
    enum class Prop { ShowAnswer, Undo, AddPipe, Tap, Hint };

    virtual ~IPlayScreen() = default;

    // The game screen is the form on top (the board may be saved).
    virtual bool IsOnTop() const = 0;
    virtual void SetUI(GameMode mode) = 0;
    virtual void HideAnswerBox(GameMode mode) = 0;
    virtual void UpdateBtn(Prop prop) = 0;
    // The button's transform (the stuck-board pulse scales it); null when there is none.
    virtual Engine::RectTransform* PropRect(Prop prop) = 0;

    // The level title: the translated key with its number as the argument.
    virtual void SetLevelText(const std::string& key, int level) = 0;
    virtual void SetGuideKey(const std::string& key) = 0;
    virtual void SetGuideAlpha(float alpha) = 0;
    // Shows the tutorial hand at a world position, or hides it.
    virtual void SetHand(std::optional<glm::vec3> worldPosition) = 0;
    // The bottom tool bar's opacity and whether it takes taps.
    virtual void SetTools(float alpha, bool interactable) = 0;

    virtual void SetDateText(const std::string& text) = 0;
    virtual void SetMoveText(const std::string& text, Engine::Color color) = 0;
    virtual void SetTimeText(const std::string& text, Engine::Color color) = 0;
};

}  // namespace Tarnwick::Flow

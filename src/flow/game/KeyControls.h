#pragma once
// KeyControls: the game played from a keyboard or a game pad. On the board: digits 1-9 and 0 pick
// bottles 1-10 and Q W E R T the next ones, in board order (a press taps the bottle as a finger does:
// lift, pour, or put down again); the arrows and the pad's D-pad or stick move a focus ring over the
// bottles and Space, Enter or A taps the ringed one; Ctrl+Z, Backspace or X undo, H or Y ask for a hint,
// R (Shift+R on a board of 14 bottles, where R picks a bottle) restarts, all as the buttons do. On a
// pop-up, Enter or A presses its main button (Next, Collect, Play) and the arrows or D-pad move the
// ring between its buttons. B is the back key. Key caps under the bottles show while the keyboard is in
// use; a connected pad shows the ring at once.
#include <array>
#include <string_view>

#include "engine/core/MonoSingleton.h"
#include "engine/core/Ref.h"
#include "ui/forms/FocusNav.h"
#include "ui/forms/FocusRing.h"

namespace Engine {
class Button;
class Object;
}  // namespace Engine

namespace Tarnwick::UI {
class UIForm;
}

namespace Tarnwick::Flow {

class KeyControls : public Quillon::Common::MonoSingleton<KeyControls> {
    ENGINE_COMPONENT(KeyControls)

  public:
    KeyControls() = default;
    KeyControls(const KeyControls& other) : MonoSingleton(other) {}
    KeyControls& operator=(const KeyControls&) = delete;

    // A held direction moves again after this long, then at this pace (seconds).
    static constexpr float RepeatDelay = 0.4f;
    static constexpr float RepeatEvery = 0.14f;

    // The bottle under the ring (-1 when none), and the button ringed on a pop-up.
    int FocusedBottle() const { return bottle; }
    const Engine::Object* FocusedButton() const;
    // The main button of a pop-up, by the form's template (null when it has none showing).
    static Engine::Button* MainButton(UI::UIForm& form);

  protected:
    void GetAwake() override {}
    void Update() override;

  private:
    // The direction pressed this frame (or repeating while held), if any.
    bool Direction(UI::FocusNav::Direction& out);
    bool Pressed();
    void OnBoard(float deltaTime);
    void OnForm(UI::UIForm& form);
    void TapBottle(int index);
    bool RingWanted() const;
    void HideAll();

    UI::FocusRing ring;
    int bottle = -1;
    Engine::Ref<Engine::Object> focusedButton;
    const UI::UIForm* focusedForm = nullptr;
    // Arrows used since the keyboard took over: the ring shows for the keyboard too.
    bool keyboardRing = false;
    std::array<float, 4> held{};  // seconds each direction has been held
    std::array<float, 4> nextRepeat{};
};

}  // namespace Tarnwick::Flow

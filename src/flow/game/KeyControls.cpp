/*
 * Turns keyboard and pad input into bottle taps and button presses, once per frame from Update.
 * Update first rules out frames where keys must wait, then hands over to OnBoard for the game
 * screen or OnForm for any other form. Both share the direction timers, the one focus ring and the
 * keyboardRing flag. Input is read before the ring is drawn, so ring.Shown() during handling still
 * tells what the player saw on the previous frame.
 */
#include "flow/game/KeyControls.h"

#include <algorithm>
#include <string>
#include <utility>

#include "board/pipes/Pipe.h"
#include "board/pipes/PipeManager.h"
#include "board/props/HintBtn.h"
#include "board/props/UndoBtn.h"
#include "board/screen/BoardKeyMarks.h"
#include "board/screen/GameUIForm.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "flow/game/GameManager.h"
#include "ui/forms/BackHandler.h"
#include "ui/forms/UIForm.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::Flow {
namespace {

using Engine::Input;
using Engine::Key;
using Engine::PadButton;
using UI::FocusNav;
using Dir = UI::FocusNav::Direction;
using UI::UIForms::BoardKeyMarks;

// The bottles from 11 on answer to the letters under the digits.
constexpr Key kLetters[] = {Key::Q, Key::W, Key::E, Key::R, Key::T};
// Zero-based index of the bottle on R: ten digits, then Q, W, E, R make 10 + 3 = 13. It must
// change along with kLetters.
constexpr int kRBottle = 13;

// Index 0 gives digit 1, 8 gives 9, 9 gives 0, 10 gives Q and 14 gives T. Beyond 14 it would read
// past kLetters, so callers stay below 15.
Key KeyOfBottle(int index) {
    if (index < 9) return Engine::DigitKey(index + 1);
    if (index == 9) return Key::Num0;
    return kLetters[index - 10];
}

// The template parts a pop-up's Enter presses, the first one showing wins.
const std::pair<std::string_view, std::vector<std::string_view>> kMainButtons[] = {
    {"EndScreenUIForm", {"Safe/Case2/BtnCollect2", "Safe/Case1/BtnNext1", "Safe/Case2/BtnNext2"}},
    {"DailyChallengeEndScreenUIForm", {"Safe/BtnCollect", "Safe/BtnNext"}},
    {"ClaimRewardUIForm", {"Safe/BtnClaim"}},
    {"DailyChallengeCalendarUIForm", {"PgChallenges/BtnStart", "PgChallenges/BtnUnlock"}},
    {"DailyChallengeReviveUIForm", {"Panel/BtnYes"}},
    {"DailyChallengeLoseUIForm", {"Panel/BtnRestart"}},
    {"RankUpAnimUIForm", {"Panel/Next"}},
    {"RankRewardUIForm", {"Panel/Next"}},
    {"SkinGuideUIForm", {"Card/Go"}},
    {"RankHelpUIForm", {"Panel/Back"}},
    {"DailyChallengeTrophyInfoUIForm", {"Panel/Close"}},
    // Enter on the quit question keeps the game.
    {"QuitConfirmUIForm", {"Panel/Cancel"}},
};

void Press(Engine::Button* button) {
    if (button != nullptr) button->Press();
}

}  // namespace

// Paths are tried in table order, and one that is absent, has no Button or cannot be pressed is
// skipped. On EndScreenUIForm, BtnNext1 is reached only when BtnCollect2 is not pressable. A form
// that is not in the table gives null.
Engine::Button* KeyControls::MainButton(UI::UIForm& form) {
    for (const auto& [name, paths] : kMainButtons) {
        if (name != form.TypeName()) continue;
        for (std::string_view path : paths) {
            Engine::Object* part = form.GetObject().Find(path);
            auto* button = part != nullptr ? part->GetComponent<Engine::Button>() : nullptr;
            if (button != nullptr && FocusNav::Pressable(*button)) return button;
        }
    }
    return nullptr;
}

const Engine::Object* KeyControls::FocusedButton() const {
    return focusedButton.Get();
}

// The pad shows the ring whenever it was used last, the keyboard only after a direction or confirm
// key, the pointer not at all.
bool KeyControls::RingWanted() const {
    const Engine::InputDevice device = Input::LastDevice();
    return device == Engine::InputDevice::Pad || (device == Engine::InputDevice::Keyboard && keyboardRing);
}

// Adds the frame time to the held timers, so it must run at most once per frame. The index d is
// cast to Direction, so the table has to follow the order of that enum.
bool KeyControls::Direction(Dir& out) {
    static constexpr std::pair<Key, PadButton> kDirections[] = {{Key::Left, PadButton::Left},
                                                                {Key::Right, PadButton::Right},
                                                                {Key::Up, PadButton::Up},
                                                                {Key::Down, PadButton::Down}};
    const float dt = Engine::Time::UnscaledDeltaTime();
    bool found = false;
    for (std::size_t d = 0; d < 4; ++d) {
        const auto [key, pad] = kDirections[d];
        const bool down = Input::GetKeyDown(key) || Input::GetPadDown(pad);
        const bool hold = Input::GetKey(key) || Input::GetPad(pad);
        if (down) {
            held[d] = 0.0f;
            nextRepeat[d] = RepeatDelay;
        } else if (hold) {
            held[d] += dt;
        } else {
            held[d] = 0.0f;
        }
        bool go = down;
        // With a delay of 0.4 and a pace of 0.14, a held key fires at about 0.4, 0.54 and 0.68
        // seconds. A long frame still gives a single step.
        if (!down && hold && held[d] >= nextRepeat[d]) {
            nextRepeat[d] += RepeatEvery;
            go = true;
        }
        // The first direction in table order wins, but the loop runs on so that the other timers
        // stay current.
        if (go && !found) {
            out = static_cast<Dir>(d);
            found = true;
        }
    }
    if (found && Input::LastDevice() == Engine::InputDevice::Keyboard) keyboardRing = true;
    return found;
}

// Besides answering, a confirm key from the keyboard turns the keyboard's ring on.
bool KeyControls::Pressed() {
    const bool pressed =
        Input::GetKeyDown(Key::Space) || Input::GetKeyDown(Key::Enter) || Input::GetPadDown(PadButton::A);
    if (pressed && Input::LastDevice() == Engine::InputDevice::Keyboard) keyboardRing = true;
    return pressed;
}

void KeyControls::HideAll() {
    ring.Hide();
    if (auto* screen = UI::UIForms::GameUIForm::Current()) BoardKeyMarks::Of(*screen).Layout({}, false, 1.0f);
}

void KeyControls::Update() {
    Engine::InputSystem* input = Engine::InputSystem::Current();
    if (input == nullptr || Manager::UIManager::IsNull()) return;
    // Touching the pointer takes the ring away until a direction or confirm key is used again.
    if (Input::LastDevice() == Engine::InputDevice::Pointer) keyboardRing = false;
    // Keys belong to a text field while one is being typed in.
    if (input->Selected() != nullptr) {
        HideAll();
        return;
    }
    Manager::UIManager& ui = Manager::UIManager::I();
    UI::UIForm* form = ui.CurrentUIForm();
    if (form == nullptr) return;
    const bool onBoard = form->TypeName() == "GameUIForm";
    // With another form in front, the key caps are laid out as hidden every frame, even while
    // input is blocked below.
    if (!onBoard) {
        if (auto* screen = UI::UIForms::GameUIForm::Current())
            BoardKeyMarks::Of(*screen).Layout(Manager::PipeManager::I().Pipes, false,
                                              Engine::Time::UnscaledDeltaTime());
    }
    // While taps are held off (a timed action, an advert), keys wait too.
    if (ui.Blocking() || (ui.adBlocker != nullptr && ui.adBlocker->ActiveSelf())) return;
    // B ends the frame's key handling even when there is no back handler or it may not go back.
    if (Input::GetPadDown(PadButton::B)) {
        UI::BackHandler* back = ui.BackHandler();
        if (back != nullptr && back->CanBack) back->Act(*form);
        return;
    }
    if (onBoard)
        OnBoard(Engine::Time::UnscaledDeltaTime());
    else
        OnForm(*form);
}

void KeyControls::TapBottle(int index) {
    if (Manager::GameManager::IsNull()) return;
    Manager::GameManager& game = Manager::GameManager::I();
    if (game.AutoPlay) return;  // the solution replay plays alone
    // A key is a finger on the bottle: the level play decides what the tap means.
    game.play.Tap(index);
}

void KeyControls::OnBoard(float deltaTime) {
    // Forgets the pop-up's focus, so the next pop-up starts fresh even if it is the same form
    // object.
    focusedButton = Engine::Ref<Engine::Object>();
    focusedForm = nullptr;
    UI::UIForms::GameUIForm* screen = UI::UIForms::GameUIForm::Current();
    if (screen == nullptr || Manager::PipeManager::IsNull()) return;
    const std::vector<GamePlay::Pipe*>& pipes = Manager::PipeManager::I().Pipes;
    const int count = static_cast<int>(pipes.size());
    BoardKeyMarks::Of(*screen).Layout(pipes, Input::LastDevice() == Engine::InputDevice::Keyboard, deltaTime);
    // A smaller board pulls the focus to its last bottle: index 14 on 12 bottles becomes 11, and
    // an empty board gives -1.
    if (bottle >= count) bottle = count - 1;

    const bool ctrl = Input::GetKey(Key::Ctrl);
    // R is bottle 14's key on a board that has one; Shift+R restarts on any board.
    const bool restart = Input::GetKeyDownWith(Key::R, Key::Shift) ||
                         (count <= kRBottle && Input::GetKeyDown(Key::R) && !ctrl);
    // Bottle keys need both modifiers up; otherwise Shift+R would also tap bottle 14 on a large
    // board.
    if (!ctrl && !Input::GetKey(Key::Shift)) {
        for (int i = 0; i < std::min(count, 15); ++i) {
            if (!Input::GetKeyDown(KeyOfBottle(i))) continue;
            if (i == kRBottle && count <= kRBottle) continue;
            // The ring's focus follows the key, so arrows continue from the bottle just tapped.
            bottle = i;
            TapBottle(i);
        }
    }
    Dir direction;
    if (Direction(direction) && count > 0) {
        // While the ring is hidden, the first arrow only brings it up, on the last focused bottle
        // or on bottle 0. Movement starts with the next one.
        if (bottle < 0 || !ring.Shown()) {
            bottle = std::max(bottle, 0);
        } else {
            // An empty slot still gets an entry, placed far off, so that positions in centres
            // match bottle indices.
            std::vector<glm::vec2> centres;
            for (GamePlay::Pipe* pipe : pipes)
                centres.push_back(pipe ? FocusNav::Centre(pipe->GetObject()) : glm::vec2(-1e6f));
            bottle = FocusNav::Next(centres, bottle, direction);
        }
    }
    // A confirm without a visible ring only picks the bottle; the player has to see the target
    // before a press taps it.
    if (Pressed() && count > 0) {
        if (bottle >= 0 && ring.Shown())
            TapBottle(bottle);
        else
            bottle = std::max(bottle, 0);
    }
    if (Input::GetKeyDownWith(Key::Z, Key::Ctrl) || Input::GetKeyDown(Key::Backspace) ||
        Input::GetPadDown(PadButton::X)) {
        if (screen->btnUndo != nullptr) Press(screen->btnUndo->btn);
    }
    if ((Input::GetKeyDown(Key::H) && !ctrl) || Input::GetPadDown(PadButton::Y)) {
        if (screen->btnHint != nullptr) Press(screen->btnHint->btn);
    }
    if (restart) Press(screen->btnRestart);

    // A connected pad gets a starting bottle without any arrow press; whether the ring is drawn is
    // still up to RingWanted.
    if (Input::PadCount() > 0 && bottle < 0 && count > 0) bottle = 0;
    if (RingWanted() && bottle >= 0 && bottle < count && pipes[static_cast<std::size_t>(bottle)] != nullptr &&
        Manager::UIManager::I().topLayer != nullptr)
        ring.Show(*Manager::UIManager::I().topLayer, pipes[static_cast<std::size_t>(bottle)]->GetObject());
    else
        ring.Hide();
}

void KeyControls::OnForm(UI::UIForm& form) {
    // The form pointer is only compared, not followed, so it may outlive the form it came from.
    if (focusedForm != &form) {
        focusedForm = &form;
        focusedButton = Engine::Ref<Engine::Object>();
    }
    const std::vector<Engine::Button*> buttons = FocusNav::Buttons(form.GetObject());
    int focus = -1;
    // The button list is built anew each frame, so focus is remembered by object and its index is
    // looked up again. A focused button that has left the list gives -1.
    for (int i = 0; i < static_cast<int>(buttons.size()); ++i)
        if (&buttons[static_cast<std::size_t>(i)]->GetObject() == focusedButton.Get()) focus = i;
    const auto focusOn = [&](int index) {
        focus = index;
        focusedButton = Engine::Ref<Engine::Object>(
            index >= 0 ? &buttons[static_cast<std::size_t>(index)]->GetObject() : nullptr);
    };
    // Focus begins on the main button if it is in the list, else on the first button, or on none
    // when the list is empty.
    const auto start = [&] {
        Engine::Button* main = MainButton(form);
        const auto it = std::find(buttons.begin(), buttons.end(), main);
        focusOn(it != buttons.end() ? static_cast<int>(it - buttons.begin()) : (buttons.empty() ? -1 : 0));
    };
    if (focus < 0) focusedButton = Engine::Ref<Engine::Object>();
    Dir direction;
    if (Direction(direction) && !buttons.empty()) {
        // As on the board, an arrow with the ring hidden reveals the focus without moving it.
        if (focus < 0 || !ring.Shown()) {
            if (focus < 0) start();
        } else {
            std::vector<glm::vec2> centres;
            for (Engine::Button* button : buttons) centres.push_back(FocusNav::Centre(button->GetObject()));
            focusOn(FocusNav::Next(centres, focus, direction));
        }
    }
    // Without a visible ring the form's main button is pressed. The press may close or change the
    // form, so the function returns without touching the buttons again.
    if (Pressed()) {
        if (focus >= 0 && ring.Shown())
            Press(buttons[static_cast<std::size_t>(focus)]);
        else
            Press(MainButton(form));
        return;
    }
    // The pad gets a focus at once; the keyboard waits for an arrow.
    if (focus < 0 && Input::LastDevice() == Engine::InputDevice::Pad) start();
    if (RingWanted() && focus >= 0 && Manager::UIManager::I().topLayer != nullptr)
        ring.Show(*Manager::UIManager::I().topLayer, buttons[static_cast<std::size_t>(focus)]->GetObject(),
                  10.0f);
    else
        ring.Hide();
}

}  // namespace Tarnwick::Flow

#pragma once
// ScriptHost: what the scenario runner needs from the running program: the frame counter and clock,
// pointer, key and pad injection (pointer positions in reference-screen pixels), screenshots and an output
// stream. The drovak program implements it over its frame loop; tests implement it with a fake.
#include <glm/vec2.hpp>
#include <ostream>
#include <string>

#include "engine/input/Key.h"
#include "engine/input/PadButton.h"

namespace Engine {

class ScriptHost {
  public:
    virtual ~ScriptHost() = default;

    // Frames run so far.
    virtual long Frame() const = 0;
    // Unscaled seconds since the run started (the virtual clock in headless runs).
    virtual double Seconds() const = 0;
    // Pointer events at a reference-screen position (1080 x 1920, top-left origin).
    virtual void PointerDown(const glm::vec2& reference) = 0;
    virtual void PointerUp(const glm::vec2& reference) = 0;
    virtual void PointerMove(const glm::vec2& reference) { (void)reference; }
    // The mouse wheel turned at a position (steps; y > 0 is away from the user).
    virtual void Wheel(const glm::vec2& reference, const glm::vec2& steps) {
        (void)reference;
        (void)steps;
    }
    // The phone's back key (Escape).
    virtual void Back() = 0;
    // Another key pressed and released (editing keys for text fields).
    virtual void PressKey(Key key) { (void)key; }
    // key pressed and released while modifier (Key::Ctrl or Key::Shift) is held.
    virtual void PressChord(Key modifier, Key key) {
        (void)modifier;
        PressKey(key);
    }
    // A game pad's button pressed and released; pads plugged in or out (the count now connected).
    virtual void PressPad(PadButton button) { (void)button; }
    virtual void SetPads(int count) { (void)count; }
    // Text typed on the keyboard (UTF-8), for the selected text field.
    virtual void TypeText(const std::string& utf8) { (void)utf8; }
    // The app loses or regains the focus (the player leaves the game and comes back).
    virtual void SetFocus(bool focused) { (void)focused; }
    // Writes a PNG of the next drawn frame; false with a reason when there is no renderer that draws.
    virtual bool Screenshot(const std::string& path, std::string& error) = 0;
    // Where print and dump write.
    virtual std::ostream& Out() = 0;
};

}  // namespace Engine

#pragma once
// IRankUpPlay: what the rank climb asks of the game around it after a won level: the next level (the
// level play controller's, harmless here; the level end screen hands its play on when it opens the
// climb) and whether the shop's skin guide should be offered (the shop's own answer by default).
#include <any>

namespace Tarnwick::UI::UIForms {

class IRankUpPlay {
  public:
    virtual ~IRankUpPlay() = default;
    virtual void StartNextLevel() {}
    virtual bool CanShowGuide() const;

    // This play as a showing's argument.
    std::any AsShowing() { return std::any(this); }
    // The play the climb was handed with its showing (an IRankUpPlay* as the showing's data), else the
    // one it was handed before (kept in held), else a harmless one.
    static IRankUpPlay& Handed(const std::any& data, IRankUpPlay*& held);
};

}  // namespace Tarnwick::UI::UIForms

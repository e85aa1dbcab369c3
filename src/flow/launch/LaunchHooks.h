#pragma once
// LaunchHooks: the one place start-up fills the few settable calls a lower folder keeps into one built
// on top of it, where the game's design has that lower piece call the upper one directly: the skin
// shop repaints the board's bottles at once (the board manager's ChangePipesSkin) and shows each skin's
// cover from the bottle-skin packages, and the form manager's background change shows the shop's
// picture of it. Everything else a screen needs is handed to it when shown, and services come through
// the game's context. Unwired, each does the plain thing its header notes.
namespace Tarnwick::Manager {

class LaunchHooks {
  public:
    // Fills every hook; each call reaches its manager only when it runs, so the order of creation
    // stays the launcher's.
    static void Wire();
    // The shop's three: the bottles' repaint, a skin's cover picture, a background's picture.
    static void WireShop();
    // The experiments' listener on the analytics front (once the front exists).
    static void WireAnalyticsListeners();
};

}  // namespace Tarnwick::Manager

#pragma once
// LaunchHooks: start-up fills the settable calls that lower pieces leave for the ones built on top
// of them (every call the board, the screens and the shop make into the level play controller), so
// each piece stays testable
// on its own, none of them reaches up, and the running game gets the real managers. The one place
// where they are wired.
namespace Tarnwick::Manager {

class LaunchHooks {
  public:
    // Fills every hook; each call reaches its manager only when it runs, so the order of creation
    // stays the launcher's.
    static void Wire();
    // One piece each (tests that run the real controller with a real piece wire just that one).
    static void WireShop();
    // The experiments' listener on the analytics front (once the front exists).
    static void WireAnalyticsListeners();
};

}  // namespace Tarnwick::Manager

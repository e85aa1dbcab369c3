#pragma once
// LaunchHooks: start-up fills the settable calls that lower pieces leave for the ones built on top
// of them and that no screen fills itself (form texts, the background report, advert and experiment
// analytics), so each piece stays testable on its own and the running game gets the real managers.
namespace Tarnwick::Manager {

class LaunchHooks {
  public:
    // Fills every hook; each call reaches its manager only when it runs, so the order of creation
    // stays the launcher's.
    static void Wire();
    // The experiments' listener on the analytics front (once the front exists).
    static void WireAnalyticsListeners();
};

}  // namespace Tarnwick::Manager

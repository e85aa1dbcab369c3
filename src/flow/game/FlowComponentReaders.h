#pragma once
// FlowComponentReaders: lets scene templates name the level play controller's pieces (the developer panel).
// The game calls Register once at start-up, with its other component registrations, before any template is
// made.
namespace Tarnwick {

class FlowComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick

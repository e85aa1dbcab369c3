#pragma once
// EndScreenComponentReaders: lets the level end screens' templates name their forms, the gift bar and the
// fireworks. The game calls Register once at start-up, with its other component registrations, before any
// template is made.
namespace Tarnwick {

class EndScreenComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick

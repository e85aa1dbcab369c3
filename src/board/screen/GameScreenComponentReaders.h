#pragma once
// GameScreenComponentReaders: lets the game screen's template name the screen and its prop buttons. The game
// calls Register once at start-up, with its other component registrations, before any template is made.
namespace Tarnwick {

class GameScreenComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick

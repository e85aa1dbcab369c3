#pragma once
// GameScriptCommands: the scenario commands that know the game, beside the engine's generic ones:
// "form" opens any screen by its template, "bottle" taps a bottle as a finger would, "board" prints
// the bottles' colours, "waitpours" lets frames pass until no bottle moves, "level" starts a level.
// Registered before a script is loaded, so its lines are checked against them.
namespace Drovak {

class GameScriptCommands {
  public:
    static void Register();
};

}  // namespace Drovak

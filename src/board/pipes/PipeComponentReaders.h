#pragma once
// PipeComponentReaders: lets the bottle template name the board's pieces (bottle, runs, cap, stream line).
// The game calls Register once at start-up, with its other component registrations, before any template is
// made.
namespace Tarnwick {

class PipeComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick

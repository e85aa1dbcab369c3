#pragma once
// RankComponentReaders: lets the rank screens' templates name their forms, rows and the climb animation. The
// game calls Register once at start-up, with its other component registrations, before any template is made.
namespace Tarnwick {

class RankComponentReaders {
  public:
    static void Register();
};

}  // namespace Tarnwick

#pragma once
// AutoPlayer: --autoplay N. The game plays N levels by itself through the same bottle taps a player
// makes: each pour is the hint planner's best first pour on the board as it stands; when the planner
// finds nothing, or play goes round in circles, the level starts again and follows its stored
// solution. After each win it starts the next level. In a window it plays at a watchable pace;
// headless it pours as fast as the frames allow, and the planner's budget counts search steps instead
// of wall time, so a run is the same on any machine.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Drovak {

class AutoPlayer : public Engine::Component {
    ENGINE_COMPONENT(AutoPlayer)

  public:
    int levels = 0;     // levels to win
    bool fast = false;  // headless: no pauses for the eye
    int won = 0;

    // True once the asked levels are won (or play cannot go on); the program then ends.
    static bool Finished() { return finished_; }

  protected:
    void Start() override;

  private:
    enum class Next { Pour, Restart, Stuck };

    Engine::Routine Play();
    Next ChooseMove(int& from, int& to);
    bool FollowStoredSolution();
    void ResetLevel();
    bool Ready() const;
    static bool GameScreenOnTop();

    std::set<std::vector<int>> visited_;
    std::vector<int> stored_;  // pending pours of the stored solution, 0-based pairs
    std::size_t storedAt_ = 0;
    bool usingStored_ = false;
    int pours_ = 0;
    int restarts_ = 0;
    bool preferStored_ = false;
    int playingLevel_ = 0;

    static inline bool finished_ = false;
};

}  // namespace Drovak

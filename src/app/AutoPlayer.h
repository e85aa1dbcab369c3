#pragma once
// AutoPlayer: --autoplay N. The game plays N levels by itself through the same taps a player makes:
// each pour is the hint planner's best first pour on the board as it stands; when the planner finds
// nothing, or play goes round in circles, the level starts again and follows its stored solution.
// After each win it taps through what a player meets: "not now" on the rating prompt, Next on the
// level end screen and on the ladder's climb, Next on a waiting weekly reward, the close button of an
// advert and "decline" on the consent notice, so the coins and the ladder come out as a player's would. In a
// window it plays at a watchable pace; headless it pours as fast as the frames allow, and the planner's
// budget counts search steps instead of wall time, so a run is the same on any machine.
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace Engine {
class Button;
}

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
    // The button a player presses on the screen on top after a win (or on a waiting reward), if any.
    static Engine::Button* NextButton(const std::string& form);
    Next ChooseMove(int& from, int& to);
    bool FollowStoredSolution();
    void ResetLevel();
    void CountWin();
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
    bool winCounted_ = false;
    std::string lastScreen_;

    static inline bool finished_ = false;
};

}  // namespace Drovak

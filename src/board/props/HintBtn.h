#pragma once
// HintBtn: asks the hint planner for a good pour and plays it through the bottles' own taps, spending
// one hint; an empty stock is refilled by five through a rewarded advert. After 20 seconds without a
// touch a bubble invites the player to use a hint, at most once per run of the app.
#include <vector>

#include "board/props/PropBtn.h"
#include "engine/tween/Tween.h"

namespace Tarnwick::Hint {
class HintHandler;
}

namespace Tarnwick::UI::UIComponents::PropBtn {

class HintBtn : public PropBtn {
    ENGINE_COMPONENT(HintBtn)
  public:
    static constexpr int kAdRefill = 5;
    static constexpr float kInduceWait = 20.0f;
    // The planner's budgets: a normal search, then the experiment's quick second try.
    static constexpr int kMoveLimit = 8;
    static constexpr double kTimeLimit = 0.25;
    static constexpr int kRetryMoveLimit = 1;
    static constexpr double kRetryTimeLimit = 0.05;

    HintBtn() = default;
    HintBtn(const HintBtn& other) : PropBtn(other), btnInduce(other.btnInduce) {}

    Engine::Button* btnInduce = nullptr;  // the invitation bubble
    float countDown = 0.0f;               // seconds until the bubble may show
    Engine::Tween tween;                  // the bubble's scale animation
    // How many more times the bubble may show in this run of the app.
    static inline int induceCount = 1;

    void OnBtnClicked() override;
    void UpdateBtn() override;
    // Adds count (negative to spend) to UserData.hint and refreshes the badge.
    void ChangeCount(int count);

    void ShowInduce();
    void HideInduce();
    void ResetCountDown();

    // The pour the planner proposes for the current board (bottle indices, 0-based), if any.
    struct FoundMove {
        bool found = false;
        int from = -1;
        int to = -1;
    };
    static FoundMove FindMove();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    // Another screen is on top of the one this button sits on.
    bool BoardCovered() const;
};

}  // namespace Tarnwick::UI::UIComponents::PropBtn

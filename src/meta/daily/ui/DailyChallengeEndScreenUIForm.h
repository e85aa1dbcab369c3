#pragma once
// DailyChallengeEndScreenUIForm: the pop-up that celebrates a won day. The win's 25 coins and the
// reward of a trophy it completed were paid and stored before it opened (DataManager::LastWin); each
// showing counts the coins in, fills the trophy of the month's current stage (bronze up to 5 wins,
// silver up to 15, gold up to the month's last day) and shows the reward: two extra-bottle props, a
// new skin, a new background, or coins when nothing was left to win.
// Fireworks, the victory sound and a turning halo go with it.
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "meta/daily/ui/DcEndScreenRewardEnum.h"
#include "meta/daily/ui/IDailyPlay.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class Image;
class Object;
class Sprite;
class Text;
}  // namespace Engine
namespace Tarnwick {
class LocalizedText;
}

namespace Tarnwick::UI::UIForms {

class DailyChallengeEndScreenUIForm : public FadeUIForm {
    ENGINE_COMPONENT(DailyChallengeEndScreenUIForm)

  public:
    // What the screen asks of the game around it: handed with its showing, kept for later ones.
    Daily::IDailyPlay& Play() { return Daily::IDailyPlay::Handed(Data, play_); }

    static constexpr int kCoinsPerWin = 25;
    static constexpr int kSkinCoins = 500;
    static constexpr int kBackgroundCoins = 1000;

    // The trophy fill of the w-th win of a month of totalDays days, and the reward it completes.
    struct TrophyFill {
        float prev = 0.0f;
        float current = 0.0f;
        DcEndScreenRewardEnum reward = DcEndScreenRewardEnum::NoRewards;
        bool valid = false;  // false past the month's length: the fill stays as it was
    };
    static TrophyFill ComputeTrophyFill(int w, int totalDays);
    // "37%": the whole percent of a fill value.
    static std::string PercentText(float value);

    DailyChallengeEndScreenUIForm() { fadeTime = 0.2f; }
    // A copy keeps its template references (remapped) and nothing of a showing.
    DailyChallengeEndScreenUIForm(const DailyChallengeEndScreenUIForm& other);

    // Set in the template.
    Engine::CanvasGroup* trophyCg = nullptr;
    Engine::CanvasGroup* rewardsCg = nullptr;
    Engine::Button* btnNext = nullptr;
    Engine::Button* btnCollect = nullptr;
    Engine::Text* percentage = nullptr;
    Engine::Text* coinsText = nullptr;
    Engine::Text* coinBarText = nullptr;
    Engine::Object* coins = nullptr;
    Engine::Object* coinBar = nullptr;
    Engine::Object* coinBarCoin = nullptr;
    Engine::Object* halo = nullptr;
    Engine::CanvasGroup* rewardNewPipeSkin = nullptr;
    Engine::CanvasGroup* rewardCoins = nullptr;
    Engine::CanvasGroup* rewardAddPipeX2 = nullptr;
    Engine::CanvasGroup* rewardNewBackgournd = nullptr;
    // The pictures inside the skin and background rewards.
    Engine::Image* imgRwdSkin = nullptr;
    Engine::Image* imgRwdBackground = nullptr;
    Engine::Canvas* darkCanvas = nullptr;
    Engine::Image* trophy = nullptr;
    // The stage's trophy, dim, under the fill: the lit part reads as a share of a bronze, silver or gold.
    Engine::Image* trophyGhost = nullptr;
    // "3/5 wins to the bronze trophy" under the percentage.
    LocalizedText* txtProgress = nullptr;
    std::shared_ptr<Engine::Sprite> sBronze;
    std::shared_ptr<Engine::Sprite> sSilver;
    std::shared_ptr<Engine::Sprite> sGolden;
    LocalizedText* txtNext = nullptr;
    Engine::Text* txtRwdCoins = nullptr;

    // What the percentage counts after win w of a month of totalDays: wins so far in the stage, wins the
    // stage needs, and the stage's text key.
    struct StageProgress {
        int have = 0;
        int need = 0;
        const char* key = "";
    };
    static StageProgress ProgressOf(int w, int totalDays);

    // Run time.
    Engine::Canvas* canvas = nullptr;
    int coinsToAdd = 0;
    float prevPercent = 0.0f;
    float currentPercent = 0.0f;
    DcEndScreenRewardEnum reward = DcEndScreenRewardEnum::NoRewards;
    // The skin or background the reward unlocked (-1 none).
    int rewardId = -1;
    Engine::Tween haloTween;
    Engine::Sequence showSq;

    void ChangeTrophy(int w);
    void HandleTrophyPercentage(int w);
    // Shows the reward the win granted, applying a new skin or background to the board.
    void HandleRewards();
    // The one-second counter of coinBarText from one balance to another; it ends on the balance.
    Engine::Tween CountCoins(int from, int to);
    void OnNextClick();
    void OnCollectClick();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;
    void OnDisable() override;

  private:
    void ResetView();
    void PlayTimeline();
    void ShowReward(DcEndScreenRewardEnum which);
    void LeaveToCalendar(bool offerGuide);
    void StopFireworks();
    bool fireworksOn_ = false;

  private:
    Daily::IDailyPlay* play_ = nullptr;
};

}  // namespace Tarnwick::UI::UIForms

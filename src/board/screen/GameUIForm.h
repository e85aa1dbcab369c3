#pragma once
// GameUIForm: the screen the board is played on. It carries the level title or the daily challenge's
// date, move and time texts, the top buttons (restart, settings, calendar with its red dot, rank, and
// back in the daily challenge), the bottom tool bar of prop buttons, the tutorial text and hand, and
// the answer page on which a daily challenge's stored solution is replayed. The bottles are drawn by
// the board in the band between the top bar and the tool bar. Shown once at start-up, never destroyed.
#include <glm/vec2.hpp>
#include <string>

#include "board/screen/IGameScreenPlay.h"
#include "engine/core/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "ui/forms/FadeUIForm.h"
#include "ui/forms/IDailyDot.h"

namespace Engine {
class Button;
class Canvas;
class CanvasGroup;
class CloneMap;
class Object;
class Routine;
class Text;
}  // namespace Engine

namespace Tarnwick::UI::UIComponents::PropBtn {
class AddPipeBtn;
class HintBtn;
class ShowAnswerBtn;
class TapBtn;
class UndoBtn;
}  // namespace Tarnwick::UI::UIComponents::PropBtn

namespace Tarnwick::UI::UIForms {

// 0 Normal, 1 DailyChallenge, as the level play controller's GameMode.
enum class GameUIMode { Normal = 0, DailyChallenge = 1 };

class GameUIForm : public FadeUIForm, public UI::IDailyDot {
    ENGINE_COMPONENT(GameUIForm)
  public:
    bool OnBackKey() override;
    void OnBackgroundChanged(int id) override;
    GameUIForm();
    GameUIForm(const GameUIForm& other);

    // Prop buttons.
    UIComponents::PropBtn::AddPipeBtn* btnAddPipe = nullptr;
    UIComponents::PropBtn::UndoBtn* btnUndo = nullptr;
    UIComponents::PropBtn::ShowAnswerBtn* btnShowAnswer = nullptr;
    UIComponents::PropBtn::TapBtn* btnTap = nullptr;
    UIComponents::PropBtn::HintBtn* btnHint = nullptr;
    // Top buttons and the answer page's close button.
    Engine::Button* btnRestart = nullptr;
    Engine::Button* btnSetting = nullptr;
    Engine::Button* btnBack = nullptr;
    Engine::Button* btnDailyChallenge = nullptr;
    Engine::Button* btnHideAnswer = nullptr;
    Engine::Button* btnRank = nullptr;
    // The shop page, from the normal layout (the shop and the skin guide are its only doors).
    Engine::Button* btnShop = nullptr;
    // Texts.
    Engine::Text* txtLevel = nullptr;
    Engine::Text* txtGuide = nullptr;
    Engine::Text* txtDate = nullptr;
    Engine::Text* txtMove = nullptr;
    Engine::Text* txtTime = nullptr;
    Engine::Text* txtDcTitle = nullptr;
    Engine::Text* txtSolution = nullptr;
    // The tutorial hand.
    Engine::Object* clickAnim = nullptr;
    // Fade groups: the answer page, the bottom tool bar, the red dot on the calendar button.
    Engine::CanvasGroup* cgHintPage = nullptr;
    Engine::CanvasGroup* cgBtnBottom = nullptr;
    Engine::CanvasGroup* cgDailyChallengeDot = nullptr;
    Engine::Object* wavingLeafL = nullptr;
    Engine::Object* wavingLeafR = nullptr;
    // The running solution line, or empty.
    Engine::RoutineHandle solutionTextCo;

    // The fade group of txtGuide, found when the screen is created.
    Engine::CanvasGroup* CgGuideText() const { return cgGuideText; }

    // The screen, when the form manager has made it (null before).
    static GameUIForm* Current();

    // What the screen and its prop buttons ask of the level being played: handed to the screen by its
    // owner as the argument of its showing (ShowUIForm's data, an IGameScreenPlay*). Without one the
    // screen answers for the board alone (ScreenBoardPlay).
    IGameScreenPlay* play = nullptr;
    IGameScreenPlay& Play() const;
    // The current screen's play (the prop buttons ask it).
    static IGameScreenPlay& CurrentPlay();

    void SetUI(GameUIMode gameMode);
    void SetUI(int gameMode) { SetUI(static_cast<GameUIMode>(gameMode)); }
    void HideAnswerBox(GameUIMode gameMode);
    void HideAnswerBox(int gameMode) { HideAnswerBox(static_cast<GameUIMode>(gameMode)); }
    void ShowAnswerPage();
    // Refreshes the undo, extra-bottle, tap and hint badges.
    void ToolsHandler();
    void HandleWavingLeaves(int id);
    void ClearDot() override;
    void ShowTopBtns();
    void HideTopBtns();
    void HandleTextColor();

    void OnRestartClick();
    void OnSettingClick();
    void OnBackClick();
    void OnDailyChallengeClick();
    void OnRankClick();
    void OnShopClick();

    // The solution line after `dots` seconds-steps: the bare text, then one to three full stops.
    static std::string SolutionLine(const std::string& text, int dots);
    // Whether a translated text reads right to left (its first strong character decides).
    static bool ReadsRightToLeft(const std::string& text);
    // Lays the top bar, the tool bar and the answer page out in the reading order of the current
    // language (the board stays as it is). Runs at every layout change and return to the screen.
    void HandleReadingOrder();
    // On a screen whose safe area is short (a notch), the level title moves up into the button row and
    // the tool bar down by the home bar's inset, so a two-row board keeps clear of both; a full-height
    // screen keeps the template's places.
    void HandleShortScreen();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void Start() override;
    // Notices the screen coming back on top after a pop-up over it closed.
    void Update() override;
    void OnAnimationIn() override;
    void OnDestroy() override;

  private:
    Engine::Routine SolutionTextCo();
    // True while a bottle is in the air: every top button waits.
    static bool PourInFlight();
    bool IsDaily() const;

    void ReportMissingParts() const;
    // Back on top: the pop-up may have changed the background, and runs may have moved under it.
    void Refresh();
    // The move count at its place for the reading order and the answer page.
    void PlaceMoveText();
    // The hand draws over the bottles, whose canvas sits one above the screen's.
    void KeepHandOnTop();

    Engine::CanvasGroup* cgGuideText = nullptr;
    Engine::Canvas* handCanvas = nullptr;
    Engine::Tween handTween;
    GameUIMode mode = GameUIMode::Normal;
    bool wasOnTop = false;
    // The template reads left to right; true while its reading-order parts are mirrored.
    bool mirrored = false;
    // The move count's template x, and whether it is centred (the answer page hides the time).
    float moveX = 0.0f;
    bool moveCentred = false;
    // The template's places of the level title and the tool bar, and whether they are moved now.
    glm::vec2 titlePosition{0.0f};
    glm::vec2 titleSize{0.0f};
    glm::vec2 barPosition{0.0f};
    bool compactTitle = false;
};

}  // namespace Tarnwick::UI::UIForms

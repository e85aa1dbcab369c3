#pragma once
// PipeManager: owns the bottles on screen: the view of the level being played. It lays a level's
// bottles out in one or two centred rows, keeps them in board order, remembers the lifted bottle and
// the tapped target, and starts the pours the level play object commits. The board questions of the
// rest of the game (may a pour start, how much, won, stuck, the board as colour ids) are the board
// model's, read through the play's model; it answers itself only whether a prop may be used (nothing
// in flight). It applies bottle skins to its live template bottle and to every bottle, arms the tap
// prop and drives the hidden-colour mode. Each frame, after every other update, it re-lays the liquid
// of every bottle. A component singleton that draws nothing itself.
#include <glm/vec3.hpp>
#include <memory>
#include <string>
#include <vector>

#include "board/pipes/BoardRules.h"
#include "engine/core/Color.h"
#include "engine/core/MonoSingleton.h"

struct LevelData;
struct PipeData;

namespace Engine {
class Canvas;
class RectTransform;
class Sprite;
class Template;
struct ColorList;
}  // namespace Engine

namespace Tarnwick::GamePlay {
class Pipe;
struct PipePackage;
}  // namespace Tarnwick::GamePlay

namespace Tarnwick::Puzzle {
class BoardModel;
}

namespace Tarnwick::Board {
class IBoardPlay;
}

namespace Tarnwick::Manager {

class PipeManager : public Quillon::Common::MonoSingleton<PipeManager> {
    ENGINE_COMPONENT(PipeManager)

  public:
    // Horizontal spacing of a row of up to four bottles; the two rows lie IntervalY / 2 off the row line.
    static constexpr float IntervalX = 265.0f;
    static constexpr float IntervalY = 560.0f;
    // One unit of liquid is this fraction of the mask picture's height.
    static constexpr float UnitFactor = 0.213f;
    // The board's centre sits this far above the screen's centre (reference pixels): two rows fill the
    // band between the game screen's top bar and its tool bar; one row sits lower, leaving the tutorial
    // text above it clear of the bottles' pour arcs.
    float boardOffsetY = 55.0f;
    float singleRowOffsetY = -50.0f;
    // The template a bottle is copied from when the scene gives none.
    static constexpr const char* DefaultPipePrefab = "UI_Pipe";
    static constexpr const char* DefaultColorList = "Colors_ColorList";

    PipeManager() = default;
    PipeManager(const PipeManager& other);
    ~PipeManager() override;

    // The bottle template and the colour table (colour id k is entry k - 1).
    std::shared_ptr<Engine::Template> pipePrefab;
    std::shared_ptr<Engine::ColorList> colorHandler;
    // The live template bottle: every skin change lands on it, every bottle is a copy of it.
    GamePlay::Pipe* PipeStandard = nullptr;
    Engine::RectTransform& PipeRect() const;

    // The bottles in board order; a bottle's index is its ID and the index moves and saves use.
    std::vector<GamePlay::Pipe*> Pipes;
    GamePlay::Pipe* SellectedPipe = nullptr;
    // Set only between the tap on a target and the start of the pour.
    GamePlay::Pipe* TargetPipe = nullptr;

    // The current skin's values.
    float UnitHeight = 0.0f;
    float PourPivotX = 0.0f;
    float ContainerPivotX = 0.0f;
    float EmptyAngle = 90.0f;

    // Hidden-colour mode for the current level (set by the level controller before the board is laid out).
    bool RevealLevel = false;

    // The tap prop is armed; setting it shows or hides every bottle's tap.
    bool TapShow() const { return tapShow; }
    void SetTapShow(bool value);

    // The current skin's mask pixels, row by row from the bottom, read once per skin change.
    static inline std::vector<Engine::Color> PipePixels;
    static inline int PipeTexWidth = 0;
    static inline int PipeTexHeight = 0;
    // Bottles whose pour has started and that are not yet back in place.
    static inline int pouringPipeCount = 0;

    // The level and its rules for the next InitState (the level play controller, at a level start).
    void SetRules(const Board::BoardRules& rules) { rules_ = rules; }
    const Board::BoardRules& Rules() const { return rules_; }
    // Lays the level the rules name out afresh (none: an empty board).
    void InitState();
    void InitPipes(const LevelData& data);
    GamePlay::Pipe* NewPipe(int id, int indexInRow, float interval, int pipeCount, float localPositionY,
                            const PipeData* pipeData);
    // Lays the existing bottles out again (a bottle was added, the skin changed).
    void RangePipes();
    float HandleScale(int count);
    // Appends one empty bottle; the caller lays the board out again with RangePipes.
    void AddNewEmptyPipe();
    void CheckInitCompletedPipe();
    void UpdateWaterTaps();
    void HandleRevealLevel(bool animate);

    // The level being played: its taps and returned pours go to `play`, and the board questions are
    // answered from `model` (the play's, which commits a pour when it starts). Both may be null: a
    // board without a level in play takes no taps and answers no.
    void SetPlay(Board::IBoardPlay* play, const Puzzle::BoardModel* model);
    Board::IBoardPlay* Play() const { return play_; }
    const Puzzle::BoardModel* Model() const { return model_; }

    // The pour test: may `from` start pouring into `to` now.
    bool CheckCanPour(GamePlay::Pipe* from, GamePlay::Pipe* to) const;
    // Units a pour from `from` into `to` moves (the pour run, as much as fits).
    int PourAmount(GamePlay::Pipe* from, GamePlay::Pipe* to) const;
    // Starts the pour from SellectedPipe into TargetPipe: `count` units (as PourAmount said before the
    // play committed it); nothing moves when it is 0.
    void StartPouring(int count);
    void TryCancelSelectedPipe();
    void TryShowPourHints(GamePlay::Pipe* selectedPipe);
    void HideCanPourHints();

    bool CheckWin() const;
    // True when every bottle holds liquid and no whole top run fits anywhere.
    bool CheckLose() const;
    // False while any bottle flies or pours.
    bool CheckCanUseTool() const;
    // Four colour ids per bottle in level-file order (top first, empty units first).
    std::vector<int> PipesToIntArr() const;
    // Every run's height snaps to its count.
    void UpdateAllWater();

    static void SetPipeMask(const std::shared_ptr<Engine::Sprite>& maskSprite);
    void SetPipeStandard(int id);
    void ChangePipesSkin(int id);

    // The colour of colour id `type` (white for an id outside the table, with a log line).
    Engine::Color ColorOf(int type) const;
    // The canvas the bottles draw in (their grandparent's).
    Engine::Canvas* BoardCanvas() const { return boardCanvas; }

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void GetAwake() override;
    void LateUpdate() override;
    void OnDestroy() override;

  private:
    // Row layout for n bottles: the spacing, the upper row's count and the two rows' y.
    struct Layout {
        float spacing = IntervalX;
        int upper = 0;
        float upperY = 0.0f;
        float lowerY = 0.0f;
    };
    Layout ComputeLayout(int n);
    static glm::vec3 SlotPosition(const Layout& layout, int n, int index);
    void EnsureStandard();
    // A board laid out before the game screen chose a skin takes the player's current one.
    void EnsureSkin();
    void AttachToGameScreen();
    static void ApplySkin(GamePlay::Pipe& pipe, const GamePlay::PipePackage& skin);

    bool tapShow = false;
    Board::BoardRules rules_;
    Board::IBoardPlay* play_ = nullptr;
    const Puzzle::BoardModel* model_ = nullptr;
    Engine::Canvas* boardCanvas = nullptr;
    Engine::Object* boardRoot = nullptr;
};

}  // namespace Tarnwick::Manager

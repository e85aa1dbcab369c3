/*
 * Builds the bottles of one level under a canvas of its own and turns requests from the play and
 * the screen into work on them. InitState clears the old bottles and hands the level to InitPipes,
 * which copies the live template once per bottle, so the template must carry its skin before the
 * copies are made. Pour questions go to the model by bottle ID, which matches the bottle's index
 * in Pipes, and StartPouring then sets the lifted bottle moving. LateUpdate keeps the canvas on
 * the current game screen and re-lays the liquid.
 */
#include "board/pipes/PipeManager.h"

#include <algorithm>
#include <cmath>

#include "board/liquid/Cap.h"
#include "board/liquid/ColorSymbols.h"
#include "board/liquid/LiquidSymbols.h"
#include "board/liquid/PipeUtils.h"
#include "board/liquid/Water.h"
#include "board/pipes/Pipe.h"
#include "board/props/TapBtn.h"
#include "board/screen/GameUIForm.h"
#include "context/GameContext.h"
#include "engine/assets/AssetUtils.h"
#include "engine/assets/ColorList.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/template/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "meta/shop/ShopUtils.h"
#include "puzzle/board/BoardModel.h"
#include "puzzle/level/LevelData.h"

namespace Tarnwick::Manager {

namespace {

using GamePlay::Pipe;
using Utility::PipeStatusEnum;

// Units in a full bottle, and so also the number of colour ids each bottle takes up in a level: 28
// ids make 7 bottles.
constexpr int kCapacity = 4;

bool Alive(const Pipe* pipe, const std::vector<Pipe*>& pipes) {
    return pipe != nullptr && !pipe->IsDestroying() &&
           std::find(pipes.begin(), pipes.end(), pipe) != pipes.end();
}

}  // namespace

// Carries over only the offsets and the shared assets. The bottles, the selection, the play and
// the board canvas start at their defaults, so a copy never points into the board of its source.
PipeManager::PipeManager(const PipeManager& other)
    : MonoSingleton<PipeManager>(other),
      boardOffsetY(other.boardOffsetY),
      singleRowOffsetY(other.singleRowOffsetY),
      pipePrefab(other.pipePrefab),
      colorHandler(other.colorHandler) {}

PipeManager::~PipeManager() = default;

// Nothing to remap: the copy constructor brings no object pointers along.
void PipeManager::RemapReferences(const Engine::CloneMap& map) {
    (void)map;
}

Engine::RectTransform& PipeManager::PipeRect() const {
    return PipeStandard != nullptr ? PipeStandard->Rect() : Rect();
}

// ---- Creation ----

void PipeManager::GetAwake() {
    // The board draws in a canvas of its own, just above the game screen it lies on.
    boardRoot = Engine::Object::Create("Board", GetObject().Parent());
    boardRoot->Rect().StretchToParent();
    boardCanvas = boardRoot->AddComponent<Engine::Canvas>();
    // The manager moves under the new Board object, so bottles created under the manager draw in
    // the Board canvas.
    GetObject().SetParent(boardRoot, false);
    // Across the screen's width, whatever its shape; the rows keep their height from its centre line.
    Rect().SetAnchors({0.0f, 0.5f}, {1.0f, 0.5f});
    Rect().SetPivot({0.5f, 0.5f});
    Rect().SetSizeDelta({0.0f, 1300.0f});
    Rect().SetAnchoredPosition({0.0f, boardOffsetY});
    AttachToGameScreen();

    // Assets already assigned win over the defaults. The template has to be settled before
    // EnsureStandard, which makes the live bottle from it.
    if (!colorHandler) colorHandler = Engine::AssetUtils::LoadAsset<Engine::ColorList>(DefaultColorList);
    if (!colorHandler) Engine::Log::Warning("PipeManager: no colour table '{}'", DefaultColorList);
    if (!pipePrefab) pipePrefab = Engine::AssetUtils::LoadAsset<Engine::Template>(DefaultPipePrefab);
    EnsureStandard();
}

// Cheap to call again: a live template bottle is kept. Otherwise one is made from the asset or,
// failing that, from a bare object, and a Pipe component is added if it lacks one, so PipeStandard
// is set on return.
void PipeManager::EnsureStandard() {
    if (PipeStandard != nullptr && !PipeStandard->IsDestroying()) return;
    Engine::Object* made = pipePrefab ? pipePrefab->Instantiate(&GetObject()) : nullptr;
    if (made == nullptr) {
        Engine::Log::Warning("PipeManager: no bottle template '{}', using a bare bottle", DefaultPipePrefab);
        made = Engine::Object::Create("Pipe", &GetObject());
    }
    PipeStandard = made->GetComponent<Pipe>();
    if (PipeStandard == nullptr) PipeStandard = made->AddComponent<Pipe>();
    made->SetName("PipeStandard");
    // Kept out of view: it is only ever copied.
    made->Rect().SetPosition({0.0f, 200.0f, 0.0f});
}

// Runs at start and again every frame, because the game screen may appear later or be replaced.
// The parent check makes the move happen once per screen; after that only the sorting order is
// compared.
void PipeManager::AttachToGameScreen() {
    if (boardRoot == nullptr) return;
    UI::UIForms::GameUIForm* screen = UI::UIForms::GameUIForm::Current();
    if (screen != nullptr && !screen->IsDestroying() && boardRoot->Parent() != &screen->GetObject()) {
        // Inside the game screen the board fades and hides with it.
        boardRoot->SetParent(&screen->GetObject(), false);
        // It was a screen canvas until now, with the screen's scale; inside the form it is plain.
        boardRoot->Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
        boardRoot->Rect().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
        boardRoot->Rect().StretchToParent();
        boardRoot->Rect().SetAnchoredPosition3D({0.0f, 0.0f, 0.0f});
        boardCanvas->SetOverrideSorting(true);
    }
    if (boardRoot->Parent() == nullptr) return;
    // The search starts at the parent, so the board's own canvas is not the one measured. A parent
    // canvas at order 10 puts the board at 11.
    const Engine::Canvas* above = boardRoot->Parent()->GetComponentInParent<Engine::Canvas>();
    const int order = above != nullptr ? above->EffectiveSortingOrder() + 1 : 1;
    if (boardCanvas->SortingOrder() != order) boardCanvas->SetSortingOrder(order);
}

void PipeManager::OnDestroy() {
    // Only the registered instance stops the animations; any other copy leaves them alone.
    if (instance.Get() != this) return;
    for (Pipe* pipe : Pipes)
        if (pipe != nullptr) pipe->KillTweens();
}

// ---- Board set-up ----

void PipeManager::InitState() {
    // The count is static, so without this reset it would carry over from the old board into the
    // new one.
    pouringPipeCount = 0;
    for (Pipe* pipe : Pipes) {
        if (pipe == nullptr) continue;
        // Their animations call back into the board: stop them before the bottles go.
        pipe->KillTweens();
        // Hidden now: the object itself only goes at the end of the frame, after this frame is drawn.
        pipe->GetObject().SetActive(false);
        pipe->GetObject().Destroy();
    }
    // The old objects are already marked for destruction, so the list, the lifted bottle and the
    // target must all let go of them before new bottles are made.
    Pipes.clear();
    SellectedPipe = nullptr;
    TargetPipe = nullptr;
    static const LevelData noLevel;
    InitPipes(rules_.level != nullptr ? *rules_.level : noLevel);
}

void PipeManager::EnsureSkin() {
    // UnitHeight stays 0 until a skin has been applied, so it doubles as the "no skin yet" flag.
    if (UnitHeight <= 0.0f) SetPipeStandard(Utility::ShopUtils::CurrentPipeSkin());
}

float PipeManager::HandleScale(int count) {
    (void)count;
    if (PipeStandard != nullptr) PipeStandard->Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
    return 1.0f;
}

// Up to five bottles share one row; from six on the upper row takes the odd one, so 7 splits into
// 4 and 3. Besides working out the numbers, this resets the template's scale and moves the whole
// board to the height for one or two rows.
PipeManager::Layout PipeManager::ComputeLayout(int n) {
    HandleScale(n);
    Rect().SetAnchoredPosition({0.0f, n > 5 ? boardOffsetY : singleRowOffsetY});
    const float b = PipeRect().LocalScale().x * PipeRect().GetRect().height * 0.5f;
    Layout layout;
    if (n > 5) {
        const int upper = (n + 1) / 2;
        const int lower = n - upper;
        auto spacing = [](int count) {
            // Five or more slots share the width of four: 4 * 265 = 1060. With 11 bottles the rows
            // hold 6 and 5, giving 176.7 and 212; the smaller is used for both rows so their steps
            // match.
            return count < 5 ? IntervalX : 4.0f * IntervalX / static_cast<float>(count);
        };
        layout.spacing = std::min(spacing(upper), spacing(lower));
        layout.upper = upper;
        layout.upperY = b + IntervalY * 0.5f;
        layout.lowerY = b - IntervalY * 0.5f;
    } else {
        // The same rule for a single row of five: 1060 / 5 = 212.
        layout.spacing = n == 5 ? 212.0f : IntervalX;
        layout.upper = n;
        layout.upperY = b;
        layout.lowerY = b;
    }
    return layout;
}

// Centres each row on x = 0. Three bottles at 265 land on -265, 0 and 265; four land on -397.5,
// -132.5, 132.5 and 397.5.
glm::vec3 PipeManager::SlotPosition(const Layout& layout, int n, int index) {
    const bool upperRow = index < layout.upper;
    const int count = upperRow ? layout.upper : n - layout.upper;
    const int k = upperRow ? index : index - layout.upper;
    const float x =
        static_cast<float>(k) * layout.spacing - static_cast<float>(count - 1) * layout.spacing * 0.5f;
    return {x, upperRow ? layout.upperY : layout.lowerY, 0.0f};
}

// Appends to Pipes without clearing it, so the list must be empty first, as InitState leaves it.
// The template and its skin come first because each bottle is a copy of the template.
void PipeManager::InitPipes(const LevelData& data) {
    EnsureStandard();
    EnsureSkin();
    // A copy, since Init may have to rebuild the per-bottle data and the caller's level is const.
    LevelData level = data;
    if (level.pipeDatas.size() != level.ids.size() / kCapacity) level.Init();
    const int n = static_cast<int>(level.pipeDatas.size());
    const Layout layout = ComputeLayout(n);
    for (int i = 0; i < n; ++i) {
        const bool upperRow = i < layout.upper;
        const int count = upperRow ? layout.upper : n - layout.upper;
        const int k = upperRow ? i : i - layout.upper;
        Pipes.push_back(NewPipe(i, k, layout.spacing, count, upperRow ? layout.upperY : layout.lowerY,
                                &level.pipeDatas[static_cast<std::size_t>(i)]));
    }
    // These passes run over the finished list: full bottles get their caps, then the tap state is
    // handed to bottles that were just copied, then hidden colours are settled without animation.
    CheckInitCompletedPipe();
    UpdateWaterTaps();
    HandleRevealLevel(false);
}

// The caller must append the result at index id, as the model is asked by ID. pipeData may point
// into a level that lives only as long as InitPipes runs.
Pipe* PipeManager::NewPipe(int id, int indexInRow, float interval, int pipeCount, float localPositionY,
                           const PipeData* pipeData) {
    EnsureStandard();
    Engine::Object* object = Engine::Object::Instantiate(PipeStandard->GetObject(), &GetObject());
    object->SetName("Pipe" + std::to_string(id));
    Pipe* pipe = object->GetComponent<Pipe>();
    const float x =
        static_cast<float>(indexInRow) * interval - static_cast<float>(pipeCount - 1) * interval * 0.5f;
    pipe->Init(id, {x, localPositionY, 0.0f}, pipeData);
    return pipe;
}

// Expects Pipes in board order, because the slot is taken from the index.
void PipeManager::RangePipes() {
    const int n = static_cast<int>(Pipes.size());
    const Layout layout = ComputeLayout(n);
    for (int i = 0; i < n; ++i) {
        Pipe* pipe = Pipes[static_cast<std::size_t>(i)];
        const glm::vec3 at = SlotPosition(layout, n, i);
        pipe->Rect().SetLocalPosition(at);
        // initPos has to move together with the bottle, or it would still name the slot of the
        // previous layout.
        pipe->initPos = at;
        pipe->Rect().SetLocalScale({1.0f, 1.0f, 1.0f});
    }
    HandleRevealLevel(false);
}

void PipeManager::AddNewEmptyPipe() {
    EnsureStandard();
    Engine::Object* object = Engine::Object::Instantiate(PipeStandard->GetObject(), &GetObject());
    // Taken before the append, so it equals the new index: with 9 bottles on the board the new one
    // gets ID 9.
    const int id = static_cast<int>(Pipes.size());
    object->SetName("Pipe" + std::to_string(id));
    Pipe* pipe = object->GetComponent<Pipe>();
    pipe->Init(id, {0.0f, 0.0f, 0.0f}, nullptr);
    Pipes.push_back(pipe);
}

void PipeManager::CheckInitCompletedPipe() {
    for (Pipe* pipe : Pipes) {
        // A single run of 4 is a finished bottle; runs of 3 and 1 are not. The size test comes
        // first, so an empty bottle never has its top run read.
        if (pipe->Container.size() == 1 && pipe->TopWater()->count == kCapacity) {
            pipe->status = PipeStatusEnum::Completed;
            pipe->ShowCap();
        }
    }
}

void PipeManager::SetTapShow(bool value) {
    tapShow = value;
    for (Pipe* pipe : Pipes) pipe->SetTap(value);
}

void PipeManager::UpdateWaterTaps() {
    for (Pipe* pipe : Pipes) pipe->SetTap(tapShow);
}

void PipeManager::HandleRevealLevel(bool animate) {
    if (!RevealLevel) return;
    for (Pipe* pipe : Pipes)
        if (pipe != SellectedPipe) pipe->RevealWaters(animate);
}

// ---- Pours ----

void PipeManager::SetPlay(Board::IBoardPlay* play, const Puzzle::BoardModel* model) {
    // Both are plain pointers that are not owned here, so call this again with nulls before the
    // play or its model goes away.
    play_ = play;
    model_ = model;
}

bool PipeManager::CheckCanPour(Pipe* from, Pipe* to) const {
    // A bottle that has left the list or is being destroyed is refused before its ID reaches the
    // model.
    if (model_ == nullptr || !Alive(from, Pipes) || !Alive(to, Pipes)) return false;
    return model_->CanPour(from->ID, to->ID, tapShow);
}

int PipeManager::PourAmount(Pipe* from, Pipe* to) const {
    if (model_ == nullptr || from == nullptr || to == nullptr) return 0;
    return model_->PourAmount(from->ID, to->ID, tapShow);
}

void PipeManager::StartPouring(int count) {
    if (SellectedPipe == nullptr || TargetPipe == nullptr) return;
    // Remembered now because SetTapShow(false) below clears the member, while PrepareToPour still
    // has to know whether this pour used the tap.
    const bool tap = tapShow;
    if (count <= 0) {
        SellectedPipe->PipeCanceled(true);
        TargetPipe = nullptr;
        return;
    }
    // One pour uses up the armed tap: the bottles' taps, the button and the check and cross marks
    // are all brought back in line before the bottle moves.
    if (tap) {
        SetTapShow(false);
        if (auto* screen = UI::UIForms::GameUIForm::Current(); screen != nullptr && screen->btnTap != nullptr)
            screen->btnTap->UpdateBtn();
        HideCanPourHints();
        HandleRevealLevel(true);
    }
    SellectedPipe->PrepareToPour(count, tap);
}

void PipeManager::TryCancelSelectedPipe() {
    if (SellectedPipe != nullptr) SellectedPipe->PipeCanceled(false);
}

void PipeManager::TryShowPourHints(Pipe* selectedPipe) {
    // The marks belong to the armed tap only; the lifted bottle itself gets none.
    if (!tapShow) return;
    for (Pipe* pipe : Pipes) {
        if (pipe == selectedPipe) continue;
        if (CheckCanPour(selectedPipe, pipe))
            pipe->ShowCheck();
        else
            pipe->ShowCross();
    }
}

void PipeManager::HideCanPourHints() {
    for (Pipe* pipe : Pipes) pipe->HideCrossAndCheck();
}

// ---- Board tests ----

bool PipeManager::CheckWin() const {
    // Without a model the board counts as neither won nor stuck.
    return model_ != nullptr && model_->IsSolved();
}

bool PipeManager::CheckLose() const {
    return model_ != nullptr && model_->IsStuck();
}

bool PipeManager::CheckCanUseTool() const {
    for (const Pipe* pipe : Pipes) {
        // Only the states of a bottle that is giving liquid block a prop. Selected passes, which
        // is why props cancel the lifted bottle themselves.
        if (pipe->status == PipeStatusEnum::Preparing || pipe->status == PipeStatusEnum::Pouring ||
            pipe->status == PipeStatusEnum::Returning)
            return false;
    }
    return true;
}

std::vector<int> PipeManager::PipesToIntArr() const {
    // The model holds a pour's units where they are going from the moment it starts: the move is on
    // the stack already, so the saved board must hold them there too.
    return model_ != nullptr ? model_->ToLevelIds() : std::vector<int>{};
}

void PipeManager::UpdateAllWater() {
    for (Pipe* pipe : Pipes) pipe->UpdateWater();
}

// ---- Skins ----

void PipeManager::SetPipeMask(const std::shared_ptr<Engine::Sprite>& maskSprite) {
    // Cleared first, so a missing mask leaves no pixels or sizes of the previous skin behind.
    PipePixels.clear();
    PipeTexWidth = 0;
    PipeTexHeight = 0;
    if (!maskSprite) {
        Engine::Log::Warning("PipeManager: a skin without a mask picture; liquid surfaces stay flat");
        return;
    }
    PipeTexWidth = static_cast<int>(maskSprite->rect.width);
    PipeTexHeight = static_cast<int>(maskSprite->rect.height);
    PipePixels = maskSprite->ReadPixels();
    // The pixel count must match the size exactly: a 200 by 500 mask needs 100000. Otherwise all
    // three values go back to empty, so they never disagree.
    if (PipePixels.size() !=
        static_cast<std::size_t>(PipeTexWidth) * static_cast<std::size_t>(PipeTexHeight)) {
        Engine::Log::Warning("PipeManager: mask picture '{}' is not readable", maskSprite->name);
        PipePixels.clear();
        PipeTexWidth = 0;
        PipeTexHeight = 0;
    }
}

void PipeManager::ApplySkin(Pipe& pipe, const GamePlay::PipePackage& skin) {
    pipe.SetPipeImage(skin.pipeFront, skin.pipeBack, skin.mask);
    if (pipe.cap != nullptr) pipe.cap->SetCap(skin.cap, skin.capPivot);
}

void PipeManager::SetPipeStandard(int id) {
    EnsureStandard();
    auto skin = Utility::PipeUtils::GetPipePackage(id);
    // Skin 0 is the fallback, and is not tried a second time when it was the one asked for.
    if (!skin && id != 0) {
        Engine::Log::Warning("PipeManager: skin {} cannot be loaded; using skin 0", id);
        skin = Utility::PipeUtils::GetPipePackage(0);
    }
    if (!skin) {
        Engine::Log::Warning("PipeManager: no bottle skin can be loaded");
        // A height from the bottle itself keeps the liquid from being flat, and a value already
        // set by an earlier skin stays.
        if (UnitHeight <= 0.0f) UnitHeight = UnitFactor * PipeRect().Size().y;
        return;
    }
    SetPipeMask(skin->mask);
    ApplySkin(*PipeStandard, *skin);
    EmptyAngle = skin->emptyAngle;
    PourPivotX = skin->pivotX;
    ContainerPivotX = skin->containerPivotX;
    // In the bottle's own units: the mask's pixels as the bottle shows them.
    const float maskHeight = skin->mask ? skin->mask->NaturalSize().y : PipeRect().Size().y;
    // A mask 500 high gives 106.5 per unit, so four units fill 426 of it.
    UnitHeight = maskHeight * UnitFactor;
}

void PipeManager::ChangePipesSkin(int id) {
    GameContext::Analytics().OnChangeBottle(id);
    // The template goes first, so that UnitHeight and the mask pixels are those of the new skin,
    // and bottles added later match it too.
    SetPipeStandard(id);
    auto skin = Utility::PipeUtils::GetPipePackage(id);
    // Falls back the same way as SetPipeStandard, so the bottles and the template end up with the
    // same skin.
    if (!skin) skin = Utility::PipeUtils::GetPipePackage(0);
    for (Pipe* pipe : Pipes) {
        if (skin) ApplySkin(*pipe, *skin);
        pipe->SetTap(tapShow);
    }
    TryCancelSelectedPipe();
    RangePipes();
}

Engine::Color PipeManager::ColorOf(int type) const {
    // Ids count from 1: id 3 reads entry 2, and id 0 falls through to the warning and white.
    if (colorHandler && type >= 1 && type <= static_cast<int>(colorHandler->colorList.size()))
        return colorHandler->colorList[static_cast<std::size_t>(type - 1)];
    Engine::Log::Warning("PipeManager: colour id {} is not in the colour table", type);
    return Engine::Colors::White;
}

// ---- Every frame ----

void PipeManager::LateUpdate() {
    AttachToGameScreen();
    const bool symbols = GamePlay::ColorSymbols::On();
    for (Pipe* pipe : Pipes) {
        if (pipe == nullptr || pipe->IsDestroying()) continue;
        // Heights first, then surfaces, then the symbols. Layout is called with the setting off as
        // well, so it learns of the change.
        pipe->UpdateWaters();
        pipe->UpdateSurfaces();
        GamePlay::LiquidSymbols::Of(*pipe).Layout(*pipe, UnitHeight, symbols);
    }
}

}  // namespace Tarnwick::Manager

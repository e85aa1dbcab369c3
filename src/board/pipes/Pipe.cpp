/*
 * Runs one bottle: its liquid runs, its pours, and the drawing of surfaces, marks, tap and cap. A
 * tap goes out to the level play, which answers by selecting, cancelling or pouring. PrepareToPour
 * needs the board's TargetPipe set and picks a tilt or a tap pour; either one starts in BeginPour,
 * and its sequence then calls OnPourStart, OnPourComplete and OnBackToInitPos in that order,
 * moving status from Preparing through Pouring and Returning to Normal. Container lists the runs
 * from top to bottom, and a receiving bottle tracks its pourers in pouringPipes.
 */
#include "board/pipes/Pipe.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "board/liquid/Cap.h"
#include "board/liquid/Water.h"
#include "board/liquid/WaterLine.h"
#include "board/pipes/IBoardPlay.h"
#include "board/pipes/PipeManager.h"
#include "board/screen/GameUIForm.h"
#include "context/GameContext.h"
#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/template/Template.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Sprite.h"
#include "puzzle/level/PipeData.h"
#include "settings/localization/LocalizedText.h"

namespace Tarnwick::GamePlay {

namespace {

using Manager::PipeManager;
using Utility::PipeStatusEnum;

Engine::Color TowardsWhite(const Engine::Color& c, float t) {
    // Alpha is put back after the mix, so a see-through colour stays as see-through. With t 0.3 a
    // channel of 0.5 becomes 0.65.
    Engine::Color mixed = Engine::Colors::Lerp(c, Engine::Colors::White, t);
    mixed.a = c.a;
    return mixed;
}

// Per-frame toggles that only touch the scene when something changes, so a still board costs no
// structure or hierarchy rebuilds.
void SetShown(Engine::Object* object, bool on) {
    if (object != nullptr && object->ActiveSelf() != on) object->SetActive(on);
}
void SetShown(Engine::Component* component, bool on) {
    if (component != nullptr) SetShown(&component->GetObject(), on);
}
void DrawFirst(Engine::Component* component) {
    if (component != nullptr && component->GetObject().SiblingIndex() != 0)
        component->GetObject().SetAsFirstSibling();
}
void DrawLast(Engine::Component* component) {
    if (component == nullptr) return;
    Engine::Object& object = component->GetObject();
    Engine::Object* parent = object.Parent();
    if (parent != nullptr && object.SiblingIndex() != parent->ChildCount() - 1) object.SetAsLastSibling();
}
void PlaceWorld(Engine::Component* component, glm::vec3 world) {
    if (component != nullptr) component->Rect().SetPosition(world);
}

// The tutorial's hand and guide line on the game screen; without a screen (a board alone) nothing.
using UI::UIForms::GameUIForm;
void SetHand(std::optional<glm::vec3> at) {
    GameUIForm* screen = GameUIForm::Current();
    if (screen == nullptr || screen->clickAnim == nullptr) return;
    if (at) screen->clickAnim->Rect().SetPosition(*at);
    screen->clickAnim->SetActive(at.has_value());
}
void SetGuideAlpha(float alpha) {
    GameUIForm* screen = GameUIForm::Current();
    if (screen != nullptr && screen->CgGuideText() != nullptr) screen->CgGuideText()->SetAlpha(alpha);
}
void SetGuideKey(const char* key) {
    GameUIForm* screen = GameUIForm::Current();
    if (screen == nullptr || screen->txtGuide == nullptr) return;
    if (auto* line = screen->txtGuide->GetObject().GetComponent<LocalizedText>()) line->SetKey(key);
}

}  // namespace

// ---- Construction ----

Pipe::Pipe(const Pipe& other)
    : Component(other),
      containerRect(other.containerRect),
      tap(other.tap),
      check(other.check),
      cross(other.cross),
      tapPos(other.tapPos),
      tapSpout(other.tapSpout),
      recievePos(other.recievePos),
      leftBottom(other.leftBottom),
      containerPos(other.containerPos),
      cap(other.cap),
      waterLine(other.waterLine),
      pipeImage(other.pipeImage),
      pipeBackImage(other.pipeBackImage),
      maskImage(other.maskImage),
      surfaceBack(other.surfaceBack),
      sufaceFront(other.sufaceFront),
      bottomImages(other.bottomImages),
      particle(other.particle),
      waveMat(other.waveMat),
      waterPrefab(other.waterPrefab),
      marks(other.marks),
      pivotY(other.pivotY),
      pourTime(other.pourTime),
      selectDis(other.selectDis),
      toTime(other.toTime),
      backTime(other.backTime) {}

Pipe::~Pipe() = default;

int Pipe::Switch() {
    static const int id = Engine::Material::PropertyToId("_Switch");
    return id;
}

int Pipe::Speed() {
    static const int id = Engine::Material::PropertyToId("_Speed");
    return id;
}

// A copied bottle still points at the source bottle's children until this runs. The array loops
// take each pointer by reference so the stored entry itself is replaced. waveMat is not remapped:
// the copy shares it, and Awake makes private materials from it.
void Pipe::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(containerRect);
    map.Remap(tap);
    map.Remap(check);
    map.Remap(cross);
    map.Remap(tapPos);
    map.Remap(tapSpout);
    map.Remap(recievePos);
    map.Remap(leftBottom);
    map.Remap(containerPos);
    map.Remap(cap);
    map.Remap(waterLine);
    map.Remap(pipeImage);
    map.Remap(pipeBackImage);
    map.Remap(maskImage);
    map.Remap(surfaceBack);
    map.Remap(sufaceFront);
    for (auto*& image : bottomImages) map.Remap(image);
    map.Remap(particle);
    for (auto*& mark : marks) map.Remap(mark);
}

void Pipe::Awake() {
    initPos = Rect().LocalPosition();
    Cg = GetComponent<Engine::CanvasGroup>();
    if (Cg == nullptr) Cg = GetObject().AddComponent<Engine::CanvasGroup>();
    // The canvas is looked for from the grandparent up and may not be found yet; PipeCompleted
    // tries again when it needs the sorting order.
    if (Engine::Object* parent = GetObject().Parent(); parent != nullptr && parent->Parent() != nullptr)
        pipeCanvas = parent->Parent()->GetComponentInParent<Engine::Canvas>();
    // Each bottle waves on its own: the two surface pictures get private copies of the wave material.
    if (!waveMat && surfaceBack != nullptr) waveMat = surfaceBack->GetMaterial();
    if (!waveMat) waveMat = std::make_shared<Engine::Material>("Liquid/Surface");
    for (Engine::Image* surface : {surfaceBack, sufaceFront}) {
        if (surface == nullptr) continue;
        auto own = std::make_shared<Engine::Material>(*waveMat);
        // The surfaces start still; WaveShow raises this value and WaveQuit brings it back to
        // zero.
        own->SetFloat(Switch(), 0.0f);
        surface->SetMaterial(std::move(own));
    }
}

void Pipe::Update() {
    if (containerPos != nullptr && containerRect != nullptr)
        containerPos->Rect().SetPosition(containerRect->Rect().Position());
}

void Pipe::OnDestroy() {
    KillTweens();
}

// The tween callbacks of a pour hold a plain pointer to this bottle, so they must be stopped
// before it is destroyed.
void Pipe::KillTweens() {
    for (Engine::Tween& wave : waveTweens_) wave.Kill();
    pourSq.Kill();
    receivingSq.Kill();
    marksSequence.Kill();
    selectTween.Kill();
}

// ---- Queries ----

int Pipe::GetTotalCount() const {
    // Counts change when a pour starts, not when the picture catches up, so during a pour this is
    // already the number after it.
    int total = 0;
    for (const Water* water : Container) total += water->count;
    return total;
}

glm::vec3 Pipe::PourPos() const {
    // A rectangle's position is the place of its pivot. PourWater slides that pivot sideways to
    // the pouring corner, so during a tilt pour this is the point held over the target.
    return Rect().Position();
}

glm::vec3 Pipe::WatersBottomPos() const {
    return containerPos != nullptr ? containerPos->Rect().Position() : Rect().Position();
}

// ---- Set-up and runs ----

void Pipe::Init(int id, glm::vec3 localPos, const PipeData* pipeData) {
    // The id doubles as the index in the board's Pipes, which PipeSelected counts on when it looks
    // for the other bottle.
    ID = id;
    status = PipeStatusEnum::Normal;
    Rect().SetLocalPosition(localPos);
    // initPos is the home that lifts, shakes and pours return to, so a bottle that is moved for
    // good needs it updated too.
    initPos = localPos;
    if (cap != nullptr && pipeImage != nullptr) cap->Init(pipeImage->Rect().Position());
    SetShown(tap, false);
    SetShown(check, false);
    SetShown(cross, false);
    if (waterLine != nullptr) waterLine->Hide();
    HideMarks();
    if (pipeData == nullptr) return;
    // Each entry goes under the ones before it, so the data reads from top to bottom: two units of
    // one colour followed by one of another puts the single unit at the base. Entries without
    // units are skipped.
    for (const WaterData& water : pipeData->waterDatas)
        if (water.count > 0) AddWaterToBottom(water.type, water.count);
}

// Builds a run from the prefab, or from a bare picture if that yields nothing, and adds the Water
// component where it is missing. The run is not in Container yet; the two Add methods choose its
// place.
Water* Pipe::MakeRun(int type, int count) {
    Engine::Object* parent = containerRect != nullptr ? containerRect : &GetObject();
    Engine::Object* object = nullptr;
    if (waterPrefab) object = waterPrefab->Instantiate(parent);
    if (object == nullptr) object = Engine::Object::CreateWith<Engine::Image>("Water", parent);
    object->SetName("Water");
    Water* water = object->GetComponent<Water>();
    if (water == nullptr) water = object->AddComponent<Water>();
    // The liquid must not catch the finger, or it would stand between the tap and the bottle.
    if (water->imgWater != nullptr) water->imgWater->SetRaycastTarget(false);
    // The run spans far past the bottle on both sides: once the bottle tilts, the level column stands at
    // its lowest corner and the mask trims the liquid to the bottle's inside.
    Engine::RectTransform& rect = water->Rect();
    // A mask of 120 by 400 gives a reach of 520 and so a run 1040 wide.
    const float reach =
        maskImage != nullptr ? maskImage->Rect().Size().x + maskImage->Rect().Size().y : 600.0f;
    rect.SetAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    // With the pivot on the top edge, a run's position is its surface. LayoutRuns and
    // UpdateWaterSurface both depend on this.
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSize({2.0f * reach, rect.Size().y});
    water->SetColor(PipeManager::I().ColorOf(type));
    water->SetType(type);
    water->SetCount(count);
    return water;
}

// The new run takes the sibling place of the old bottom one, so the runs stay ordered from bottom
// to top among the children while Container holds them the other way round. In an empty bottle it
// goes right after the back surface.
Water* Pipe::AddWaterToBottom(int type, int count) {
    Water* bottom = BottomWater();
    Water* water = MakeRun(type, count);
    if (bottom != nullptr)
        water->GetObject().SetSiblingIndex(bottom->GetObject().SiblingIndex());
    else if (surfaceBack != nullptr)
        water->GetObject().SetSiblingIndex(surfaceBack->GetObject().SiblingIndex() + 1);
    Container.push_back(water);
    LayoutRuns();
    return water;
}

Water* Pipe::AddWaterToTop(int type, int count) {
    Water* top = TopWater();
    Water* water = MakeRun(type, count);
    if (top != nullptr)
        water->GetObject().SetSiblingIndex(top->GetObject().SiblingIndex() + 1);
    else if (surfaceBack != nullptr)
        water->GetObject().SetSiblingIndex(surfaceBack->GetObject().SiblingIndex() + 1);
    // The front of Container is the top run; TopWater and the reveal rules rely on it.
    Container.insert(Container.begin(), water);
    LayoutRuns();
    return water;
}

// Takes the run off the list and no more; destroying its object is left to the caller.
void Pipe::RemoveWater(Water* water) {
    std::erase(Container, water);
}

// ---- Taps ----

void Pipe::OnPointerDown(Engine::PointerEventData& eventData) {
    (void)eventData;
    OnPointerDown();
}

void Pipe::OnPointerDown() {
    // What a tap means is the level play's to decide (it holds the board); it tells the bottles.
    if (Board::IBoardPlay* play = PipeManager::I().Play()) play->Tap(ID);
}

bool Pipe::OnTutorialLevel() const {
    return PipeManager::I().Rules().TutorialLevel();
}

void Pipe::PipeSelected() {
    PipeManager& board = PipeManager::I();
    // Both of the first two bottles must exist before the hand can point from one to the other.
    if (OnTutorialLevel() && board.Pipes.size() >= 2) {
        // The hand points at the other of the first two bottles: the one to pour into.
        Pipe* other = board.Pipes[ID == 0 ? 1 : 0];
        if (other != nullptr && other->particle != nullptr)
            SetHand(other->particle->Rect().Position() + glm::vec3(0.0f, 3.0f, 0.0f));
        SetGuideKey("guide_1");
        SetGuideAlpha(1.0f);
    }
    status = PipeStatusEnum::Selected;
    board.SellectedPipe = this;
    selectTween.Kill();
    // The lift is measured from initPos and not from the present place, so selecting again
    // part-way does not make the bottle climb higher.
    selectTween = Engine::Tweens::LocalMove(Rect(), initPos + glm::vec3(0.0f, selectDis, 0.0f), 0.2f);
    // The hints come after SellectedPipe is set above, so the board already knows which bottle is
    // lifted.
    board.TryShowPourHints(this);
}

void Pipe::PipeCanceled(bool anim) {
    // Put back on the first level, the line goes back to its first step: lift a bottle.
    if (OnTutorialLevel()) SetGuideKey("guide_0");
    PipeManager& board = PipeManager::I();
    // The board's selection is cleared whichever bottle holds it, and the hints go away with it.
    if (board.SellectedPipe != nullptr) {
        board.SellectedPipe = nullptr;
        board.HideCanPourHints();
    }
    status = PipeStatusEnum::Normal;
    if (cap != nullptr) cap->Hide();
    selectTween.Kill();
    if (!anim)
        Rect().SetLocalPosition(initPos);
    else
        selectTween = Engine::Tweens::LocalMove(Rect(), initPos, 0.2f);
}

void Pipe::PourRefused() {
    constexpr float kShakeTime = 0.32f;
    constexpr float kShakeWidth = 14.0f;  // reference pixels either side
    constexpr float kShakes = 3.0f;       // to and fro this many times, dying away
    // The present height is read before the cancel, because the shake starts from where the bottle
    // hangs.
    const glm::vec3 from = Rect().LocalPosition();
    PipeCanceled(true);
    // PipeCanceled has just started its own glide home; it is dropped here because the shake below
    // also brings the bottle down.
    selectTween.Kill();
    // The callback holds a reference it can test, so a bottle destroyed during the shake is simply
    // left alone.
    Engine::Ref<Pipe> self(this);
    const glm::vec3 home = initPos;
    selectTween = Engine::Tweens::Float(0.0f, 1.0f, kShakeTime, [self, from, home](float t) {
        Pipe* pipe = self.Get();
        if (pipe == nullptr) return;
        // The factor 1 - t makes the swing die away and reach exactly zero at the end. A twelfth
        // of the way in, the sine is 1 and the bottle stands 14 * 11 / 12, about 12.8, to the
        // side.
        const float sway = kShakeWidth * std::sin(t * kShakes * 2.0f * 3.14159265f) * (1.0f - t);
        // The way down slows towards the end: at half time three quarters of the drop is done.
        const float down = 1.0f - (1.0f - t) * (1.0f - t);
        pipe->Rect().SetLocalPosition({home.x + sway, from.y + (home.y - from.y) * down, home.z});
    });
    // The curves are worked out in the callback, so the tween itself must run evenly.
    selectTween.SetEase(Engine::Ease::Linear);
    GameContext::Audio().PlaySe(Utility::AudioClipEnum::sfx_pour_refused);
    GameContext::Audio().Vibrate(8);
}

// ---- Pouring ----

float Pipe::GetAngle(float width, float height, float waterHeight, float p1, float p2) const {
    // Without liquid there is no level to solve for, so the board's empty angle is used. The
    // height test also keeps the divisions below from a zero divisor.
    if (waterHeight == 0.0f || height <= 0.0f) return PipeManager::I().EmptyAngle;
    const float d = p2 - p1;
    const float w = d * width / height;
    const float h = waterHeight / height;
    const float sigma = d < waterHeight ? 1.0f : -1.0f;
    // Solves w * sin + cos = h, the tilt at which the pouring corner stands waterHeight above the
    // column's pivot. With both pivots equal, height 400 and liquid 200, w is 0 and h is 0.5, so
    // the sine is 0.866 and the angle 60 degrees. The max with zero covers liquid higher than the
    // corner can ever stand.
    const float root = std::sqrt(std::max(0.0f, w * w - h * h + 1.0f));
    const float s = std::clamp((h * w + sigma * root) / (w * w + 1.0f), -1.0f, 1.0f);
    float angle = std::asin(s) * 57.29578f;
    if (sigma < 0.0f) angle += 180.0f;
    return angle;
}

// Chooses the kind of pour and, for a tilt, works out the angles at which the flow starts and
// ends. The marks go first because the levels they point at are about to move.
void Pipe::PrepareToPour(int count, bool tapPour) {
    HideMarks();
    if (PipeManager::I().Rules().playerLevel == 1) SetHand(std::nullopt);
    if (tapPour) {
        PourBottomWater(count);
        return;
    }
    PipeManager& board = PipeManager::I();
    const glm::vec2 mask = maskImage != nullptr ? maskImage->Rect().Size() : Rect().Size();
    const float u = board.UnitHeight;
    const int total = GetTotalCount();
    float p1 = board.ContainerPivotX;
    float p2 = board.PourPivotX;
    // The factor 0.5 matches the column scale passed to PourWater below, so the two must change
    // together. With units of 50, pouring 1 of 3 tilts first for a height of 75 and then on to the
    // angle for 50.
    float angle1 = GetAngle(mask.x, mask.y, u * total * 0.5f, p1, p2);
    float angle2 = GetAngle(mask.x, mask.y, u * (total - count) * 0.5f, p1, p2);
    // Right of the centre line the bottle pours over its other mouth corner, tilting clockwise.
    if (board.TargetPipe != nullptr && board.TargetPipe->Rect().Position().x > 0.0f) {
        angle1 = -angle1;
        angle2 = -angle2;
        // Mirroring reflects both pivots about the bottle's middle: 0.2 becomes 0.8.
        const float mirroredPour = 1.0f - p2;
        p2 = mirroredPour;
        p1 = 1.0f - p1;
    }
    // PourWater takes the pour pivot before the column pivot, the reverse of GetAngle's order.
    PourWater(angle1, angle2, 0.5f, p2, p1, count);
}

// Moves the pour from the board's shared state into this bottle, so another pair can be picked
// while this pour runs. Callers must have checked that a target is set and that this bottle holds
// liquid, since target is used here without a test.
void Pipe::BeginPour(bool bottom, int count) {
    PipeManager& board = PipeManager::I();
    // Balanced by OnBackToInitPos at the end of the pour.
    ++PipeManager::pouringPipeCount;
    ShowTap = bottom;
    const Board::IBoardPlay* play = board.Play();
    backTime = play != nullptr && play->Replaying() ? 0.3f : 0.2f;
    pourCount = count;
    // Taps pass the bottle by until OnPourComplete switches this on again.
    SetHitTesting(false);
    // The lift tween writes the same position the pour is about to move.
    selectTween.Kill();
    target = board.TargetPipe;
    GetObject().SetAsLastSibling();
    board.SellectedPipe = nullptr;
    board.TargetPipe = nullptr;
    status = PipeStatusEnum::Preparing;
    target->status = PipeStatusEnum::Receiving;
    target->pouringPipes.push_back(this);
    pouringWater_ = bottom ? BottomWater() : TopWater();
    // The colour id is kept on its own for OnPourStart, which looks up or creates the receiving
    // run by it.
    pourType_ = pouringWater_ != nullptr ? pouringWater_->type : 0;
}

glm::vec3 Pipe::PourMouthTarget() const {
    return target->recievePos != nullptr ? target->recievePos->Rect().Position() : target->Rect().Position();
}

// Plays a tilt pour in three parts: toTime to reach the target, pourTime for each unit of flow,
// backTime to return home. With 0.3, 0.2 and two units, the flow runs from 0.3 to 0.7 and the
// waves begin to fade at 0.5.
void Pipe::PourWater(float angle1, float angle2, float scale, float pourPivotX, float containerPivotX,
                     int count) {
    if (PipeManager::I().TargetPipe == nullptr || !HasWater()) return;
    BeginPour(false, count);
    // The column takes its new pivot before the tilt starts, so that it turns and squeezes about
    // the corner the angles were worked out for.
    if (containerRect != nullptr) containerRect->Rect().SetPivot({containerPivotX, 0.0f});
    // The run keeps its place; only its count drops now, its height follows the flow.
    pouringWater_->count -= count;

    const float T = toTime;
    const float P = pourTime * static_cast<float>(count);
    const float B = backTime;
    Engine::RectTransform& rect = Rect();
    const glm::vec3 mouthTarget = PourMouthTarget();

    pourSq.Kill();
    pourSq = Engine::Sequence::Create();
    pourSq.Append(Engine::Tweens::LocalRotate(rect, {0.0f, 0.0f, angle1}, T, Engine::RotateMode::FullTurn));
    if (containerRect != nullptr) pourSq.Join(Engine::Tweens::ScaleY(containerRect->Rect(), scale, T));
    pourSq.Join(Engine::Tweens::Move(rect, mouthTarget, T));
    pourSq.Join(Engine::Tweens::PivotX(rect, pourPivotX, T));
    pourSq.InsertCallback(0.0f, [this] { WaveShow(); });

    // This tween changes no value. It gives the flow its length and a place for the start, step
    // and end calls.
    Engine::Tween carrier = Engine::Tweens::Float(0.0f, 1.0f, P, [](float) {});
    carrier.SetEase(Engine::Ease::Linear)
        .OnStart([this] { OnPourStart(); })
        .OnUpdate([this] { FlowStep(); })
        .OnComplete([this] { OnPourComplete(); });
    // Appended, not joined, so the flow waits until the bottle has reached the target. The second
    // rotation joined to it then keeps the corner near the falling level.
    pourSq.Append(carrier);
    pourSq.Join(Engine::Tweens::LocalRotate(rect, {0.0f, 0.0f, angle2}, P, Engine::RotateMode::FullTurn));
    pourSq.InsertCallback(std::max(0.0f, T + P - 0.2f), [this] { WaveQuit(0.2f); });

    // The joins below attach to the last appended step. Without a column, an empty interval takes
    // that part, or the return would run alongside the flow.
    if (containerRect != nullptr)
        pourSq.Append(Engine::Tweens::ScaleY(containerRect->Rect(), 1.0f, B));
    else
        pourSq.AppendInterval(0.0f);
    pourSq.Join(Engine::Tweens::LocalRotate(rect, {0.0f, 0.0f, 0.0f}, B, Engine::RotateMode::Shortest));
    pourSq.Join(Engine::Tweens::LocalMove(rect, initPos, B));
    pourSq.Join(Engine::Tweens::PivotX(rect, 0.5f, B));
    pourSq.AppendCallback([this] { OnBackToInitPos(); });
}

// Drains the bottom run through the tap while the bottle stays upright. No FlowStep is needed
// here: the run's own height tween does the draining and carries the start and end calls.
void Pipe::PourBottomWater(int count) {
    if (PipeManager::I().TargetPipe == nullptr || !HasWater()) return;
    Pipe* into = PipeManager::I().TargetPipe;
    BeginPour(true, count);
    SetShown(tap, true);
    // The tap takes its side before the spout is measured below.
    PlaceTap(into->Rect().Position().x <= 0.0f);

    const float T = toTime;
    const float P = pourTime * static_cast<float>(count);
    const float B = backTime;
    Engine::RectTransform& rect = Rect();
    // The base's middle becomes the pivot on the way; the spout sits off to the side of it, and it is
    // the spout the stream must leave from.
    glm::vec3 baseTarget = PourMouthTarget();
    if (tapSpout != nullptr) {
        const auto corners = rect.WorldCorners();
        // The middle of the two lower corners is the base. If the spout sits 0.5 to the right and
        // 0.2 above it, the base aims 0.5 left of and 0.2 below the target point.
        const glm::vec3 base = (corners[0] + corners[3]) * 0.5f;
        const glm::vec3 offset = tapSpout->Rect().Position() - base;
        baseTarget.x -= offset.x;
        baseTarget.y -= offset.y;
    }

    pourSq.Kill();
    pourSq = Engine::Sequence::Create();
    pourSq.Append(Engine::Tweens::Move(rect, baseTarget, T));
    // The pivot slides to the base during the move, which is why the target above was worked out
    // for the base.
    pourSq.Join(Engine::Tweens::PivotY(rect, 0.0f, T));
    // The count drops now; the height drains while the tap runs.
    Engine::Tween drain = pouringWater_->ChangeCount(-count, P);
    drain.OnStart([this] { OnPourStart(); }).OnComplete([this] { OnPourComplete(); });
    pourSq.Append(drain);
    pourSq.Append(Engine::Tweens::LocalRotate(rect, {0.0f, 0.0f, 0.0f}, B, Engine::RotateMode::Shortest));
    pourSq.Join(Engine::Tweens::PivotY(rect, pivotY, B));
    pourSq.Join(Engine::Tweens::LocalMove(rect, initPos, B));
    pourSq.AppendCallback([this] { OnBackToInitPos(); });
}

void Pipe::OnPourStart() {
    // Lets the start happen once for a pour: StopPipe may call this directly, and a second call
    // finds status already past Preparing.
    if (status != PipeStatusEnum::Preparing || target == nullptr) return;
    status = PipeStatusEnum::Pouring;
    // The array holds sounds for one to three units; other counts pour without one.
    if (pourCount >= 1 && pourCount <= 3) {
        static constexpr Utility::AudioClipEnum kPour[] = {Utility::AudioClipEnum::sfx_pour_1,
                                                           Utility::AudioClipEnum::sfx_pour_2,
                                                           Utility::AudioClipEnum::sfx_pour_3};
        GameContext::Audio().PlaySe(kPour[pourCount - 1]);
    }
    Water* run = nullptr;
    if (!target->HasWater()) {
        // The new run starts with no units because ReceiveWater adds them all below.
        run = target->AddWaterToBottom(pourType_, 0);
    } else if (target->TopWater()->type == pourType_) {
        run = target->TopWater();
    } else {
        // The pour test keeps colours apart; should a board still get here, the colour stacks as its own run.
        Engine::Log::Warning("Pipe: pour of colour {} onto colour {} kept as a separate run", pourType_,
                             target->TopWater()->type);
        run = target->AddWaterToTop(pourType_, 0);
    }
    target->ReceiveWater(pourCount, run, ShowTap);
}

// Fits the column between its own base and the pouring corner on each step of a tilt pour. What
// that height leaves after the other runs is given to the pouring run, so it shrinks as the bottle
// tilts on.
void Pipe::FlowStep() {
    if (pouringWater_ == nullptr || containerRect == nullptr) return;
    const float a = PourPos().y;
    const float b = WatersBottomPos().y;
    Engine::RectTransform& column = containerRect->Rect();
    glm::vec3 at = column.Position();
    // The column stands at the lower of the two heights, so its base never rises above the pouring
    // corner.
    at.y = std::min(a, b);
    column.SetPosition(at);
    // The world height is turned into the run's own units, which takes the squeezed column scale
    // into account. If it comes to 120 and the other runs take 50, the pouring run gets 70.
    glm::vec3 up = pouringWater_->Rect().InverseTransformVector({0.0f, a - b, 0.0f});
    for (const Water* water : Container)
        if (water != pouringWater_) up.y -= water->GetHeight();
    pouringWater_->SetHeight(a > b ? glm::length(up) : 0.0f);
}

// Shows the stream and raises the given run by count units. It may be called again while an
// earlier pour is still rising.
void Pipe::ReceiveWater(int count, Water* water, bool tapPour) {
    if (water == nullptr) return;
    if (waterLine != nullptr) {
        waterLine->Show();
        waterLine->SetColor(TowardsWhite(water->color, 0.3f));
        const float maskHeight = maskImage != nullptr ? maskImage->Rect().Size().y : Rect().Size().y;
        waterLine->RectTransform().SetSize({tapPour ? 16.0f : 8.0f, maskHeight + 92.0f});
    }
    float remaining = 0.0f;
    // If a pour of 0.6 seconds has run for 0.1, 0.5 remain; a second pour needing 0.2 then still
    // rises over 0.5.
    if (receivingSq.IsActive() && receivingSq.IsPlaying())
        remaining = std::max(0.0f, receivingSq.Duration() - receivingSq.Elapsed());
    receivingSq.Kill();
    // A later pour restarts the rise towards the sum of both, never ending sooner than the first would.
    const float rise = pourTime * static_cast<float>(count);
    receivingSq = Engine::Sequence::Create();
    // The run's count already includes the earlier pour, so adding this one gives the full sum as
    // the new goal even though the first rise was cut short.
    receivingSq.Append(water->ChangeCount(count, std::max(rise, remaining)));
    receivingSq.JoinCallback([this] { WaveShow(); });
    receivingSq.InsertCallback(std::max(0.0f, rise - 0.2f), [this] { WaveQuit(0.3f); });
}

// Ends the flow for both bottles while this one still has to fly home. The status test makes a
// second call harmless.
void Pipe::OnPourComplete() {
    if (status != PipeStatusEnum::Pouring) return;
    if (containerRect != nullptr) {
        // FlowStep moved the column during the pour; clearing its offsets fits it to its anchors
        // again.
        containerRect->Rect().SetOffsetMin({0.0f, 0.0f});
        containerRect->Rect().SetOffsetMax({0.0f, 0.0f});
    }
    status = PipeStatusEnum::Returning;
    SetHitTesting(true);
    Pipe* into = target;
    if (into != nullptr) {
        // This bottle leaves the list before the checks below, which ask whether any pour is still
        // on its way.
        std::erase(into->pouringPipes, this);
        if (into->waterLine != nullptr) {
            into->waterLine->Hide();
            // Two bottles can pour into the same one, so the stream comes back if another is still
            // flowing.
            for (const Pipe* other : into->pouringPipes)
                if (other->status == PipeStatusEnum::Pouring) into->waterLine->Show();
        }
    }
    if (pouringWater_ != nullptr && pouringWater_->count <= 0) {
        Water* empty = pouringWater_;
        // The run leaves Container before its object is destroyed, so the list holds no dead
        // pointer.
        RemoveWater(empty);
        empty->GetObject().Destroy();
    }
    pouringWater_ = nullptr;
    if (into != nullptr) {
        // A bottle is done when it holds a single run of 4 units and no pour is outstanding.
        // Incoming units were added when the flow began, so 2 plus 2 already reads 4 here.
        if (into->pouringPipes.empty() && into->Container.size() == 1 && into->TopWater()->count == 4)
            into->PipeCompleted();
        // Receiving ends with the last pourer, but a completed bottle must keep its status.
        if (into->pouringPipes.empty() && into->status != PipeStatusEnum::Completed)
            into->status = PipeStatusEnum::Normal;
    }
    if (ShowTap) SetShown(tap, false);
    // Pouring may have emptied a run and brought another one to the top, so the colours on show
    // are worked out again.
    if (PipeManager::I().RevealLevel) RevealWaters(true);
}

void Pipe::PipeCompleted() {
    if (cap != nullptr && pipeImage != nullptr) cap->PlayAnim(pipeImage->Rect().Position());
    GameContext::Audio().Vibrate(15);
    // Set before the chime is chosen, because the count below must include this bottle.
    status = PipeStatusEnum::Completed;
    SetShown(tap, false);
    CompletionBounce();
    if (particle != nullptr) {
        if (pipeCanvas == nullptr && GetObject().Parent() != nullptr &&
            GetObject().Parent()->Parent() != nullptr)
            pipeCanvas = GetObject().Parent()->Parent()->GetComponentInParent<Engine::Canvas>();
        Engine::Canvas* own = particle->GetComponent<Engine::Canvas>();
        if (own == nullptr) own = particle->GetObject().AddComponent<Engine::Canvas>();
        // The sparkle gets its own canvas, sorted one above the bottles' canvas, so that
        // neighbouring bottles do not cover it.
        own->SetOverrideSorting(true);
        own->SetSortingOrder((pipeCanvas != nullptr ? pipeCanvas->EffectiveSortingOrder() : 0) + 1);
        // The sparkle takes the finished colour, lifted towards white, so each completion shines in
        // its own colour.
        if (HasWater()) {
            const Engine::Color colour = TopWater()->ImgColor();
            // The mix moves each channel 35 percent of the way to white: 0.2 becomes 0.48.
            particle->startColorMin = glm::mix(colour, Engine::Color(1.0f), 0.35f);
            particle->startColorMin.a = 1.0f;
            particle->startColorMax = Engine::Color(1.0f);
        }
        particle->Play();
    }
    // The chime climbs a step with every bottle this level has completed (up to an octave).
    int completed = 0;
    for (const Pipe* pipe : PipeManager::I().Pipes)
        if (pipe != nullptr && pipe->status == PipeStatusEnum::Completed) ++completed;
    GameContext::Audio().PlaySe(CompletionChime(completed));
}

Utility::AudioClipEnum Pipe::CompletionChime(int completed) {
    using Utility::AudioClipEnum;
    if (completed <= 1) return AudioClipEnum::sfx_pipe_completed_1;
    // The second bottle gives step 0, the fifth step 3, and from the seventh on it stays at 5. The
    // cast needs the completion sounds from sfx_pipe_completed_2 onwards to have consecutive enum
    // values.
    const int step = std::min(completed, 7) - 2;
    return static_cast<AudioClipEnum>(static_cast<int>(AudioClipEnum::sfx_pipe_completed_2) + step);
}

void Pipe::CompletionBounce() {
    // The cap drops for half a second (in the board's space, overshooting as it lands); the bottle hops
    // once it sits, so the two go up together.
    constexpr float kLanding = 0.5f;
    constexpr float kHop = 20.0f;  // reference pixels
    Engine::RectTransform& rect = Rect();
    // The hop shares selectTween with the lift and the shake, so starting one of them ends the
    // others, and KillTweens covers it too.
    selectTween.Kill();
    Engine::Sequence hop = Engine::Sequence::Create();
    hop.AppendInterval(kLanding)
        .Append(Engine::Tweens::LocalMoveY(rect, initPos.y + kHop, 0.11f).SetEase(Engine::Ease::OutQuad))
        .Append(Engine::Tweens::LocalMoveY(rect, initPos.y, 0.16f).SetEase(Engine::Ease::OutBounce));
    hop.SetTarget(this);
    selectTween = Engine::Tween(hop);
}

// Last step of a pour. The target's id is read before the pointer is cleared, with -1 if there is
// none, and the level play is told last, when this bottle's own state is settled.
void Pipe::OnBackToInitPos() {
    PipeManager::pouringPipeCount = std::max(0, PipeManager::pouringPipeCount - 1);
    if (status != PipeStatusEnum::Completed) status = PipeStatusEnum::Normal;
    const int into = target != nullptr ? target->ID : -1;
    target = nullptr;
    if (Board::IBoardPlay* play = PipeManager::I().Play()) play->PourBack(ID, into);
}

// Finishes the pours coming into this bottle, then its own. The stopped tweens can leave heights
// part-way, so the board is asked to update the liquid afterwards.
void Pipe::StopPouringPipes() {
    while (!pouringPipes.empty()) {
        Pipe* first = pouringPipes.front();
        first->StopPipe();
        // A pour that never started flowing cannot hold the loop.
        if (!pouringPipes.empty() && pouringPipes.front() == first) pouringPipes.erase(pouringPipes.begin());
    }
    StopPipe();
    PipeManager::I().UpdateAllWater();
}

// Carries a running pour through to its end instead of undoing it, then puts the bottle upright at
// home. A pour still on its way is started first, so the target receives its units before the
// tweens are stopped.
void Pipe::StopPipe() {
    if (status == PipeStatusEnum::Preparing) {
        OnPourStart();
        if (target != nullptr) target->receivingSq.Kill();
    }
    // A separate test and not an else, because OnPourStart above may just have changed the status
    // to Pouring.
    if (status == PipeStatusEnum::Pouring) {
        OnPourComplete();
        OnBackToInitPos();
    }
    if (status != PipeStatusEnum::Completed) status = PipeStatusEnum::Normal;
    pourSq.Kill();
    receivingSq.Kill();
    // The pivot comes before the position: the position says where the pivot stands, so initPos is
    // right only for the resting pivot.
    Rect().SetPivot({0.5f, pivotY});
    Rect().SetLocalPosition(initPos);
    Rect().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    if (containerRect != nullptr) {
        glm::vec3 scale = containerRect->Rect().LocalScale();
        scale.y = 1.0f;
        containerRect->Rect().SetLocalScale(scale);
    }
    SetHitTesting(true);
    ClearWave();
}

// ---- Taps, marks, caps ----

void Pipe::SetTap(bool value) {
    // Without liquid, or once completed, the tap stays hidden even when asked for.
    if (tap == nullptr) return;
    PlaceTap(false);
    SetShown(tap, value && HasWater() && status != PipeStatusEnum::Completed);
}

void Pipe::PlaceTap(bool leftSide) {
    if (tap == nullptr) return;
    Engine::RectTransform& rect = tap->Rect();
    glm::vec3 at = tapPos != nullptr ? tapPos->Rect().Position() : rect.Position();
    // Over a target in the board's left half the tap turns to the bottle's other side, so the bottle,
    // which moves aside to bring the spout over the target, stays on the screen.
    if (leftSide) at.x = 2.0f * Rect().Position().x - at.x;
    rect.SetPosition(at);
    glm::vec3 scale = rect.LocalScale();
    // The sign is set from the absolute value, so placing the tap twice on one side does not flip
    // it back.
    scale.x = leftSide ? -std::fabs(scale.x) : std::fabs(scale.x);
    rect.SetLocalScale(scale);
}

void Pipe::ShowCheck() {
    SetShown(check, true);
    SetShown(cross, false);
}

void Pipe::ShowCross() {
    SetShown(check, false);
    SetShown(cross, true);
}

void Pipe::HideCrossAndCheck() {
    SetShown(check, false);
    SetShown(cross, false);
}

void Pipe::ShowCap() {
    if (cap != nullptr && pipeImage != nullptr) cap->Show(pipeImage->Rect().Position());
}

void Pipe::RevealWaters(bool animate) {
    const bool tapArmed = PipeManager::I().TapShow();
    for (std::size_t i = 0; i < Container.size(); ++i) {
        // The top run can be poured, so its colour shows; the bottom run shows as well once the
        // tap can draw from it. Runs between them stay grey.
        const bool shown = i == 0 || (i + 1 == Container.size() && tapArmed);
        if (shown)
            Container[i]->ShowColor(animate);
        else
            Container[i]->HideColor(animate);
    }
    UpdateMarks();
}

// Fades in a mark for each hidden unit, counted from the base. Of four units with one on top and
// one at the base, marks 1 and 2 show when the tap is armed, and mark 0 joins them when it is not.
void Pipe::UpdateMarks() {
    marksSequence.Kill();
    marksSequence = Engine::Sequence::Create();
    if (!HasWater()) {
        for (Engine::CanvasGroup* mark : marks)
            if (mark != nullptr) mark->SetAlpha(0.0f);
        return;
    }
    const float unit = PipeManager::I().UnitHeight;
    const int total = GetTotalCount();
    const int top = TopWater()->count;
    const int lower = PipeManager::I().TapShow() ? BottomWater()->count : 0;
    for (int i = 0; i < static_cast<int>(marks.size()); ++i) {
        Engine::CanvasGroup* mark = marks[static_cast<std::size_t>(i)];
        if (mark == nullptr) continue;
        Engine::RectTransform& rect = mark->Rect();
        rect.SetSize({100.0f, unit});
        // A mark is centred on its unit: with units of 50, mark 2 sits at 125.
        rect.SetAnchoredPosition({rect.AnchoredPosition().x, unit * (static_cast<float>(i) + 0.5f)});
        if (i < lower || i >= total - top)
            mark->SetAlpha(0.0f);
        else
            marksSequence.Join(Engine::Tweens::Fade(*mark, 1.0f, 0.2f));
    }
}

void Pipe::HideMarks() {
    marksSequence.Kill();
    for (Engine::CanvasGroup* mark : marks)
        if (mark != nullptr) mark->SetAlpha(0.0f);
}

void Pipe::SetPipeImage(const std::shared_ptr<Engine::Sprite>& pipeFront,
                        const std::shared_ptr<Engine::Sprite>& pipeBack,
                        const std::shared_ptr<Engine::Sprite>& pipeMask) {
    if (pipeImage != nullptr) {
        pipeImage->SetSprite(pipeFront);
        pipeImage->SetNativeSize();
    }
    if (pipeBackImage != nullptr) {
        pipeBackImage->SetSprite(pipeBack);
        // A skin may come without a back picture, in which case the image is hidden.
        SetShown(pipeBackImage, pipeBack != nullptr);
        pipeBackImage->SetNativeSize();
    }
    if (maskImage != nullptr) {
        maskImage->SetSprite(pipeMask);
        maskImage->SetNativeSize();
        // The bottle takes the mask's size, since GetAngle measures on the mask while the pour
        // pivots are fractions of this rectangle.
        Rect().SetSize(maskImage->Rect().Size());
    }
}

// ---- Liquid layout ----

void Pipe::UpdateWater() {
    // Snaps the heights to the counts; the runs' places follow at the next LayoutRuns.
    for (Water* water : Container) water->UpdateWaterHeight();
}

void Pipe::LayoutRuns() {
    if (containerRect == nullptr) return;
    Engine::RectTransform& column = containerRect->Rect();
    // Keeps the runs centred on the column wherever its pivot is: width 100 with pivot 0.2 gives
    // 30.
    const float offsetX = column.Size().x * (0.5f - column.Pivot().x);
    float y = 0.0f;
    for (auto it = Container.rbegin(); it != Container.rend(); ++it) {
        Water* water = *it;
        // Each height is added before the run is placed, because its position is its top edge.
        // Heights of 50 and 100 from the base put the tops at 50 and 150.
        y += water->GetHeight();
        const glm::vec3 at{offsetX, y, 0.0f};
        if (water->Rect().LocalPosition() != at) water->Rect().SetLocalPosition(at);
    }
}

void Pipe::UpdateWaters() {
    if (containerRect == nullptr) return;
    Engine::RectTransform& column = containerRect->Rect();
    // The liquid stays level however the bottle tilts.
    if (column.Rotation() != glm::quat(1.0f, 0.0f, 0.0f, 0.0f))
        column.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // Heights change during pours, so the runs are stacked anew after the column is level.
    LayoutRuns();
}

glm::vec2 Pipe::SurfaceSize(float width, float scale) const {
    // The width arrives in world units and is divided by the picture's scale; a scale of zero
    // gives an empty size.
    const float local = scale > 0.0f ? width / scale : 0.0f;
    // Narrow surfaces are flattened in proportion, 60 wide giving 9 high. The two rules meet at
    // 80, where both give 12, so the height does not jump.
    return {local, local > 80.0f ? 12.0f : 0.15f * local};
}

// Places the pictures that make the liquid look round: one at each border between runs, one at the
// base, and two on the top surface. It needs the runs laid out and the column level first.
void Pipe::UpdateSurfaces() {
    if (!HasWater()) {
        SetShown(surfaceBack, false);
        SetShown(sufaceFront, false);
        for (Engine::Image* image : bottomImages) SetShown(image, false);
        return;
    }
    const float s = surfaceBack != nullptr ? surfaceBack->Rect().LossyScale().x : 0.01f;
    const float z = Rect().Position().z;
    glm::vec2 center{0.0f};
    float width = 0.0f;
    // Picture k covers the border below run k - 1: it lies on the surface of run k but takes the
    // colour of the run above. The index is unsigned, so the loop ends at 1 and the base is
    // handled separately.
    for (std::size_t k = 3; k >= 1; --k) {
        Engine::Image* image = bottomImages[k];
        if (image == nullptr) continue;
        if (Container.size() > k) {
            SetShown(image, true);
            DrawLast(image);
            Container[k]->UpdateWaterSurface(*this, center, width);
            PlaceWorld(image, {center.x, center.y, z});
            image->Rect().SetSize(SurfaceSize(width, s));
            image->SetColor(Container[k - 1]->ImgColor());
        } else {
            SetShown(image, false);
        }
    }
    if (Engine::Image* base = bottomImages[0]) {
        SetShown(base, true);
        DrawLast(base);
        base->SetColor(BottomWater()->ImgColor());
    }
    SetShown(surfaceBack, true);
    SetShown(sufaceFront, true);
    DrawFirst(surfaceBack);
    // The front surface is moved last, after the border and base pictures, so it stays in front of
    // them.
    DrawLast(sufaceFront);
    TopWater()->UpdateWaterSurface(*this, center, width);
    const Engine::Color top = TowardsWhite(TopWater()->ImgColor(), 0.3f);
    for (Engine::Image* surface : {surfaceBack, sufaceFront}) {
        if (surface == nullptr) continue;
        PlaceWorld(surface, {center.x, center.y, z});
        surface->Rect().SetSize(SurfaceSize(width, s));
        surface->SetColor(top);
    }
}

// ---- Surface waves ----

void Pipe::WaveShow() {
    const std::array<Engine::Image*, 2> surfaces{surfaceBack, sufaceFront};
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        if (surfaces[i] == nullptr || !surfaces[i]->GetMaterial()) continue;
        // The back and front waves run in opposite directions.
        surfaces[i]->GetMaterial()->SetFloat(Speed(), i == 0 ? -1.0f : 1.0f);
        waveTweens_[i].Kill();
        waveTweens_[i] = Engine::Tweens::MaterialFloat(surfaces[i]->GetMaterial(), Switch(), 0.5f, 0.2f);
    }
}

// Lets the waves settle over the given time. The old tween is stopped first because a wave still
// building would write the same value.
void Pipe::WaveQuit(float time) {
    const std::array<Engine::Image*, 2> surfaces{surfaceBack, sufaceFront};
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        if (surfaces[i] == nullptr || !surfaces[i]->GetMaterial()) continue;
        waveTweens_[i].Kill();
        waveTweens_[i] = Engine::Tweens::MaterialFloat(surfaces[i]->GetMaterial(), Switch(), 0.0f, time);
    }
}

void Pipe::ClearWave() {
    const std::array<Engine::Image*, 2> surfaces{surfaceBack, sufaceFront};
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        // The tweens stop before the value is set, or a running fade would overwrite the zero.
        waveTweens_[i].Kill();
        if (surfaces[i] != nullptr && surfaces[i]->GetMaterial())
            surfaces[i]->GetMaterial()->SetFloat(Switch(), 0.0f);
    }
}

void Pipe::SetHitTesting(bool on) {
    if (Cg != nullptr) Cg->SetBlocksRaycasts(on);
}

}  // namespace Tarnwick::GamePlay

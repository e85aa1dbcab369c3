#pragma once
// Pipe: one bottle on the board, as the player sees it. It holds its runs of liquid (top run first),
// hands taps on itself to the level being played, lifts itself when selected and plays the pour: it flies to
// the target, tilts until its liquid reaches the mouth, lets it flow while tilting further and flies back;
// with the tap prop armed it drains its bottom run through the tap at its base instead. The same bottle
// receives liquid, from several bottles at once if need be, shows the falling stream and plays the completion
// (cap, particles, sound, vibration). It keeps its liquid level while it tilts and places the surface
// pictures every frame.
#include <array>
#include <glm/vec3.hpp>
#include <memory>
#include <vector>

#include "board/pipes/PipeStatusEnum.h"
#include "context/AudioClipEnum.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/input/PointerHandlers.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

struct PipeData;

namespace Engine {
class Canvas;
class CanvasGroup;
class CloneMap;
class Image;
class Material;
class Object;
class ParticleEmitter;
class Sprite;
class Template;
}  // namespace Engine

namespace Tarnwick::GamePlay {

class Water;
class Cap;
class WaterLine;

class Pipe : public Engine::Component, public Engine::IPointerDownHandler {
    ENGINE_COMPONENT(Pipe)

  public:
    Pipe() = default;
    Pipe(const Pipe& other);
    ~Pipe() override;

    // --- Scene references (the bottle template) ---
    // The liquid column, parent of the runs, clipped by the mask picture.
    Engine::Object* containerRect = nullptr;
    Engine::Object* tap = nullptr;
    Engine::Object* check = nullptr;
    Engine::Object* cross = nullptr;
    Engine::Object* tapPos = nullptr;
    // The mouth of the tap's spout (a marker on the tap): a bottom pour brings it over the target.
    Engine::Object* tapSpout = nullptr;
    // Where a bottle pouring into this one puts its pour point.
    Engine::Object* recievePos = nullptr;
    // Bottom-left corner of the mask picture; the surface routine measures from it.
    Engine::Object* leftBottom = nullptr;
    // Follows the liquid column's world position.
    Engine::Object* containerPos = nullptr;
    Cap* cap = nullptr;
    WaterLine* waterLine = nullptr;
    Engine::Image* pipeImage = nullptr;
    Engine::Image* pipeBackImage = nullptr;
    Engine::Image* maskImage = nullptr;
    Engine::Image* surfaceBack = nullptr;
    Engine::Image* sufaceFront = nullptr;
    // 0 at the base of the liquid; k (1..3) the surface between run k and run k - 1.
    std::array<Engine::Image*, 4> bottomImages{};
    Engine::ParticleEmitter* particle = nullptr;
    std::shared_ptr<Engine::Material> waveMat;
    // The run template; a plain run is made in code when it is missing.
    std::shared_ptr<Engine::Template> waterPrefab;
    // One per unit height, index 0 over the bottom unit; they cover hidden colours.
    std::array<Engine::CanvasGroup*, 4> marks{};

    // --- Tunable values ---
    float pivotY = 1.0f;
    float pourTime = 0.6f;
    float selectDis = 50.0f;
    float toTime = 0.2f;
    float backTime = 0.2f;

    // --- Run-time state ---
    int ID = 0;
    Utility::PipeStatusEnum status = Utility::PipeStatusEnum::Normal;
    // The runs, index 0 = top run.
    std::vector<Water*> Container;
    glm::vec3 initPos{0.0f};
    // Bottles whose pour into this one has started and not yet completed, in start order.
    std::vector<Pipe*> pouringPipes;
    int pourCount = 0;
    Pipe* target = nullptr;
    // This bottle's current or last pour goes through the tap.
    bool ShowTap = false;
    Engine::Sequence pourSq;
    Engine::Sequence receivingSq;
    Engine::Sequence marksSequence;
    Engine::Tween selectTween;
    Engine::CanvasGroup* Cg = nullptr;
    Engine::Canvas* pipeCanvas = nullptr;
    static int Switch();
    static int Speed();

    // --- Queries ---
    bool HasWater() const { return !Container.empty(); }
    Water* TopWater() const { return Container.empty() ? nullptr : Container.front(); }
    Water* BottomWater() const { return Container.empty() ? nullptr : Container.back(); }
    int GetTotalCount() const;
    // The pivot: the mouth corner while pouring.
    glm::vec3 PourPos() const;
    glm::vec3 WatersBottomPos() const;

    // --- Operations ---
    void Init(int id, glm::vec3 localPos, const PipeData* pipeData);
    Water* AddWaterToBottom(int type, int count);
    Water* AddWaterToTop(int type, int count);
    // Takes the run out of Container; the caller destroys it.
    void RemoveWater(Water* water);

    void OnPointerDown(Engine::PointerEventData& eventData) override;
    // The same tap without an event (the solution replay, tests).
    void OnPointerDown();
    void PipeSelected();
    void PipeCanceled(bool anim);
    // The lifted bottle's answer to a target that cannot take its pour: it is put back as PipeCanceled
    // does, with a short shake on the way down, a soft knock and a light buzz.
    void PourRefused();
    // The chime of the n-th bottle completed in a level: the first chime, then a step higher each.
    static Utility::AudioClipEnum CompletionChime(int completed);
    void PrepareToPour(int pourCount, bool tap);
    void StopPouringPipes();

    void SetTap(bool value);
    void ShowCheck();
    void ShowCross();
    void HideCrossAndCheck();
    void ShowCap();
    void RevealWaters(bool animate);
    void UpdateMarks();
    void HideMarks();
    void SetPipeImage(const std::shared_ptr<Engine::Sprite>& pipeFront,
                      const std::shared_ptr<Engine::Sprite>& pipeBack,
                      const std::shared_ptr<Engine::Sprite>& pipeMask);

    // Each run's height := UnitHeight x count, at once.
    void UpdateWater();
    // Per-frame layout: keep the liquid level and stacked, then place the surface pictures.
    void UpdateWaters();
    void UpdateSurfaces();

    // Tilt (degrees) at which the mouth corner, seen from the column's pivot, is at waterHeight.
    float GetAngle(float width, float height, float waterHeight, float p1, float p2) const;
    // Stops every animation of the bottle (its pours, receiving, marks, lift) without completing them.
    void KillTweens();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void PourWater(float angle1, float angle2, float scale, float pourPivotX, float containerPivotX,
                   int count);
    void PourBottomWater(int count);
    void BeginPour(bool bottom, int count);
    // Where this bottle's mouth goes to pour into the target: its receive point, else its middle.
    glm::vec3 PourMouthTarget() const;
    void OnPourStart();
    void FlowStep();
    void ReceiveWater(int count, Water* water, bool tapPour);
    void OnPourComplete();
    void PipeCompleted();
    // The completed bottle hops with its cap as the cap lands.
    void CompletionBounce();
    // The tap at its place on the bottle's right, or mirrored to its left side.
    void PlaceTap(bool leftSide);

    void OnBackToInitPos();
    void StopPipe();
    void WaveShow();
    void WaveQuit(float time);
    void ClearWave();
    glm::vec2 SurfaceSize(float width, float scale) const;
    Water* MakeRun(int type, int count);
    void SetHitTesting(bool on);
    void LayoutRuns();
    bool OnTutorialLevel() const;

    // The run this bottle's flowing pour drains (the top run at the pour's start, or the bottom run).
    Water* pouringWater_ = nullptr;
    // Type of the pour run, fixed when the pour starts (the receiving bottle may need it before the flow).
    int pourType_ = 0;
    // The surface waves' running tweens (back, front), so a stopped pour can calm them at once.
    std::array<Engine::Tween, 2> waveTweens_{};
};

}  // namespace Tarnwick::GamePlay

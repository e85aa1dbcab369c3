/*
 * Plays two fixed tables of scale steps, one for a press and one for a release, through a single
 * shared sequence. Both pointer handlers end in Play, which kills what is running and queues the
 * table's steps one after another. Each table takes 0.5 seconds: 0.1 + 0.05 + 0.1 + 0.05 + 0.05 +
 * 0.1 + 0.05.
 */
#include "ui/effects/ButtonClickAnim.h"

#include "engine/tween/Tweens.h"

namespace Tarnwick {
namespace {

constexpr float kS = ButtonClickAnim::ShakeStrength;
// Steps that swing across the rest size get twice this time because they cover twice the distance:
// 0.95 to 0.85 in 0.1 s, against 0.9 to 0.95 in 0.05 s.
constexpr float kT = ButtonClickAnim::ShakeTime;
constexpr float kMin = ButtonClickAnim::MinScale;
constexpr float kShrink = ButtonClickAnim::ShrinkTime;

// 0.9, 0.95, 0.85, 0.9, 0.925, 0.875, 0.9 — a squeeze, then a wobble settling on the held size.
constexpr float kPress[][2] = {
    {kMin, kShrink},     {kMin + kS, kT},         {kMin - kS, 2 * kT}, {kMin, kT},
    {kMin + kS / 2, kT}, {kMin - kS / 2, 2 * kT}, {kMin, kT},
};
// 1, 0.95, 1.05, 1, 0.975, 1.025, 1 — back to full size with the same wobble.
constexpr float kRelease[][2] = {
    {1.0f, kShrink},     {1.0f - kS, kT},         {1.0f + kS, 2 * kT}, {1.0f, kT},
    {1.0f - kS / 2, kT}, {1.0f + kS / 2, 2 * kT}, {1.0f, kT},
};

}  // namespace

void ButtonClickAnim::Play(const float (*steps)[2], int count) {
    // The old sequence has to go first, or two would drive the same scale.
    sequence.Kill();
    sequence = Engine::Sequence::Create();
    for (int i = 0; i < count; ++i) sequence.Append(Engine::Tweens::Scale(Rect(), steps[i][0], steps[i][1]));
}

void ButtonClickAnim::PlayPress() {
    Play(kPress, static_cast<int>(std::size(kPress)));
}

void ButtonClickAnim::PlayRelease() {
    Play(kRelease, static_cast<int>(std::size(kRelease)));
}

void ButtonClickAnim::OnPointerDown(Engine::PointerEventData&) {
    PlayPress();
}

void ButtonClickAnim::OnPointerUp(Engine::PointerEventData&) {
    PlayRelease();
}

void ButtonClickAnim::OnDisable() {
    if (!sequence.IsActive()) return;
    sequence.Kill();
    // Kill leaves the scale wherever the wobble had brought it, so it is set back by hand.
    Rect().SetLocalScale(glm::vec3(1.0f));
}

}  // namespace Tarnwick

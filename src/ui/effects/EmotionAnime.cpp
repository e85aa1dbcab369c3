/*
 * Builds two endless tween loops on the parts of a face, one for the eyes and one for brows and
 * hands, and kills both on stop or disable. Each loop has two halves placed with Insert at
 * absolute times, so the parts within a half move together. A missing part is skipped without
 * changing the timing.
 */
#include "ui/effects/EmotionAnime.h"

#include "engine/core/CloneMap.h"
#include "engine/tween/Tweens.h"

namespace Tarnwick::UI::UIComponents {

// The sequences are not copied, so a clone starts with none of its own and does not share the
// original's.
EmotionAnime::EmotionAnime(const EmotionAnime& other)
    : Engine::Component(other),
      eyeLeft(other.eyeLeft),
      eyeRight(other.eyeRight),
      browLeft(other.browLeft),
      browRight(other.browRight),
      handLeft(other.handLeft),
      handRight(other.handRight),
      tearLeft(other.tearLeft),
      tearRight(other.tearRight) {}

// A copied reference still points at the original's parts until the map turns it to the clone's. A
// new part has to join both this list and the copy constructor.
void EmotionAnime::RemapReferences(const Engine::CloneMap& map) {
    for (auto* ref :
         {&eyeLeft, &eyeRight, &browLeft, &browRight, &handLeft, &handRight, &tearLeft, &tearRight})
        map.Remap(*ref);
}

void EmotionAnime::PlayEmotionAnime() {
    // Clears earlier loops, so that a repeated call does not leave two driving the same parts.
    StopEmotionAnime();
    using Engine::Tweens;
    // Eyes: both turn together about the screen axis, left and right mirrored, there and back.
    emotionSeq = Engine::Sequence::Create();
    for (int half = 0; half < 2; ++half) {
        // Half 0 runs from 0 to 0.1 s towards 4.5 degrees, half 1 from 0.1 to 0.2 s towards -4.5;
        // the right eye gets the opposite sign.
        const float at = static_cast<float>(half) * kEyeTime;
        const float angle = half == 0 ? kEyeAngle : -kEyeAngle;
        if (Engine::Object* eye = eyeLeft.Get())
            emotionSeq.Insert(at, Tweens::LocalRotate(eye->Rect(), {0.0f, 0.0f, angle}, kEyeTime));
        if (Engine::Object* eye = eyeRight.Get())
            emotionSeq.Insert(at, Tweens::LocalRotate(eye->Rect(), {0.0f, 0.0f, -angle}, kEyeTime));
        // Each half keeps its length even when a part is missing.
        emotionSeq.Insert(at, Tweens::DelayedCall(kEyeTime, [] {}));
    }
    emotionSeq.SetLoops(-1);

    // Brows bob between two heights while both hands tremble, mirrored.
    browSeq = Engine::Sequence::Create();
    for (int half = 0; half < 2; ++half) {
        const float at = static_cast<float>(half) * kBrowTime;
        const float y = half == 0 ? kBrowLow : kBrowHigh;
        if (Engine::Object* brow = browLeft.Get())
            browSeq.Insert(at, Tweens::AnchorPosY(brow->Rect(), y, kBrowTime));
        if (Engine::Object* brow = browRight.Get())
            browSeq.Insert(at, Tweens::AnchorPosY(brow->Rect(), y, kBrowTime));
        // The shake fills 0.15 s of a 0.2 s half, so the hands rest for 0.05 s before the next
        // one.
        if (Engine::Object* hand = handLeft.Get())
            browSeq.Insert(at, Tweens::ShakePosition(hand->Rect(), kHandShakeTime,
                                                     {kHandShake, kHandShake, 0.0f}, 10, 90.0f, true));
        if (Engine::Object* hand = handRight.Get())
            browSeq.Insert(at, Tweens::ShakePosition(hand->Rect(), kHandShakeTime,
                                                     {-kHandShake, -kHandShake, 0.0f}, 10, 90.0f, true));
        // Holds the half at 0.2 s; without it a face with only hands would loop after 0.35 s
        // instead of 0.4 s.
        browSeq.Insert(at, Tweens::DelayedCall(kBrowTime, [] {}));
    }
    browSeq.SetLoops(-1);
}

void EmotionAnime::StopEmotionAnime() {
    emotionSeq.Kill();
    browSeq.Kill();
}

}  // namespace Tarnwick::UI::UIComponents

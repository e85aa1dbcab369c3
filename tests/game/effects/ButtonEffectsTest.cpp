/*
 * Checks four UI components by calling them directly on small object trees: a button's press
 * animation and click sound, an underline sized to its text, and a looping face animation. Tweens
 * move only when Run steps the tween manager, here in 5 ms frames, so an expected scale, angle or
 * position belongs to an exact elapsed time. The sound and underline tests also need a live
 * FakeContext: one reads the clips it recorded, the other fires the language-change callback held
 * there.
 */
#include <cmath>

#include "engine/text/Text.h"
#include "game/common/FakeContext.h"
#include "game/effects/EffectTestSupport.h"
#include "ui/effects/ButtonClickAnim.h"
#include "ui/effects/ButtonSound.h"
#include "ui/effects/EmotionAnime.h"
#include "ui/effects/UnderLine.h"

namespace {

using DrovakTest::EffectTest;

float ScaleOf(Engine::Object* o) {
    return o->Rect().LocalScale().x;
}

TEST_F(EffectTest, PressSqueezesAndWobblesAroundTheHeldSize) {
    Engine::Object* button = Engine::Object::Create("Button");
    auto* anim = button->AddComponent<Tarnwick::ButtonClickAnim>();
    Engine::PointerEventData event;
    anim->OnPointerDown(event);
    // The steps' ends, at their cumulative times: 0.1 0.15 0.25 0.3 0.35 0.45 0.5.
    struct Step {
        double at;
        float scale;
    } steps[] = {{0.1, 0.9f},    {0.15, 0.95f},  {0.25, 0.85f}, {0.3, 0.9f},
                 {0.35, 0.925f}, {0.45, 0.875f}, {0.5, 0.9f}};
    double now = 0.0;
    for (const Step& s : steps) {
        // Run rounds to whole frames, so 0.15 - 0.1 gives 10 frames even if the subtraction lands
        // slightly under 0.05.
        Run(s.at - now, 0.005f);
        now = s.at;
        // The first step covers 0.1 of scale in 20 frames, 0.005 a frame on average, so the
        // tolerance is smaller than one such frame.
        EXPECT_NEAR(ScaleOf(button), s.scale, 0.004f) << s.at;
    }
    EXPECT_FALSE(anim->sequence.IsActive());
    anim->OnPointerUp(event);
    Run(0.6, 0.005f);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
}

TEST_F(EffectTest, QuickReleaseCutsThePressAndStartsFromTheScaleReached) {
    Engine::Object* button = Engine::Object::Create("Button");
    auto* anim = button->AddComponent<Tarnwick::ButtonClickAnim>();
    Engine::PointerEventData event;
    anim->OnPointerDown(event);
    // Ten frames are half of the 0.1 s first step, so the scale must lie strictly between 1 and
    // 0.9.
    Run(0.05, 0.005f);
    const float reached = ScaleOf(button);
    EXPECT_LT(reached, 1.0f);
    EXPECT_GT(reached, 0.9f);
    // This copy of the handle still stands for the press after OnPointerUp, even if the member
    // then holds the release.
    const Engine::Sequence press = anim->sequence;
    anim->OnPointerUp(event);
    EXPECT_FALSE(press.IsActive());
    Run(0.005, 0.005f);
    // The release's first step grows from where the press stopped, not from 0.9.
    EXPECT_GT(ScaleOf(button), reached);
    Run(0.095, 0.005f);  // the release's first step ends at 0.1 s
    EXPECT_NEAR(ScaleOf(button), 1.0f, 0.004f);
    // Hidden mid-press, it comes back at full size.
    anim->OnPointerDown(event);
    Run(0.05, 0.005f);
    button->SetActive(false);
    // Read with no frame run and no reactivation, so the reset has to happen during
    // SetActive(false) itself.
    EXPECT_FLOAT_EQ(ScaleOf(button), 1.0f);
}

TEST_F(EffectTest, ButtonSoundPlaysItsClipOnEveryClick) {
    using Tarnwick::Utility::AudioClipEnum;
    Engine::Object* object = Engine::Object::Create("Button");
    auto* button = object->AddComponent<Engine::Button>();
    auto* sound = object->AddComponent<Tarnwick::ButtonSound>();
    std::vector<AudioClipEnum> played;
    {
        // The inner block ends the fake context before the last click, so the recorded list must
        // be copied out while it still exists.
        GameTests::FakeContext context;
        sound->eAudioClip = 7;
        button->onClick.Invoke();
        button->onClick.Invoke();
        // A number outside the clip list (a damaged template) is silent.
        sound->eAudioClip = 99;
        button->onClick.Invoke();
        played = context.audio.sounds;
    }
    EXPECT_EQ(played, (std::vector<AudioClipEnum>{AudioClipEnum::sfx_reward_1, AudioClipEnum::sfx_reward_1}));
    // No sound service: a silent click, no crash.
    sound->eAudioClip = 7;
    button->onClick.Invoke();
}

TEST_F(EffectTest, UnderLineFollowsTheTextButNeverOutgrowsItsBox) {
    GameTests::FakeContext context;
    // A reference, not a copy: it has to show the callback being set later and then cleared on
    // destruction.
    std::function<void()>& languageChanged = context.texts.listener;

    Engine::Object* label = Engine::Object::Create("Label");
    label->Rect().SetSize({300.0f, 60.0f});
    auto* text = label->AddComponent<Engine::Text>();
    text->SetFontSize(40.0f);
    text->SetText("Rate");
    Engine::Object* line = Engine::Object::Create("Line", label);
    line->Rect().SetSize({10.0f, 4.0f});
    // Templates set the line before the component wakes; here it is set, then updated by hand.
    auto* underline = label->AddComponent<Tarnwick::TextEffect::UnderLine>();
    underline->rectLine = line;
    underline->UpdateUnderLine();
    const float shortWidth = line->Rect().Size().x;
    EXPECT_NEAR(shortWidth, text->PreferredWidth(), 1e-3f);
    // Below 300, so here the text's own width decides and the box limit is not yet in play.
    EXPECT_LT(shortWidth, 300.0f);
    EXPECT_EQ(line->Rect().Size().y, 4.0f);
    // A longer translation arrives with the language change: the line stops at the box.
    text->SetText("Bewerten Sie uns im Geschäft, bitte");
    // Calling an empty std::function throws, so the test stops here if nothing was registered.
    ASSERT_TRUE(languageChanged);
    languageChanged();
    EXPECT_FLOAT_EQ(line->Rect().Size().x, 300.0f);
    label->DestroyImmediate();
    EXPECT_FALSE(languageChanged);
}

TEST_F(EffectTest, EmotionAnimeRocksTheEyesAndBobsTheBrowsUntilStopped) {
    Engine::Object* face = Engine::Object::Create("Face");
    auto* anime = face->AddComponent<Tarnwick::UI::UIComponents::EmotionAnime>();
    Engine::Object* parts[6];
    const char* names[6] = {"EyeL", "EyeR", "BrowL", "BrowR", "HandL", "HandR"};
    for (int i = 0; i < 6; ++i) parts[i] = Engine::Object::Create(names[i], face);
    anime->eyeLeft = parts[0];
    anime->eyeRight = parts[1];
    anime->browLeft = parts[2];
    anime->browRight = parts[3];
    anime->handLeft = parts[4];
    anime->handRight = parts[5];
    // A resting place away from zero shows that the bob is added to it: 30 + 5.4 = 35.4 at 0.2 s,
    // 30 + 7.4 = 37.4 at 0.4 s.
    parts[2]->Rect().SetAnchoredPosition({5.0f, 30.0f});
    auto angle = [](Engine::Object* o) {
        // A negative tilt can be reported as a turn just under 360: 355.5 becomes -4.5, so the
        // eyes' opposite signs can be compared.
        const float z = o->Rect().LocalEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    };
    anime->PlayEmotionAnime();
    Run(0.1, 0.005f);
    EXPECT_NEAR(angle(parts[0]), 4.5f, 0.05f);
    EXPECT_NEAR(angle(parts[1]), -4.5f, 0.05f);
    Run(0.1, 0.005f);
    EXPECT_NEAR(angle(parts[0]), -4.5f, 0.05f);
    EXPECT_NEAR(angle(parts[1]), 4.5f, 0.05f);
    EXPECT_NEAR(parts[2]->Rect().AnchoredPosition().y, 35.4f, 0.05f);
    EXPECT_EQ(parts[2]->Rect().AnchoredPosition().x, 5.0f);
    Run(0.2, 0.005f);
    EXPECT_NEAR(parts[2]->Rect().AnchoredPosition().y, 37.4f, 0.05f);
    // The loops go on for ever; the hands end each tremble where they were.
    Run(1.0, 0.005f);
    EXPECT_TRUE(anime->emotionSeq.IsActive());
    EXPECT_TRUE(anime->browSeq.IsActive());
    Run(0.1, 0.005f);
    anime->StopEmotionAnime();
    const float stoppedAt = angle(parts[0]);
    EXPECT_FALSE(anime->emotionSeq.IsActive());
    EXPECT_FALSE(anime->browSeq.IsActive());
    Run(0.3, 0.005f);
    EXPECT_EQ(angle(parts[0]), stoppedAt);  // killed where it was
    // A face with parts missing still plays.
    anime->handLeft = nullptr;
    anime->eyeRight = nullptr;
    anime->PlayEmotionAnime();
    Run(0.1, 0.005f);
    // The tilt 0.1 s into the replay matches the first play, although the eye began from the angle
    // where it was stopped.
    EXPECT_NEAR(angle(parts[0]), 4.5f, 0.05f);
}

}  // namespace

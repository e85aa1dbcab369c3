/*
 * Audio is checked by counting the AudioSource components under the audio manager's object, and
 * vibration by the device's own buzz counter. The tests switch the sound and vibration flags in
 * the shared settings data, then call the manager directly or through the game's context. Finished
 * and stopped sources leave only as the scene steps, so a count taken before the next step can
 * still include them.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "flow/launch/LiveContext.h"
#include "game/settings/SettingsTestRig.h"
#include "platform/device/Vibrator.h"
#include "settings/audio/AudioManager.h"
#include "settings/audio/VibraUtils.h"
#include "ui/effects/ButtonSound.h"

namespace SettingsTests {
namespace {

using Tarnwick::Manager::AudioManager;
using Tarnwick::Utility::AudioClipEnum;

class AudioTest : public SettingsTestRig {
  protected:
    void SetUp() override {
        SettingsTestRig::SetUp();
        scene = std::make_unique<Engine::Scene>();
    }
    // Asking for the sources makes the audio manager if there is none yet, so a test that needs it
    // absent must check IsNull before calling this.
    static std::vector<Engine::AudioSource*> Sources() {
        std::vector<Engine::AudioSource*> sources;
        AudioManager::I().GetObject().GetComponentsInChildren(sources, true);
        return sources;
    }
};

TEST_F(AudioTest, EffectsPlayTogetherAtTheirVolumeOnlyWithSoundOnAndLeaveASecondAfterTheirEnd) {
    AudioManager& audio = AudioManager::I();
    Data().SettingsData.sound = false;
    // With sound off not one clip may leave a source behind, so the whole enum is tried.
    for (int clip = 0; clip < Tarnwick::Utility::kAudioClipCount; ++clip)
        audio.PlaySe(static_cast<AudioClipEnum>(clip));
    EXPECT_TRUE(Sources().empty());

    Data().SettingsData.sound = true;
    audio.PlaySe(AudioClipEnum::sfx_pour_3);
    audio.PlaySe(AudioClipEnum::sfx_pour_3);  // two pours flowing in one frame
    audio.PlaySe(AudioClipEnum::sfx_victory_1, true);
    audio.PlaySe(AudioClipEnum::sfx_dc_beep);  // not in the package: nothing plays
    ASSERT_EQ(Sources().size(), 3u);
    std::vector<float> volumes;
    for (Engine::AudioSource* source : Sources()) {
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_FALSE(source->loop);
        volumes.push_back(source->Volume());
    }
    // A pour plays at half volume and the victory clip at full; the sources come in the order they
    // were started.
    EXPECT_EQ(volumes, (std::vector<float>{0.5f, 0.5f, 1.0f}));
    // A clip that is not in the package is remembered with a null entry, so finding the key does
    // not mean there is a clip to play.
    EXPECT_TRUE(audio.clipsDic.contains(AudioClipEnum::sfx_dc_beep));
    EXPECT_EQ(audio.clipsDic.at(AudioClipEnum::sfx_dc_beep), nullptr);

    // Switching sound off leaves playing effects alone; each goes 1 s after its 0.5 s clip.
    Data().SettingsData.sound = false;
    // The sources are due to go at 0.5 + 1 = 1.5 s: all three are there at 1.4 s and none at 1.6
    // s.
    scene->StepSeconds(1.4f);
    EXPECT_EQ(Sources().size(), 3u);
    scene->StepSeconds(0.2f);
    EXPECT_TRUE(Sources().empty());
}

TEST_F(AudioTest, ButtonClicksAndTheVibratorReachTheDeviceThroughTheGamesContext) {
    const Tarnwick::GameContext::Scope live(Tarnwick::Manager::LiveContext::Make());
    Engine::Object* object = Engine::Object::Create("Button");
    auto* button = object->AddComponent<Engine::Button>();
    auto* sound = object->AddComponent<Tarnwick::ButtonSound>();
    sound->eAudioClip = static_cast<int>(AudioClipEnum::sfx_victory_1);
    button->onClick.Invoke();  // before the audio manager is made: silent, and none is made for it
    EXPECT_TRUE(AudioManager::IsNull());
    AudioManager::I();
    button->onClick.Invoke();
    sound->eAudioClip = 99;  // not a clip
    button->onClick.Invoke();
    // Three clicks leave one source: the first came before the manager existed, and the third
    // asked for number 99.
    EXPECT_EQ(Sources().size(), 1u);

    Data().SettingsData.vibration = true;
    // The counter is shared by the whole process, so only its growth is compared.
    const int before = Platform::Vibrator::Count();
    Tarnwick::GameContext::Audio().Vibrate(15);
    EXPECT_EQ(Platform::Vibrator::Count() - before, 1);
}

TEST_F(AudioTest, MusicLoopsAndTheSceneWideStopsKeepOrDropIt) {
    AudioManager& audio = AudioManager::I();
    audio.PlayBGM(AudioClipEnum::sfx_victory_1);
    audio.PlaySe(AudioClipEnum::sfx_pour_3);
    ASSERT_TRUE(audio.bgmSource);
    EXPECT_TRUE(audio.bgmSource->loop);

    audio.PauseAllAudio();
    // Both the music and the effect are on the list, which is what lets the later call resume
    // them.
    EXPECT_EQ(audio.pauseAudios.size(), 2u);
    EXPECT_TRUE(audio.bgmSource->IsPaused());
    audio.UnPauseAllAudio();
    EXPECT_FALSE(audio.bgmSource->IsPaused());

    audio.StopAllAudioWithoutBGM();
    scene->Step();
    ASSERT_EQ(Sources().size(), 1u);
    EXPECT_TRUE(Sources()[0]->loop);
    audio.StopAllAudio();
    scene->Step();
    EXPECT_TRUE(Sources().empty());
}

TEST_F(AudioTest, VibrationOnlyWithVibrationOn) {
    struct Case {
        bool on;
        int buzzes;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        Data().SettingsData.vibration = c.on;
        const int before = Platform::Vibrator::Count();
        Tarnwick::Utility::VibraUtils::Vibrate(15);
        EXPECT_EQ(Platform::Vibrator::Count() - before, c.buzzes) << "vibration " << c.on;
        if (c.buzzes > 0) {
            // Read only after a buzz: in the second row the value would still be the 15 left by
            // the first.
            EXPECT_EQ(Platform::Vibrator::LastMilliseconds(), 15);
        }
    }
}

}  // namespace
}  // namespace SettingsTests

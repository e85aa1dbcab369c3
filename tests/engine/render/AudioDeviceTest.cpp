/*
 * Checks the generated sound effects and the playback built on them. A helper runs the synthesiser
 * once, and the tests load its WAV files as clips. The device is one shared instance that keeps
 * its state between tests, so each device test opens it in the mode it needs. Time is moved by
 * hand with Advance, so no test waits for a sound to end.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/audio/AudioDevice.h"

namespace Engine {
namespace {

// A file that cannot be opened gives an empty vector, which FromWav turns into null, so the fault
// shows at the caller's check.
std::vector<std::uint8_t> ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The synthesiser's files, made once for the whole program and removed when it ends.
const std::filesystem::path& EffectsDir() {
    // A local static is built on the first call and destroyed at program exit. The process id in
    // the name keeps test programs running at the same time apart.
    static const struct Made {
        std::filesystem::path dir =
            std::filesystem::temp_directory_path() / ("drovak-sfx-test-" + std::to_string(::getpid()));
        Made() {
            // Clears what an earlier process with the same id may have left behind.
            std::filesystem::remove_all(dir);
            const char* bin = std::getenv("DROVAK_BIN_DIR");
            const std::string tool = std::string(bin ? bin : DROVAK_BINARY_DIR "/bin") + "/drovak-sfx";
            // The quotes keep the shell from splitting paths that contain spaces.
            const std::string command = "'" + tool + "' '" + dir.string() + "'";
            // A failure is charged to whichever test asked for the folder first; later tests then
            // find no files.
            EXPECT_EQ(std::system(command.c_str()), 0) << command;
        }
        ~Made() {
            std::error_code ec;
            // The error_code form does not throw on a failed removal, which matters because this
            // is a destructor.
            std::filesystem::remove_all(dir, ec);
        }
    } made;
    return made.dir;
}

TEST(SoundEffects, EveryEffectIsAShortNormalisedWav) {
    // The ranges of the three pours do not overlap, so each must be longer than the one before.
    const struct {
        const char* name;
        float minLength, maxLength;
    } effects[] = {
        {"sfx_button_click_1", 0.03f, 0.2f}, {"sfx_pipe_completed_1", 0.3f, 1.2f},
        {"sfx_pour_1", 0.5f, 1.0f},          {"sfx_pour_2", 1.1f, 1.6f},
        {"sfx_pour_3", 1.7f, 2.2f},          {"sfx_victory_1", 0.8f, 2.0f},
        {"sfx_collect_coins_1", 0.4f, 1.2f}, {"sfx_reward_1", 0.6f, 1.6f},
        {"sfx_dc_alarm", 0.4f, 1.0f},        {"sfx_dc_beep", 0.08f, 0.3f},
        {"sfx_dc_failed", 0.8f, 1.8f},
    };
    for (const auto& e : effects) {
        const auto bytes = ReadFile(EffectsDir() / (std::string(e.name) + ".wav"));
        auto clip = AudioClip::FromWav(bytes, e.name);
        ASSERT_NE(clip, nullptr) << e.name;
        EXPECT_GE(clip->Length(), e.minLength) << e.name;
        EXPECT_LE(clip->Length(), e.maxLength) << e.name;
        // 16-bit samples after the 44-byte header: peak at the normalised level, no clipping.
        int peak = 0;
        // Each sample is low byte first: EB 71 gives 0x71EB, which is 29163. The cast to 16 bits
        // restores the sign, and widening to int before abs keeps -32768 from overflowing. An odd
        // last byte is skipped.
        for (size_t i = 44; i + 1 < bytes.size(); i += 2)
            peak = std::max(
                peak, std::abs(static_cast<int>(static_cast<std::int16_t>(bytes[i] | (bytes[i + 1] << 8)))));
        // About 0.89 of the largest sample value, 32767; with the tolerance the peak stays between
        // 29123 and 29203.
        EXPECT_NEAR(peak, 29163, 40) << e.name;
    }
}

TEST(AudioDevice, SilentVoicesPlayTogetherForTheirLength) {
    AudioDevice& audio = AudioDevice::I();
    // True selects silent mode, where voices are only timed.
    audio.Open(true);
    auto clip = AudioClip::FromWav(ReadFile(EffectsDir() / "sfx_pour_1.wav"), "sfx_pour_1");
    ASSERT_NE(clip, nullptr);
    const VoiceId a = audio.Play(clip, 0.5f, false);
    const VoiceId b = audio.Play(clip, 0.5f, false);
    const VoiceId music = audio.Play(clip, 1.0f, true);
    EXPECT_NE(a, b);
    EXPECT_EQ(audio.ActiveVoices(), 3);
    // Just past the clip's end: both single sounds finish while the looping one starts over.
    audio.Advance(clip->Length() + 0.01f);
    EXPECT_FALSE(audio.IsPlaying(a));
    EXPECT_FALSE(audio.IsPlaying(b));
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Pause(music);
    // A paused voice reports that it is not playing, yet its id stays valid for Resume.
    EXPECT_FALSE(audio.IsPlaying(music));
    audio.Resume(music);
    EXPECT_TRUE(audio.IsPlaying(music));
    audio.Stop(music);
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST(AudioDevice, SoundsPlayedWhileTheCardOpensKeepTimeAndLoopsCarryOn) {
    // SDL's dummy output always opens, so the hand-over from silent to real voices is exercised.
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioDevice& audio = AudioDevice::I();
    auto clip = AudioClip::FromWav(ReadFile(EffectsDir() / "sfx_pour_1.wav"), "sfx_pour_1");
    ASSERT_NE(clip, nullptr);
    // Both sounds start between Open and WaitUntilOpen, and that order is what the test is about;
    // playing them after the wait would skip the hand-over.
    audio.Open(false);
    const VoiceId shot = audio.Play(clip, 0.5f, false);
    const VoiceId loop = audio.Play(clip, 0.5f, true);
    ASSERT_TRUE(audio.WaitUntilOpen());
    EXPECT_FALSE(audio.IsSilent());
    EXPECT_TRUE(audio.IsPlaying(shot));  // still timed by hand, not dropped at the hand-over
    EXPECT_TRUE(audio.IsPlaying(loop));  // moved onto a real channel
    audio.Advance(clip->Length() + 0.01f);
    EXPECT_FALSE(audio.IsPlaying(shot));
    EXPECT_TRUE(audio.IsPlaying(loop));
    audio.Close();
    ::unsetenv("SDL_AUDIODRIVER");
    // Closing drops even the running loop and puts the device back into silent mode.
    EXPECT_TRUE(audio.IsSilent());
    EXPECT_EQ(audio.ActiveVoices(), 0);
}

TEST(AudioClip, RejectsBytesThatAreNotASound) {
    EXPECT_EQ(AudioClip::FromWav({}, "none"), nullptr);
    // The tag is right but seven bytes cannot hold a WAV header; the answer is null, as for empty
    // input.
    EXPECT_EQ(AudioClip::FromWav({'R', 'I', 'F', 'F', 1, 2, 3}, "broken"), nullptr);
}

}  // namespace
}  // namespace Engine

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {

TEST(AudioSource, PlaysOnItsOwnVoiceAndStopsWithItsObject) {
    // Opened again because an earlier test may have left the device closed.
    AudioDevice::I().Open(true);
    Scene scene;
    scene.MakeCurrent();
    auto clip = AudioClip::FromWav(ReadFile(EffectsDir() / "sfx_dc_beep.wav"), "sfx_dc_beep");
    ASSERT_NE(clip, nullptr);
    Object* a = Object::Create("A");
    Object* b = Object::Create("B");
    auto* first = a->AddComponent<AudioSource>();
    auto* second = b->AddComponent<AudioSource>();
    // Both sources share one clip, yet each must get a voice of its own.
    first->clip = second->clip = clip;
    second->loop = true;
    first->Play();
    second->Play();
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_EQ(AudioDevice::I().ActiveVoices(), 2);
    a->SetActive(false);  // a disabled source falls silent
    EXPECT_FALSE(first->IsPlaying());
    // Three clip lengths would end any sound that does not loop.
    AudioDevice::I().Advance(clip->Length() * 3);
    EXPECT_TRUE(second->IsPlaying());  // looping music keeps going
    b->DestroyImmediate();
    // Destroying the object ends its voice at once, and zero also shows that the disabled source
    // kept none.
    EXPECT_EQ(AudioDevice::I().ActiveVoices(), 0);
}

}  // namespace
}  // namespace Engine

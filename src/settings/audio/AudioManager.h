#pragma once
// AudioManager: plays the game's short sound effects while the player has sound switched on. Each
// effect gets a source of its own, so effects started together play together, and the source goes a
// second after its clip has ended. Clips load from the asset package on first use and stay. It can
// also loop music and pause, mute or stop every sound source of the scene, though the game's own
// flow uses none of that.
#include <map>
#include <memory>
#include <vector>

#include "context/AudioClipEnum.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MonoSingleton.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace Tarnwick::Manager {

class AudioManager : public Quillon::Common::MonoSingleton<AudioManager> {
    ENGINE_COMPONENT(AudioManager)
  public:
    using AudioClipEnum = Utility::AudioClipEnum;

    // Loaded clips; a clip the package lacks is kept as null, so it is looked for once.
    std::map<AudioClipEnum, std::shared_ptr<Engine::AudioClip>> clipsDic;
    // The looping music source on the manager's object, once music has been played.
    Engine::Ref<Engine::AudioSource> bgmSource;
    // The sources the last pause, resume, mute or unmute acted on.
    std::vector<Engine::Ref<Engine::AudioSource>> pauseAudios;

    // Plays one effect at its volume, unless sound is off. except changes nothing.
    void PlaySe(AudioClipEnum audioType, bool except = false);
    // The clip of e, loaded on first use; null when the package has none.
    std::shared_ptr<Engine::AudioClip> GetClip(AudioClipEnum e);
    // Loops eAc on the manager's music source.
    void PlayBGM(AudioClipEnum eAc);

    void PauseAllAudio();
    void UnPauseAllAudio();
    // Every source's volume to 0 or 1 (effects' own volumes are not brought back).
    void MuteAllAudio();
    void UnMuteAllAudio();
    // Removes every source that does not loop.
    void StopAllAudioWithoutBGM();
    // Removes every source.
    void StopAllAudio();

    // 0.5 for the quiet board sounds (clicks, pours, a completed bottle), 1.0 for the others.
    static float SeVolumeHandler(AudioClipEnum eAudioClip);

  protected:
    void GetAwake() override;

  private:
    // Every sound source of the current scene, inactive objects included.
    static std::vector<Engine::AudioSource*> AllSources();
    static void Remove(Engine::AudioSource* source);
    Engine::Routine RemoveAfter(Engine::Ref<Engine::AudioSource> source, float seconds);
};

}  // namespace Tarnwick::Manager

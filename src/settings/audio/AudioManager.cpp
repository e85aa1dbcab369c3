/*
 * Plays sounds through audio sources added to the manager's own object. An effect passes from the
 * volume rule and the sound setting through the clip cache to a new source, and a routine takes
 * that source away later. Music keeps one source, which is used again for the next piece. The
 * group operations gather the scene's sources anew on each call, so they also reach sources this
 * class did not create.
 */
#include "settings/audio/AudioManager.h"

#include "data/DataManager.h"
#include "engine/assets/AssetUtils.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/Waits.h"

namespace Tarnwick::Manager {

void AudioManager::GetAwake() {
    clipsDic.clear();
    // GetClip loads its clips through this loader, so it has to be registered before the first
    // clip is asked for.
    Engine::AudioClip::RegisterAssetLoader();
}

float AudioManager::SeVolumeHandler(AudioClipEnum eAudioClip) {
    // The volume follows from the order of the enum: values before sfx_victory_1 give 0.5, those
    // from there up to just before sfx_pour_refused give 1.0, and the rest 0.5. A value inserted
    // or moved in the enum can therefore change its loudness.
    const int value = static_cast<int>(eAudioClip);
    // The refused pour and the chime's higher notes are board sounds, as soft as the first chime.
    if (value >= static_cast<int>(AudioClipEnum::sfx_pour_refused)) return 0.5f;
    return value < static_cast<int>(AudioClipEnum::sfx_victory_1) ? 0.5f : 1.0f;
}

std::shared_ptr<Engine::AudioClip> AudioManager::GetClip(AudioClipEnum e) {
    if (const auto found = clipsDic.find(e); found != clipsDic.end()) return found->second;
    auto clip = Engine::AssetUtils::LoadAsset<Engine::AudioClip>("AudioClips_" + Utility::ToString(e));
    // A null clip is stored too, so the find above answers for it the next time.
    clipsDic.emplace(e, clip);
    return clip;
}

void AudioManager::PlaySe(AudioClipEnum audioType, bool except) {
    (void)except;
    const float volume = SeVolumeHandler(audioType);
    if (!DataManager::I().SettingsData.sound) return;
    std::shared_ptr<Engine::AudioClip> clip = GetClip(audioType);
    // A missing clip would only be a silent source for a second.
    if (!clip) return;
    auto* source = GetObject().AddComponent<Engine::AudioSource>();
    source->spatialBlend = 0.0f;
    source->loop = false;
    source->clip = clip;
    source->SetVolume(volume);
    source->Play();
    // A clip of 0.4 s keeps its source for 1.4 s. The routine holds a Ref and not the bare
    // pointer, because a stop may remove the source during the wait.
    StartRoutine(RemoveAfter(Engine::Ref<Engine::AudioSource>(source), clip->Length() + 1.0f));
}

Engine::Routine AudioManager::RemoveAfter(Engine::Ref<Engine::AudioSource> source, float seconds) {
    co_await Engine::WaitSeconds(seconds);
    if (Engine::AudioSource* alive = source.Get()) Remove(alive);
}

void AudioManager::PlayBGM(AudioClipEnum eAc) {
    if (!bgmSource) bgmSource = GetObject().AddComponent<Engine::AudioSource>();
    bgmSource->spatialBlend = 0.0f;
    bgmSource->loop = true;
    bgmSource->clip = GetClip(eAc);
    bgmSource->Play();
}

std::vector<Engine::AudioSource*> AudioManager::AllSources() {
    // Without a current scene the list stays empty and the group operations do nothing.
    std::vector<Engine::AudioSource*> sources;
    if (Engine::Scene* scene = Engine::Scene::Current())
        for (Engine::Object* root : scene->Roots()) root->GetComponentsInChildren(sources, true);
    return sources;
}

void AudioManager::Remove(Engine::AudioSource* source) {
    // Silence it now; the component itself goes at the end of the frame.
    source->Stop();
    source->Destroy();
}

void AudioManager::PauseAllAudio() {
    pauseAudios.clear();
    for (Engine::AudioSource* source : AllSources()) {
        pauseAudios.emplace_back(source);
        source->Pause();
    }
}

void AudioManager::UnPauseAllAudio() {
    pauseAudios.clear();
    // Walks the scene again and not the sources recorded by the pause, so a source added since
    // then is included.
    for (Engine::AudioSource* source : AllSources()) {
        pauseAudios.emplace_back(source);
        source->UnPause();
    }
}

void AudioManager::MuteAllAudio() {
    pauseAudios.clear();
    for (Engine::AudioSource* source : AllSources()) {
        pauseAudios.emplace_back(source);
        source->SetVolume(0.0f);
    }
}

void AudioManager::UnMuteAllAudio() {
    pauseAudios.clear();
    for (Engine::AudioSource* source : AllSources()) {
        pauseAudios.emplace_back(source);
        source->SetVolume(1.0f);
    }
}

void AudioManager::StopAllAudioWithoutBGM() {
    // The loop flag tells the two kinds apart: PlaySe clears it and PlayBGM sets it.
    for (Engine::AudioSource* source : AllSources())
        if (!source->loop) Remove(source);
}

void AudioManager::StopAllAudio() {
    for (Engine::AudioSource* source : AllSources()) Remove(source);
    // The removed source exists until the end of the frame; letting go of it here makes a PlayBGM
    // in the same frame create a new one.
    bgmSource.Reset();
}

}  // namespace Tarnwick::Manager

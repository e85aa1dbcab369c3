#pragma once
// EffectServices: what the button and text effects need from game managers that live elsewhere:
// playing a sound effect and hearing about language changes. The audio and localization managers
// plug their functions in when they start; until then a click is silent and an underline updates
// only when asked.
#include <functional>

namespace Tarnwick {

class EffectServices {
  public:
    // Plays a sound effect by its clip number (the audio manager's clip list).
    static std::function<void(int clip)>& PlaySound();
    // Subscribes to language changes; returns an id for RemoveLanguageListener.
    static std::function<int(std::function<void()>)>& AddLanguageListener();
    static std::function<void(int id)>& RemoveLanguageListener();

    // Calls that do nothing while nothing is plugged in.
    static void Play(int clip);
    static int ListenToLanguage(std::function<void()> listener);
    static void StopListening(int id);
};

}  // namespace Tarnwick

#pragma once
// PageHooks: what the page around the game adds in the browser build: content fetched when play
// first needs it (the CJK fonts), the page's own focus changes (a hidden tab draws no
// frames, so it saves at once) and the browser's back button as the phone's back key. The desktop
// has no page: both calls do nothing there.
namespace Engine {
class Scene;
}

namespace Platform::PageHooks {

// Before the asset package opens.
void Setup();
// Once the first scene exists.
void AttachScene(Engine::Scene& scene);

}  // namespace Platform::PageHooks

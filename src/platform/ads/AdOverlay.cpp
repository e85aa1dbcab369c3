#include "platform/ads/AdOverlay.h"

#include "engine/core/Scene.h"
#include "platform/ads/AdPresenter.h"
#include "platform/ads/AdSdk.h"
#include "platform/device/Toast.h"

namespace Platform::Ads {

AdOverlay::AdOverlay(Engine::Scene& scene) : scene_(scene) {
    // Early in the update phase, so adverts that end this frame are gone before the game looks.
    scene_.AddSystem(
        Engine::FramePhase::Update, "ad sdk clock",
        [this] {
            const float dt = scene_.Clock().UnscaledDeltaTime();
            AdSdk::getInstance().Advance(dt);
            Toast::Instance().Advance(dt);
        },
        -1000);
    // After the input system has routed this frame's events (order 1000).
    scene_.AddSystem(
        Engine::FramePhase::Input, "ad back key",
        [this] {
            auto& input = Engine::InputSystem::Of(scene_);
            if (input.KeyWentDown(Engine::Key::Escape) && AdSdk::getInstance().HandleBack())
                input.UseKey(Engine::Key::Escape);
        },
        1100);
    Engine::InputSystem::Of(scene_).AddInterceptor(
        [this](const Engine::PointerEvent& e) { return Intercept(e); }, 1000);
}

AdOverlay& AdOverlay::Install(Engine::Scene& scene) {
    AdOverlay& overlay = scene.Extension<AdOverlay>();
    if (!overlay.presenter_) overlay.presenter_ = AdPresenter::Create(scene);
    return overlay;
}

bool AdOverlay::Intercept(const Engine::PointerEvent& event) {
    AdSdk& sdk = AdSdk::getInstance();
    const int id = event.pointerId;
    if (id < 0 || id >= static_cast<int>(captured_.size())) return sdk.IsPresenting();
    switch (event.type) {
        case Engine::PointerEvent::Type::Down:
            // A press that starts on an SDK view belongs to the SDK until it is released.
            captured_[id] = sdk.HitTest(event.position.x, event.position.y);
            return captured_[id];
        case Engine::PointerEvent::Type::Move:
            return captured_[id] || sdk.IsPresenting();
        case Engine::PointerEvent::Type::Up: {
            const bool mine = captured_[id];
            captured_[id] = false;
            if (mine) sdk.HandleTap(event.position.x, event.position.y);
            return mine || sdk.IsPresenting();
        }
    }
    return false;
}

}  // namespace Platform::Ads

#pragma once
// GiftCtrl: the gift bar of the level end screen, a filled image whose fill amount is the share of the
// gift earned so far. The screen drives it; it keeps no progress of its own.
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

namespace Engine {
class Image;
}

namespace Tarnwick::EndSreen {

class GiftCtrl : public Engine::Component {
    ENGINE_COMPONENT(GiftCtrl)

  public:
    GiftCtrl() = default;
    GiftCtrl(const GiftCtrl& other) : Engine::Component(other), img(other.img) {}

    // Set in the template: the filled bar.
    Engine::Image* img = nullptr;

    // Shows from at once, then fills to to over duration seconds. A bar without its image answers a
    // stale tween and does nothing.
    Engine::Tween ChangePercent(float from, float to, float duration);

    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Tarnwick::EndSreen

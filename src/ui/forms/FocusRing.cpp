/*
 * Keeps one outline object and refits it to a target on each Show call, so following a moving
 * target means calling Show again. Corners are taken in world space and brought into the layer's
 * frame, where size, centre and turn are measured. Hide keeps the outline for the next Show but
 * forgets the target.
 */
#include "ui/forms/FocusRing.h"

#include <cmath>

#include "engine/assets/AssetUtils.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Tarnwick::UI {

void FocusRing::Show(Engine::Object& layer, const Engine::Object& target, float margin) {
    Engine::Object* ring = ring_.Get();
    // A ring left under another layer is replaced, since the position below is worked out in this
    // layer's frame.
    if (ring == nullptr || ring->Parent() != &layer) {
        if (ring != nullptr) ring->Destroy();
        ring = Engine::Object::Create("FocusRing", &layer);
        ring->Rect().SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        auto* image = ring->AddComponent<Engine::Image>();
        image->SetSprite(Engine::AssetUtils::LoadAsset<Engine::Sprite>("Board_focus_ring"));
        image->SetType(Engine::Image::Type::Sliced);
        image->SetColor(Engine::Colors::FromHex(0xffe07aff));
        // The ring lies over its target and would otherwise catch the taps meant for it.
        image->SetRaycastTarget(false);
        ring_ = Engine::Ref<Engine::Object>(ring);
    }
    target_ = Engine::Ref<Engine::Object>(const_cast<Engine::Object*>(&target));
    ring->SetActive(true);
    ring->SetAsLastSibling();
    // The target's rectangle in the layer's frame, turned as it is turned.
    const auto corners = target.Rect().WorldCorners();
    const Engine::RectTransform& frame = layer.Rect();
    const glm::vec3 a = frame.InverseTransformPoint(corners[0]);
    const glm::vec3 b = frame.InverseTransformPoint(corners[1]);
    const glm::vec3 c = frame.InverseTransformPoint(corners[2]);
    // Corners 0 to 1 run along the height and 1 to 2 along the width; measuring the edges keeps
    // the size right for a turned target.
    const float width = std::hypot(c.x - b.x, c.y - b.y);
    const float height = std::hypot(b.x - a.x, b.y - a.y);
    const glm::vec3 mid = (a + c) * 0.5f;
    Engine::RectTransform& rect = ring->Rect();
    // The margin counts on both sides: 200 by 80 with margin 16 becomes 232 by 112.
    rect.SetSize({width + 2.0f * margin, height + 2.0f * margin});
    rect.SetLocalPosition({mid.x, mid.y, 0.0f});
    // The angle of the edge from corner 0 to corner 1 against straight up, in degrees: an edge of
    // (0, 1) gives 0 and one of (-1, 1) gives 45.
    rect.SetLocalEulerAngles({0.0f, 0.0f, std::atan2(-(b.x - a.x), b.y - a.y) * 57.29578f});
}

void FocusRing::Hide() {
    if (Engine::Object* ring = ring_.Get()) ring->SetActive(false);
    target_ = Engine::Ref<Engine::Object>();
}

bool FocusRing::Shown() const {
    const Engine::Object* ring = ring_.Get();
    return ring != nullptr && ring->ActiveSelf();
}

}  // namespace Tarnwick::UI

// The interface shortcuts of Tweens: colours and fades of graphics and canvas groups, image fills and
// material floats. Each checks the component's own lifetime, so removing just the component stops it.
#include "engine/core/Lifetime.h"
#include "engine/core/Object.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"

namespace Engine {

namespace {

// The token settles it without touching the object, whose memory may already be gone.
bool Alive(void*, std::uint64_t token) {
    return Lifetime::IsAlive(token);
}
Graphic& G(void* o) {
    return *static_cast<Graphic*>(o);
}

const TweenProperty kGraphicColor{[](void* o, glm::vec4& v) { v = G(o).GetColor(); },
                                  [](void* o, const glm::vec4& v) { G(o).SetColor(v); }, Alive, 4, false};
// Single-value properties travel in v.x, and the getter leaves the other components as they were.
// Fade therefore puts its alpha in the first slot of the end vector.
const TweenProperty kGraphicAlpha{[](void* o, glm::vec4& v) { v.x = G(o).Alpha(); },
                                  [](void* o, const glm::vec4& v) { G(o).SetAlpha(v.x); }, Alive, 1, false};
const TweenProperty kGroupAlpha{
    [](void* o, glm::vec4& v) { v.x = static_cast<CanvasGroup*>(o)->Alpha(); },
    [](void* o, const glm::vec4& v) { static_cast<CanvasGroup*>(o)->SetAlpha(v.x); }, Alive, 1, false};
const TweenProperty kImageFill{
    [](void* o, glm::vec4& v) { v.x = static_cast<Image*>(o)->FillAmount(); },
    [](void* o, const glm::vec4& v) { static_cast<Image*>(o)->SetFillAmount(v.x); }, Alive, 1, false};

// Fills a record much like the rectangle version, but splits lifetime from target: the token is
// the component's, while the key is its object. Removing the component ends the tween, and
// KillTarget on the object still finds it.
Tween Make(Component& component, const TweenProperty& property, glm::vec4 end, float duration) {
    TweenRecord* r = nullptr;
    Tween t = TweenManager::Instance().Create(TweenRecord::Kind::Value, r);
    r->valueType = TweenRecord::ValueType::Vector;
    r->components = property.components;
    r->property = &property;
    r->object = &component;
    r->token = component.LifeToken();
    r->targetKey = &component.GetObject();
    // The tables here have four components or one, so the mask is either all of r, g, b and a, or
    // x alone.
    r->axisMask = property.components == 4 ? 0xF : 0x1;
    r->to = glm::dvec4(end);
    // Zero, negative and NaN durations become 0.
    r->duration = duration > 0.0f ? duration : 0.0;
    return t;
}

}  // namespace

Tween Tweens::Color(Graphic& graphic, glm::vec4 color, float duration) {
    return Make(graphic, kGraphicColor, color, duration);
}

Tween Tweens::Fade(Graphic& graphic, float alpha, float duration) {
    return Make(graphic, kGraphicAlpha, glm::vec4(alpha, 0.0f, 0.0f, 0.0f), duration);
}

Tween Tweens::Fade(CanvasGroup& group, float alpha, float duration) {
    return Make(group, kGroupAlpha, glm::vec4(alpha, 0.0f, 0.0f, 0.0f), duration);
}

Tween Tweens::Fill(Image& image, float amount, float duration) {
    return Make(image, kImageFill, glm::vec4(amount, 0.0f, 0.0f, 0.0f), duration);
}

// Resolves the name once, so the steps work with the id and never look the name up again.
Tween Tweens::MaterialFloat(const std::shared_ptr<Material>& material, std::string_view property, float value,
                            float duration) {
    return MaterialFloat(material, Material::PropertyToId(property), value, duration);
}

Tween Tweens::MaterialFloat(const std::shared_ptr<Material>& material, int propertyId, float value,
                            float duration) {
    // The closures capture this weak pointer; capturing material itself would keep it alive for as
    // long as the tween's record held them.
    std::weak_ptr<Material> weak = material;
    Tween t = Float(
        [weak, propertyId] {
            auto m = weak.lock();
            // Zero stands in as the value when the material has already gone by the time it is
            // read.
            return m ? m->GetFloat(propertyId) : 0.0f;
        },
        [weak, propertyId](float v) {
            // The lock holds the material for the length of the write; once it has gone, the write
            // is skipped.
            if (auto m = weak.lock()) m->SetFloat(propertyId, v);
        },
        value, duration);
    return t.SetTarget(material.get());
}

}  // namespace Engine

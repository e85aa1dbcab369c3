/*
 * Teaches the template loader to fill the effect components: Register ties each type that has
 * fields to a lambda reading them from TemplateProps, with helpers for colours, gradients and
 * object paths. Simple fields pass their current value as the fallback for a key left out.
 * Gradients and the click sound are checked by hand and report a bad value through p.Error,
 * leaving the field as it was. Object and component references arrive through callbacks that write
 * into the component.
 */
#include "ui/effects/EffectComponentReaders.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/assets/AssetUtils.h"
#include "engine/core/Color.h"
#include "engine/core/Log.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "ui/effects/ButtonClickAnim.h"
#include "ui/effects/ButtonSound.h"
#include "ui/effects/Curved.h"
#include "ui/effects/Detail.h"
#include "ui/effects/EmotionAnime.h"
#include "ui/effects/EmotionFace.h"
#include "ui/effects/Gradient.h"
#include "ui/effects/ShowText.h"
#include "ui/effects/Text2DOutline.h"
#include "ui/effects/UnderLine.h"

namespace Tarnwick {
namespace {

using Engine::TemplateProps;

// The clip names of the audio manager's list, in its order.
constexpr std::array<std::string_view, 11> kClipNames{
    "sfx_button_click_1", "sfx_pipe_completed_1", "sfx_pour_1",          "sfx_pour_2",
    "sfx_pour_3",         "sfx_victory_1",        "sfx_collect_coins_1", "sfx_reward_1",
    "sfx_dc_alarm",       "sfx_dc_beep",          "sfx_dc_failed",
};

// Takes a colour as text for Colors::Parse or as an array of three or four numbers. The array is
// gathered in a local first, so a wrong entry leaves out untouched.
bool ParseColor(const TemplateProps::Json& value, Engine::Color& out) {
    if (value.is_string()) return Engine::Colors::Parse(value.get<std::string>(), out);
    if (value.is_array() && (value.size() == 3 || value.size() == 4)) {
        // Starts at 1 in every channel, so [0.2, 0.4, 0.6] ends up with alpha 1.
        Engine::Color c(1.0f);
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (!value[i].is_number()) return false;
            c[static_cast<int>(i)] = value[i].get<float>();
        }
        out = c;
        return true;
    }
    return false;
}

// [from, to], or {"colorKeys": [[time, colour]...], "alphaKeys": [[time, alpha]...]}.
void ReadGradient(TemplateProps& p, std::string_view key, Engine::Gradient& out) {
    const TemplateProps::Json* value = p.Raw(key);
    // An absent key is no error: the gradient keeps its value.
    if (!value) return;
    Engine::Color a, b;
    // The two-colour form. An array that fails here is no object either, so it drops through to
    // the error at the end.
    if (value->is_array() && value->size() == 2 && ParseColor((*value)[0], a) && ParseColor((*value)[1], b)) {
        out = Engine::Gradient::Between(a, b);
        return;
    }
    if (value->is_object()) {
        Engine::Gradient g;
        // One bad key spoils the whole gradient: the loops run on, but g is then thrown away and
        // out stays unchanged.
        bool ok = true;
        for (const auto& k : value->value("colorKeys", TemplateProps::Json::array())) {
            Engine::Color c;
            // The time has to be a number, while the colour may take either form ParseColor knows.
            // Its alpha is dropped by the vec3, as alpha has its own key list.
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !ParseColor(k[1], c))
                ok = false;
            else
                g.colorKeys.push_back({k[0].get<float>(), glm::vec3(c)});
        }
        for (const auto& k : value->value("alphaKeys", TemplateProps::Json::array())) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number())
                ok = false;
            else
                g.alphaKeys.push_back({k[0].get<float>(), k[1].get<float>()});
        }
        if (ok) {
            out = std::move(g);
            return;
        }
    }
    p.Error(key, "expected [from, to] colours or colorKeys/alphaKeys lists");
}

// The lambda holds a reference to the field itself, so the component must still be in place when
// the callback runs.
void ReadRef(TemplateProps& p, std::string_view key, Engine::Ref<Engine::Object>& ref) {
    if (p.Has(key)) p.ObjectRef(key, [&ref](Engine::Object* o) { ref = o; });
}

}  // namespace

void EffectComponentReaders::Register() {
    using namespace TextEffect;
    using Engine::ComponentRegistry;
    ComponentRegistry::Register<Curved>([](Curved& c, TemplateProps& p) {
        // The curve goes out as text and is parsed again, which yields the nlohmann::json handed
        // to FromJson. Without the key the component's own curve stays.
        if (const TemplateProps::Json* curve = p.Raw("curveForText"))
            c.curveForText = Engine::AnimationCurve::FromJson(nlohmann::json::parse(curve->dump()));
        c.curveMultiplier = p.Float("curveMultiplier", c.curveMultiplier);
    });
    ComponentRegistry::Register<Gradient>([](Gradient& g, TemplateProps& p) {
        g.topColor = p.ColorValue("topColor", g.topColor);
        g.bottomColor = p.ColorValue("bottomColor", g.bottomColor);
    });
    // Detail has no fields of its own, so it is registered without a reader.
    ComponentRegistry::Register<Detail>();
    ComponentRegistry::Register<ShowText>([](ShowText& s, TemplateProps& p) { s.SetP(p.Float("p", s.P())); });
    ComponentRegistry::Register<Text2DOutline>([](Text2DOutline& o, TemplateProps& p) {
        o.bUseTextGradient = p.Bool("bUseTextGradient", o.bUseTextGradient);
        ReadGradient(p, "textGradient", o.textGradient);
        o.outlineColor = p.ColorValue("outlineColor", o.outlineColor);
        o.outlineWidth = p.Float("outlineWidth", o.outlineWidth);
        o.bUseShadow = p.Bool("bUseShadow", o.bUseShadow);
        o.bShadowAlphaStand = p.Bool("bShadowAlphaStand", o.bShadowAlphaStand);
        o.bUseShadowGradient = p.Bool("bUseShadowGradient", o.bUseShadowGradient);
        ReadGradient(p, "shadowGradient", o.shadowGradient);
        o.shadowOutlineColor = p.ColorValue("shadowOutlineColor", o.shadowOutlineColor);
        o.shadowOutlineOffset = p.Vec2("shadowOutlineOffset", o.shadowOutlineOffset);
        o.shadowOutlineWidth = p.Float("shadowOutlineWidth", o.shadowOutlineWidth);
        o.bSetPreviewCanvas = p.Bool("bSetPreviewCanvas", o.bSetPreviewCanvas);
        // Comes last so that it sees all the values just read.
        o.Refresh();
    });
    ComponentRegistry::Register<UnderLine>(
        [](UnderLine& u, TemplateProps& p) { ReadRef(p, "rectLine", u.rectLine); });
    ComponentRegistry::Register<ButtonClickAnim>();
    // The clip may be given by number or by name. Either way the result is an index into
    // kClipNames, which ButtonSound casts to AudioClipEnum, so the list has to keep that enum's
    // order. The name sfx_victory_1 gives 5.
    ComponentRegistry::Register<ButtonSound>([](ButtonSound& s, TemplateProps& p) {
        const TemplateProps::Json* clip = p.Raw("eAudioClip");
        if (!clip) return;
        // Only a whole number from 0 to 10 passes; 11, -1 or 3.0 ends in the error below.
        if (clip->is_number_integer() && clip->get<int>() >= 0 &&
            clip->get<int>() < static_cast<int>(kClipNames.size())) {
            s.eAudioClip = clip->get<int>();
            return;
        }
        if (clip->is_string())
            for (std::size_t i = 0; i < kClipNames.size(); ++i)
                if (clip->get_ref<const std::string&>() == kClipNames[i]) {
                    s.eAudioClip = static_cast<int>(i);
                    return;
                }
        p.Error("eAudioClip", "expected a clip name (sfx_button_click_1 ...) or its number 0-10");
    });
    ComponentRegistry::Register<UI::UIComponents::EmotionAnime>(
        [](UI::UIComponents::EmotionAnime& e, TemplateProps& p) {
            ReadRef(p, "eyeLeft", e.eyeLeft);
            ReadRef(p, "eyeRight", e.eyeRight);
            ReadRef(p, "browLeft", e.browLeft);
            ReadRef(p, "browRight", e.browRight);
            ReadRef(p, "handLeft", e.handLeft);
            ReadRef(p, "handRight", e.handRight);
            ReadRef(p, "tearLeft", e.tearLeft);
            ReadRef(p, "tearRight", e.tearRight);
        });
    ComponentRegistry::Register<UI::UIComponents::EmotionFace>([](UI::UIComponents::EmotionFace& f,
                                                                  TemplateProps& p) {
        // This callback keeps a pointer to the face, so, as with ReadRef, the component has to
        // stay where it is until it has run.
        p.ComponentRef<Engine::Image>("mouth", [face = &f](Engine::Image* image) { face->mouth = image; });
        ReadRef(p, "browLeft", f.browLeft);
        ReadRef(p, "browRight", f.browRight);
        ReadRef(p, "tearLeft", f.tearLeft);
        ReadRef(p, "tearRight", f.tearRight);
        // Only stored here; the face takes it on when Awake calls SetMood, which also clamps it.
        f.mood = p.Int("mood", f.mood);
        // Emptied first, so that reading a template replaces the mouths instead of adding to them.
        f.mouths.clear();
        if (const auto* list = p.Raw("mouths"); list != nullptr && list->is_array())
            for (const auto& name : *list) {
                auto sprite = name.is_string()
                                  ? Engine::AssetUtils::LoadAsset<Engine::Sprite>(name.get<std::string>())
                                  : nullptr;
                // The null still goes into the list, so that later mouths keep the index of their
                // mood; SetMood leaves the current picture alone when it meets one.
                if (sprite == nullptr)
                    Engine::Log::Warning("EmotionFace: unknown mouth picture {}", name.dump());
                f.mouths.push_back(std::move(sprite));
            }
    });
}

}  // namespace Tarnwick

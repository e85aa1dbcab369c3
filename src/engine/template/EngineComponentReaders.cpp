/*
 * Reads the JSON properties of the engine's components from a template into live component
 * objects. RegisterEngineComponents ties a reader to each type in ComponentRegistry; a reader gets
 * the component and a TemplateProps and copies key after key across. Where it can, it passes the
 * component's present value as the fallback, so that a template applied over an existing component
 * changes just the keys it names. Properties shared by several types sit in helpers that the
 * readers call first, and references to other objects are handed over as callbacks. Bad values are
 * reported through TemplateProps with their path, and reading goes on.
 */
#include "engine/template/EngineComponentReaders.h"

#include <algorithm>

#include "engine/assets/ColorList.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateBuild.h"
#include "engine/template/TemplateProps.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/TextDisplay.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

// The names are the exact spellings a template has to use. The caller passes the alignment to keep
// as fallback.
TextAnchor ReadAnchor(TemplateProps& props, const char* key, TextAnchor fallback) {
    return props.Enum<TextAnchor>(key,
                                  {{"UpperLeft", TextAnchor::UpperLeft},
                                   {"UpperCenter", TextAnchor::UpperCenter},
                                   {"UpperRight", TextAnchor::UpperRight},
                                   {"MiddleLeft", TextAnchor::MiddleLeft},
                                   {"MiddleCenter", TextAnchor::MiddleCenter},
                                   {"MiddleRight", TextAnchor::MiddleRight},
                                   {"LowerLeft", TextAnchor::LowerLeft},
                                   {"LowerCenter", TextAnchor::LowerCenter},
                                   {"LowerRight", TextAnchor::LowerRight}},
                                  fallback);
}

// A range as [min, max] or one number for both.
ParticleEmitter::Range ReadRange(TemplateProps& props, const char* key, ParticleEmitter::Range fallback) {
    const Json* value = props.Raw(key);
    if (!value) return fallback;
    // One number fills both ends: 2 becomes the range 2 to 2, so there is no spread.
    if (value->is_number()) return {value->get<float>(), value->get<float>()};
    if (value->is_array() && value->size() == 2 && (*value)[0].is_number() && (*value)[1].is_number())
        return {(*value)[0].get<float>(), (*value)[1].get<float>()};
    // Another shape, such as a list of three or one holding a string, is reported and the range
    // stays as it was.
    props.Error(key, "a number or [min, max] expected");
    return fallback;
}

// The part common to the vertical and grid layouts. It goes through setters, while the callers
// write their own fields directly and mark the group dirty afterwards.
void ReadLayoutGroup(LayoutGroup& group, TemplateProps& props) {
    if (const Json* padding = props.Raw("padding")) {
        RectOffset offset;
        if (padding->is_number()) {
            // 8 gives 8 on all four sides, while [10, 20, 5, 0] gives left 10, right 20, top 5 and
            // bottom 0. The list is checked for its length and for numbers throughout before an
            // element is converted, because get<float>() throws on a string.
            offset.left = offset.right = offset.top = offset.bottom = padding->get<float>();
        } else if (padding->is_array() && padding->size() == 4 &&
                   std::all_of(padding->begin(), padding->end(),
                               [](const Json& v) { return v.is_number(); })) {
            offset = {(*padding)[0].get<float>(), (*padding)[1].get<float>(), (*padding)[2].get<float>(),
                      (*padding)[3].get<float>()};
        } else {
            props.Error("padding", "a number or [left, right, top, bottom] expected");
        }
        group.SetPadding(offset);
    }
    // Asked for first, so that the setter is not called for a template that leaves the alignment
    // alone.
    if (props.Has("childAlignment"))
        group.SetChildAlignment(ReadAnchor(props, "childAlignment", group.ChildAlignment()));
}

void ReadCanvas(Canvas& canvas, TemplateProps& props) {
    canvas.SetSortingOrder(props.Int("sortingOrder", canvas.SortingOrder()));
    canvas.SetOverrideSorting(props.Bool("overrideSorting", canvas.OverrideSorting()));
    // This String call is given no present value to fall back on, so without the Has test a
    // template that omits the key could overwrite the layer name.
    if (props.Has("sortingLayerName")) canvas.SetSortingLayerName(props.String("sortingLayerName"));
    if (props.Has("fitsScreen")) canvas.SetFitsScreen(props.Bool("fitsScreen", canvas.FitsScreen()));
}

// Each getter supplies the fallback for its own setter: a template with just "alpha" sets the
// alpha and writes the other three back as they were.
void ReadCanvasGroup(CanvasGroup& group, TemplateProps& props) {
    group.SetAlpha(props.Float("alpha", group.Alpha()));
    group.SetInteractable(props.Bool("interactable", group.Interactable()));
    group.SetBlocksRaycasts(props.Bool("blocksRaycasts", group.BlocksRaycasts()));
    group.SetIgnoreParentGroups(props.Bool("ignoreParentGroups", group.IgnoreParentGroups()));
}

// The order matters at both ends: the shared graphic properties come first, and the native size,
// which is an action and not a value, comes after the sprite.
void ReadImage(Image& image, TemplateProps& props) {
    ReadGraphicProperties(image, props);
    // SpriteRef has no fallback argument here, so the key is tested first and an image that
    // already has a sprite keeps it when the template names none.
    if (props.Has("sprite")) image.SetSprite(props.SpriteRef("sprite"));
    image.SetType(props.Enum<Image::Type>(
        "type",
        {{"simple", Image::Type::Simple}, {"sliced", Image::Type::Sliced}, {"filled", Image::Type::Filled}},
        image.GetType()));
    image.SetFillMethod(props.Enum<Image::FillMethod>("fillMethod",
                                                      {{"horizontal", Image::FillMethod::Horizontal},
                                                       {"vertical", Image::FillMethod::Vertical},
                                                       {"radial90", Image::FillMethod::Radial90},
                                                       {"radial180", Image::FillMethod::Radial180},
                                                       {"radial360", Image::FillMethod::Radial360}},
                                                      image.GetFillMethod()));
    image.SetFillAmount(props.Float("fillAmount", image.FillAmount()));
    image.SetFillOrigin(props.Int("fillOrigin", image.FillOrigin()));
    image.SetFillClockwise(props.Bool("fillClockwise", image.FillClockwise()));
    image.SetPreserveAspect(props.Bool("preserveAspect", image.PreserveAspect()));
    image.SetCover(props.Bool("cover", image.Cover()));
    image.SetFillCenter(props.Bool("fillCenter", image.FillCenter()));
    // Off unless asked for. It is not stored as a flag, so a template that sets it to false does
    // not undo an earlier resize; it only skips this one.
    if (props.Bool("nativeSize", false)) image.SetNativeSize();
}

void ReadMask(Mask& mask, TemplateProps& props) {
    mask.SetShowMaskGraphic(props.Bool("showMaskGraphic", mask.ShowMaskGraphic()));
    mask.SetAlphaCutoff(props.Float("alphaCutoff", mask.AlphaCutoff()));
}

void ReadVerticalLayout(VerticalLayoutGroup& group, TemplateProps& props) {
    ReadLayoutGroup(group, props);
    group.spacing = props.Float("spacing", group.spacing);
    group.childControlWidth = props.Bool("childControlWidth", group.childControlWidth);
    group.childControlHeight = props.Bool("childControlHeight", group.childControlHeight);
    group.childForceExpandWidth = props.Bool("childForceExpandWidth", group.childForceExpandWidth);
    group.childForceExpandHeight = props.Bool("childForceExpandHeight", group.childForceExpandHeight);
    group.childScaleHeight = props.Bool("childScaleHeight", group.childScaleHeight);
    group.reverseArrangement = props.Bool("reverseArrangement", group.reverseArrangement);
    // The fields above are plain members whose assignment tells nobody, so the group is marked
    // once, after the last of them is written.
    group.MarkDirty();
}

// Spacing is a pair here, unlike the single number of the vertical layout, so the same key takes a
// different form in the two components.
void ReadGridLayout(GridLayoutGroup& group, TemplateProps& props) {
    using G = GridLayoutGroup;
    ReadLayoutGroup(group, props);
    group.cellSize = props.Vec2("cellSize", group.cellSize);
    group.spacing = props.Vec2("spacing", group.spacing);
    group.startCorner = props.Enum<G::Corner>("startCorner",
                                              {{"UpperLeft", G::Corner::UpperLeft},
                                               {"UpperRight", G::Corner::UpperRight},
                                               {"LowerLeft", G::Corner::LowerLeft},
                                               {"LowerRight", G::Corner::LowerRight}},
                                              group.startCorner);
    group.startAxis = props.Enum<G::Axis>(
        "startAxis", {{"Horizontal", G::Axis::Horizontal}, {"Vertical", G::Axis::Vertical}}, group.startAxis);
    group.constraint = props.Enum<G::Constraint>("constraint",
                                                 {{"Flexible", G::Constraint::Flexible},
                                                  {"FixedColumnCount", G::Constraint::FixedColumnCount},
                                                  {"FixedRowCount", G::Constraint::FixedRowCount}},
                                                 group.constraint);
    // Read whatever the constraint is; a template may override the count alone and keep the
    // constraint that an earlier template chose.
    group.constraintCount = props.Int("constraintCount", group.constraintCount);
    group.MarkDirty();
}

// The values go into the fields as read, with no range check, and a key that is left out keeps the
// element's present value.
void ReadLayoutElement(LayoutElement& element, TemplateProps& props) {
    element.ignoreLayout = props.Bool("ignoreLayout", element.ignoreLayout);
    element.minWidth = props.Float("minWidth", element.minWidth);
    element.minHeight = props.Float("minHeight", element.minHeight);
    element.preferredWidth = props.Float("preferredWidth", element.preferredWidth);
    element.preferredHeight = props.Float("preferredHeight", element.preferredHeight);
    element.flexibleWidth = props.Float("flexibleWidth", element.flexibleWidth);
    element.flexibleHeight = props.Float("flexibleHeight", element.flexibleHeight);
}

void ReadContentSizeFitter(ContentSizeFitter& fitter, TemplateProps& props) {
    using F = ContentSizeFitter::Fit;
    // Named once because both axes accept the same words. The list is a local variable, so its
    // backing array lives until the function ends and can serve both calls.
    const std::initializer_list<std::pair<const char*, F>> fits = {
        {"Unconstrained", F::Unconstrained}, {"MinSize", F::MinSize}, {"PreferredSize", F::PreferredSize}};
    fitter.horizontalFit = props.Enum<F>("horizontalFit", fits, fitter.horizontalFit);
    fitter.verticalFit = props.Enum<F>("verticalFit", fits, fitter.verticalFit);
}

void ReadScrollRect(ScrollRect& scroll, TemplateProps& props) {
    using M = ScrollRect::MovementType;
    // The callbacks copy this pointer, so they depend on no local of this function if they are
    // called after it returns. The component itself has to be alive at that time.
    ScrollRect* target = &scroll;
    props.ObjectRef("content", [target](Object* object) { target->content = object; });
    props.ObjectRef("viewport", [target](Object* object) { target->viewport = object; });
    scroll.horizontal = props.Bool("horizontal", scroll.horizontal);
    scroll.vertical = props.Bool("vertical", scroll.vertical);
    scroll.movementType = props.Enum<M>(
        "movementType", {{"Unrestricted", M::Unrestricted}, {"Elastic", M::Elastic}, {"Clamped", M::Clamped}},
        scroll.movementType);
    scroll.elasticity = props.Float("elasticity", scroll.elasticity);
    scroll.inertia = props.Bool("inertia", scroll.inertia);
    scroll.decelerationRate = props.Float("decelerationRate", scroll.decelerationRate);
    scroll.scrollSensitivity = props.Float("scrollSensitivity", scroll.scrollSensitivity);
}

// Besides its own fields, an input field takes the selectable properties, and links to two other
// objects: one that must carry a text element and a placeholder that may be any object.
void ReadInputField(InputField& field, TemplateProps& props) {
    using C = InputField::ContentType;
    ReadSelectableProperties(field, props);
    field.characterLimit = props.Int("characterLimit", field.characterLimit);
    field.contentType = props.Enum<C>("contentType",
                                      {{"Standard", C::Standard},
                                       {"IntegerNumber", C::IntegerNumber},
                                       {"DecimalNumber", C::DecimalNumber},
                                       {"Alphanumeric", C::Alphanumeric},
                                       {"Name", C::Name},
                                       {"Email", C::Email}},
                                      field.contentType);
    field.readOnly = props.Bool("readOnly", field.readOnly);
    InputField* target = &field;
    // The path and the build are taken out of props now, so that the callback can report an error
    // without holding on to props. The build has to outlive the callback.
    const std::string textPath = props.Path() + "/textComponent";
    TemplateBuild* build = &props.Build();
    props.ObjectRef("textComponent", [target, build, textPath](Object* object) {
        for (const auto& component : object->Components()) {
            // The template names an object, but the field needs a component on it. The cast is
            // only a test for a text element; the first component that passes is stored, and later
            // ones are not looked at.
            if (dynamic_cast<TextDisplay*>(component.get())) {
                target->textComponent = component.get();
                return;
            }
        }
        // Reached only when the loop found no text element; textComponent then keeps its earlier
        // value.
        build->Error(textPath, "object '" + object->Name() + "' has no text element");
    });
    props.ObjectRef("placeholder", [target](Object* object) { target->placeholder = object; });
    // Comes after the character limit and content type, so that SetText runs on a field that
    // already has this template's values for both.
    if (props.Has("text")) field.SetText(props.String("text"));
}

// Many keys are independent, but some depend on their order: startColor before its Min and Max
// forms, and maxParticles before its range check.
void ReadParticleEmitter(ParticleEmitter& emitter, TemplateProps& props) {
    ReadGraphicProperties(emitter, props);
    emitter.duration = props.Float("duration", emitter.duration);
    emitter.looping = props.Bool("looping", emitter.looping);
    emitter.playOnAwake = props.Bool("playOnAwake", emitter.playOnAwake);
    emitter.startDelay = props.Float("startDelay", emitter.startDelay);
    emitter.startLifetime = ReadRange(props, "startLifetime", emitter.startLifetime);
    emitter.startSpeed = ReadRange(props, "startSpeed", emitter.startSpeed);
    emitter.startSize = ReadRange(props, "startSize", emitter.startSize);
    emitter.startRotation = ReadRange(props, "startRotation", emitter.startRotation);
    emitter.angularVelocity = ReadRange(props, "angularVelocity", emitter.angularVelocity);
    // Shorthand for both ends, read before the two specific keys so that they can refine it: a red
    // startColor with a blue startColorMax gives a range from red to blue.
    if (props.Has("startColor"))
        emitter.startColorMin = emitter.startColorMax = props.ColorValue("startColor", Colors::White);
    emitter.startColorMin = props.ColorValue("startColorMin", emitter.startColorMin);
    emitter.startColorMax = props.ColorValue("startColorMax", emitter.startColorMax);
    emitter.gravity = props.Vec2("gravity", emitter.gravity);
    emitter.drag = props.Float("drag", emitter.drag);
    emitter.maxParticles = props.Int("maxParticles", emitter.maxParticles);
    // The emitter keeps room for all of them at once: a damaged count must not reserve gigabytes.
    if (emitter.maxParticles < 0 || emitter.maxParticles > ParticleEmitter::kMaxParticles) {
        props.Error("maxParticles", "expected 0 to " + std::to_string(ParticleEmitter::kMaxParticles));
        // The error is reported, yet the emitter still gets a count within the limits: -5 becomes
        // 0, and a number above kMaxParticles becomes kMaxParticles.
        emitter.maxParticles = std::clamp(emitter.maxParticles, 0, ParticleEmitter::kMaxParticles);
    }
    emitter.simulationSpace = props.Enum<ParticleEmitter::Space>(
        "simulationSpace",
        {{"Local", ParticleEmitter::Space::Local}, {"World", ParticleEmitter::Space::World}},
        emitter.simulationSpace);
    emitter.rateOverTime = props.Float("rateOverTime", emitter.rateOverTime);
    if (const Json* bursts = props.Raw("bursts")) {
        if (!bursts->is_array()) {
            props.Error("bursts", "a list of bursts expected");
        } else {
            // A list replaces the emitter's bursts and is not added to them, so [] removes them
            // all, while leaving the key out keeps them.
            emitter.bursts.clear();
            for (std::size_t i = 0; i < bursts->size(); ++i) {
                // Each burst gets its own reader with its index in the path, so an error in the
                // first one is reported under /bursts/0.
                TemplateProps burst((*bursts)[i], props.Path() + "/bursts/" + std::to_string(i),
                                    props.Build());
                // Starts from the defaults of Burst, so a key that is left out does not take its
                // value from the previous burst or from the list just cleared.
                ParticleEmitter::Burst b;
                b.time = burst.Float("time", b.time);
                b.count = burst.Int("count", b.count);
                b.cycles = burst.Int("cycles", b.cycles);
                b.interval = burst.Float("interval", b.interval);
                // The burst has a TemplateProps of its own, so its unknown keys are reported here,
                // once the four known ones have been read.
                burst.ReportUnknownKeys();
                emitter.bursts.push_back(b);
            }
        }
    }
    emitter.shapeRadius = props.Float("shapeRadius", emitter.shapeRadius);
    emitter.directionAngle = props.Float("directionAngle", emitter.directionAngle);
    emitter.spreadAngle = props.Float("spreadAngle", emitter.spreadAngle);
    if (props.Has("colorOverLifetime")) {
        // [from, to]: a blend between two colours over each particle's life.
        const Json* value = props.Raw("colorOverLifetime");
        // The shape is tested before indexing, so a lone colour or a list of three yields two
        // empty results and ends in the error below. Both colours must parse; if one fails, the
        // emitter's earlier blend stays as it was.
        auto from =
            value->is_array() && value->size() == 2 ? ColorList::ParseColor((*value)[0]) : std::nullopt;
        auto to = value->is_array() && value->size() == 2 ? ColorList::ParseColor((*value)[1]) : std::nullopt;
        if (from && to) {
            emitter.useColorOverLifetime = true;
            emitter.colorOverLifetime = Gradient::Between(*from, *to);
        } else {
            props.Error("colorOverLifetime", "[from colour, to colour] expected");
        }
    }
    // Two separate fields travel as one pair: [1, 0] sets the start to 1 and the end to 0. Without
    // the key, the pair built from the present values is written back.
    const glm::vec2 size =
        props.Vec2("sizeOverLifetime", {emitter.sizeOverLifetimeStart, emitter.sizeOverLifetimeEnd});
    emitter.sizeOverLifetimeStart = size.x;
    emitter.sizeOverLifetimeEnd = size.y;
    if (props.Has("sprite")) emitter.sprite = props.SpriteRef("sprite");
}

}  // namespace

// Called first by the image and particle readers, whose components are both graphics. It handles
// the colour, the raycast flag and an optional material.
void ReadGraphicProperties(Graphic& graphic, TemplateProps& props) {
    if (props.Has("color")) graphic.SetColor(props.ColorValue("color", graphic.GetColor()));
    graphic.SetRaycastTarget(props.Bool("raycastTarget", graphic.RaycastTarget()));
    if (const Json* material = props.Raw("material")) {
        TemplateProps m(*material, props.Path() + "/material", props.Build());
        // Anything but an object is reported, and the graphic keeps the material it had. Returning
        // here skips nothing else, as the material is the last property.
        if (!material->is_object()) {
            props.Error("material", "{\"shader\": name, \"floats\": {...}, \"colors\": {...}} expected");
            return;
        }
        // A new material is built each time instead of changing the present one, so a template
        // that gives only "floats" also goes back to the "Sprite" shader and loses the earlier
        // colours.
        auto made = std::make_shared<Material>(m.String("shader", "Sprite"));
        made->name = m.String("name", made->shader);
        if (const Json* floats = m.Raw("floats")) {
            for (const auto& [name, value] : floats->items()) {
                // A bad entry is reported under its own name and left out, while the other entries
                // are still set.
                if (value.is_number())
                    made->SetFloat(name, value.get<float>());
                else
                    m.Error("floats/" + name, "a number expected");
            }
        }
        if (const Json* colors = m.Raw("colors")) {
            for (const auto& [name, value] : colors->items()) {
                if (auto color = ColorList::ParseColor(value))
                    made->SetColor(name, *color);
                else
                    m.Error("colors/" + name, "a colour expected");
            }
        }
        m.ReportUnknownKeys();
        // Handed over only when its floats and colours are in place; made is empty after the move,
        // so further values have to be set above this line.
        graphic.SetMaterial(std::move(made));
    }
}

// Shared by buttons and input fields. The target graphic is another component, so it is passed as
// a callback and set when the reference is resolved.
void ReadSelectableProperties(Selectable& selectable, TemplateProps& props) {
    selectable.SetInteractable(props.Bool("interactable", selectable.Interactable()));
    selectable.SetTransition(props.Enum<Selectable::Transition>(
        "transition",
        {{"none", Selectable::Transition::None}, {"colorTint", Selectable::Transition::ColorTint}},
        selectable.GetTransition()));
    if (const Json* colors = props.Raw("colors")) {
        TemplateProps c(*colors, props.Path() + "/colors", props.Build());
        // A reference into the selectable, so the assignments below change its colours directly.
        // Unlike a material, the block is merged: a template with only "pressed" keeps the normal,
        // highlighted and disabled colours.
        auto& block = selectable.TintColors();
        block.normal = c.ColorValue("normal", block.normal);
        block.highlighted = c.ColorValue("highlighted", block.highlighted);
        block.pressed = c.ColorValue("pressed", block.pressed);
        block.disabled = c.ColorValue("disabled", block.disabled);
        block.colorMultiplier = c.Float("colorMultiplier", block.colorMultiplier);
        block.fadeDuration = c.Float("fadeDuration", block.fadeDuration);
        c.ReportUnknownKeys();
    }
    Selectable* target = &selectable;
    props.ComponentRef<Graphic>("targetGraphic",
                                [target](Graphic* graphic) { target->SetTargetGraphic(graphic); });
}

// Table() runs this before it first returns the map, so the engine's types are in place before a
// game type is stored, and a later entry of the same name replaces the engine's. A new component
// needs a line here before a template can name it.
void RegisterEngineComponents() {
    ComponentRegistry::Register<Canvas>(ReadCanvas);
    ComponentRegistry::Register<CanvasGroup>(ReadCanvasGroup);
    ComponentRegistry::Register<Image>(ReadImage);
    ComponentRegistry::Register<Mask>(ReadMask);
    // A button has no properties of its own to read; what it takes from a template is the
    // selectable part.
    ComponentRegistry::Register<Button>(
        [](Button& button, TemplateProps& props) { ReadSelectableProperties(button, props); });
    ComponentRegistry::Register<VerticalLayoutGroup>(ReadVerticalLayout);
    ComponentRegistry::Register<GridLayoutGroup>(ReadGridLayout);
    ComponentRegistry::Register<LayoutElement>(ReadLayoutElement);
    ComponentRegistry::Register<ContentSizeFitter>(ReadContentSizeFitter);
    ComponentRegistry::Register<ScrollRect>(ReadScrollRect);
    ComponentRegistry::Register<InputField>(ReadInputField);
    ComponentRegistry::Register<ParticleEmitter>(ReadParticleEmitter);
}

}  // namespace Engine

/*
 * Ties template property names to component fields by registering a reader for each component type
 * that has fields to fill. References to other objects arrive through setter callbacks, while
 * plain values are read directly. The property names are a contract with the templates, so
 * renaming one here means renaming it there.
 */
#include "ui/forms/FormComponentReaders.h"

#include "engine/text/Text.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "ui/forms/BackHandler.h"
#include "ui/forms/FrostedBackdrop.h"
#include "ui/forms/PopMsgHandler.h"
#include "ui/forms/UIAdaptScreenSafeArea.h"
#include "ui/forms/UIAdaptTallScreen.h"
#include "ui/forms/UIAdaptWholeScreen.h"
#include "ui/forms/UIManager.h"

namespace Tarnwick::UI {

void FormComponentReaders::Register() {
    using Engine::TemplateProps;
    Engine::ComponentRegistry::Register<Manager::UIManager>([](Manager::UIManager& m, TemplateProps& p) {
        // The setters capture the component's address by value, so they do not depend on the
        // reader's own locals, but the component must be alive when they run.
        auto* self = &m;
        p.ComponentRef<Engine::Image>("imgBg", [self](Engine::Image* image) { self->imgBg = image; });
        p.ObjectRefList("uiRootList",
                        [self](std::vector<Engine::Object*> roots) { self->uiRootList = std::move(roots); });
        p.ObjectRef("blocker", [self](Engine::Object* o) { self->blocker = o; });
        p.ObjectRef("adBlocker", [self](Engine::Object* o) { self->adBlocker = o; });
        p.ObjectRef("topLayer", [self](Engine::Object* o) { self->topLayer = o; });
    });
    Engine::ComponentRegistry::Register<PopMsgHandler>([](PopMsgHandler& h, TemplateProps& p) {
        auto* self = &h;
        p.ComponentRef<Engine::Text>("MsgText", [self](Engine::Text* text) { self->MsgText = text; });
        p.ComponentRef<Engine::CanvasGroup>("cg", [self](Engine::CanvasGroup* group) { self->cg = group; });
    });
    // Registered without a reader, these types take no fields from a template; CanBack, for one,
    // starts at its default.
    Engine::ComponentRegistry::Register<BackHandler>();
    Engine::ComponentRegistry::Register<UIAdaptScreenSafeArea>();
    Engine::ComponentRegistry::Register<UIAdaptWholeScreen>();
    // The field's current value is passed along as the fallback, so the default stays written in
    // one place, the component itself.
    Engine::ComponentRegistry::Register<UIAdaptTallScreen>(
        [](UIAdaptTallScreen& a, TemplateProps& p) { a.share = p.Float("share", a.share); });
    Engine::ComponentRegistry::Register<FrostedBackdrop>([](FrostedBackdrop& b, TemplateProps& p) {
        b.frostColor = p.ColorValue("frostColor", b.frostColor);
    });
}

}  // namespace Tarnwick::UI

/*
 * Connects a template's play button to a panel: Register names the two object references the
 * template can fill, and Awake hooks up a click listener that counts taps and flips the panel
 * between shown and hidden. Awake looks at playButton once, so the reference must be set before it
 * runs.
 */
#include "app/StartScreen.h"

#include "engine/core/Object.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/ui/Button.h"

namespace Drovak {

void StartScreen::Register() {
    Engine::ComponentRegistry::Register<StartScreen>([](StartScreen& screen, Engine::TemplateProps& props) {
        StartScreen* target = &screen;
        props.ObjectRef("playButton", [target](Engine::Object* object) { target->playButton = object; });
        props.ObjectRef("panel", [target](Engine::Object* object) { target->panel = object; });
    });
}

void StartScreen::Awake() {
    Engine::Object* button = playButton.Get();
    auto* click = button ? button->GetComponent<Engine::Button>() : nullptr;
    if (!click) return;
    // The listener holds a Ref instead of a bare this, so a click that comes after the screen is
    // gone finds null and does nothing.
    Engine::Ref<StartScreen> self(this);
    click->onClick.AddListener([self] {
        StartScreen* screen = self.Get();
        if (!screen) return;
        ++screen->taps;
        if (Engine::Object* p = screen->panel.Get()) p->SetActive(!p->ActiveSelf());
    });
}

}  // namespace Drovak

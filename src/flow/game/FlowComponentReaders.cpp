/*
 * Connects the references named in a developer panel's template to the fields of DebugTools. Each
 * reference is asked for by name and type, and its callback stores the pointer it receives. The
 * fields start out null, so one whose callback does not run stays null.
 */
#include "flow/game/FlowComponentReaders.h"

#include "engine/template/ComponentRegistry.h"
#include "engine/template/TemplateProps.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "flow/debug/DebugTools.h"

namespace Tarnwick {

void FlowComponentReaders::Register() {
    using Debug::DebugTools;
    using Engine::Button;
    using Engine::TemplateProps;
    Engine::ComponentRegistry::Register<DebugTools>([](DebugTools& c, TemplateProps& p) {
        // The callback carries the component's address rather than the reader's parameter, so it
        // can still run after the reader has returned, provided the component itself is alive and
        // has not moved.
        p.ComponentRef<Button>("btnSwitch", [t = &c](Button* b) { t->btnSwitch = b; });
        p.ComponentRef<Engine::CanvasGroup>("cgButtons",
                                            [t = &c](Engine::CanvasGroup* g) { t->cgButtons = g; });
        p.ComponentRef<Button>("btnNext", [t = &c](Button* b) { t->btnNext = b; });
        p.ComponentRef<Button>("btnPrevious", [t = &c](Button* b) { t->btnPrevious = b; });
        p.ComponentRef<Button>("btnClearData", [t = &c](Button* b) { t->btnClearData = b; });
        p.ComponentRef<Button>("btnAddMoney", [t = &c](Button* b) { t->btnAddMoney = b; });
        p.ComponentRef<Button>("btnAnalytics", [t = &c](Button* b) { t->btnAnalytics = b; });
        p.ComponentRef<Button>("btnWin", [t = &c](Button* b) { t->btnWin = b; });
    });
}

}  // namespace Tarnwick

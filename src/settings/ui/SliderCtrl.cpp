/*
 * Shows an on/off state by stopping any running animation and starting a new one toward the
 * requested side. Taps arrive through the virtual SwitchSlider, so a subclass's override handles
 * them.
 */
#include "settings/ui/SliderCtrl.h"

#include "engine/core/CloneMap.h"
#include "engine/core/Object.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "settings/localization/LocalizationManager.h"

namespace Tarnwick::SliderCtrl {

void SliderCtrl::Awake() {
    if (button == nullptr) button = GetComponent<Engine::Button>();
    if (button != nullptr) button->onClick.AddListener([this] { SwitchSlider(); });
}

void SliderCtrl::SetSlider(bool on) {
    if (Text != nullptr) Text->SetText(Manager::LocalizationManager::I().GetText(on ? "on" : "off"));
    sq.Kill();
    // Set at once, not when the animation ends, so a tap within its 0.1 s still flips the right
    // way.
    IsOn = on;
    sq = Engine::Tweens::NewSequence();
    if (Green != nullptr) sq.Join(Engine::Tweens::Fade(*Green, on ? 1.0f : 0.0f, kTime));
    // On puts the knob at 63 and the label at -40; off mirrors both.
    if (Switch != nullptr) sq.Join(Engine::Tweens::LocalMoveX(Switch->Rect(), on ? kKnobX : -kKnobX, kTime));
    if (Text != nullptr)
        sq.Join(Engine::Tweens::LocalMoveX(Text->GetObject().Rect(), on ? -kLabelX : kLabelX, kTime));
}

void SliderCtrl::SwitchSlider() {
    SetSlider(!IsOn);
}

void SliderCtrl::OnDestroy() {
    // Keeps the animation from moving parts once this switch is gone.
    sq.Kill();
}

void SliderCtrl::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(Green);
    map.Remap(Switch);
    map.Remap(Text);
    map.Remap(button);
}

}  // namespace Tarnwick::SliderCtrl

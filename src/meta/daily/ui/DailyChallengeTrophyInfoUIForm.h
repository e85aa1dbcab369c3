#pragma once
// DailyChallengeTrophyInfoUIForm: the small pop-up a trophy mark opens: the reward's picture, how many
// and how many wins of the month it takes. Its argument (the form's Data) is a DailyRwdInfo.
#include <memory>
#include <vector>

#include "meta/daily/ui/DailyRwdInfo.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine
namespace Tarnwick {
class LocalizedText;
}

namespace Tarnwick::UI::UIForms {

class DailyChallengeTrophyInfoUIForm : public FadeUIForm {
    ENGINE_COMPONENT(DailyChallengeTrophyInfoUIForm)

  public:
    DailyChallengeTrophyInfoUIForm() { fadeTime = 0.2f; }

    Engine::Button* btnBack = nullptr;
    // One picture per RwdType, in its order.
    std::vector<std::shared_ptr<Engine::Sprite>> sprites;
    Engine::Image* img = nullptr;
    Engine::Text* txtAmount = nullptr;
    LocalizedText* txtDesc = nullptr;

    // What the pop-up shows now (from Data, or the default when Data holds something else).
    DailyRwdInfo info;

    void OnBackClick();
    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;

  private:
    // Its close button takes the other corner for a right-to-left reader, as on the other pop-ups.
    Utility::ReadingOrder readingOrder;
};

}  // namespace Tarnwick::UI::UIForms

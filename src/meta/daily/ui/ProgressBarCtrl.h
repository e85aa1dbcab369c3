#pragma once
// ProgressBarCtrl: the month's wins as a bar with the bronze, silver and gold marks at 5, 15 and all
// days. A reached mark greys out, shows its "reached" badge and stops reacting; an open one tells,
// when tapped, what its trophy gives.
#include "engine/core/Component.h"
#include "meta/daily/ui/DailyRwdInfo.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Object;
}  // namespace Engine
namespace Tarnwick {
class LocalizedText;
}

namespace Tarnwick::Daily {
class IDailyPlay;
}

namespace Tarnwick::UI::UIForms {

class ProgressBarCtrl : public Engine::Component {
    ENGINE_COMPONENT(ProgressBarCtrl)

  public:
    // The bar's width at 0 wins and the width it gains over the whole month.
    static constexpr float kBaseWidth = 40.0f;
    static constexpr float kFullWidth = 634.0f;
    static constexpr float kHeight = 40.0f;

    // Set in the template.
    Engine::Object* bar = nullptr;
    LocalizedText* txtB = nullptr;
    LocalizedText* txtS = nullptr;
    LocalizedText* txtG = nullptr;
    Engine::CanvasGroup* cgB = nullptr;
    Engine::CanvasGroup* cgS = nullptr;
    Engine::CanvasGroup* cgG = nullptr;
    Engine::Image* imgB = nullptr;
    Engine::Image* imgS = nullptr;
    Engine::Image* imgG = nullptr;
    Engine::Button* btnB = nullptr;
    Engine::Button* btnS = nullptr;
    Engine::Button* btnG = nullptr;

    // The labels ("5 wins", "15 wins", the month's length) and the marks' places along the bar.
    void Init();
    void UpdateProgress();
    // Lays the bar and its marks out from the left, or from the right in a right-to-left language.
    void ApplyReadingDirection();
    // What tapping a mark tells (0 bronze, 1 silver, 2 gold), with the shop and experiment play tells.
    static DailyRwdInfo RewardInfo(int mark, const Daily::IDailyPlay& play);
    // Opens the trophy info pop-up for a mark.
    void ShowInfo(int mark);

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
};

}  // namespace Tarnwick::UI::UIForms

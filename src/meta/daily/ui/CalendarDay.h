#pragma once
// CalendarDay: one cell of the daily challenge calendar. It shows its date's number and state: hidden
// for a neighbouring month's date, dark and untappable for a day still to come, purple (with a crown
// when won without the answer) once passed, framed while selected. Its record is the date's day record.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/DateTime.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Tarnwick {
namespace TextEffect {
class Text2DOutline;
}
namespace Data {
struct DcDayData;
}
}  // namespace Tarnwick

namespace Tarnwick::UI::UIForms {

class CalendarDay : public Engine::Component {
    ENGINE_COMPONENT(CalendarDay)

  public:
    // Set in the template.
    Engine::Image* imgBox = nullptr;
    Engine::Image* imgSelect = nullptr;
    Engine::Image* imgCrown = nullptr;
    Engine::Text* text = nullptr;
    std::shared_ptr<Engine::Sprite> unlocked;
    std::shared_ptr<Engine::Sprite> locked;
    Engine::CanvasGroup* cg = nullptr;
    Engine::CanvasGroup* cgSelect = nullptr;
    Engine::CanvasGroup* cgCrown = nullptr;
    TextEffect::Text2DOutline* outline = nullptr;
    Engine::Button* Btn = nullptr;
    // The day number's colour on an open cell (the template's).
    glm::vec4 numberColor{0.23f, 0.16f, 0.42f, 1.0f};

    // Set by Init.
    Engine::DateTime DateTime;
    int Day = 0;
    Data::DcDayData* DcDayData = nullptr;
    // The date is in the shown month and not after today: a tap selects it.
    bool Selectable = false;

    // Builds the cell for date in the calendar of month, with now the calendar's clock reading.
    void Init(Engine::DateTime date, int month, Engine::DateTime now);
    void OnSelected();
    void OnDeselected();
    // The won look; marks the record passed.
    void OnPassed(Data::DcDayData& data);

    void RemapReferences(const Engine::CloneMap& map) override;
};

}  // namespace Tarnwick::UI::UIForms

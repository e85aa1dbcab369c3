#pragma once
// PropBtn: the base of the five prop buttons on the game screen's bottom tool bar (undo, extra bottle,
// tap, hint, show answer). It owns the count badge (a fade group and its text) and the button on its
// own object, whose click runs OnBtnClicked; each prop keeps its badge current through UpdateBtn.
#include <string>

#include "engine/core/Component.h"

namespace Engine {
class Button;
class CanvasGroup;
class CloneMap;
class Text;
}  // namespace Engine

namespace Tarnwick::UI::UIComponents::PropBtn {

class PropBtn : public Engine::Component {
  public:
    PropBtn() = default;
    // A copy keeps its badge (remapped) and finds its button again when it wakes.
    PropBtn(const PropBtn& other) : Engine::Component(other), cgBox(other.cgBox), txt(other.txt) {}

    Engine::CanvasGroup* cgBox = nullptr;  // the count badge
    Engine::Text* txt = nullptr;           // the badge's text
    Engine::Button* btn = nullptr;         // found on the same object when created

    virtual void OnBtnClicked() = 0;
    // Refreshes the badge from the stock.
    virtual void UpdateBtn() = 0;
    // UpdateBtn, then shows or hides the button's object.
    virtual void SetActive(bool value);

    void RemapReferences(const Engine::CloneMap& map) override;

    // The badge text of a stock: its count, or "AD" when it is used up.
    static std::string BadgeText(int count);

  protected:
    // Takes the button and wires its click.
    void Awake() override;
    // Badge shown with the text of count.
    void ShowBadge(int count);
    // The localized message of key in the message box (every refusal of the props).
    static void ShowMsg(const std::string& key);
};

}  // namespace Tarnwick::UI::UIComponents::PropBtn

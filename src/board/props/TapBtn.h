#pragma once
// TapBtn: arms the tap, so the next pour runs from a bottle's bottom run through the tap at its base.
// Arming spends one tap; disarming by this button or the small cancel button gives it back, while the
// next pour disarms it for good. An empty stock is refilled by one through a rewarded advert.
#include "board/props/PropBtn.h"

namespace Tarnwick::UI::UIComponents::PropBtn {

class TapBtn : public PropBtn {
    ENGINE_COMPONENT(TapBtn)
  public:
    static constexpr int kAdRefill = 1;

    TapBtn() = default;
    TapBtn(const TapBtn& other) : PropBtn(other), btnCancel(other.btnCancel), hintLine(other.hintLine) {}

    Engine::Button* btnCancel = nullptr;  // shown only while the tap is armed
    // A line over the tool bar saying what an armed tap does (lift a bottle, its bottom run pours).
    Engine::Object* hintLine = nullptr;

    void OnBtnClicked() override;
    void UpdateBtn() override;
    // Adds count (negative to spend) to UserData.tap and refreshes the badge.
    void ChangeCount(int count);
    // The cancel button: disarms, hides the pour hints and gives the tap back.
    void OnCancelClicked();

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    // Shared by a second tap on the button and the cancel button.
    void Disarm();
};

}  // namespace Tarnwick::UI::UIComponents::PropBtn

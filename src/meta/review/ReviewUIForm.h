#pragma once
// ReviewUIForm: the rating prompt shown after some won levels, before the level end screen. The stars
// play a short show first (the row and "not now" are locked for about 2 s); five stars start the
// store's review flow (or open the store page), fewer offer a feedback mail. Every way out closes and
// destroys the prompt and opens the level end screen.
#include <array>
#include <memory>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/tween/Sequence.h"
#include "platform/device/StoreReview.h"
#include "settings/localization/ReadingOrder.h"
#include "ui/forms/FadeUIForm.h"

namespace Engine {
class Button;
class CanvasGroup;
class Image;
class Object;
class Text;
}  // namespace Engine

namespace Tarnwick::UI::UIComponents {
class EmotionAnime;
}

namespace Tarnwick::UI::UIForms {

class ReviewUIForm : public FadeUIForm {
    ENGINE_COMPONENT(ReviewUIForm)

  public:
    // The back key is the prompt's cancel, which waits for the star show like the button does.
    bool OnBackKey() override {
        if (!ShowingStars()) QuitReview();
        return true;
    }
    ReviewUIForm() = default;
    // A copy takes the template's parts, never a pending request.
    ReviewUIForm(const ReviewUIForm& other)
        : FadeUIForm(other),
          starImgs(other.starImgs),
          divideImage(other.divideImage),
          starBtns(other.starBtns),
          cancelBtn(other.cancelBtn),
          feedBackBtn(other.feedBackBtn),
          txttitle(other.txttitle),
          txtcontent(other.txtcontent),
          txtcancel(other.txtcancel),
          txtfeedback(other.txtfeedback),
          starsCanvasGroup(other.starsCanvasGroup),
          emotionAnime(other.emotionAnime) {}

    // Set in the template.
    std::array<Engine::Image*, 5> starImgs{};
    Engine::Object* divideImage = nullptr;
    std::array<Engine::Button*, 5> starBtns{};
    Engine::Button* cancelBtn = nullptr;
    Engine::Button* feedBackBtn = nullptr;
    Engine::Text* txttitle = nullptr;
    Engine::Text* txtcontent = nullptr;
    Engine::Text* txtcancel = nullptr;
    Engine::Text* txtfeedback = nullptr;
    Engine::CanvasGroup* starsCanvasGroup = nullptr;
    UIComponents::EmotionAnime* emotionAnime = nullptr;

    // Working state.
    std::optional<Platform::ReviewInfo> reviewInfo;
    std::shared_ptr<Platform::StoreReview::RequestOperation> request;
    int stars = 0;

    // Closes (destroying) the prompt and opens the level end screen; nothing unless the prompt is the
    // current screen, so a second tap during the fade cannot open two end screens.
    static void QuitReview();
    static bool Reviewed();

    // Whether the star show is still running (the row and "not now" are locked meanwhile).
    bool ShowingStars() const { return showingStars; }
    void OnStarClick(int index);
    void UpdateUI();
    // The face's mood: 0 before any star, then the stars chosen (one: tears, five: delight).
    void SetFace(int mood);

    void RemapReferences(const Engine::CloneMap& map) override;

  protected:
    void Awake() override;
    void OnAnimationIn() override;
    void OnAnimationOut(bool destroy) override;
    void OnDestroy() override;

  private:
    Engine::Routine RequestCo();
    Engine::Routine StarShowCo();
    Engine::Routine LaunchCo();
    void SetLocked(bool locked);
    static void OpenStorePage();

    // Stars fill in reading order, so a right-to-left language mirrors the prompt.
    Utility::ReadingOrder readingOrder;
    bool showingStars = false;
    bool launching = false;
    Engine::Sequence starSeq;
};

}  // namespace Tarnwick::UI::UIForms

// The rating prompt: its locked star show, the star choices and every way out to the end screen; the
// reusable star row.
#include <gtest/gtest.h>

#include "config/BuildConfig.h"
#include "engine/core/Object.h"
#include "engine/save/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "flow/game/GameManager.h"
#include "game/settings/ui/SettingsUiTestRig.h"
#include "meta/review/GoogleReview.h"
#include "meta/review/ReviewStarGroup.h"
#include "meta/review/ReviewUIForm.h"
#include "ui/effects/EmotionAnime.h"
#include "ui/effects/EmotionFace.h"

namespace SettingsUiTests {
namespace {

using Tarnwick::UI::UIComponents::GoogleReview;
using Tarnwick::UI::UIForms::ReviewUIForm;

class ReviewUIFormTest : public SettingsUiTestRig {
  protected:
    // Returns one frame after showing, with the star show still running. The form may be null, so
    // callers assert on it before use.
    ReviewUIForm* Open() {
        auto* form = UIManager::I().ShowUIForm<ReviewUIForm>(UIFormTypeEnum::PopUp, UIRootEnum::SafeArea);
        scene->StepFrames(1);
        return form;
    }
    // After the star show the row and the cancel button take taps.
    void AfterStarShow() { Seconds(2.1f); }
    int LitStars(const ReviewUIForm& form) const {
        int n = 0;
        // Each comparison adds 0 or 1, and an unbound star counts as unlit instead of crashing the
        // count.
        for (auto* star : form.starImgs) n += star != nullptr && star->GetObject().ActiveSelf();
        return n;
    }
    // The names run from the bottom of the stack to the top: the end screen lies over the game
    // screen, and the prompt is no longer between them.
    static const std::vector<std::string>& EndScreen() {
        static const std::vector<std::string> stack{"GameUIForm", "EndScreenUIForm"};
        return stack;
    }
};

// Both exits go through the same two steps: an attempt during the star show that must change
// nothing, then the same attempt after it, which must leave.
TEST_F(ReviewUIFormTest, CancelAndBackWaitForTheStarShowThenLeadToTheEndScreen) {
    for (bool useBack : {false, true}) {
        SCOPED_TRACE(useBack ? "back key" : "cancel");
        ReviewUIForm* form = Open();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(TextAt(*form, "Panel/Cancel/Label"), "Not now");
        EXPECT_FALSE(Active(*form, "Panel/Feedback"));
        EXPECT_FALSE(Active(*form, "Panel/Divider"));
        Seconds(1.0f);
        // One second in, the show is still running. This guards the next checks: if the show had
        // already ended, the ignored taps below would prove nothing.
        ASSERT_TRUE(form->ShowingStars());
        useBack ? Back() : Tap("Panel/Cancel");
        Tap("Panel/Stars/Star3");
        EXPECT_EQ(form->stars, 0);
        EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm", "ReviewUIForm"}));

        // Adds 2.1 s to the second already spent. The show lights stars of its own, so the count
        // must be back at 0 when the row opens for taps.
        AfterStarShow();
        EXPECT_FALSE(form->ShowingStars());
        EXPECT_EQ(LitStars(*form), 0);
        useBack ? Back() : Tap("Panel/Cancel");
        Seconds(0.3f);
        EXPECT_EQ(Stack(), EndScreen());
        // The prompt is destroyed: the next showing builds a fresh one.
        ReviewUIForm* left = nullptr;
        // The null pointer serves to name the form type being looked up.
        EXPECT_FALSE(UIManager::I().TryGetUIForm(left));
        // Back to the bare game screen, so the second pass starts from the same stack as the
        // first.
        UIManager::I().BackToGame();
        Seconds(0.3f);
    }
}

TEST_F(ReviewUIFormTest, ThreeStarsOfferFeedbackAndFiveStarsStartTheReviewFlow) {
    ReviewUIForm* form = Open();
    ASSERT_NE(form, nullptr);
    AfterStarShow();
    // The review information arrives some frames after opening. Five stars tapped without it lead
    // to the store page directly, as the test without the service shows, so the wait keeps this
    // test on the review flow.
    ASSERT_TRUE(StepUntil([form] { return form->reviewInfo.has_value(); }));
    // The face opens neutral and follows the stars: tears at one, a plain look at three.
    auto* face = form->emotionAnime->GetComponent<Tarnwick::UI::UIComponents::EmotionFace>();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->mood, 0);
    EXPECT_FALSE(face->tearLeft->ActiveSelf());
    Tap("Panel/Stars/Star1");
    EXPECT_EQ(face->mood, 1);
    EXPECT_TRUE(face->tearLeft->ActiveSelf());

    // A lower choice isn't final: going from one star to three redraws the face and the row, and
    // brings up the feedback button.
    Tap("Panel/Stars/Star3");
    EXPECT_EQ(face->mood, 3);
    EXPECT_FALSE(face->tearRight->ActiveSelf());
    EXPECT_EQ(form->stars, 3);
    EXPECT_EQ(LitStars(*form), 3);
    EXPECT_EQ(TextAt(*form, "Panel/Cancel/Label"), "Cancel");
    EXPECT_TRUE(Active(*form, "Panel/Feedback"));
    EXPECT_TRUE(Active(*form, "Panel/Divider"));

    Tap("Panel/Stars/Star5");
    EXPECT_EQ(LitStars(*form), 5);
    // The rating is checked in two places, the stored preference and the form's own answer,
    // straight after the tap and before the end screen appears.
    EXPECT_EQ(Engine::Preferences::Default().GetInt("HasRating"), 1);
    EXPECT_TRUE(ReviewUIForm::Reviewed());
    ASSERT_TRUE(StepUntil([] { return Stack() == EndScreen(); }));
    // The desktop's review flow shows the store page; it succeeded, so nothing else opened it.
    EXPECT_EQ(Logged("launchFlowOperation Error"), 0);
}

TEST_F(ReviewUIFormTest, WithoutTheReviewServiceFiveStarsOpenTheStorePage) {
    Platform::StoreReview::SetAvailable(false);
    Platform::WebPage::LastOpened();
    ReviewUIForm* form = Open();
    ASSERT_NE(form, nullptr);
    AfterStarShow();
    // Waiting for the logged error matters because empty review information looks the same while a
    // request is pending as after it failed.
    ASSERT_TRUE(StepUntil([this] { return Logged("requestFlowOperation Error: 1") == 1; }));
    EXPECT_FALSE(form->reviewInfo.has_value());

    Tap("Panel/Stars/Star5");
    // The page is checked before the fade-out is stepped: it opens with the tap, not once the
    // prompt has gone.
    EXPECT_EQ(Platform::WebPage::LastOpened(), Tarnwick::Utility::AppLinks::StorePage());
    Seconds(0.3f);
    EXPECT_EQ(Stack(), EndScreen());
}

TEST_F(ReviewUIFormTest, FeedbackSendsTheMailAndLeadsToTheEndScreenOnce) {
    ReviewUIForm* form = Open();
    ASSERT_NE(form, nullptr);
    AfterStarShow();
    Tap("Panel/Stars/Star2");
    form->feedBackBtn->Press();
    // A second press during the fade-out must not open a second end screen.
    form->feedBackBtn->Press();
    Seconds(0.3f);
    EXPECT_EQ(Stack(), EndScreen());
    // Exactly one launch shows that the second press sent no second mail either.
    ASSERT_EQ(Platform::ProcessLauncher::Launched().size(), 1u);
    // The mail link is the last argument of the launched command, with its subject
    // percent-encoded, so spaces appear as %20.
    EXPECT_NE(Platform::ProcessLauncher::Launched()[0].back().find("subject=FeedBack%20-%20Drovak"),
              std::string::npos);
    // Sending feedback doesn't count as a rating, so later prompts stay possible.
    EXPECT_FALSE(ReviewUIForm::Reviewed());
}

TEST_F(ReviewUIFormTest, PromptComesAfterTheChosenWinsUntilThePlayerHasRated) {
    struct Case {
        int level;
        bool reviewed;
        bool asked;
    };
    // The unrated levels that must not ask rule out simpler rules: 25 is a multiple of five and 60
    // a multiple of ten, yet neither prompts. The last two cases repeat levels that do prompt, 50
    // and 5, with the rating given.
    for (const Case& c :
         {Case{5, false, true}, Case{10, false, true}, Case{15, false, true}, Case{20, false, true},
          Case{50, false, true}, Case{100, false, true}, Case{150, false, true}, Case{25, false, false},
          Case{60, false, false}, Case{1, false, false}, Case{50, true, false}, Case{5, true, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.reviewed ? ", rated" : ""));
        DataManager::I().UserData.level = c.level;
        DataManager::I().UserData.reviewed = c.reviewed;
        EXPECT_EQ(Tarnwick::Manager::GameManager::I().CanShowReview(), c.asked);
    }
    // Five stars are the rating that stops later prompts.
    DataManager::I().UserData = {};
    // Level 50 prompts an unrated player, so the refusal at the end can come from the five stars
    // alone.
    DataManager::I().UserData.level = 50;
    Open();
    AfterStarShow();
    Tap("Panel/Stars/Star5");
    EXPECT_FALSE(Tarnwick::Manager::GameManager::I().CanShowReview());
}

TEST_F(ReviewUIFormTest, StarRowLightsUpToTheTappedStarAndLocksAtFive) {
    using Tarnwick::UI::UIComponents::ReviewStarGroup;
    // The row is built by hand as Row, StarN, Background, Star. The button sits on StarN, while
    // the part that lights up is its grandchild.
    Engine::Object* row = Engine::Object::Create("Row");
    std::vector<Engine::Button*> buttons;
    std::vector<Engine::Object*> lit;
    for (int i = 0; i < 5; ++i) {
        Engine::Object* star = Engine::Object::Create("Star" + std::to_string(i), row);
        Engine::Object* background = Engine::Object::Create("Background", star);
        lit.push_back(Engine::Object::Create("Star", background));
        lit.back()->SetActive(false);
        buttons.push_back(star->AddComponent<Engine::Button>());
    }
    auto* group = row->AddComponent<ReviewStarGroup>();
    group->stars = buttons;
    auto shown = [&] {
        int n = 0;
        for (auto* star : lit) n += star->ActiveSelf();
        return n;
    };

    // Both ends are included: 0 to 3 lights four stars.
    group->DirectShow(0, 3);
    EXPECT_EQ(shown(), 4);
    // Indexes start at 0, so a click on 1 leaves two stars lit and puts out the ones at 2 and 3.
    group->OnStarClick(1);
    EXPECT_EQ(group->maxActiveIndex, 1);
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(lit[2]->ActiveSelf());
    group->OnStarClick(4);
    EXPECT_EQ(shown(), 5);
    EXPECT_TRUE(group->GiveFive);
    // Five stars are final: with GiveFive set, a click on the first star changes neither the row
    // nor the highest index.
    group->OnStarClick(0);
    EXPECT_EQ(shown(), 5);
    EXPECT_EQ(group->maxActiveIndex, 4);
}

// The stand-alone review component: a prepared flow opens the store's review (the store page on a
// desktop) and reports the end; with nothing prepared, the service away, the launch refused or the
// preparation overtaken, the caller hears of the failure.
TEST_F(ReviewUIFormTest, GoogleReviewOpensAPreparedFlowAndReportsHowItEnded) {
    GoogleReview& review = GoogleReview::I();
    // The counters add up over the whole test, so each later step expects one more failure, up to
    // four, while finished stays at 1.
    int finished = 0, failed = 0;
    auto open = [&] { review.OpenReview([&] { ++finished; }, [&] { ++failed; }); };

    Platform::WebPage::LastOpened();
    review.PreRequireReview();
    ASSERT_TRUE(StepUntil([&] { return review.HasReviewInfo(); }));
    open();
    ASSERT_TRUE(StepUntil([&] { return finished + failed > 0; }));
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Logged("open review over !"), 1);
    EXPECT_EQ(Platform::WebPage::LastOpened(), Tarnwick::Utility::AppLinks::StorePage());
    EXPECT_FALSE(review.HasReviewInfo()) << "one preparation, one launch";

    open();  // nothing prepared any more
    EXPECT_EQ(failed, 1) << "at once";

    review.PreRequireReview();
    // Opening too early fails at once and also cancels the pending preparation. The 0.2 s below
    // give a late result time to arrive, and it must not be kept.
    open();  // the preparation has not finished: dropped
    EXPECT_EQ(failed, 2);
    Seconds(0.2f);
    EXPECT_FALSE(review.HasReviewInfo());

    Platform::StoreReview::SetAvailable(false);
    review.PreRequireReview();
    ASSERT_TRUE(StepUntil([&] { return Logged("requestFlowOperation:1") == 1; }));
    open();
    EXPECT_EQ(failed, 3);
    // The service comes back before the last step, so that preparation succeeds and the failure
    // can come from the launch alone.
    Platform::StoreReview::SetAvailable(true);

    // A store page the desktop will not open fails the launch.
    const auto config = saves.Path() / "drovak.json";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // path is handed over.
    std::ofstream(config) << R"({"storeAppDetailsUrl": "ftp://store.invalid/"})";
    Drovak::BuildConfig::SetPath(config.string());
    // The destructor also runs when an ASSERT leaves the test early, so the temporary
    // configuration path doesn't carry over to later tests.
    struct Restore {
        ~Restore() { Drovak::BuildConfig::SetPath(""); }
    } restore;
    review.PreRequireReview();
    ASSERT_TRUE(StepUntil([&] { return review.HasReviewInfo(); }));
    open();
    ASSERT_TRUE(StepUntil([&] { return failed == 4; }));
    EXPECT_EQ(Logged("launchFlowError:InternalError"), 1);
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace SettingsUiTests

// The form manager's services, headless: the back key's rules, the input and advert blockers, delayed
// actions, the message box's timing and the background.
#include <string>
#include <vector>

#include "engine/text/Text.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/forms/FormTestRig.h"

namespace FormTest {
namespace {

using BackKey = Rig;
using Services = Rig;

// The back key counts only once no fade is running, so each press meant to work follows a
// Settle(), and the two presses without one must leave the stack as it was.
TEST_F(BackKey, WaitsForFadesAndFollowsEachScreensRule) {
    auto* game = Show<GameUIForm>(Page);
    Back();  // still fading in
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm"}));
    Settle();

    // Normal mode: the game screen asks to quit; the back key again closes that pop-up.
    Back();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm", "QuitConfirmUIForm"}));
    EXPECT_EQ(M().CurrentUIForm()->Type, PopUp);
    Back();  // the quit pop-up is still fading in
    EXPECT_EQ(Stack().size(), 2u);
    Settle();
    Back();
    Settle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm"}));
    EXPECT_EQ(game->shows, 1);

    // Daily challenge: the game screen's own back action.
    int gameBacks = 0;
    // Returning true tells the manager that the press is used up. With no backKey set, OnBackKey()
    // answers false and the quit pop-up opens instead.
    game->backKey = [&] {
        ++gameBacks;
        return true;
    };
    Back();
    EXPECT_EQ(gameBacks, 1);
    EXPECT_EQ(Stack().size(), 1u);
}

TEST_F(BackKey, EndScreensIgnoreItAndScreensWithTheirOwnActionTakeIt) {
    Show<GameUIForm>(Page);
    // Two outcomes leave the form open: an end screen drops the press before its own action is
    // asked (0 calls), while ClaimRewardUIForm runs its action (1 call), whose true keeps the form
    // on the stack. A form without an action is simply closed, leaving GameUIForm alone.
    struct Case {
        const char* form;
        bool ownAction;
        std::size_t stackAfter;  // 2: still open, 1: closed
        int actionCalls;
    };
    // Declared outside the loop because a closed form stays registered and its backKey still
    // refers to this counter.
    int calls = 0;
    for (const Case& c :
         {Case{"EndScreenUIForm", true, 2, 0}, Case{"DailyChallengeEndScreenUIForm", true, 2, 0},
          Case{"ClaimRewardUIForm", true, 2, 1}, Case{"LanguageUIForm", false, 1, 0},
          Case{"TipUIForm", false, 1, 0}}) {
        calls = 0;
        auto* form = dynamic_cast<TestForm*>(M().ShowUIForm(c.form, PopUp, UIRootEnum::FullScreenArea));
        ASSERT_NE(form, nullptr);
        if (c.ownAction)
            form->backKey = [&] {
                ++calls;
                return true;
            };
        Settle();
        Back();
        Settle();
        EXPECT_EQ(Stack().size(), c.stackAfter) << c.form;
        EXPECT_EQ(calls, c.actionCalls) << c.form;
        while (Stack().size() > 1) M().CloseCurrentForm();
        // Lets the closing fade end; the back key is refused during fades, so the next case would
        // otherwise start blocked.
        Settle();
    }
}

TEST_F(Services, DelayToDoBlocksTapsUntilTheLastBlockingActionHasRun) {
    auto* game = Show<GameUIForm>(Page);
    Settle();
    std::vector<std::string> ran;
    M().DelayToDo(1.0f, [&] { ran.push_back("long"); });
    M().DelayToDo(
        0.5f, [&] { ran.push_back("short, not blocking"); }, false);
    EXPECT_TRUE(M().Blocking());
    TapMiddle();
    EXPECT_EQ(game->clicks, 0);
    // 0.6 s passes the 0.5 s delay but not the 1 s one, so the block must still be held by the
    // longer action alone.
    Seconds(0.6f);
    EXPECT_EQ(ran, (std::vector<std::string>{"short, not blocking"}));
    EXPECT_TRUE(M().Blocking()) << "the other delay lifted the block early";
    Seconds(0.5f);
    EXPECT_EQ(ran.size(), 2u);
    EXPECT_FALSE(M().Blocking());
    TapMiddle();
    EXPECT_EQ(game->clicks, 1);

    // No delay: the action runs in the next frame, with taps blocked until then.
    int now = 0;
    M().DelayToDo(0.0f, [&] { ++now; });
    EXPECT_EQ(now, 0);
    scene->StepFrames(1);
    EXPECT_EQ(now, 1);
    EXPECT_FALSE(M().Blocking());

    // An action that throws still lifts the block.
    M().DelayToDo(0.1f, [] { throw std::runtime_error("boom"); });
    // The exception must not come out of Seconds(), since that would fail the test before the
    // check below is reached.
    Seconds(0.2f);
    EXPECT_FALSE(M().Blocking());
}

TEST_F(Services, TheAdvertBlockerSwallowsTapsUntilTheFocusComesBack) {
    auto* game = Show<GameUIForm>(Page);
    Settle();
    M().SetADBlocker(true);
    TapMiddle();
    // Losing the focus must not lift the blocker; only its return does. So the tap before this
    // line and the one after it are both swallowed.
    scene->SetFocus(false);
    TapMiddle();
    EXPECT_EQ(game->clicks, 0);
    EXPECT_TRUE(M().adBlocker->ActiveSelf());
    scene->SetFocus(true);
    EXPECT_FALSE(M().adBlocker->ActiveSelf());
    TapMiddle();
    EXPECT_EQ(game->clicks, 1);
}

TEST_F(Services, ASecondMessageShowsAtOnceAndStaysAFullHoldAfterItsFadeIn) {
    auto* game = Show<GameUIForm>(Page);
    Settle();
    Tarnwick::UI::PopMsgHandler& msg = *M().PopMsgHandler();
    Engine::CanvasGroup& box = *msg.cg;
    msg.ShowMsgText("first");
    Seconds(0.1f);
    EXPECT_GT(box.Alpha(), 0.0f);
    // 0.25 s in, past the 0.2 s fade-in.
    Seconds(0.15f);
    EXPECT_EQ(box.Alpha(), 1.0f);
    EXPECT_EQ(msg.MsgText->GetText(), "first");
    TapMiddle();
    EXPECT_EQ(game->clicks, 1) << "the message box took a tap";

    Seconds(1.6f);  // 1.85 s in: the first is fading out
    EXPECT_LT(box.Alpha(), 1.0f);
    context->texts.text = [](const std::string& key) {
        return key == "hint_noad" ? "No video right now" : key;
    };
    // Sent during the fade-out on purpose: the first message's remaining fade must be dropped, or
    // it would take the box to zero under the new text.
    msg.ShowMsgKey("hint_noad");
    EXPECT_EQ(msg.MsgText->GetText(), "No video right now");
    Seconds(0.25f);
    EXPECT_EQ(box.Alpha(), 1.0f);
    Seconds(1.4f);  // 0.2 + 1.5 s hold not yet over
    EXPECT_EQ(box.Alpha(), 1.0f);
    // Now 2.05 s after the second message. The hold ended at 1.7 s, so the fade-out has had 0.35 s
    // to finish.
    Seconds(0.4f);
    EXPECT_EQ(box.Alpha(), 0.0f);
}

TEST_F(Services, ChangeBackgroundShowsThePictureShadedReportsItAndTellsTheGameScreen) {
    auto* game = Show<GameUIForm>(Page);
    auto sprite = std::make_shared<Engine::Sprite>();
    std::vector<int> asked;
    // The hook holds references to this test's locals and stays set until TearDown() resets the
    // hooks, so no background may be asked for once the body has ended.
    FormHooks::getBackgroundSprite = [&](int id) {
        asked.push_back(id);
        return sprite;
    };
    Engine::Image& bg = *M().imgBg;
    // Id 0 is drawn at full brightness and the others at 0.8. The ids are out of numeric order so
    // that the lists below also prove the order of the calls.
    for (const auto& [id, shade] : std::vector<std::pair<int, float>>{{0, 1.0f}, {3, 0.8f}, {1, 0.8f}}) {
        M().ChangeBackground(id);
        EXPECT_TRUE(bg.GetObject().ActiveSelf()) << id;
        EXPECT_EQ(bg.GetColor(), Engine::Color(shade, shade, shade, 1.0f)) << id;
        EXPECT_EQ(bg.GetSprite(), sprite) << id;
    }
    EXPECT_EQ(context->analytics.Of("OnChangeBackground"),
              (std::vector<std::vector<std::string>>{{"0"}, {"3"}, {"1"}}));
    EXPECT_EQ(game->backgrounds, (std::vector<int>{0, 3, 1}));
    // Exactly one picture request for each change, with the same ids the game screen was told.
    EXPECT_EQ(asked, game->backgrounds);
}

}  // namespace
}  // namespace FormTest

// The game screen: its start, the two layouts, the answer page and its solution line, the top buttons
// (refused while a bottle is in the air), the daily challenge's lock, the title colour, the leaves and
// the back key.
#include "ScreenRig.h"
#include "data/experiment/Exp10100.h"
#include "ui/forms/BackHandler.h"

namespace {

using namespace ScreenTest;

// The counts are exact, so a start that laid the level out twice would fail here as surely as one
// that skipped it.
TEST(GameScreen, StartLaysTheFirstLevelOutAndShowingSnapsTheLiquid) {
    Screen s;
    EXPECT_EQ(s.game.Count("setPipeStandard"), 1);
    EXPECT_EQ(s.game.Count("startLevel(0,0)"), 1);
    EXPECT_EQ(s.game.Count("updateAllWater"), 1);
    EXPECT_EQ(Screen::Badge(s.form->btnUndo), "5") << "the tools are refreshed at start";
    // This has to be an ASSERT: with no group at all, the comparison on the next line would hold
    // with null on both sides.
    ASSERT_NE(s.form->CgGuideText(), nullptr) << "the guide always gets a fade group";
    EXPECT_EQ(s.form->CgGuideText(), s.form->txtGuide->GetComponent<Engine::CanvasGroup>());
    EXPECT_FLOAT_EQ(s.form->fadeTime, 0.2f);
    EXPECT_EQ(GameUIForm::Current(), s.form);
}

TEST(GameScreen, BackFromAPopUpSnapsTheLiquidAndTakesTheNewBackgroundsTextColour) {
    Screen s;
    // Sets the starting colour to white, so that the black seen after the pop-up is a real change
    // and not a leftover.
    s.form->HandleTextColor();
    ASSERT_EQ(s.form->txtLevel->GetColor(), Engine::Colors::White);
    ASSERT_NE(UIManager::I().ShowUIForm<ScreenTest::ScreenTestPopUp>(Tarnwick::UI::UIFormTypeEnum::PopUp),
              nullptr);
    s.rig.Frames(20);
    EXPECT_EQ(s.game.Count("updateAllWater"), 1) << "nothing while the pop-up is up";
    // The background is written straight into the data and no handler is called, so only the
    // form's own return to the top can pick up the new colour.
    DataManager::I().ShopData.currentBackground = 6;  // chosen in the pop-up
    UIManager::I().CloseCurrentForm();
    s.rig.Frames(2);
    EXPECT_EQ(s.game.Count("updateAllWater"), 2);
    EXPECT_EQ(s.form->txtLevel->GetColor(), Engine::Colors::Black);
    // Twenty more frames would expose a snap that runs on each frame after the return instead of
    // once.
    s.rig.Frames(20);
    EXPECT_EQ(s.game.Count("updateAllWater"), 2) << "once per return";
}

TEST(GameScreen, LayoutsOfTheTwoModes) {
    Screen s;
    GameUIForm& f = *s.form;
    // The daily layout comes both before and after the normal one, so a part that one mode hides
    // must also be brought back by the other.
    for (GameUIMode mode : {GameUIMode::DailyChallenge, GameUIMode::Normal, GameUIMode::DailyChallenge}) {
        const bool normal = mode == GameUIMode::Normal;
        SCOPED_TRACE(normal ? "normal" : "daily");
        f.SetUI(mode);
        // A braced list in a range-for needs one element type, and these fields are pointers to
        // different component classes, hence the casts to the common base.
        for (Engine::Component* c :
             {static_cast<Engine::Component*>(f.txtLevel), static_cast<Engine::Component*>(f.btnSetting),
              static_cast<Engine::Component*>(f.btnDailyChallenge),
              static_cast<Engine::Component*>(f.btnRank), static_cast<Engine::Component*>(f.btnHint)})
            EXPECT_EQ(Screen::Shown(c), normal) << c->GetObject().Name();
        for (Engine::Component* c :
             {static_cast<Engine::Component*>(f.txtDcTitle), static_cast<Engine::Component*>(f.txtMove),
              static_cast<Engine::Component*>(f.txtTime), static_cast<Engine::Component*>(f.btnBack),
              static_cast<Engine::Component*>(f.btnShowAnswer)})
            EXPECT_EQ(Screen::Shown(c), !normal) << c->GetObject().Name();
        // The dot follows DotCanShow in both modes, so the expected alpha is read from the data
        // and not tied to the layout.
        EXPECT_EQ(f.cgDailyChallengeDot->Alpha(), DataManager::I().DotCanShow() ? 1.0f : 0.0f);
    }
    // Forces the dot visible first, because the layout may have left it at 0 and ClearDot would
    // then have nothing to clear.
    f.cgDailyChallengeDot->SetAlpha(1.0f);
    f.ClearDot();
    EXPECT_EQ(f.cgDailyChallengeDot->Alpha(), 0.0f);
}

TEST(GameScreen, AnswerPageOpensForTheReplayAndEveryCloseRestoresTheBar) {
    Screen s;
    // The game's daily flag and the form's layout are set separately, and a test has to keep the
    // two in agreement itself.
    s.game.daily = true;
    GameUIForm& f = *s.form;
    f.SetUI(GameUIMode::DailyChallenge);
    // Starts from a closed page, so the checks after the opening measure what ShowAnswerPage
    // changed.
    f.HideAnswerBox(GameUIMode::DailyChallenge);

    f.ShowAnswerPage();
    EXPECT_EQ(s.game.Count("restart(replay)"), 1);
    EXPECT_EQ(s.game.Count("startDcAutoPlay"), 1);
    EXPECT_EQ(f.cgHintPage->Alpha(), 1.0f);
    EXPECT_TRUE(f.cgHintPage->BlocksRaycasts());
    // Hiding the bar takes three settings: alpha only makes it invisible, while the raycast and
    // interactable flags decide whether its buttons can still be pressed.
    EXPECT_EQ(f.cgBtnBottom->Alpha(), 0.0f);
    EXPECT_FALSE(f.cgBtnBottom->BlocksRaycasts());
    EXPECT_FALSE(f.cgBtnBottom->Interactable());
    EXPECT_TRUE(Screen::Shown(f.txtSolution));
    EXPECT_FALSE(Screen::Shown(f.txtTime));
    for (Engine::Button* b : {f.btnSetting, f.btnBack, f.btnRestart}) EXPECT_FALSE(Screen::Shown(b));

    // Closing through the button's own Press also tests that the button is wired to the form,
    // which a direct call to HideAnswerBox would not.
    f.btnHideAnswer->Press();
    EXPECT_EQ(s.game.Count("endDcAutoPlay"), 1);
    EXPECT_EQ(f.cgHintPage->Alpha(), 0.0f);
    EXPECT_FALSE(f.cgHintPage->BlocksRaycasts());
    EXPECT_EQ(f.cgBtnBottom->Alpha(), 1.0f);
    EXPECT_TRUE(f.cgBtnBottom->Interactable());
    EXPECT_FALSE(Screen::Shown(f.txtSolution));
    EXPECT_TRUE(Screen::Shown(f.txtTime));
    EXPECT_TRUE(Screen::Shown(f.btnBack));
    EXPECT_TRUE(Screen::Shown(f.btnRestart));
    EXPECT_FALSE(Screen::Shown(f.btnSetting)) << "the daily challenge has no settings button";

    // The solution line stops with the page.
    const std::string line = f.txtSolution->GetText();
    // The line gains a dot once a second, so 2.5 seconds is two steps. A routine that outlived the
    // page would leave a different text, for instance two dots where there were none.
    s.rig.Seconds(2.5);
    EXPECT_EQ(f.txtSolution->GetText(), line);

    // A normal level start closes it with the settings button back.
    f.SetUI(GameUIMode::Normal);
    // The mode passed in decides which buttons return: the daily close above left the settings
    // button hidden, and the same call with Normal shows it.
    f.HideAnswerBox(GameUIMode::Normal);
    EXPECT_TRUE(Screen::Shown(f.btnSetting));
    EXPECT_TRUE(Screen::Shown(f.btnRestart));
}

TEST(GameScreen, SolutionLineCyclesOneDotPerSecondEvenWhenOpenedTwice) {
    Screen s;
    GameUIForm& f = *s.form;
    f.ShowAnswerPage();
    f.ShowAnswerPage();  // a second opening replaces the first line's routine
    const std::string base = "<presenting_solution>";
    // The first entry is read before any time passes, so the list begins with the bare text
    // without dots.
    std::vector<std::string> seen{f.txtSolution->GetText()};
    for (int i = 0; i < 5; ++i) {
        s.rig.Seconds(1.0);
        seen.push_back(f.txtSolution->GetText());
    }
    // The dot count runs 0, 1, 2, 3, 1, 2: after three dots the line goes back to one, and the
    // bare text is seen only at the opening. A surviving first routine would also write to the
    // line and upset this order.
    EXPECT_EQ(seen, (std::vector<std::string>{base, base + ".", base + "..", base + "...", base + ".",
                                              base + ".."}));
}

TEST(GameScreen, ReadingDirectionComesFromTheFirstLetter) {
    // Digits, spaces and punctuation decide nothing; the first real letter does. In "12 " followed
    // by Hebrew the scan passes the digits and answers true, while ": 12" and the empty string
    // hold no letter and fall back to left to right.
    const std::pair<const char*, bool> cases[] = {
        {"Moves", false},
        {"\u0627\u0644\u062D\u0631\u0643\u0627\u062A", true},  // Arabic
        {"12 \u05DE\u05E1", true},                             // Hebrew after digits
        {"\u624B\u6570", false},                               // Japanese
        {"", false},
        {": 12", false}};
    for (const auto& [text, rightToLeft] : cases)
        EXPECT_EQ(GameUIForm::ReadsRightToLeft(text), rightToLeft) << text;
}

TEST(GameScreen, MoveAndTimeReadInTheLanguagesOrderAndFollowALanguageChange) {
    Screen s;
    GameUIForm& f = *s.form;
    // Reads the horizontal offset from the anchor, so the two texts mirror each other as plus and
    // minus 220 around the middle.
    const auto x = [](Engine::Component* c) { return c->GetObject().Rect().AnchoredPosition().x; };
    // An anchor of 1 is the right edge of the parent and 0 is the left edge, which makes this a
    // test of which side the close button is on.
    const auto hideAnchor = [&f] { return f.btnHideAnswer->GetObject().Rect().AnchorMin().x; };
    f.SetUI(GameUIMode::DailyChallenge);
    EXPECT_LT(x(f.txtMove), x(f.txtTime)) << "left to right: moves first, on the left";
    EXPECT_EQ(hideAnchor(), 1.0f);

    // Only the word for "move" turns Arabic and the other keys keep their bracketed Latin form, so
    // the whole row takes its direction from that one word.
    s.texts.text = [](const std::string& key) {
        return key == "move" ? std::string("\u0627\u0644\u062D\u0631\u0643\u0627\u062A") : "<" + key + ">";
    };
    // A layout that negated the current position would give 220 on the first pass and -220 on the
    // second; the positions must be set outright.
    for (int twice = 0; twice < 2; ++twice) {  // a second layout must not flip them back
        f.SetUI(GameUIMode::DailyChallenge);
        EXPECT_FLOAT_EQ(x(f.txtMove), 220.0f) << "right to left: moves first, on the right";
        EXPECT_FLOAT_EQ(x(f.txtTime), -220.0f);
        EXPECT_EQ(hideAnchor(), 0.0f) << "the answer page's close button sits at the line's end";
        // The wide margin of 170 moves to the left together with the close button, and the right
        // side keeps only 40.
        EXPECT_FLOAT_EQ(f.txtSolution->GetObject().Rect().OffsetMin().x, 170.0f);
        EXPECT_FLOAT_EQ(f.txtSolution->GetObject().Rect().OffsetMax().x, -40.0f);
    }
    // The answer page hides the time: the move count moves to the middle, and back to its side after.
    s.game.daily = true;
    // With the time hidden the move count stands alone, so it goes to 0. Closing must put it back
    // at 220, the right-to-left side, and not at the left-to-right default.
    f.ShowAnswerPage();
    EXPECT_FLOAT_EQ(x(f.txtMove), 0.0f);
    f.HideAnswerBox(GameUIMode::DailyChallenge);
    EXPECT_FLOAT_EQ(x(f.txtMove), 220.0f);

    // Back to a left-to-right language in the settings pop-up: the return to the screen restores it.
    ASSERT_NE(UIManager::I().ShowUIForm<ScreenTest::ScreenTestPopUp>(Tarnwick::UI::UIFormTypeEnum::PopUp),
              nullptr);
    s.rig.Frames(20);
    // The language changes while the pop-up covers the screen and SetUI is not called again, so
    // the form has to lay the row out anew when it returns to the top.
    s.texts.text = ScreenTest::Screen::BracketedKeys().text;
    UIManager::I().CloseCurrentForm();
    s.rig.Frames(2);
    EXPECT_FLOAT_EQ(x(f.txtMove), -220.0f);
    EXPECT_FLOAT_EQ(x(f.txtTime), 220.0f);
    EXPECT_EQ(hideAnchor(), 1.0f);
}

TEST(GameScreen, ANotchedScreenPutsTheTitleInTheButtonRowAndLowersTheToolBarClearOfTheBoard) {
    Screen s;
    GameUIForm& f = *s.form;
    Engine::RectTransform& title = f.txtLevel->GetObject().Rect();
    Engine::RectTransform& area = f.GetObject().Parent()->Rect();
    // The expected positions below belong to a tall screen, so a shorter rig should stop the test
    // here and not fail it on numbers.
    ASSERT_GE(f.GetObject().Rect().Size().y, 1900.0f) << "the rig's screen is full height";
    const auto barY = [&f] { return f.cgBtnBottom->GetObject().Rect().AnchoredPosition().y; };
    f.SetUI(GameUIMode::Normal);
    EXPECT_FLOAT_EQ(title.AnchoredPosition().y, -270.0f);
    EXPECT_FLOAT_EQ(barY(), 130.0f);

    const glm::vec2 fullMin = area.AnchorMin(), fullMax = area.AnchorMax();
    // Anchors are fractions of the parent's height. Of 1920 units, 70 are taken at the bottom and
    // 130 at the top, which leaves the form 1720 to lay itself out in.
    area.SetAnchors({0.0f, 70.0f / 1920.0f}, {1.0f, 1.0f - 130.0f / 1920.0f});  // a notch and a home bar
    // The second pass catches a shift that adds up: a bar lowered from its current place would go
    // from 130 to 60 and then to -10.
    for (int twice = 0; twice < 2; ++twice) {
        f.SetUI(GameUIMode::Normal);
        EXPECT_FLOAT_EQ(title.AnchoredPosition().y, -110.0f);
        EXPECT_FLOAT_EQ(title.Size().x, 340.0f) << "between the rank and calendar buttons";
        // The bar's usual 130 less the bottom inset of 70 gives 60. The inset comes back from a
        // fraction, 70/1920, so a small rounding error is allowed.
        EXPECT_NEAR(barY(), 60.0f, 0.01f) << "down by the home bar's inset";
    }
    // With the full area back, the title's height and width and the bar must all return to their
    // first values, so nothing of the notched layout may stick.
    area.SetAnchors(fullMin, fullMax);
    f.SetUI(GameUIMode::Normal);
    EXPECT_FLOAT_EQ(title.AnchoredPosition().y, -270.0f);
    EXPECT_FLOAT_EQ(title.Size().x, 760.0f);
    EXPECT_FLOAT_EQ(barY(), 130.0f);
}

TEST(GameScreen, TopButtonsDoNothingWhileABottleIsInTheAir) {
    Screen s;
    // Level 30 is past the daily challenge's lock, so only the moving bottle can be the reason
    // that button is refused.
    DataManager::I().UserData.level = 30;
    GameUIForm& f = *s.form;
    s.game.pouring = 1;
    for (bool daily : {false, true}) {
        s.game.daily = daily;
        f.SetUI(daily ? GameUIMode::DailyChallenge : GameUIMode::Normal);
        f.HideAnswerBox(daily ? GameUIMode::DailyChallenge : GameUIMode::Normal);
        // All six buttons are pressed in both modes, whether or not the layout shows them, because
        // the refusal must not depend on a button being hidden.
        for (Engine::Button* b :
             {f.btnRestart, f.btnSetting, f.btnBack, f.btnDailyChallenge, f.btnRank, f.btnShop})
            b->Press();
    }
    EXPECT_EQ(s.game.Count("restart"), 0);
    EXPECT_EQ(s.game.Count("stopCountDown"), 0);
    for (const char* name : {"SettingsUIForm", "DailyChallengeCalendarUIForm", "RankUIForm", "ShopUIForm"})
        EXPECT_FALSE(s.Opened(name)) << name;

    // The same buttons now work, which shows that the zeros above came from the pour and not from
    // buttons without a handler. The last pass left the daily layout up, so the back button leads
    // to the calendar.
    s.game.pouring = 0;
    f.btnRestart->Press();
    EXPECT_EQ(s.game.Count("restart"), 1);
    f.btnBack->Press();
    EXPECT_EQ(s.game.Count("stopCountDown"), 1);
    EXPECT_TRUE(s.Opened("DailyChallengeCalendarUIForm"));
    s.game.daily = false;
    f.SetUI(GameUIMode::Normal);
    f.btnSetting->Press();
    f.btnRank->Press();
    EXPECT_TRUE(s.Opened("SettingsUIForm"));
    EXPECT_TRUE(s.Opened("RankUIForm"));
    EXPECT_TRUE(f.btnShop->GetObject().ActiveSelf());
    f.btnShop->Press();
    EXPECT_TRUE(s.Opened("ShopUIForm"));
}

TEST(GameScreen, DailyChallengeButtonIsLockedUntilLevelTenIsPassed) {
    Screen s;
    // Level 10 is the edge: a player on level 10 has not passed it yet, so the button opens first
    // at 11.
    for (int level : {1, 10}) {
        DataManager::I().UserData.level = level;
        s.form->btnDailyChallenge->Press();
        EXPECT_EQ(s.Message(), "<dc_locked>") << level;
    }
    EXPECT_FALSE(s.Opened("DailyChallengeCalendarUIForm"));
    // Removes the refusal text, so that the empty message after the next press means that press
    // was accepted.
    s.ClearMessage();
    DataManager::I().UserData.level = 11;
    s.form->btnDailyChallenge->Press();
    EXPECT_TRUE(s.Opened("DailyChallengeCalendarUIForm"));
    EXPECT_EQ(s.Message(), "");
    EXPECT_TRUE(s.Sent("Click_DailyChallenge level_idx=11"));
    EXPECT_EQ(s.Events().size(), 1u) << "the locked presses report nothing";
}

TEST(GameScreen, TitlesTurnBlackOnlyOnTheLightBackground) {
    Screen s;
    // Background 6 stands at both ends of the list, so the titles are seen turning from black to
    // white and also back to black.
    for (int background : {6, 0, 3, 6}) {
        DataManager::I().ShopData.currentBackground = background;
        s.form->HandleTextColor();
        const Engine::Color want = background == 6 ? Engine::Colors::Black : Engine::Colors::White;
        for (Engine::Text* t : {s.form->txtLevel, s.form->txtDate, s.form->txtDcTitle})
            EXPECT_EQ(t->GetColor(), want) << background;
    }
}

TEST(GameScreen, LeavesWaveOnlyOnTheFirstBackgroundWithTheNewLook) {
    Screen s;
    // The old look has to go first: the experiment is stored in a static, and nothing in this loop
    // takes it out again once it is set.
    for (bool newLook : {false, true}) {
        if (newLook) {
            auto exp = std::make_shared<Tarnwick::Experiment::Exps::Exp10100>();
            exp->content = 2;
            exp->group = 1;
            Tarnwick::Experiment::ExperimentUtils::Exp10100 = exp;
        }
        // Of the six combinations only the new look with background 0 shows the leaves. Going on
        // to 1 and 6 also checks that leaves already shown are hidden again.
        for (int id : {0, 1, 6}) {
            // As the form manager's background change reaches it.
            s.form->OnBackgroundChanged(id);
            EXPECT_EQ(s.form->wavingLeafL->ActiveSelf(), newLook && id == 0) << newLook << " " << id;
            EXPECT_EQ(s.form->wavingLeafR->ActiveSelf(), newLook && id == 0) << newLook << " " << id;
        }
    }
}

TEST(GameScreen, BackKeyAsksToQuitInNormalModeAndLeavesTheDailyChallenge) {
    Screen s;
    auto* back = UIManager::I().BackHandler();
    ASSERT_NE(back, nullptr);
    // The handler is given the form directly, so the test covers its choice of action and not how
    // the key press arrives.
    back->Act(*s.form);
    EXPECT_TRUE(s.Opened("QuitConfirmUIForm"));
    EXPECT_EQ(s.game.Count("stopCountDown"), 0);

    // Both the game's flag and the layout are switched, as in a real daily challenge, so the
    // handler finds the same answer whichever it asks.
    s.game.daily = true;
    s.form->SetUI(GameUIMode::DailyChallenge);
    back->Act(*s.form);
    EXPECT_EQ(s.game.Count("stopCountDown"), 1);
    EXPECT_TRUE(s.Opened("DailyChallengeCalendarUIForm"));
}

TEST(GameScreen, ADamagedTemplateGivesAPlayableScreenAndSaysWhatIsMissing) {
    Screen s;
    // A screen template that lost every part: nothing to bind, every call must still be safe.
    Engine::Template bare("UI_GameUIForm_bare",
                          nlohmann::ordered_json::parse(
                              R"({"name": "GameUIForm", "components": {"Canvas": {}, "CanvasGroup": {},
                                                        "GameUIForm": {}}})"));
    // This second form is built without a parent beside the rig's own one, and shares the rig's
    // managers, game and log.
    auto* f = bare.Instantiate(nullptr)->GetComponent<GameUIForm>();
    ASSERT_NE(f, nullptr);
    // One frame lets the new form start up, and by then the missing parts must have been logged.
    s.rig.Frame();
    EXPECT_TRUE(std::any_of(s.log.begin(), s.log.end(), [](const std::string& l) {
        return l.find("GameUIForm: the template lacks btnAddPipe") != std::string::npos;
    }));
    for (GameUIMode mode : {GameUIMode::Normal, GameUIMode::DailyChallenge}) {
        f->SetUI(mode);
        f->HideAnswerBox(mode);
        f->ShowAnswerPage();
        // Runs past the first one-second step of the solution line, so its routine has to cope
        // with having no text to write to.
        s.rig.Seconds(1.5);
        f->HideAnswerBox(mode);
    }
    // These calls have no checks of their own; getting through them without a crash is the test.
    f->ToolsHandler();
    f->HandleTextColor();
    f->HandleWavingLeaves(0);
    f->ClearDot();
    f->OnRestartClick();
    f->OnRankClick();
    f->OnShow();
    s.rig.Frames(20);
    // The fade group belongs to the guide text, so without that text there is none. Callers have
    // to expect null here, unlike on a complete screen.
    EXPECT_EQ(f->CgGuideText(), nullptr);
}

}  // namespace

// The form manager on the engine, headless: pages and pop-ups on the stack, their drawing orders,
// the fades on the virtual clock, closing and BackToGame, and what a damaged package still gives.
#include <fstream>
#include <iterator>

#include "engine/core/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/common/FakeContext.h"
#include "game/forms/FormTestRig.h"

namespace FormTest {
namespace {

using ManagerTest = Rig;

// No form is shown here, so the checks see the manager as it stands right after M() has built it.
TEST_F(ManagerTest, IsBuiltFromItsTemplateWithRootsBlockersAndMessageBox) {
    UIManager& m = M();
    EXPECT_EQ(&m, &UIManager::I());
    EXPECT_EQ(scene->Find("UIManager"), &m.GetObject());
    for (UIRootEnum root : {UIRootEnum::SafeArea, UIRootEnum::Background, UIRootEnum::FullScreenArea}) {
        ASSERT_NE(m.Root(root), nullptr);
        EXPECT_EQ(m.Root(root)->Name(), Tarnwick::UI::UIRootName(root));
        EXPECT_EQ(m.Root(root)->Parent(), &m.GetObject());
    }
    EXPECT_NE(m.Root(UIRootEnum::SafeArea)->GetComponent<Tarnwick::UI::UIAdaptScreenSafeArea>(), nullptr);
    EXPECT_FALSE(m.imgBg->GetObject().ActiveSelf());
    EXPECT_FALSE(m.blocker->ActiveSelf());
    EXPECT_FALSE(m.adBlocker->ActiveSelf());
    ASSERT_NE(m.PopMsgHandler(), nullptr);
    ASSERT_NE(m.PopMsgHandler()->cg, nullptr);
    EXPECT_EQ(m.PopMsgHandler()->cg->Alpha(), 0.0f);
    // The box is invisible at alpha 0 but still there, so it must also let taps through to the
    // forms.
    EXPECT_FALSE(m.PopMsgHandler()->cg->BlocksRaycasts());
    ASSERT_NE(m.BackHandler(), nullptr);
    // With no form there is no fade, so the back key starts out allowed.
    EXPECT_TRUE(m.BackHandler()->CanBack);
    EXPECT_EQ(m.CurrentUIForm(), nullptr);
    EXPECT_FALSE(Logged("plain")) << "the template lacked a part";
}

// The order is five times the form's place on the stack, counted from zero, and hidden forms keep
// their place. A page hides what lies below it without taking it off the stack.
TEST_F(ManagerTest, OrdersClimbByFiveAndAPageHidesEveryOtherFormUntilItCloses) {
    auto* game = Show<GameUIForm>(Page);
    auto* tip = Show<TipUIForm>(PopUp);
    Settle();
    EXPECT_EQ(game->SortOrder, 0);
    EXPECT_EQ(tip->SortOrder, 5);
    EXPECT_EQ(tip->Canvas->SortingOrder(), 5);
    // A nested canvas follows its parent's order unless it overrides sorting, so the 5 above would
    // have no effect without this.
    EXPECT_TRUE(tip->Canvas->OverrideSorting());
    EXPECT_EQ(tip->Canvas->SortingLayerName(), "UI");
    EXPECT_TRUE(game->IsOnShow) << "a pop-up leaves the page under it";
    EXPECT_EQ(game->Data.has_value(), false);

    // A page over a pop-up: 10, and every other registered form goes, though it stays on the stack.
    auto* shop = M().ShowUIForm<ShopUIForm>(Page, UIRootEnum::SafeArea, std::any(42));
    Settle();
    // Third on the stack: 2 * 5 = 10.
    EXPECT_EQ(shop->SortOrder, 10);
    EXPECT_EQ(std::any_cast<int>(shop->Data), 42);
    EXPECT_FALSE(game->IsOnShow);
    EXPECT_FALSE(tip->IsOnShow);
    EXPECT_FALSE(game->GetObject().ActiveSelf());
    EXPECT_FALSE(tip->GetObject().ActiveSelf());
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm", "TipUIForm", "ShopUIForm"}));
    EXPECT_EQ(M().CurrentUIForm(), shop);

    // Closing the page brings back the nearest page under it and every pop-up above that page.
    M().CloseCurrentForm();
    Settle();
    EXPECT_EQ(M().CurrentUIForm(), tip);
    EXPECT_TRUE(game->IsOnShow && game->GetObject().ActiveSelf());
    EXPECT_TRUE(tip->IsOnShow && tip->GetObject().ActiveSelf());
    EXPECT_FALSE(shop->GetObject().ActiveSelf());
    // One show at the start and one when the page above closed; TipUIForm, sitting above that
    // page, gets the same.
    EXPECT_EQ(game->shows, 2);
    EXPECT_EQ(tip->shows, 2);

    // A pop-up over a pop-up, closed: what is still shown is not shown a second time.
    auto* rank = Show<RankUIForm>(PopUp);
    Settle();
    // 10 again, because closing ShopUIForm freed the third place.
    EXPECT_EQ(rank->SortOrder, 10);
    M().CloseCurrentForm();
    Settle();
    EXPECT_EQ(game->shows, 2);
    EXPECT_EQ(tip->shows, 2);
    EXPECT_EQ(M().CurrentUIForm(), tip);
    // Game, tip, shop and rank: closing without destroying takes a form off the stack but leaves
    // it registered for the next show.
    EXPECT_EQ(M().RegisteredForms().size(), 4u);
}

// Taps, the back key and the group's alpha are all checked through one fade-in, and the back key
// again through a fade-out that destroys the form.
TEST_F(ManagerTest, FormsFadeInAndOutAndSwallowTapsUntilTheyAreReady) {
    auto* game = Show<GameUIForm>(Page);
    Tarnwick::UI::BackHandler& back = *M().BackHandler();
    Engine::CanvasGroup& group = *game->CanvasGroup;
    EXPECT_EQ(group.Alpha(), 0.0f);
    // Blocking raycasts while not interactable makes the form swallow a tap. Without the first,
    // the tap would fall through to whatever lies beneath.
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_FALSE(group.Interactable());
    EXPECT_FALSE(back.CanBack);
    TapMiddle();
    EXPECT_EQ(game->clicks, 0) << "a form taking taps while it fades in";
    Seconds(0.1f);
    EXPECT_GT(group.Alpha(), 0.0f);
    EXPECT_LT(group.Alpha(), 1.0f);
    // Together with the 0.1 s above this makes 0.25 s, past the 0.2 s fade.
    Seconds(0.15f);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_TRUE(group.Interactable());
    EXPECT_TRUE(back.CanBack);
    TapMiddle();
    EXPECT_EQ(game->clicks, 1);

    auto* tip = Show<TipUIForm>(PopUp);
    Settle();
    M().CloseCurrentForm(true);  // destroyed: unregistered at once, its object goes after the fade
    EXPECT_EQ(M().RegisteredForms().size(), 1u);
    // Starts as a non-null pointer so that the check below proves a failed lookup clears it.
    TipUIForm* found = tip;
    EXPECT_FALSE(M().TryGetUIForm(found));
    EXPECT_EQ(found, nullptr);
    // Follows the object without keeping it alive: Get() turns null once the fade has ended and
    // the object is gone. The raw tip pointer must not be used after that.
    Engine::Ref<TipUIForm> gone(tip);
    EXPECT_NE(gone.Get(), nullptr);
    EXPECT_FALSE(back.CanBack);
    Settle();
    EXPECT_EQ(gone.Get(), nullptr);
    EXPECT_TRUE(back.CanBack);
    auto* again = Show<TipUIForm>(PopUp);
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->shows, 1) << "a new form, made from the template again";
}

TEST_F(ManagerTest, AFormShownAgainWhileItFadesOutStaysShown) {
    Show<GameUIForm>(Page);
    auto* tip = Show<TipUIForm>(PopUp);
    Settle();
    M().CloseCurrentForm();
    // Half of the 0.2 s fade-out, so the form is still visible and its hiding is still pending.
    Seconds(0.1f);
    Show<TipUIForm>(PopUp);
    // Long enough for the old fade-out to have ended as well. If its last step still ran, it would
    // switch the form off again.
    Settle();
    EXPECT_TRUE(tip->GetObject().ActiveSelf());
    EXPECT_EQ(tip->CanvasGroup->Alpha(), 1.0f);
    EXPECT_TRUE(tip->CanvasGroup->Interactable());
}

// The stack is page, pop-up, page, pop-up, so the way down crosses two shown forms and then the
// two that ShopUIForm had hidden. GameUIForm must come back on show although nothing shows it by
// name.
TEST_F(ManagerTest, BackToGamePopsDownToTheGameScreen) {
    auto* game = Show<GameUIForm>(Page);
    Show<TipUIForm>(PopUp);
    auto* shop = Show<ShopUIForm>(Page);
    auto* rank = Show<RankUIForm>(PopUp);
    Settle();
    M().BackToGame();
    Settle();
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm"}));
    EXPECT_EQ(M().CurrentUIForm(), game);
    EXPECT_TRUE(game->IsOnShow && game->GetObject().ActiveSelf());
    EXPECT_FALSE(shop->GetObject().ActiveSelf());
    EXPECT_FALSE(rank->GetObject().ActiveSelf());
    EXPECT_EQ(rank->hides, 1);
    EXPECT_EQ(shop->hides, 1) << "a form already hidden is not hidden again";

    // A page over a page hides the hidden forms once more; the back key must come back all the same.
    Show<ShopUIForm>(Page);
    // The kind belongs to the call, not to the class: RankUIForm was a pop-up above and is a page
    // here.
    Show<RankUIForm>(Page);
    Settle();
    EXPECT_TRUE(M().BackHandler()->CanBack);
    EXPECT_FALSE(game->GetObject().ActiveSelf());
    M().BackToGame();
    Settle();

    // Going to a page and back with ShowUIForm pushes the game screen again.
    Show<ShopUIForm>(Page);
    // GameUIForm is already registered, so the same object now stands on the stack twice. Its
    // order follows the newest place, 2 * 5 = 10.
    Show<GameUIForm>(Page);
    EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm", "ShopUIForm", "GameUIForm"}));
    EXPECT_EQ(game->SortOrder, 10);
}

TEST_F(ManagerTest, BackToGameWithoutAGameScreenMakesOneThatPopUpsCloseBackTo) {
    Show<ShopUIForm>(Page);
    Settle();
    // The stack holds no GameUIForm to stop at, so the manager has to make one, show it and push
    // it.
    M().BackToGame();
    Settle();
    auto* game = dynamic_cast<GameUIForm*>(M().CurrentUIForm());
    ASSERT_NE(game, nullptr);
    EXPECT_TRUE(game->IsOnShow);
    EXPECT_EQ(game->GetObject().Parent(), M().Root(UIRootEnum::SafeArea));
    Show<TipUIForm>(PopUp);
    Settle();
    M().CloseCurrentForm();
    // This holds only if the new game screen was really put on the stack, not just made visible.
    EXPECT_EQ(M().CurrentUIForm(), game) << "the back key would otherwise find no form";
}

TEST_F(ManagerTest, FormsHangUnderTheirRootAndGetUIFormFindsOnlyTheExactClass) {
    auto* end = Show<EndScreenUIForm>(PopUp, UIRootEnum::FullScreenArea);
    EXPECT_EQ(end->GetObject().Parent(), M().Root(UIRootEnum::FullScreenArea));
    // Registered forms are found wherever they hang; the root matters only when one is made.
    EXPECT_EQ(M().GetUIForm<EndScreenUIForm>(UIRootEnum::SafeArea), end);
    // An unregistered form is made, not registered, not shown.
    auto* shop = M().GetUIForm<ShopUIForm>();
    ASSERT_NE(shop, nullptr);
    // Only EndScreenUIForm counts. The ShopUIForm made above belongs to no list yet, which is why
    // TryGetUIForm, a pure lookup, does not find it below.
    EXPECT_EQ(M().RegisteredForms().size(), 1u);
    ShopUIForm* registered = nullptr;
    EXPECT_FALSE(M().TryGetUIForm(registered));
    EXPECT_EQ(registered, nullptr);
    EndScreenUIForm* foundEnd = nullptr;
    EXPECT_TRUE(M().TryGetUIForm(foundEnd));
    EXPECT_EQ(foundEnd, end);
}

// A form that cannot be made must be refused before the stack is touched, so the caller gets null
// and the current screen stays.
TEST_F(ManagerTest, ContentErrorsAreLoggedAndChangeNothing) {
    auto* game = Show<GameUIForm>(Page);
    struct Case {
        const char* name;
        const char* line;
    };
    for (const Case& c : {Case{"MissingUIForm", "no form template \"UI_MissingUIForm\""},
                          Case{"NoFormHere", "has no NoFormHere"}}) {
        // Cleared for each case so that a line logged by the one before cannot satisfy the check.
        log.clear();
        EXPECT_EQ(M().ShowUIForm(c.name, PopUp), nullptr) << c.name;
        EXPECT_TRUE(Logged(c.line)) << c.name;
        EXPECT_EQ(M().CurrentUIForm(), game) << c.name;
        EXPECT_EQ(Stack(), (std::vector<std::string>{"GameUIForm"})) << c.name;
    }
    // Closing with nothing shown is refused, not a crash.
    M().CloseCurrentForm();
    // The first call took GameUIForm off the stack; this one meets an empty stack.
    M().CloseCurrentForm();
    EXPECT_EQ(M().CurrentUIForm(), nullptr);
    EXPECT_TRUE(Logged("CloseCurrentForm with no form shown"));
}

TEST_F(ManagerTest, AMissingOrDamagedManagerTemplateStillGivesAWorkingManager) {
    // The package file itself is changed, and the later tests of the suite read the same folder,
    // hence the Restore object below.
    const auto file = dir / "UI" / "UIManager.json";
    std::ifstream in(DROVAK_SOURCE_DIR "/assets/ui/UIManager.json");
    const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Puts the real template back whatever happens here.
    struct Restore {
        std::filesystem::path file;
        std::string text;
        // Being a destructor, this also runs when an ASSERT leaves the test early.
        ~Restore() { std::ofstream(file) << text; }
    } restore{file, good};
    std::string misnamed = good;
    // Both strings are 10 characters long with their quotes, so the text keeps its length. The
    // loop ends because the new spelling differs in case and is not found again.
    for (std::size_t at; (at = misnamed.find("\"SafeArea\"")) != std::string::npos;)
        misnamed.replace(at, 10, "\"Safearea\"");
    struct Case {
        const char* what;
        std::string text;  // empty: no template at all
        const char* line;
    };
    for (const Case& c : {Case{"missing", "", "no template \"UI_UIManager\""},
                          Case{"misnamed root", misnamed, "root \"Safearea\" is not a UIRootEnum name"}}) {
        // A new scene makes M() build the manager anew instead of returning the one from the last
        // case.
        scene = std::make_unique<Engine::Scene>();
        log.clear();
        std::filesystem::remove(file);
        if (!c.text.empty()) std::ofstream(file) << c.text;
        // Drops templates read earlier, so that the manager is built from the file as it is now.
        Engine::AssetUtils::ClearCache();
        UIManager& m = M();
        EXPECT_TRUE(Logged(c.line)) << c.what;
        // In both cases the roots must exist under their proper names, so a root the template does
        // not give has to be made by the manager.
        for (UIRootEnum root : {UIRootEnum::SafeArea, UIRootEnum::Background, UIRootEnum::FullScreenArea})
            EXPECT_EQ(m.Root(root)->Name(), Tarnwick::UI::UIRootName(root)) << c.what;
        EXPECT_NE(m.Root(UIRootEnum::SafeArea)->GetComponent<Tarnwick::UI::UIAdaptScreenSafeArea>(), nullptr);
        auto* game = Show<GameUIForm>(Page);
        ASSERT_NE(game, nullptr) << c.what;
        EXPECT_EQ(game->GetObject().Parent(), m.Root(UIRootEnum::SafeArea)) << c.what;
        m.PopMsgHandler()->ShowMsgText("hello");
        Settle();
        // 0.3 s is past the box's fade-in and well within its 1.5 s hold, so it must be fully
        // visible.
        EXPECT_EQ(m.PopMsgHandler()->cg->Alpha(), 1.0f) << c.what;
        m.DelayToDo(0.1f, [] {});
        EXPECT_TRUE(m.Blocking()) << c.what;
        Back();
        // The game screen plus the quit pop-up opened by the press, which shows that the back key
        // works on this manager too.
        EXPECT_EQ(Stack().size(), 2u) << c.what << ": the back key";
    }
}

TEST_F(ManagerTest, TheSafeAreaRootTakesTheDisplaysSafeRectangle) {
    GameTests::FakeDevice phone;
    // A display of 1000 by 2000 with a safe rectangle at 50, 100 that is 900 wide and 1700 high.
    // The anchors are fractions of the display: 50/1000 = 0.05 and 100/2000 = 0.05 at the low
    // corner, (50 + 900)/1000 = 0.95 and (100 + 1700)/2000 = 0.9 at the high one.
    phone.display = Tarnwick::UI::UIAdaptScreenSafeArea::Display{1000, 2000, 50, 100, 900, 1700};
    Tarnwick::GameContext withPhone;
    withPhone.device = &phone;
    // Must be in force before M() is first called, since the root is fitted from the context's
    // device. The local hides the rig's own context member within this test.
    const Tarnwick::GameContext::Scope context(withPhone);
    Engine::RectTransform& rect = M().Root(UIRootEnum::SafeArea)->Rect();
    EXPECT_FLOAT_EQ(rect.AnchorMin().x, 0.05f);
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.05f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().x, 0.95f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.9f);
    // With no extra size or offset the root fills exactly the space between its anchors.
    EXPECT_EQ(rect.SizeDelta(), glm::vec2(0.0f));
    EXPECT_EQ(rect.AnchoredPosition(), glm::vec2(0.0f));
    // The full-screen root is not fitted.
    EXPECT_EQ(M().Root(UIRootEnum::FullScreenArea)->Rect().AnchorMin(), glm::vec2(0.0f));
    EXPECT_EQ(M().Root(UIRootEnum::FullScreenArea)->Rect().AnchorMax(), glm::vec2(1.0f));
}

}  // namespace
}  // namespace FormTest

// The framework's panel stack on the engine, headless: panels made from templates by a test loader,
// fading in and out over 0.2 s with tweens, the back key fed through the scene's input.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/input/InputSystem.h"
#include "engine/template/ComponentRegistry.h"
#include "engine/template/Template.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/panels/SubUIPanelsCtrl.h"
#include "ui/panels/UIManager.h"

using Quillon::UI::AbstractSubPanel;
using Quillon::UI::AbstractUIPanel;
using Quillon::UI::ShowType;
using Quillon::UI::UIManager;

namespace {

// Shared by the panels of all tests in this file: each step adds "<TypeName>.<step>", for example
// "PanelA.In", in the order the steps ran. SetUp empties it, and a test clears it again when it
// wants to count from a later point.
std::vector<std::string> gLog;

// Logs its steps and fades its group over 0.2 s each way.
class FadePanel : public AbstractUIPanel {
  public:
    void BeforeShow() override { gLog.push_back(std::string(TypeName()) + ".BeforeShow"); }
    void OnESCClick() override { gLog.push_back(std::string(TypeName()) + ".Esc"); }
    // The panel itself must report the end of its fade through OnAnimationInEnd; nothing here does
    // it for a panel that forgets. The tween may outlive the panel, for instance when ClearAll
    // destroys it halfway, so the lambda holds a Ref and checks it instead of capturing this.
    void OnAnimationIn() override {
        gLog.push_back(std::string(TypeName()) + ".In");
        Engine::Ref<AbstractUIPanel> self(this);
        Engine::Tweens::Fade(*CanvasGroup, 1.0f, 0.2f).OnComplete([self] {
            if (AbstractUIPanel* p = self.Get()) p->OnAnimationInEnd();
        });
    }
    // The callback travels with the tween and is handed on only once the group has reached 0. That
    // delay is what makes a HideAndShow wait for the old panel.
    void OnAnimationOut(Callback callback) override {
        gLog.push_back(std::string(TypeName()) + ".Out");
        Engine::Ref<AbstractUIPanel> self(this);
        Engine::Tweens::Fade(*CanvasGroup, 0.0f, 0.2f).OnComplete([self, callback] {
            if (AbstractUIPanel* p = self.Get()) p->OnAnimationOutEnd(callback);
        });
    }
};

// The empty subclasses exist to give the manager distinct types. The class name does three jobs:
// template name, component key in the template and prefix in the log, so the three must stay
// equal.
class PanelA : public FadePanel {
    ENGINE_COMPONENT(PanelA)
};
class PanelB : public FadePanel {
    ENGINE_COMPONENT(PanelB)
};
class PanelC : public FadePanel {
    ENGINE_COMPONENT(PanelC)
};
class KeptPanel : public FadePanel {
    ENGINE_COMPONENT(KeptPanel)
  public:
    // Makes ClearAll spare the object, though the manager still drops the panel from its records.
    bool DontDestroyOnClear() const override { return true; }
};
// Left out of the registration in SetUp, and TestLoader returns null for its name, so showing it
// takes the path of a missing template.
class Unknown : public FadePanel {
    ENGINE_COMPONENT(Unknown)
};

// Both animations end inside the call that starts them, so a switch between tabs is complete when
// Show returns and the test needs no Settle.
class TabPanel : public AbstractSubPanel {
    ENGINE_COMPONENT(TabPanel)
  public:
    void OnAnimationIn() override { OnAnimationInEnd(); }
    void OnAnimationOut(Callback callback) override { OnAnimationOutEnd(callback); }
};

// Templates made in the test: a root with a canvas, a group and the panel component.
class TestLoader : public Quillon::UI::IPanelLoader {
  public:
    // Counts the request before anything can fail, so a refused name is counted too. For "PanelA"
    // it builds the path "UIPanels/PanelA" and a root with Canvas, CanvasGroup and PanelA. Tests
    // read the counts to tell a reused panel from a newly made one.
    std::shared_ptr<const Engine::Template> LoadPrefab(const std::string& name) override {
        ++loads[name];
        if (name == "Unknown") return nullptr;
        return std::make_shared<Engine::Template>(
            "UIPanels/" + name, nlohmann::ordered_json{{"name", name},
                                                       {"components",
                                                        {{"Canvas", nlohmann::ordered_json::object()},
                                                         {"CanvasGroup", nlohmann::ordered_json::object()},
                                                         {name, nlohmann::ordered_json::object()}}}});
    }
    std::map<std::string, int> loads;
};

class PanelManager : public ::testing::Test {
  protected:
    void SetUp() override {
        gLog.clear();
        // The engine's own entries (with their readers) stay when another suite registered them.
        if (Engine::ComponentRegistry::Find("Canvas") == nullptr)
            Engine::ComponentRegistry::Register<Engine::Canvas>();
        if (Engine::ComponentRegistry::Find("CanvasGroup") == nullptr) {
            Engine::ComponentRegistry::Register<Engine::CanvasGroup>();
        }
        Engine::ComponentRegistry::Register<PanelA>();
        Engine::ComponentRegistry::Register<PanelB>();
        Engine::ComponentRegistry::Register<PanelC>();
        Engine::ComponentRegistry::Register<KeptPanel>();
        Engine::ComponentRegistry::Register<TabPanel>();
        // The raw pointer has to be taken before the move, which leaves made empty. From then on
        // the manager owns the loader and the fixture merely looks at its counts.
        auto made = std::make_unique<TestLoader>();
        loader = made.get();
        UIManager::I().panelLoader = std::move(made);
    }
    UIManager& ui() { return UIManager::I(); }
    // Half a second covers the longest change, a 0.2 s fade out followed by a 0.2 s fade in.
    void Settle() { scene.StepSeconds(0.5f); }
    int Count(const std::string& entry) const {
        return static_cast<int>(std::count(gLog.begin(), gLog.end(), entry));
    }
    // The key is held for one frame and released for the next, so that a second call counts as a
    // new press.
    void PressBack() {
        Engine::InputSystem::Of(scene).KeyDown(Engine::Key::Escape);
        scene.StepFrames(1);
        Engine::InputSystem::Of(scene).KeyUp(Engine::Key::Escape);
        scene.StepFrames(1);
    }

    // A member, so it exists before SetUp first asks for the manager.
    Engine::Scene scene;
    TestLoader* loader = nullptr;
};

}  // namespace

TEST_F(PanelManager, SortOrdersClimbByFiveAndStartAgainAfterBackThenShow) {
    // The first panel gets 1 and each further one 5 more than the panel below: 1, 6, 11.
    EXPECT_EQ(ui().ShowUI<PanelA>()->SortOrder, 1);
    Settle();
    EXPECT_EQ(ui().ShowUI<PanelB>(ShowType::JustShow)->SortOrder, 6);
    Settle();
    PanelC* c = ui().ShowUI<PanelC>(ShowType::JustShow);
    EXPECT_EQ(c->SortOrder, 11);
    // The order must reach the canvas as well as the panel's own field.
    EXPECT_EQ(c->Canvas->SortingOrder(), 11);
    EXPECT_TRUE(c->Canvas->OverrideSorting());
    EXPECT_EQ(c->Canvas->SortingLayerName(), "UI");
    Settle();
    ui().BackThenShow<PanelA>();
    Settle();
    EXPECT_EQ(ui().GetUI<PanelA>()->SortOrder, 1);
    EXPECT_EQ(ui().CurrentAbstractUIPanel(), ui().GetUI<PanelA>());
    EXPECT_EQ(loader->loads["PanelA"], 1);  // made once, reused after
}

TEST_F(PanelManager, HideAndShowWaitsForTheOldPanelJustShowDoesNot) {
    PanelA* a = ui().ShowUI<PanelA>();
    Settle();
    PanelB* b = ui().ShowUI<PanelB>();  // HideAndShow
    // The new panel is current from the moment of the call, although its object stays inactive
    // until the old one has faded out.
    EXPECT_EQ(ui().CurrentAbstractUIPanel(), b);
    EXPECT_FALSE(b->GetObject().ActiveSelf());
    // Past the old panel's 0.2 s fade but short of the 0.4 s for both, so PanelB is caught active
    // and still fading in.
    scene.StepSeconds(0.25f);
    EXPECT_FALSE(a->GetObject().ActiveSelf());
    EXPECT_TRUE(b->GetObject().ActiveSelf());
    Settle();
    PanelC* c = ui().ShowUI<PanelC>(ShowType::JustShow);
    Settle();
    EXPECT_TRUE(b->GetObject().ActiveSelf());
    EXPECT_TRUE(c->GetObject().ActiveSelf());
    EXPECT_GT(c->SortOrder, b->SortOrder);
}

TEST_F(PanelManager, BackReshowsOnlyWhatWasHidden) {
    ui().ShowUI<PanelA>();
    Settle();
    ui().ShowUI<PanelB>(ShowType::JustShow);
    Settle();
    // Drops the entries of the first showing, so the counts below belong to Back alone.
    gLog.clear();
    ui().Back();  // from a JustShow panel: A was never hidden
    Settle();
    // The panel underneath is told it is coming to the front, but it was visible all along and
    // must not fade in again.
    EXPECT_EQ(Count("PanelA.BeforeShow"), 1);
    EXPECT_EQ(Count("PanelA.In"), 0);
    ui().ShowUI<PanelB>();  // HideAndShow this time
    Settle();
    gLog.clear();
    ui().Back();
    Settle();
    EXPECT_EQ(Count("PanelA.BeforeShow"), 1);
    EXPECT_EQ(Count("PanelA.In"), 1);
    EXPECT_TRUE(ui().GetUI<PanelA>()->GetObject().ActiveSelf());
}

TEST_F(PanelManager, BackKeyGoesToTheCurrentPanelOnlyWhenItCanInteract) {
    ui().ShowUI<PanelA>();
    PressBack();  // still fading in
    // A press during the fade is dropped, not kept for later: after the second press the count is
    // 1, not 2.
    EXPECT_EQ(Count("PanelA.Esc"), 0);
    Settle();
    PressBack();
    EXPECT_EQ(Count("PanelA.Esc"), 1);
    // OnESCClick only logs here, so the key has not closed the panel and the test does it. The
    // current panel is gone at once, before the fade out ends.
    ui().Back();  // one panel: no current one afterwards
    EXPECT_EQ(ui().CurrentAbstractUIPanel(), nullptr);
    Settle();
    PressBack();
    EXPECT_EQ(Count("PanelA.Esc"), 1);
}

TEST_F(PanelManager, UnmanagedPanelsDrawAt900AndLeaveTheStackAlone) {
    PanelA* a = ui().ShowUI<PanelA>();
    Settle();
    ui().ShowUIUnmanagable<KeptPanel>();
    Settle();
    KeptPanel* kept = ui().GetUI<KeptPanel>();
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->SortOrder, 900);
    // GetUI finds the unmanaged panel, yet it neither becomes current nor adds to the stack, which
    // still holds PanelA alone.
    EXPECT_EQ(ui().CurrentAbstractUIPanel(), a);
    EXPECT_EQ(ui().Stack().size(), 1u);
}

TEST_F(PanelManager, ClearAllKeepsSparedObjectsButForgetsThem) {
    ui().ShowUI<PanelA>();
    ui().ShowUI<KeptPanel>(ShowType::JustShow);
    Settle();
    KeptPanel* kept = ui().GetUI<KeptPanel>();
    // Taken before ClearAll, because GetUI cannot find the panels afterwards. A Ref turns false
    // when its object is destroyed, which is how the two fates are told apart.
    Engine::Ref<Engine::Object> keptObject(&kept->GetObject());
    Engine::Ref<Engine::Object> aObject(&ui().GetUI<PanelA>()->GetObject());
    ui().ClearAll();
    scene.StepFrames(1);
    EXPECT_FALSE(aObject);
    EXPECT_TRUE(keptObject);
    EXPECT_EQ(ui().CurrentAbstractUIPanel(), nullptr);
    EXPECT_TRUE(ui().Registry().empty());
    ui().ShowUI<KeptPanel>();
    EXPECT_EQ(loader->loads["KeptPanel"], 2);  // a fresh one
    EXPECT_NE(&ui().GetUI<KeptPanel>()->GetObject(), keptObject.Get());
}

TEST_F(PanelManager, HideSecondAndHideAllExcept) {
    ui().ShowUI<PanelA>();
    Settle();
    ui().ShowUI<PanelB>(ShowType::JustShow);
    Settle();
    ui().ShowUI<PanelC>(ShowType::JustShow);
    Settle();
    // Takes out the panel right below the current one: A, B, C becomes A, C, and C stays on top.
    ui().HideSecond();
    Settle();
    EXPECT_FALSE(ui().GetUI<PanelB>()->GetObject().ActiveSelf());
    EXPECT_EQ(ui().Stack().size(), 2u);
    EXPECT_EQ(ui().CurrentAbstractUIPanel(), ui().GetUI<PanelC>());
    ui().HideAllExcept<PanelA>();
    Settle();
    EXPECT_EQ(ui().Stack().size(), 1u);
    EXPECT_EQ(ui().CurrentAbstractUIPanel(), ui().GetUI<PanelA>());
    EXPECT_FALSE(ui().GetUI<PanelC>()->GetObject().ActiveSelf());
}

TEST_F(PanelManager, ProgrammingErrorsAreLoggedNotFatal) {
    EXPECT_EQ(ui().ShowUI<Unknown>(), nullptr);  // no template
    ui().Back();                                 // empty stack
    // The panel is a PanelA, so the action for a PanelB must not run; FAIL() inside it would end
    // the test as failed.
    ui().ShowUI<PanelA>()->UpdateData<PanelB>([](PanelB&) { FAIL(); });
    // Checked while PanelA is still fading in: neither the failed show nor the empty Back may
    // leave taps blocked.
    EXPECT_FALSE(ui().blockerCg->BlocksRaycasts());
    Settle();
}

TEST_F(PanelManager, DelayedActionsBlockTapsAndClearAllReleasesThem) {
    int ran = 0;
    ui().DelayToDo(0.3f, [&] { ++ran; });
    EXPECT_TRUE(ui().blockerCg->BlocksRaycasts());
    ui().ShowUI<PanelA>();  // showing unlocks only what it locked
    EXPECT_TRUE(ui().blockerCg->BlocksRaycasts());
    scene.StepSeconds(0.35f);
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ui().blockerCg->BlocksRaycasts());
    // ClearAll has to drop the waiting action as well as its lock, so ran stays at 1 long after
    // the 0.3 s.
    ui().DelayToDo(0.3f, [&] { ++ran; });
    ui().ClearAll();
    EXPECT_FALSE(ui().blockerCg->BlocksRaycasts());
    scene.StepSeconds(0.5f);
    EXPECT_EQ(ran, 1);
    // With false as the last argument the action still runs after its delay, but taps are not
    // blocked meanwhile.
    ui().DelayToDo(
        0.1f, [&] { ++ran; }, false);
    EXPECT_FALSE(ui().blockerCg->BlocksRaycasts());
    scene.StepSeconds(0.2f);
    EXPECT_EQ(ran, 2);
}

TEST_F(PanelManager, SubPanelsAreMadeOnceAndReused) {
    PanelA* a = ui().ShowUI<PanelA>();
    auto* tabs = a->GetObject().AddComponent<Quillon::UI::SubUIPanelsCtrl>();
    for (int i = 0; i < 2; ++i) {
        // Both templates use the same component and differ in the object name, Tab0 and Tab1, so
        // identity has to be checked by pointer.
        tabs->subPanelPrfabs.push_back(std::make_shared<Engine::Template>(
            "Tab", nlohmann::ordered_json{{"name", "Tab" + std::to_string(i)},
                                          {"components",
                                           {{"CanvasGroup", nlohmann::ordered_json::object()},
                                            {"TabPanel", nlohmann::ordered_json::object()}}}}));
    }
    tabs->Show(0);
    AbstractSubPanel* first = tabs->CurrentSubPanel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->SubUI, tabs);
    tabs->Show(1);
    EXPECT_FALSE(first->GetObject().ActiveSelf());
    tabs->Show(0);
    EXPECT_EQ(tabs->CurrentSubPanel(), first);
    EXPECT_TRUE(first->CanInteract());
    // Three calls to Show have made two children: hidden tabs stay under the panel and are woken
    // again.
    EXPECT_EQ(a->GetObject().ChildCount(), 2);
    tabs->Show(5);  // no such template: logged, nothing changes
    EXPECT_EQ(tabs->CurrentSubPanel(), first);
}

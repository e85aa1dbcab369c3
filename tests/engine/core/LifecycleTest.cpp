/*
 * Checks when component hooks run, how destruction is put off, how trees are copied, how frame
 * systems are ordered and which scene is current. Probe components append "tag.Hook" strings to
 * the fixture's log through a global pointer. A test acts on the scene, steps frames, then takes
 * the log and compares it with the exact sequence expected. Taking the log empties it, so each
 * comparison covers just the calls made since the previous one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/CloneMap.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace {

// Points at the running fixture's log, and is null outside a test of that fixture.
std::vector<std::string>* gLog = nullptr;

class Probe : public Engine::Component {
    ENGINE_COMPONENT(Probe)
  public:
    // Usually set after AddComponent returns. On an active object Awake and OnEnable have run by
    // then, so they are logged under the default "p".
    std::string tag = "p";

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus" : "Blur"); }

  private:
    // Drops the call when no log is installed, so a probe may also live outside the fixture.
    void Note(const char* what) {
        if (gLog) gLog->push_back(tag + "." + what);
    }
};

// Scenes are locals of the test bodies, so they are gone before TearDown clears the pointer, and
// hooks run by their destruction still find a live log.
class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    // Hands over the lines gathered so far and leaves the log empty for the next check.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

TEST_F(LifecycleTest, CallsRunInOrderAcrossFramesAndDestroyWaitsForTheEndOfTheFrame) {
    Engine::Scene scene;
    Engine::Object* object = Engine::Object::Create("A");
    // Awake and OnEnable run inside this call; Start waits for the next step.
    object->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Strings{"p.Awake", "p.OnEnable"}));
    scene.Step();
    EXPECT_EQ(Take(), (Strings{"p.Start", "p.Update", "p.LateUpdate"}));
    // The focus change reaches components at once, without a step.
    scene.SetFocus(false);
    EXPECT_EQ(Take(), (Strings{"p.Blur"}));
    object->SetActive(false);
    // A step while the object is inactive adds no lines, and waking it again repeats neither Awake
    // nor Start.
    scene.Step();
    object->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"p.OnDisable", "p.OnEnable"}));

    Engine::Ref<Engine::Object> ref(object);
    // Destroy marks the object; it still gets Update and LateUpdate in the next step, then
    // OnDisable and OnDestroy, and after that the reference reads as empty.
    object->Destroy();
    EXPECT_TRUE(ref);  // still there until the frame ends
    scene.Step();
    EXPECT_EQ(Take(), (Strings{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

}  // namespace

namespace {

// Adds a sibling while updating and destroys another, to check mid-frame changes.
class Spawner : public Engine::Component {
    ENGINE_COMPONENT(Spawner)
  public:
    Engine::Ref<Engine::Object> victim;

  protected:
    // Changes the set of components while the scene is running their updates, which the scene must
    // tolerate without skipping the victim's LateUpdate.
    void Update() override {
        if (done) return;
        done = true;
        Engine::Object::Create("Spawned", &GetObject())->AddComponent<Probe>()->tag = "s";
        // Get gives null once the object is gone, so the reference is checked before use.
        if (auto* v = victim.Get()) v->Destroy();
    }

  private:
    // Limits the work to the first update; without it each frame would add another child.
    bool done = false;
};

TEST_F(LifecycleTest, ComponentsAddedDuringUpdateStartNextFrameAndInactiveObjectsWaitToWake) {
    Engine::Scene scene;
    Engine::Object* root = Engine::Object::Create("Root");
    Engine::Object* victim = Engine::Object::Create("Victim");
    // This probe is added before the spawner, and its update is expected to come before the
    // spawner's lines in the log.
    victim->AddComponent<Probe>()->tag = "v";
    root->AddComponent<Spawner>()->victim = victim;
    Engine::Object* sleeper = Engine::Object::Create("Sleeper");
    // Made inactive before the probe is added, so the probe does not wake here. Its tag is already
    // "z" when it wakes later, unlike the spawned probe's.
    sleeper->SetActive(false);
    sleeper->AddComponent<Probe>()->tag = "z";
    Take();

    scene.Step();
    // The victim still updates this frame; the new component wakes at once (before its tag is set)
    // but starts next frame.
    EXPECT_EQ(Take(), (Strings{"v.Start", "v.Update", "p.Awake", "p.OnEnable", "v.LateUpdate", "v.OnDisable",
                               "v.OnDestroy"}));
    scene.Step();
    EXPECT_EQ(Take(), (Strings{"s.Start", "s.Update", "s.LateUpdate"}));
    sleeper->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"z.Awake", "z.OnEnable"}));
}

TEST_F(LifecycleTest, DestroyedBeforeWakingGetsNoOnDestroyAndDisabledComponentsSkipUpdates) {
    Engine::Scene scene;
    Engine::Object* hidden = Engine::Object::Create("Hidden");
    hidden->SetActive(false);
    hidden->AddComponent<Probe>()->tag = "h";
    auto* off = Engine::Object::Create("Off")->AddComponent<Probe>();
    off->tag = "o";
    off->SetEnabled(false);
    // Throws away the lines from waking and disabling, so what remains comes from the two
    // destructions and their steps.
    Take();
    hidden->Destroy();
    scene.Step();
    off->Destroy();
    scene.Step();
    // The hidden probe never woke, so it gets no OnDestroy. The other one woke and was then
    // disabled: it gets no updates and no second OnDisable, but still gets OnDestroy.
    EXPECT_EQ(Take(), (Strings{"o.OnDestroy"}));
}

TEST_F(LifecycleTest, ChangeSceneKeepsPersistentObjects) {
    Engine::Scene scene;
    Engine::Object* keep = Engine::Object::Create("Managers");
    keep->DontDestroyOnLoad();
    // The child is not marked itself; it survives because its root is.
    Engine::Object::Create("Child", keep);
    Engine::Ref<Engine::Object> level = Engine::Object::Create("Level");
    scene.ChangeScene();
    scene.Step();
    EXPECT_FALSE(level);
    ASSERT_EQ(scene.Roots().size(), 1u);
    EXPECT_EQ(scene.Find("Managers/Child")->Path(), "Managers/Child");
}

// A component that refers into its own tree and outside it.
class Holder : public Engine::Component {
    ENGINE_COMPONENT(Holder)
  public:
    Engine::Ref<Engine::Object> inside;
    Engine::Ref<Engine::Object> outside;
    Probe* probe = nullptr;
    // Not touched by RemapReferences, yet expected in the copy, so plain values come across with
    // the copy itself.
    int value = 0;
    // Points a copy's references at the copied tree. A reference field left out here would go on
    // pointing into the original. Passing a target outside the tree is fine, since the map leaves
    // it unchanged.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(inside);
        map.Remap(outside);
        map.Remap(probe);
    }
};

TEST_F(LifecycleTest, InstantiateCopiesTheTreeAndPointsInnerReferencesAtTheCopies) {
    Engine::Scene scene;
    Engine::Object* elsewhere = Engine::Object::Create("Elsewhere");
    Engine::Object* original = Engine::Object::Create("Bottle");
    original->Rect().SetSizeDelta({120, 300});
    original->Rect().SetLocalEulerAngles({0, 0, 30});
    Engine::Object* cap = Engine::Object::Create("Cap", original);
    // Set inactive before the probe is added, so neither the original probe nor its copy has woken
    // when the log is checked.
    cap->SetActive(false);
    auto* probe = cap->AddComponent<Probe>();
    probe->tag = "c";
    auto* holder = original->AddComponent<Holder>();
    holder->inside = cap;
    holder->outside = elsewhere;
    holder->probe = probe;
    holder->value = 7;
    Take();

    Engine::Object* parent = Engine::Object::Create("Board");
    Engine::Object* copy = Engine::Object::Instantiate(*original, parent);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent(), parent);
    EXPECT_EQ(copy->Rect().SizeDelta(), glm::vec2(120, 300));
    EXPECT_FLOAT_EQ(copy->Rect().LocalEulerAngles().z, 30.0f);
    auto* copiedHolder = copy->GetComponent<Holder>();
    ASSERT_NE(copiedHolder, nullptr);
    EXPECT_NE(copiedHolder, holder);
    EXPECT_EQ(copiedHolder->value, 7);
    Engine::Object* copiedCap = copy->Find("Cap");
    ASSERT_NE(copiedCap, nullptr);
    EXPECT_FALSE(copiedCap->ActiveSelf());
    // The copy must hold the new cap, while the reference to the outside object stays as it was.
    EXPECT_EQ(copiedHolder->inside.Get(), copiedCap);
    EXPECT_EQ(copiedHolder->outside.Get(), elsewhere);
    EXPECT_EQ(copiedHolder->probe, copiedCap->GetComponent<Probe>());
    // The inactive cap's copy has not woken.
    EXPECT_TRUE(Take().empty());
    // The first line is already "c.Awake": the tag was copied before the component woke.
    copiedCap->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"c.Awake", "c.OnEnable"}));
}

class Thrower : public Engine::Component {
    ENGINE_COMPONENT(Thrower)
  public:
    int updates = 0;

  protected:
    void Update() override {
        // Counted before the throw, so the number shows how often the scene called it.
        ++updates;
        throw std::runtime_error("boom");
    }
};

TEST_F(LifecycleTest, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
    Engine::Scene scene;
    std::vector<std::string> lines;
    // The sink writes into a local vector, so the previous sink is put back before the ASSERT
    // below, which can leave the test early.
    auto previous =
        Engine::Log::SetSink([&](Engine::LogLevel, std::string_view line) { lines.emplace_back(line); });
    auto* thrower = Engine::Object::Create("Bad")->AddComponent<Thrower>();
    Engine::Object::Create("Good")->AddComponent<Probe>();
    Take();
    scene.StepFrames(2);
    Engine::Log::SetSink(previous);
    // A component that throws is neither removed nor disabled: it is called in both frames and
    // logs one line for each.
    EXPECT_EQ(thrower->updates, 2);
    EXPECT_EQ(Take(), (Strings{"p.Start", "p.Update", "p.LateUpdate", "p.Update", "p.LateUpdate"}));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Update of Thrower on \"Bad\" failed: boom"), std::string::npos);
}

// Systems are added out of order on purpose: the phase decides first, then the order number, lower
// first. That puts "input 0" ahead of "input 5" although it was added later.
TEST_F(LifecycleTest, SystemsRunInPhaseOrderAndByOrderWithinAPhase) {
    Engine::Scene scene;
    Strings order;
    scene.AddSystem(Engine::FramePhase::Draw, "draw", [&] { order.push_back("draw"); });
    scene.AddSystem(Engine::FramePhase::Tweens, "tweens", [&] { order.push_back("tweens"); });
    scene.AddSystem(
        Engine::FramePhase::Input, "late input", [&] { order.push_back("input 5"); }, 5);
    const int poll = scene.AddSystem(Engine::FramePhase::Input, "poll", [&] { order.push_back("input 0"); });
    scene.AddSystem(Engine::FramePhase::EndOfFrame, "end", [&] { order.push_back("end"); });
    scene.Step();
    EXPECT_EQ(order, (Strings{"input 0", "input 5", "tweens", "draw", "end"}));
    // Removal goes by the id that AddSystem returned.
    scene.RemoveSystem(poll);
    order.clear();
    scene.Step();
    EXPECT_EQ(order, (Strings{"input 5", "tweens", "draw", "end"}));
}

}  // namespace

namespace {

// On its destruction, asks for the destruction of another component (which may go in the same pass).
class Chain : public Engine::Component {
    ENGINE_COMPONENT(Chain)
  public:
    // A plain pointer with no check of its own, so the target must still exist when this
    // component's OnDestroy runs.
    Engine::Component* next = nullptr;

  protected:
    void OnDestroy() override {
        if (next) next->Destroy();
    }
};

// Destroying the parent sets off a chain: its hook asks for the child's probe, which is already
// going, and the child's hook asks for a probe on an object that stays. A single step must settle
// both requests.
TEST_F(LifecycleTest, DestroysAskedForDuringDestructionAreSafe) {
    Engine::Scene scene;
    Engine::Object* parent = Engine::Object::Create("Parent");
    Engine::Object* child = Engine::Object::Create("Child", parent);
    auto* childProbe = child->AddComponent<Probe>();
    childProbe->tag = "c";
    parent->AddComponent<Chain>()->next = childProbe;  // freed with the parent in the same pass
    Engine::Object* other = Engine::Object::Create("Other");
    auto* otherProbe = other->AddComponent<Probe>();
    otherProbe->tag = "o";
    child->AddComponent<Chain>()->next = otherProbe;  // a later pass
    Take();
    parent->Destroy();
    scene.Step();
    // Other itself remains; it loses just its probe.
    EXPECT_EQ(scene.ObjectCount(), 1);
    EXPECT_EQ(other->GetComponent<Probe>(), nullptr);
    const Strings log = Take();
    // The child's probe was due to go both with its tree and by request, but OnDestroy must run
    // once. Counting leaves the order of the two destructions open.
    EXPECT_EQ(std::count(log.begin(), log.end(), "c.OnDestroy"), 1);
    EXPECT_EQ(std::count(log.begin(), log.end(), "o.OnDestroy"), 1);
}

TEST_F(LifecycleTest, TheNewestLiveSceneStaysCurrentWhateverOrderScenesEnd) {
    // Held by pointers so that the older scene can end before the newer one.
    auto first = std::make_unique<Engine::Scene>();
    auto second = std::make_unique<Engine::Scene>();
    EXPECT_EQ(Engine::Scene::Current(), second.get());
    first.reset();
    EXPECT_EQ(Engine::Scene::Current(), second.get());
    {
        Engine::Scene third;
        EXPECT_EQ(Engine::Scene::Current(), &third);
        // Sets the older scene current while a newer one is alive, so the object created next must
        // land in it.
        second->MakeCurrent();
        EXPECT_EQ(Engine::Object::Create("InSecond")->Path(), "InSecond");
        EXPECT_EQ(second->Roots().size(), 1u);
    }
    // The end of a scene that is not current leaves the current one alone.
    EXPECT_EQ(Engine::Scene::Current(), second.get());
    second.reset();
    EXPECT_EQ(Engine::Scene::Current(), nullptr);
}

}  // namespace

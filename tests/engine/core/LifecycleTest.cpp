#include "engine/core/Object.h"
#include "engine/core/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string>* gLog = nullptr;

class Probe : public Engine::Component {
    ENGINE_COMPONENT(Probe)
public:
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
    void Note(const char* what) {
        if (gLog) gLog->push_back(tag + "." + what);
    }
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override { gLog = &log; }
    void TearDown() override { gLog = nullptr; }
    std::vector<std::string> Take() { return std::exchange(log, {}); }
    std::vector<std::string> log;
};

using Strings = std::vector<std::string>;

TEST_F(LifecycleTest, CallsRunInOrderAcrossFramesAndDestroyWaitsForTheEndOfTheFrame) {
    Engine::Scene scene;
    Engine::Object* object = Engine::Object::Create("A");
    object->AddComponent<Probe>();
    EXPECT_EQ(Take(), (Strings{"p.Awake", "p.OnEnable"}));
    scene.Step();
    EXPECT_EQ(Take(), (Strings{"p.Start", "p.Update", "p.LateUpdate"}));
    scene.SetFocus(false);
    EXPECT_EQ(Take(), (Strings{"p.Blur"}));
    object->SetActive(false);
    scene.Step();
    object->SetActive(true);
    EXPECT_EQ(Take(), (Strings{"p.OnDisable", "p.OnEnable"}));

    Engine::Ref<Engine::Object> ref(object);
    object->Destroy();
    EXPECT_TRUE(ref);  // still there until the frame ends
    scene.Step();
    EXPECT_EQ(Take(), (Strings{"p.Update", "p.LateUpdate", "p.OnDisable", "p.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.ObjectCount(), 0);
}

}  // namespace

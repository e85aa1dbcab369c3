#pragma once
// Shared fixture of the effect tests: a scene, and a graphic whose quads the test lays down by hand,
// so every vertex an effect moves or colours is known in advance.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace DrovakTest {

// Quads given as (left, top, right, bottom), uv rectangle of each 0.1 x 0.1 texels wide, v down.
class QuadGraphic : public Engine::Graphic {
    ENGINE_COMPONENT(QuadGraphic)
  public:
    struct Box {
        float left, top, right, bottom;
    };
    std::vector<Box> boxes;
    void SetBoxes(std::vector<Box> b) {
        boxes = std::move(b);
        SetVerticesDirty();
    }

  protected:
    void PopulateMesh(Engine::UIMesh& mesh) const override {
        float u = 0.0f;
        for (const Box& b : boxes) {
            Engine::UIVertex v;
            v.color = GetColor();
            const glm::vec2 pos[4] = {
                {b.left, b.top}, {b.right, b.top}, {b.right, b.bottom}, {b.left, b.bottom}};
            const glm::vec2 uv[4] = {{u, 0.0f}, {u + 0.1f, 0.0f}, {u + 0.1f, 0.1f}, {u, 0.1f}};
            for (int c = 0; c < 4; ++c) {
                v.position = {pos[c], 0.0f};
                v.uv = uv[c];
                mesh.Vertices().push_back(v);
            }
            u += 0.1f;
        }
    }
};

class EffectTest : public ::testing::Test {
  protected:
    void SetUp() override { Engine::TweenManager::Instance().KillAll(); }
    void TearDown() override { Engine::TweenManager::Instance().KillAll(); }

    // An object with a hand-made graphic of the given quads, its rectangle 200 x 100, pivot centred.
    Engine::Object* MakeQuads(std::vector<QuadGraphic::Box> boxes) {
        Engine::Object* object = Engine::Object::Create("Label");
        object->Rect().SetSize({200.0f, 100.0f});
        object->AddComponent<QuadGraphic>()->SetBoxes(std::move(boxes));
        return object;
    }
    static const std::vector<Engine::UIVertex>& Vertices(Engine::Object* object) {
        return object->GetComponent<Engine::Graphic>()->Mesh().Vertices();
    }
    static void Run(double seconds, float dt = 1.0f / 60.0f) {
        const int frames = static_cast<int>(seconds / dt + 0.5);
        for (int i = 0; i < frames; ++i) Engine::TweenManager::Instance().Advance(dt, dt);
    }

    Engine::Scene scene;
};

}  // namespace DrovakTest

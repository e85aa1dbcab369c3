#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiWorld.h"

namespace {

using Engine::Object;

// A 400 x 400 view at the screen's centre over a 400 x 1200 column hanging from its top.
struct ScrollWorld : UiWorld {
    ScrollWorld() {
        view = Box("View", canvas, 540, 960, 400, 400);
        view->AddComponent<Engine::Mask>();
        content = Box("Content", view, 540, 960, 400, 1200);
        content->Rect().SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        content->Rect().SetPivot({0.5f, 1.0f});
        content->Rect().SetAnchoredPosition({0, 0});
        scroll = view->AddComponent<Engine::ScrollRect>();
        scroll->content = content;
    }
    float Y() const { return content->Rect().AnchoredPosition().y; }
    // Drags by dy reference pixels per frame (negative: finger up, content up) for frames frames.
    void Drag(float dy, int frames) {
        glm::vec2 at{540, 960};
        Input().PointerDown(at);
        scene.Step();
        for (int i = 0; i < frames; ++i) {
            at.y += dy;
            Input().PointerMove(at);
            scene.Step();
        }
        Input().PointerUp(at);
        scene.Step();
    }
    Object* view;
    Object* content;
    Engine::ScrollRect* scroll;
};

TEST(ScrollRectTest, AFlingCoastsAndSlowsByTheDecelerationRate) {
    ScrollWorld w;
    w.Drag(-5, 12);
    EXPECT_TRUE(w.scroll->Velocity().y > 100.0f);
    const float released = w.Y();
    const float v0 = w.scroll->Velocity().y;
    w.scene.StepFrames(60);
    // After a second the velocity is the deceleration rate's share of what it was.
    EXPECT_NEAR(w.scroll->Velocity().y / v0, 0.135f, 0.02f);
    EXPECT_GT(w.Y(), released + 50.0f);
    float last = w.Y();
    w.scene.StepFrames(300);
    EXPECT_EQ(w.scroll->Velocity().y, 0.0f);
    EXPECT_GE(w.Y(), last);
    EXPECT_LE(w.Y(), 800.0f);  // never past the bottom of the column
    // Drags never click through to the content.
    EXPECT_FALSE(w.scroll->IsDragging());
}

TEST(ScrollRectTest, PullingPastAnEndStretchesThenSpringsBack) {
    ScrollWorld w;
    w.Drag(10, 20);  // pull the top down by up to 200 - threshold
    const float pulled = w.Y();
    EXPECT_LT(pulled, 0.0f);
    EXPECT_GT(pulled, -180.0f);  // the rubber band gives less than the finger moved
    w.scene.StepFrames(90);
    EXPECT_NEAR(w.Y(), 0.0f, 0.5f);
    EXPECT_EQ(w.scroll->Velocity().y, 0.0f);
}

TEST(ScrollRectTest, ClampedViewsStopAtTheEndsAndNormalizedPositionsMapTheRange) {
    ScrollWorld w;
    w.scroll->movementType = Engine::ScrollRect::MovementType::Clamped;
    w.Drag(10, 20);
    EXPECT_FLOAT_EQ(w.Y(), 0.0f);
    EXPECT_FLOAT_EQ(w.scroll->VerticalNormalizedPosition(), 1.0f);  // at the top
    w.scroll->SetVerticalNormalizedPosition(0.0f);
    EXPECT_FLOAT_EQ(w.Y(), 800.0f);
    w.scroll->SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(w.Y(), 600.0f);
}

TEST(ScrollRectTest, TheWheelScrollsWithinTheEnds) {
    ScrollWorld w;
    w.Input().Wheel({540, 960}, {0, -2});  // towards the user: further down the column
    w.scene.Step();
    EXPECT_NEAR(w.Y(), 120.0f, 1e-3);
    w.Input().Wheel({540, 960}, {0, 5});
    w.scene.Step();
    EXPECT_NEAR(w.Y(), 0.0f, 1e-3);        // stops at the top
    w.Input().Wheel({540, 400}, {0, -2});  // outside the view: nothing
    w.scene.Step();
    EXPECT_NEAR(w.Y(), 0.0f, 1e-3);
}

}  // namespace

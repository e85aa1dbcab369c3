/*
 * Checks where rectangles end up in the world, how points and angles convert between frames, and
 * how window sizes map to the reference screen. Layout is given in reference pixels under a root
 * scaled by 0.01, so 100 pixels are one world unit, with the origin at the screen centre and y
 * pointing up. The camera tests use reference coordinates that start at the top left with y
 * pointing down. The camera keeps its window size in static state, so the test that changes it
 * sets a 9:16 size again at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace {

// Compares each axis on its own, so a failure shows which one is off.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, const char* what, float eps = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, eps) << what;
    EXPECT_NEAR(actual.y, expected.y, eps) << what;
    EXPECT_NEAR(actual.z, expected.z, eps) << what;
}

// A screen-sized root scaled like a canvas: 1080 x 1920 reference pixels, 0.01 world units each.
Engine::Object* ScreenRoot() {
    Engine::Object* root = Engine::Object::Create("Canvas");
    // 1080 x 1920 pixels at 0.01 give a root that reaches 5.4 units to each side and 9.6 up and
    // down.
    root->Rect().SetSizeDelta({1080, 1920});
    root->Rect().SetLocalScale(glm::vec3(0.01f));
    return root;
}

TEST(RectTransformTest, WorldCornersFromAnchorsPivotAndSize) {
    struct Case {
        const char* what;
        glm::vec2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        glm::vec3 bottomLeft, topRight;  // world units
    };
    // Take the top-left row: the root's corner is at (-540, 960), and the offset (10, -20) puts
    // the pivot at (-530, 940). That pivot is the panel's own top left, so 100 x 50 spans x from
    // -530 to -430 and y from 890 to 940. In the stretched row the size adds to the parent's: 1080
    // - 100 = 980, or 4.9 units to each side.
    const Case cases[] = {
        {"centred 200x100",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0, 0},
         {200, 100},
         {-1, -0.5f, 0},
         {1, 0.5f, 0}},
        {"top-left corner, pivot top-left",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -20},
         {100, 50},
         {-5.3f, 8.9f, 0},
         {-4.3f, 9.4f, 0}},
        {"stretched with 50 margins",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-100, -100},
         {-4.9f, -9.1f, 0},
         {4.9f, 9.1f, 0}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 300}, {-5.4f, -9.6f, 0}, {5.4f, -6.6f, 0}},
        {"pivot at top, moved down",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 1},
         {0, -100},
         {100, 400},
         {-0.5f, -5, 0},
         {0.5f, -1, 0}},
    };
    for (const Case& c : cases) {
        Engine::Scene scene;
        Engine::Object* panel = Engine::Object::Create("Panel", ScreenRoot());
        auto& rect = panel->Rect();
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        rect.SetAnchoredPosition(c.anchored);
        rect.SetSizeDelta(c.sizeDelta);
        const auto corners = rect.WorldCorners();
        // The corners run clockwise from the bottom left: 0 is bottom left, 1 top left, 2 top
        // right.
        ExpectNear(corners[0], c.bottomLeft, c.what);
        ExpectNear(corners[2], c.topRight, c.what);
        ExpectNear(corners[1], {c.bottomLeft.x, c.topRight.y, 0}, c.what);
    }
}

TEST(RectTransformTest, PointsConvertBetweenFramesThroughRotationAndScale) {
    Engine::Scene scene;
    Engine::Object* root = ScreenRoot();
    Engine::Object* board = Engine::Object::Create("Board", root);
    board->Rect().SetAnchoredPosition({200, 300});
    // The scale doubles offsets and lengths below the board, but not the board's own position.
    board->Rect().SetLocalScale({2, 2, 1});
    Engine::Object* bottle = Engine::Object::Create("Bottle", board);
    bottle->Rect().SetAnchoredPosition({50, 0});
    bottle->Rect().SetLocalEulerAngles({0, 0, 90});

    // The bottle's pivot: (200 + 2 * 50, 300) reference pixels from the centre.
    ExpectNear(bottle->Rect().Position(), {3.0f, 3.0f, 0}, "pivot");
    // Turned a quarter anticlockwise: its local +x points up the screen.
    ExpectNear(bottle->Rect().TransformPoint({10, 0, 0}), {3.0f, 3.2f, 0}, "local x");
    // The result has length 1 despite scales of 2 and 0.01: a direction is rotated, not scaled. A
    // point 10 pixels along the same axis does move by 10 * 2 * 0.01 = 0.2.
    ExpectNear(bottle->Rect().TransformDirection({1, 0, 0}), {0, 1, 0}, "direction");
    const glm::vec3 world{1.5f, -2.25f, 0.0f};
    ExpectNear(bottle->Rect().TransformPoint(bottle->Rect().InverseTransformPoint(world)), world,
               "round trip");
    ExpectNear(bottle->Rect().EulerAngles(), {0, 0, 90}, "world euler", 1e-3f);

    // Moving in world terms lands where asked; reparenting keeps the world place.
    bottle->Rect().SetPosition({-1, 2, 0});
    ExpectNear(bottle->Rect().Position(), {-1, 2, 0}, "set position");
    bottle->SetParent(root);
    ExpectNear(bottle->Rect().Position(), {-1, 2, 0}, "reparented");
    // Under the root alone, one pixel is 0.01 units, so -1 and 2 become -100 and 200.
    ExpectNear(bottle->Rect().LocalPosition(), {-100, 200, 0}, "local after reparent");

    // A child's world position follows its parent's size when anchored to a corner.
    Engine::Object* corner = Engine::Object::Create("Corner", board);
    // Anchored to the board's top right corner: half of 100 pixels, times 2, times 0.01, is 1 unit
    // from the board's centre. Widening the board to 200 moves the child to 2 units without
    // touching the child.
    corner->Rect().SetAnchors({1, 1}, {1, 1});
    board->Rect().SetSizeDelta({100, 100});
    ExpectNear(corner->Rect().Position(), {2 + 1.0f, 3 + 1.0f, 0}, "corner anchor");
    board->Rect().SetSizeDelta({200, 100});
    ExpectNear(corner->Rect().Position(), {2 + 2.0f, 3 + 1.0f, 0}, "after resize");
}

TEST(RectTransformTest, EulerAnglesSurviveTheRoundTripThroughRotations) {
    const glm::vec3 angles[] = {{0, 0, 0},    {0, 0, 45},     {0, 180, 0},
                                {30, 60, 90}, {350, 10, 200}, {0, 90, 12}};
    // Different angle triples can describe one rotation, so the rotations are compared and not the
    // angles.
    for (const glm::vec3& a : angles) {
        const glm::quat q = Engine::RectTransform::EulerToQuat(a);
        const glm::quat back = Engine::RectTransform::EulerToQuat(Engine::RectTransform::QuatToEuler(q));
        // Same rotation (q and -q are one rotation).
        EXPECT_NEAR(std::abs(glm::dot(q, back)), 1.0f, 1e-4f) << a.x << " " << a.y << " " << a.z;
    }
    // A y half-turn flips a card: its right edge comes to the left.
    Engine::Scene scene;
    Engine::Object* card = Engine::Object::Create("Card");
    card->Rect().SetLocalEulerAngles({0, 180, 0});
    // This card has no scaled root above it, so the numbers are plain local units.
    ExpectNear(card->Rect().TransformPoint({50, 0, 0}), {-50, 0, 0}, "flipped");
}

TEST(RectTransformTest, SizeFollowsStretchedAnchorsAndSetSizeKeepsThem) {
    Engine::Scene scene;
    Engine::Object* parent = Engine::Object::Create("P");
    parent->Rect().SetSizeDelta({400, 200});
    Engine::Object* child = Engine::Object::Create("C", parent);
    child->Rect().SetAnchors({0, 0}, {1, 0.5f});
    child->Rect().SetSizeDelta({-20, 10});
    // Size is the anchor span times the parent's size plus the delta: 400 - 20 = 380 and 0.5 * 200
    // + 10 = 110.
    EXPECT_EQ(child->Rect().Size(), glm::vec2(380, 110));
    // Reaching 100 x 50 with these anchors takes a delta of (-300, -50); the anchors stay as they
    // were.
    child->Rect().SetSize({100, 50});
    EXPECT_EQ(child->Rect().Size(), glm::vec2(100, 50));
    EXPECT_EQ(child->Rect().AnchorMax(), glm::vec2(1, 0.5f));
    // Offsets are measured from the anchored area of 400 x 100, so 10 on each side leaves 380 x
    // 80.
    child->Rect().SetOffsetMin({10, 10});
    child->Rect().SetOffsetMax({-10, -10});
    EXPECT_EQ(child->Rect().Size(), glm::vec2(380, 80));
}

TEST(CameraTest, ReferencePixelsMapToWorldUnitsAndWindows) {
    // Relies on the window having a 9:16 shape before any size is set here.
    EXPECT_EQ(Engine::Camera::ReferenceToWorld({540, 960}), glm::vec3(0, 0, 0));
    EXPECT_EQ(Engine::Camera::ReferenceToWorld({0, 0}), glm::vec3(-5.4f, 9.6f, 0));
    EXPECT_EQ(Engine::Camera::WorldToReference({5.4f, -9.6f, 0}), glm::vec2(1080, 1920));
    // A 20:9 phone shows a taller screen, whole: the world reaches further up and down.
    Engine::Camera::SetWindowSize({540, 1200});
    // The width fits 1080 into 540, a scale of 0.5, so a height of 1200 shows 2400 reference
    // pixels, or 12 units each way.
    EXPECT_EQ(Engine::Camera::ScreenSize(), glm::vec2(1080, 2400));
    EXPECT_EQ(Engine::Camera::ReferenceToWorld({0, 0}), glm::vec3(-5.4f, 12.0f, 0));
    EXPECT_EQ(Engine::Camera::WorldHalfExtents(), glm::vec2(5.4f, 12.0f));
    EXPECT_FLOAT_EQ(Engine::Camera::WindowScale(), 0.5f);
    EXPECT_EQ(Engine::Camera::WindowOffset(), glm::vec2(0, 0));
    // A wide window letterboxes past 3:4: 1920 x 1080 shows a 1440 x 1920 screen 1080 tall, centred.
    Engine::Camera::SetWindowSize({1920, 1080});
    EXPECT_EQ(Engine::Camera::ScreenSize(), glm::vec2(1440, 1920));
    EXPECT_FLOAT_EQ(Engine::Camera::WindowScale(), 1080.0f / 1920.0f);
    // The window's centre is the centre of the 1440 x 1920 screen, (720, 960).
    const glm::vec2 centre = Engine::Camera::WindowToReference({960, 540});
    EXPECT_NEAR(centre.x, 720, 1e-3);
    EXPECT_NEAR(centre.y, 960, 1e-3);
    const glm::vec2 topLeft = Engine::Camera::ReferenceToWindow({0, 0});
    // At a scale of 0.5625 the 1440 pixels take up 810 of 1920, leaving a bar of 555 on each side.
    EXPECT_NEAR(topLeft.x, (1920 - 1440 * 1080.0f / 1920.0f) / 2, 1e-3);
    EXPECT_NEAR(topLeft.y, 0, 1e-3);
    // Puts back a 9:16 window, since the size would otherwise carry over to later tests in the
    // same process.
    Engine::Camera::SetWindowSize({540, 960});
    EXPECT_EQ(Engine::Camera::ScreenSize(), glm::vec2(1080, 1920));
}

}  // namespace

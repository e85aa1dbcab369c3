// The cap's drop, its hide and show, and the stream line.
#include <gtest/gtest.h>

#include "board/liquid/Cap.h"
#include "board/liquid/WaterLine.h"
#include "game/liquid/LiquidTestRig.h"

namespace LiquidTests {
namespace {

using Tarnwick::GamePlay::Cap;
using Tarnwick::GamePlay::WaterLine;

// Puts the picture and the cap on one object, because the cap draws through an Image of its own.
Cap* MakeCap(Engine::Object* parent) {
    Engine::Object* obj = Engine::Object::Create("Cap", parent);
    obj->AddComponent<Engine::Image>();
    return obj->AddComponent<Cap>();
}

TEST_F(LiquidTest, CapDropsFromFourUnitsAboveAndSettlesAfterHalfASecond) {
    Engine::Object* bottle = Engine::Object::Create("Pipe");
    // Made before the cap, so it holds index 0 until PlayAnim moves the cap in front of it in the
    // child order. Earlier siblings are drawn first.
    Engine::Object::Create("Front", bottle);
    Cap* cap = MakeCap(bottle);
    const glm::vec3 place{1.5f, 2.0f, 0.0f};
    cap->Init(place);
    EXPECT_FALSE(cap->GetObject().ActiveSelf());

    cap->PlayAnim(place);
    EXPECT_TRUE(cap->GetObject().ActiveSelf());
    EXPECT_EQ(cap->GetObject().SiblingIndex(), 0);  // drawn behind the bottle's front
    // No time has passed yet, so the cap is at its starting height, 2 + 4 = 6.
    EXPECT_NEAR(cap->Rect().Position().y, place.y + 4.0f, 1e-5f);
    float lowest = 100.0f;
    // 30 frames of 1/60 s make the half second of the drop. The lowest point is kept because the
    // overshoot is gone again by the end.
    for (int frame = 0; frame < 30; ++frame) {
        Run(1.0 / 60.0);
        lowest = std::min(lowest, cap->Rect().Position().y);
    }
    EXPECT_LT(lowest, place.y - 0.05f);  // it overshoots a little on the way
    EXPECT_NEAR(cap->Rect().Position().y, place.y, 1e-5f);
    EXPECT_NEAR(cap->Rect().Position().x, place.x, 1e-5f);
    EXPECT_FALSE(cap->sq.IsActive());
}

TEST_F(LiquidTest, CapHideAndShowStopTheDrop) {
    Cap* cap = MakeCap(Engine::Object::Create("Pipe"));
    const glm::vec3 place{0.0f, 1.0f, 0.0f};
    cap->PlayAnim(place);
    Run(0.1);
    // The drop is only 0.1 s old, so its sequence has to be stopped here or it would go on moving
    // a hidden cap.
    cap->Hide();  // an undo while the cap is still falling
    EXPECT_FALSE(cap->GetObject().ActiveSelf());
    EXPECT_FALSE(cap->sq.IsActive());

    cap->PlayAnim(place);
    Run(0.1);
    cap->Show(place);
    EXPECT_TRUE(cap->GetObject().ActiveSelf());
    EXPECT_NEAR(cap->Rect().Position().y, place.y, 1e-5f);
    // Long enough for a whole drop, so one that Show() had left running would have moved the cap
    // away from its place.
    Run(0.5);
    EXPECT_NEAR(cap->Rect().Position().y, place.y, 1e-5f);
}

TEST_F(LiquidTest, CapTakesTheSkinsPictureAtItsNaturalSize) {
    Cap* cap = MakeCap(Engine::Object::Create("Pipe"));
    auto texture = std::make_shared<Engine::Texture>();
    texture->width = 70;
    texture->height = 40;
    auto sprite = std::make_shared<Engine::Sprite>(texture, Engine::Rect{0, 0, 70, 40});
    cap->SetCap(sprite, {0.5f, -4.0f});
    EXPECT_EQ(cap->img->GetSprite(), sprite);
    // A pivot may lie outside the picture: -4 puts it four heights, 4 * 40 = 160 pixels, below the
    // lower edge.
    EXPECT_EQ(cap->Rect().Pivot(), glm::vec2(0.5f, -4.0f));
    EXPECT_EQ(cap->Rect().Size(), glm::vec2(70.0f, 40.0f));
    cap->SetCap(nullptr, {0.5f, 0.5f});  // a skin without a cap picture leaves nothing to crash on
}

TEST_F(LiquidTest, StreamShowsHidesAndTakesTheLiquidsColour) {
    Engine::Object* obj = Engine::Object::Create("WaterLine");
    obj->AddComponent<Engine::Image>();
    auto* line = obj->AddComponent<WaterLine>();
    // A new object is active, so hiding comes first and both calls make a visible change.
    line->Hide();
    EXPECT_FALSE(obj->ActiveSelf());
    line->Show();
    EXPECT_TRUE(obj->ActiveSelf());
    line->SetColor({0.1f, 0.7f, 0.9f, 1.0f});
    EXPECT_EQ(line->img->GetColor(), Engine::Color(0.1f, 0.7f, 0.9f, 1.0f));
    // Compares addresses: the line hands out its object's own rectangle, not a copy.
    EXPECT_EQ(&line->RectTransform(), &obj->Rect());
}

}  // namespace
}  // namespace LiquidTests

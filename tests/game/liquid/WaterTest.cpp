// A run's height in units, its count changes, and the hidden-colour grey.
#include <gtest/gtest.h>

#include "game/liquid/LiquidTestRig.h"

namespace LiquidTests {
namespace {

constexpr Engine::Color kRed{0.9f, 0.2f, 0.3f, 1.0f};

void ExpectColor(const Engine::Color& got, const Engine::Color& want) {
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1e-4f) << "channel " << i;
}

TEST_F(LiquidTest, RunHeightFollowsItsUnitsAndKeepsItsWidth) {
    Water* run = MakeRun();
    EXPECT_FLOAT_EQ(run->GetHeight(), kUnit);  // a new run is one unit high
    run->SetCount(3);
    EXPECT_FLOAT_EQ(run->GetHeight(), 3 * kUnit);
    EXPECT_FLOAT_EQ(run->Rect().Size().x, 200.0f);
    run->count = 2;
    run->UpdateWaterHeight();
    EXPECT_FLOAT_EQ(run->GetHeight(), 2 * kUnit);
}

TEST_F(LiquidTest, ChangeCountMovesUnitsAtOnceAndAnimatesTheHeight) {
    Water* run = MakeRun();
    run->SetCount(3);
    Engine::Tween tween = run->ChangeCount(-2, 0.6f);
    EXPECT_EQ(run->count, 1);
    EXPECT_FLOAT_EQ(run->GetHeight(), 3 * kUnit);
    Run(0.3);
    EXPECT_LT(run->GetHeight(), 3 * kUnit);
    EXPECT_GT(run->GetHeight(), 1 * kUnit);
    Run(0.3);
    EXPECT_FLOAT_EQ(run->GetHeight(), 1 * kUnit);
    EXPECT_FALSE(tween.IsActive());

    // A second change replaces the running one: its end is the sum of both.
    run->ChangeCount(2, 0.6f);
    Run(0.1);
    const Engine::Tween first = run->recievingTween;
    run->ChangeCount(1, 0.6f);
    EXPECT_FALSE(first.IsActive());
    EXPECT_EQ(run->count, 4);
    Run(0.6);
    EXPECT_FLOAT_EQ(run->GetHeight(), 4 * kUnit);
}

TEST_F(LiquidTest, HiddenRunShowsGreyButKeepsItsColourAndType) {
    Water* run = MakeRun();
    run->SetColor(kRed);
    run->SetType(5);
    ExpectColor(run->ImgColor(), kRed);

    run->HideColor(false);
    ExpectColor(run->ImgColor(), Water::darkGray);
    ExpectColor(run->color, kRed);
    EXPECT_EQ(run->type, 5);

    run->ShowColor(true);
    ExpectColor(run->ImgColor(), Water::darkGray);  // starts from the grey
    Run(0.1);
    EXPECT_GT(run->ImgColor().r, Water::darkGray.r);
    EXPECT_LT(run->ImgColor().r, kRed.r);
    Run(0.1);
    ExpectColor(run->ImgColor(), kRed);

    // Hiding mid-reveal stops the reveal: the grey stays.
    run->HideColor(false);
    run->ShowColor(true);
    Run(0.05);
    run->HideColor(false);
    Run(0.3);
    ExpectColor(run->ImgColor(), Water::darkGray);
}

}  // namespace
}  // namespace LiquidTests

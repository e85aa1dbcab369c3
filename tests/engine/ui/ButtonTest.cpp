#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiWorld.h"

namespace {

TEST(ButtonTest, TintFollowsPressAndInteractabilityOfTheGroupsAbove) {
    UiWorld w;
    Engine::Object* panel = Engine::Object::Create("Panel", w.canvas);
    int clicks = 0;
    Engine::Button* button = w.CountingButton("Button", panel, 540, 960, 200, 100, clicks);
    auto* image = button->GetComponent<Engine::Image>();
    const auto& colors = button->TintColors();
    w.scene.Step();
    EXPECT_EQ(image->Tint(), colors.normal);

    w.Input().PointerDown({540, 960});
    w.scene.StepFrames(10);  // longer than the fade
    EXPECT_EQ(image->Tint(), colors.pressed);
    w.Input().PointerUp({540, 960});
    w.scene.StepFrames(10);
    EXPECT_EQ(image->Tint(), colors.normal);
    EXPECT_EQ(clicks, 1);

    // A group switched off above the button greys it, and back.
    auto* group = panel->AddComponent<Engine::CanvasGroup>();
    group->SetInteractable(false);
    w.scene.StepFrames(10);
    EXPECT_EQ(image->Tint(), colors.disabled);
    EXPECT_FALSE(button->IsInteractable());
    group->SetInteractable(true);
    w.scene.StepFrames(10);
    EXPECT_EQ(image->Tint(), colors.normal);

    // Moving the button under a non-interactable parent counts too.
    Engine::Object* locked = Engine::Object::Create("Locked", w.canvas);
    locked->AddComponent<Engine::CanvasGroup>()->SetInteractable(false);
    button->GetObject().SetParent(locked);
    w.scene.StepFrames(10);
    EXPECT_EQ(image->Tint(), colors.disabled);
    button->Press();  // code presses obey the same rule
    EXPECT_EQ(clicks, 1);
}

}  // namespace

// Mirroring a layout for right-to-left readers: what flips, and that flipping back restores it.
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Scene.h"
#include "engine/text/Text.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "settings/localization/LanguageEnum.h"
#include "settings/localization/ReadingOrder.h"

namespace {

using Engine::TextAnchor;
using Tarnwick::Utility::ReadingOrder;

TEST(ReadingOrder, OnlyArabicOfTheShippedLanguagesReadsRightToLeft) {
    using Tarnwick::Utility::LanguageEnum;
    // The loop starts one below the first language and ends one past the last, so -1 and
    // kLanguageCount are tried too. Numbers outside the list must answer left-to-right.
    for (int i = -1; i <= Tarnwick::Utility::kLanguageCount; ++i) {
        const auto language = static_cast<LanguageEnum>(i);
        EXPECT_EQ(Tarnwick::Utility::IsRightToLeft(language), language == LanguageEnum::Arabic) << i;
    }
}

TEST(ReadingOrder, MirrorsPlacesAlignmentsFillsAndGridsAndFollowUndoesIt) {
    Engine::Scene scene;
    Engine::Object* root = Engine::Object::Create("Root");
    root->Rect().SetSizeDelta({1000, 200});
    Engine::Object* label = Engine::Object::Create("Label", root);
    // Anchors, pivot and offset are all uneven in x, so a mirror that skipped one of them would be
    // caught by the checks further down.
    label->Rect().SetAnchors({0.0f, 0.5f}, {0.25f, 0.5f});
    label->Rect().SetPivot({0.0f, 0.5f});
    label->Rect().SetAnchoredPosition({30, 5});
    auto* text = label->AddComponent<Engine::Text>();
    Engine::Object* bar = Engine::Object::Create("Bar", label);
    auto* fill = bar->AddComponent<Engine::Image>();
    fill->SetType(Engine::Image::Type::Filled);
    fill->SetFillMethod(Engine::Image::FillMethod::Horizontal);
    auto* grid = Engine::Object::Create("Grid", root)->AddComponent<Engine::GridLayoutGroup>();
    // Left and right padding differ so that a swap can be seen; equal values would pass without
    // any mirroring.
    grid->SetPadding({10, 40, 0, 0});

    const struct {
        TextAnchor from, to;
    } alignments[] = {{TextAnchor::UpperLeft, TextAnchor::UpperRight},
                      {TextAnchor::MiddleLeft, TextAnchor::MiddleRight},
                      {TextAnchor::LowerRight, TextAnchor::LowerLeft},
                      {TextAnchor::MiddleCenter, TextAnchor::MiddleCenter},
                      {TextAnchor::UpperCenter, TextAnchor::UpperCenter}};
    // Each case mirrors twice, which also puts the label's rect back for the next case and for the
    // position read below. Centred alignments keep their value but must still stop following the
    // paragraph while mirrored.
    for (const auto& c : alignments) {
        text->SetAlignment(c.from);
        ReadingOrder::MirrorX(*label);
        EXPECT_EQ(text->Alignment(), c.to) << static_cast<int>(c.from);
        EXPECT_FALSE(text->AlignmentFollowsParagraph()) << "an Arabic text must not be turned back";
        ReadingOrder::MirrorX(*label);
        EXPECT_TRUE(text->AlignmentFollowsParagraph());
    }

    text->SetAlignment(TextAnchor::MiddleLeft);
    const glm::vec3 before = label->Rect().Position();
    ReadingOrder order;
    // A new ReadingOrder counts as left-to-right, so asking for that changes nothing and gives
    // false. The object remembers the last direction, so the same one has to be used for the way
    // there and back.
    EXPECT_FALSE(order.Follow(*root, false));
    ASSERT_TRUE(order.Follow(*root, true));
    EXPECT_FALSE(order.Follow(*root, true)) << "a second showing in the same language leaves it alone";
    // Negating x is the right expectation only while the root is centred on x 0.
    EXPECT_NEAR(label->Rect().Position().x, -before.x, 1e-4f);
    EXPECT_NEAR(label->Rect().Position().y, before.y, 1e-4f);
    // Each anchor becomes 1 - x and the two trade places: 0 to 0.25 turns into 0.75 to 1. Without
    // the trade the minimum would lie right of the maximum.
    EXPECT_EQ(label->Rect().AnchorMin(), glm::vec2(0.75f, 0.5f));
    EXPECT_EQ(label->Rect().AnchorMax(), glm::vec2(1.0f, 0.5f));
    EXPECT_EQ(text->Alignment(), TextAnchor::MiddleRight);
    EXPECT_EQ(fill->FillOrigin(), 1) << "nested objects mirror too";
    EXPECT_EQ(grid->startCorner, Engine::GridLayoutGroup::Corner::UpperRight);
    EXPECT_EQ(grid->Padding().left, 40);
    EXPECT_EQ(grid->Padding().right, 10);

    ASSERT_TRUE(order.Follow(*root, false));
    // Compared exactly, where the mirrored place was allowed 1e-4. Flipping back must restore the
    // layout, or repeated language changes would make it drift.
    EXPECT_EQ(label->Rect().Position(), before);
    EXPECT_EQ(text->Alignment(), TextAnchor::MiddleLeft);
    EXPECT_EQ(fill->FillOrigin(), 0);
    EXPECT_EQ(grid->startCorner, Engine::GridLayoutGroup::Corner::UpperLeft);
    EXPECT_EQ(grid->Padding().left, 10);
}

}  // namespace

/*
 * Checks where the layout groups place children and how large they and a fitted parent become.
 * Each test builds a small tree under a UiWorld canvas, sets the group's fields and lets
 * scene.Step() run the layout pass; a forced rebuild does the same without a step. Tops converts
 * the children's positions into distances from the parent's top edge, so the expected numbers can
 * be added up from padding, heights and spacing. The grid test instead follows one cell through
 * different corners, axes and constraints.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiWorld.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using Engine::Object;

// The top edge of each child, in the parent's frame, measured from the parent's top edge (down is positive).
std::vector<float> Tops(Object& parent) {
    std::vector<float> out;
    const float top = parent.Rect().GetRect().Max().y;
    for (Object* child : parent.Children()) {
        // Inactive children are left out, so the result lists the visible ones in sibling order
        // and its indexes can differ from the children's own.
        if (!child->ActiveSelf()) continue;
        const glm::vec3 corner =
            child->Rect().LocalPosition() + glm::vec3(0, child->Rect().GetRect().Max().y, 0);
        // Local y points up, so subtracting from the top makes distances grow downwards. The
        // corner is the child's position plus its own rect's top, which holds for any pivot but
        // takes no account of scale or rotation.
        out.push_back(top - corner.y);
    }
    return out;
}

TEST(LayoutTest, VerticalGroupStacksAndRestacksWhenAChildChanges) {
    UiWorld w;
    Object* column = Object::Create("Column", w.canvas);
    column->Rect().SetSizeDelta({400, 1000});
    auto* group = column->AddComponent<Engine::VerticalLayoutGroup>();
    group->SetPadding({10, 10, 20, 0});
    group->spacing = 5;
    std::vector<Object*> rows;
    for (float h : {100.0f, 50.0f, 80.0f}) {
        Object* row = Object::Create("Row", column);
        row->Rect().SetSizeDelta({200, h});
        rows.push_back(row);
    }
    w.scene.Step();
    // The padding puts the first row at 20, then 20 + 100 + 5 = 125 and 125 + 50 + 5 = 180.
    EXPECT_EQ(Tops(*column), (std::vector<float>{20, 125, 180}));
    // Widths are the rows' own; left aligned inside the padding (left edge at -200 + 10).
    EXPECT_FLOAT_EQ(rows[0]->Rect().Size().x, 200);
    // A world unit is 100 reference pixels here. A row 200 wide with its left edge at -190 has its
    // centre at -90.
    EXPECT_NEAR(rows[0]->Rect().Position().x * 100, -190 + 100, 1e-3);

    // A growing placeholder pushes the rows below it down, on the next layout pass.
    rows[1]->Rect().SetSizeDelta({200, 150});
    w.scene.Step();
    // Only the third row moves: 125 + 150 + 5 = 280.
    EXPECT_EQ(Tops(*column), (std::vector<float>{20, 125, 280}));
    // Hidden, reordered and ignored children.
    rows[0]->SetActive(false);
    rows[2]->SetAsFirstSibling();
    // With ignoreLayout false the row keeps its place; having a LayoutElement must not take it out
    // of the stack.
    rows[1]->AddComponent<Engine::LayoutElement>()->ignoreLayout = false;
    w.scene.Step();
    // The 80-high row now comes first, so the next starts at 20 + 80 + 5 = 105. The hidden row
    // takes up neither height nor spacing.
    EXPECT_EQ(Tops(*column), (std::vector<float>{20, 105}));
    // Code that must read positions in the same frame forces the rebuild.
    rows[2]->Rect().SetSizeDelta({200, 10});
    Engine::LayoutRebuilder::ForceRebuild(*column);
    // 20 + 10 + 5 = 35, without a scene step.
    EXPECT_EQ(Tops(*column), (std::vector<float>{20, 35}));
}

TEST(LayoutTest, ControlledHeightsFollowPreferredSizesAndAFitterSizesTheContent) {
    UiWorld w;
    Object* content = Object::Create("Content", w.canvas);
    content->Rect().SetSizeDelta({300, 10});
    // With the pivot at the top edge, the content grows downwards when the fitter resizes it.
    content->Rect().SetPivot({0.5f, 1.0f});
    auto* group = content->AddComponent<Engine::VerticalLayoutGroup>();
    // The group now sets the rows' heights from their preferred heights, so the rows are created
    // without a size.
    group->childControlHeight = true;
    group->childControlWidth = true;
    group->spacing = 10;
    content->AddComponent<Engine::ContentSizeFitter>()->verticalFit =
        Engine::ContentSizeFitter::Fit::PreferredSize;
    for (float h : {60.0f, 40.0f}) {
        Object* row = Object::Create("Row", content);
        row->AddComponent<Engine::LayoutElement>()->preferredHeight = h;
    }
    w.scene.Step();
    // 60 + 10 + 40 = 110 replaces the starting height of 10. The row added below brings it to 110
    // + 10 + 30 = 150.
    EXPECT_FLOAT_EQ(content->Rect().Size().y, 110);
    EXPECT_EQ(Tops(*content), (std::vector<float>{0, 70}));
    EXPECT_FLOAT_EQ(content->Child(1)->Rect().Size().y, 40);
    Object::Create("Row", content)->AddComponent<Engine::LayoutElement>()->preferredHeight = 30;
    w.scene.Step();
    EXPECT_FLOAT_EQ(content->Rect().Size().y, 150);
}

TEST(LayoutTest, GridFillsCellsFromItsStartCorner) {
    struct Case {
        Engine::GridLayoutGroup::Corner corner;
        Engine::GridLayoutGroup::Axis axis;
        Engine::GridLayoutGroup::Constraint constraint;
        int count;
        glm::vec2 fifth;  // the centre of child 4, relative to the grid's top-left corner (y down)
    };
    using G = Engine::GridLayoutGroup;
    // Child 4 is the fifth cell. With two columns it begins the third row, so its centre is at
    // (50, 250) from the left and at (150, 250) when rows start on the right. With two rows filled
    // column by column it heads the third column, at (250, 50). From the lower left with three
    // columns it is in the second row from the bottom, which is the top one, at (150, 50).
    const Case cases[] = {
        {G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::Flexible, 0, {150, 150}},  // 3 columns fit
        {G::Corner::UpperLeft, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2, {50, 250}},
        {G::Corner::UpperRight, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 2, {150, 250}},
        {G::Corner::UpperLeft, G::Axis::Vertical, G::Constraint::FixedRowCount, 2, {250, 50}},
        {G::Corner::LowerLeft, G::Axis::Horizontal, G::Constraint::FixedColumnCount, 3, {150, 50}},
    };
    for (const Case& c : cases) {
        UiWorld w;
        Object* grid = Object::Create("Grid", w.canvas);
        grid->Rect().SetSizeDelta({350, 1000});
        auto* layout = grid->AddComponent<G>();
        layout->cellSize = {100, 100};
        layout->startCorner = c.corner;
        layout->startAxis = c.axis;
        layout->constraint = c.constraint;
        layout->constraintCount = c.count;
        // Six cells matter for the lower corner: they make exactly two rows of three, so the
        // second row up is at the top.
        for (int i = 0; i < 6; ++i) Object::Create("Cell", grid);
        w.scene.Step();
        const Engine::Rect r = grid->Rect().GetRect();
        const glm::vec3 p = grid->Child(4)->Rect().LocalPosition();
        EXPECT_FLOAT_EQ(p.x - r.x, c.fifth.x) << static_cast<int>(c.corner) << " " << c.count;
        EXPECT_FLOAT_EQ(r.Max().y - p.y, c.fifth.y) << static_cast<int>(c.corner) << " " << c.count;
        EXPECT_EQ(grid->Child(4)->Rect().Size(), glm::vec2(100, 100));
    }
}

}  // namespace

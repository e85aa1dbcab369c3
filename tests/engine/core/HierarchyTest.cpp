/*
 * Checks the object tree: the order of siblings, how active flags combine down a branch, and
 * lookup by path. Objects are created without naming a scene and land in the current one, so each
 * case declares its scene before making them. The tables run one small tree per row, with a new
 * scene each time, so nothing carries over between rows.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace {

// Joins the child names in sibling order; with one-letter names the whole order reads as a short
// string such as "BCAD".
std::string Names(const Engine::Object& parent) {
    std::string out;
    for (const Engine::Object* child : parent.Children()) out += child->Name();
    return out;
}

TEST(HierarchyTest, SiblingOrderOperations) {
    struct Case {
        const char* what;
        void (*op)(Engine::Object& parent);
        const char* expected;
    };
    // An index counts places after the child has been taken out: moving A to 2 in ABCD leaves BCD,
    // then puts A before D, giving BCAD. Moving B to 99 gives ACDB, because the index is clamped
    // to the end.
    const Case cases[] = {
        {"last to first", [](Engine::Object& p) { p.Child(3)->SetAsFirstSibling(); }, "DABC"},
        {"first to last", [](Engine::Object& p) { p.Child(0)->SetAsLastSibling(); }, "BCDA"},
        {"index 2", [](Engine::Object& p) { p.Child(0)->SetSiblingIndex(2); }, "BCAD"},
        {"index past the end clamps", [](Engine::Object& p) { p.Child(1)->SetSiblingIndex(99); }, "ACDB"},
        {"negative clamps", [](Engine::Object& p) { p.Child(2)->SetSiblingIndex(-5); }, "CABD"},
        {"reparent appends",
         [](Engine::Object& p) {
             // A null parent makes A a top-level object, and the new child E then joins after D.
             p.Child(0)->SetParent(nullptr);
             Engine::Object::Create("E", &p);
         },
         "BCDE"},
    };
    for (const Case& c : cases) {
        Engine::Scene scene;
        Engine::Object* parent = Engine::Object::Create("P");
        for (const char* name : {"A", "B", "C", "D"}) Engine::Object::Create(name, parent);
        c.op(*parent);
        EXPECT_EQ(Names(*parent), c.expected) << c.what;
        // The order can be right while a stored index is stale, so each child must also report its
        // own place.
        for (int i = 0; i < parent->ChildCount(); ++i)
            EXPECT_EQ(parent->Child(i)->SiblingIndex(), i) << c.what;
    }
}

TEST(HierarchyTest, ActiveInHierarchyFollowsEveryAncestor) {
    // root > mid > leaf; each row sets the three active flags.
    struct Case {
        bool root, mid, leaf;
        bool midActive, leafActive;
    };
    const Case cases[] = {
        {true, true, true, true, true},     {false, true, true, false, false},
        {true, false, true, false, false},  {true, true, false, true, false},
        {false, false, true, false, false},
    };
    for (const Case& c : cases) {
        Engine::Scene scene;
        Engine::Object* root = Engine::Object::Create("root");
        Engine::Object* mid = Engine::Object::Create("mid", root);
        Engine::Object* leaf = Engine::Object::Create("leaf", mid);
        leaf->SetActive(c.leaf);
        mid->SetActive(c.mid);
        root->SetActive(c.root);
        EXPECT_EQ(mid->ActiveInHierarchy(), c.midActive);
        EXPECT_EQ(leaf->ActiveInHierarchy(), c.leafActive);
        // An inactive ancestor hides the leaf without touching the leaf's own flag.
        EXPECT_EQ(leaf->ActiveSelf(), c.leaf);
        // Moving the leaf to the top leaves only its own flag.
        leaf->SetParent(nullptr);
        // In the second row the leaf was inactive just because of root, so it becomes active once
        // it is moved out.
        EXPECT_EQ(leaf->ActiveInHierarchy(), c.leaf);
    }
}

TEST(HierarchyTest, FindWalksChildPathsAndRefusesCycles) {
    Engine::Scene scene;
    Engine::Object* manager = Engine::Object::Create("UIManager");
    Engine::Object* safe = Engine::Object::Create("SafeArea", manager);
    Engine::Object* form = Engine::Object::Create("GameUIForm", safe);
    // A search from an object starts with its children, so its own name is left out; a search from
    // the scene starts with the root's name.
    EXPECT_EQ(manager->Find("SafeArea/GameUIForm"), form);
    EXPECT_EQ(scene.Find("UIManager/SafeArea/GameUIForm"), form);
    // A path that matches part of the way gives null, not the last object reached.
    EXPECT_EQ(manager->Find("SafeArea/Missing"), nullptr);
    EXPECT_EQ(scene.Find("Nobody"), nullptr);
    EXPECT_EQ(form->Path(), "UIManager/SafeArea/GameUIForm");
    manager->SetParent(form);  // refused: logged, nothing moves
    EXPECT_EQ(manager->Parent(), nullptr);
    // The relation holds across levels: form is a grandchild of manager.
    EXPECT_TRUE(form->IsChildOf(*manager));
}

}  // namespace

/*
 * Drives an InputField with taps, typed text and keys, then compares its text, caret, selection
 * and events with what a user would expect. FieldWorld builds the field with its text display and
 * placeholder, listens to its events and offers Type and Press, which step the scene once so that
 * the input has been handled when they return. FakeText replaces real text measuring with
 * characters of a fixed width, so caret and selection positions can be worked out by hand. Typing
 * only counts after a tap has given the field focus.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/TextDisplay.h"
#include "engine/ui/UiWorld.h"

namespace {

// Stands in for the text engine's Text.
class FakeText : public Engine::Component, public Engine::TextDisplay {
    ENGINE_COMPONENT(FakeText)
  public:
    std::string shown;
    void SetDisplayedText(std::string_view text) override { shown = text; }
    std::string DisplayedText() const override { return shown; }
    // Every character 20 units wide, from x = -100, on a line from -15 to 25.
    bool CaretSpotAt(int index, CaretSpot& spot) override {
        // The spot holds x, then the bottom and top of the line. Index 3 gives -100 + 20 * 3 =
        // -40. No index is refused, so the field can ask for the spot after the last character.
        spot = {-100.0f + 20.0f * static_cast<float>(index), -15.0f, 25.0f};
        return true;
    }
};

// The listeners capture this, so a FieldWorld has to stay where it was built and must not be
// copied or moved.
struct FieldWorld : UiWorld {
    FieldWorld() {
        Engine::Object* box = Box("Field", canvas, 540, 800, 600, 120);
        field = box->AddComponent<Engine::InputField>();
        text = Engine::Object::Create("Text", box)->AddComponent<FakeText>();
        field->textComponent = text;
        placeholder = Engine::Object::Create("Placeholder", box);
        field->placeholder = placeholder;
        // Joining every value with a bar records the number and order of the change events as well
        // as the last value.
        field->onValueChanged.AddListener([this](const std::string& s) { changes += s + "|"; });
        field->onSubmit.AddListener([this](const std::string& s) { submitted = s; });
        field->onEndEdit.AddListener([this](const std::string& s) { ended = s; });
        // Somewhere to tap that is well away from the field, for tests of losing focus.
        Box("Elsewhere", canvas, 540, 1500, 600, 120);
        scene.Step();
    }
    void Type(const std::string& utf8) {
        Input().TextInput(utf8);
        scene.Step();
    }
    void Press(Engine::Key key) {
        // Down and up both come before the step, so the whole press falls into one frame.
        Input().KeyDown(key);
        Input().KeyUp(key);
        scene.Step();
    }
    Engine::InputField* field;
    FakeText* text;
    Engine::Object* placeholder;
    // The dash tells an event that never fired from one that passed an empty string.
    std::string changes, submitted = "-", ended = "-";
};

TEST(InputFieldTest, TapEditsTypedTextAndEnterSubmits) {
    FieldWorld w;
    EXPECT_TRUE(w.placeholder->ActiveSelf());
    // This must leave no trace; the list of changes checked at the end would show it.
    w.Type("ignored");  // not focused yet
    w.Tap(540, 800);
    EXPECT_TRUE(w.field->IsFocused());
    w.Type("Héllo");
    EXPECT_EQ(w.text->shown, "Héllo");
    EXPECT_FALSE(w.placeholder->ActiveSelf());
    w.Press(Engine::Key::Left);
    w.Press(Engine::Key::Backspace);  // removes the second "l"
    w.Press(Engine::Key::Home);
    w.Type("¡");
    EXPECT_EQ(w.field->Text(), "¡Hélo");
    // The caret counts characters, not bytes: "¡" takes two bytes in UTF-8 but moves the caret by
    // one.
    EXPECT_EQ(w.field->CaretPosition(), 1);
    w.Press(Engine::Key::Enter);
    EXPECT_FALSE(w.field->IsFocused());
    EXPECT_EQ(w.submitted, "¡Hélo");
    EXPECT_EQ(w.ended, "¡Hélo");
    // Three edits, three events. Moving the caret and pressing Enter change no text and so add
    // nothing.
    EXPECT_EQ(w.changes, "Héllo|Hélo|¡Hélo|");
}

TEST(InputFieldTest, EscapeCancelsWithoutReachingTheBackKeyAndATapElsewhereEndsEditing) {
    FieldWorld w;
    // Set before the tap, so this is the text that Escape has to bring back after "e" has replaced
    // it.
    w.field->SetText("Ann");
    w.Tap(540, 800);
    w.Type("e");
    w.Input().KeyDown(Engine::Key::Escape);
    w.scene.Step();
    // A key counts as going down for one frame only, so this has to be read right after the step
    // above.
    EXPECT_FALSE(Engine::Input::GetKeyDown(Engine::Key::Escape));  // the field took it
    EXPECT_EQ(w.field->Text(), "Ann");
    EXPECT_EQ(w.submitted, "-");
    // Released first, so that the next KeyDown is a new press and not a key still held.
    w.Input().KeyUp(Engine::Key::Escape);
    w.scene.Step();
    // Not editing: Escape is the back key again.
    w.Input().KeyDown(Engine::Key::Escape);
    w.scene.Step();
    EXPECT_TRUE(Engine::Input::GetKeyDown(Engine::Key::Escape));

    w.Tap(540, 800);
    w.Press(Engine::Key::End);  // off the selection, to add to the name
    w.Type("a");
    w.Tap(540, 1500);
    EXPECT_FALSE(w.field->IsFocused());
    // Leaving the field keeps the edit and fires onEndEdit, but onSubmit stays silent.
    EXPECT_EQ(w.ended, "Anna");
    EXPECT_EQ(w.submitted, "-");
}

// Editing starts with the whole text selected: typing replaces it, a key deletes it, an arrow puts
// the caret at the selection's end. The caret and the selection are drawn where the text says.
TEST(InputFieldTest, EditingStartsWithEverythingSelectedAndShowsCaretAndSelection) {
    FieldWorld w;
    // The name typed further down has 24 characters, so the limit cuts it after "Maximilian von
    // H".
    w.field->characterLimit = 16;
    w.field->SetText("You");
    w.Tap(540, 800);
    EXPECT_EQ(w.field->SelectionStart(), 0);
    EXPECT_EQ(w.field->SelectionEnd(), 3);
    // The selection is found under the text's parent and the caret under the text itself. Both
    // pointers are used to the end of the test, so the field has to show and hide the same
    // objects, not make new ones.
    Engine::Object* selection = w.text->GetObject().Parent()->Find("SelectionFrame/Selection");
    Engine::Object* caret = w.text->GetObject().Find("Caret");
    ASSERT_NE(selection, nullptr);
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(selection->ActiveInHierarchy());
    EXPECT_EQ(selection->Rect().AnchoredPosition(), glm::vec2(-100.0f, -15.0f));
    // Characters 0 to 3 run from x = -100 to -40, which is 60 wide, and the line from -15 to 25 is
    // 40 high.
    EXPECT_EQ(selection->Rect().SizeDelta(), glm::vec2(60.0f, 40.0f));
    EXPECT_TRUE(caret->ActiveSelf());
    // Half the caret's width is taken off so that the bar is centred on the character boundary.
    EXPECT_FLOAT_EQ(caret->Rect().AnchoredPosition().x, -40.0f - w.field->caretWidth / 2);

    w.Type("Maximilian von Hohenberg");
    EXPECT_EQ(w.field->Text(), "Maximilian von H") << "typing replaced the name, up to the limit";
    EXPECT_EQ(w.field->SelectionStart(), w.field->SelectionEnd());
    EXPECT_FALSE(selection->ActiveSelf());
    EXPECT_FLOAT_EQ(caret->Rect().AnchoredPosition().x, -100.0f + 20.0f * 16 - w.field->caretWidth / 2);
    // The caret blinks: off after about half a second without a key, back on after another.
    w.scene.StepSeconds(0.6f);
    EXPECT_FALSE(caret->ActiveSelf());
    // Now 1.1 seconds after the last key: past the hidden half second and into the next visible
    // one.
    w.scene.StepSeconds(0.5f);
    EXPECT_TRUE(caret->ActiveSelf());

    w.field->SelectAll();
    w.Press(Engine::Key::Backspace);
    EXPECT_EQ(w.field->Text(), "");
    w.Type("Ann");
    w.field->SelectAll();
    w.Press(Engine::Key::Left);
    // Left goes to the start of the selection, index 0; it does not step back from 3 to 2.
    EXPECT_EQ(w.field->CaretPosition(), 0);
    EXPECT_EQ(w.field->SelectionStart(), w.field->SelectionEnd());
    w.Press(Engine::Key::Enter);
    EXPECT_FALSE(caret->ActiveSelf());

    // Without select-all the caret starts at the end and typing adds to the text.
    w.field->onFocusSelectAll = false;
    w.Tap(540, 800);
    w.Type("a");
    EXPECT_EQ(w.field->Text(), "Anna");
}

TEST(InputFieldTest, LimitsAndContentTypesFilterInput) {
    struct Case {
        Engine::InputField::ContentType type;
        int limit;
        const char* typed;
        const char* kept;
    };
    using T = Engine::InputField::ContentType;
    // A limit of 0 means no limit. The limit counts characters, so three Japanese ones fit into 3
    // although each takes three bytes. A minus sign is kept only at the front and a decimal point
    // only once: "-12a3-4" gives "-1234" and "3.1.4x" gives "3.14".
    const Case cases[] = {
        {T::Standard, 5, "abcdefgh", "abcde"},     {T::Standard, 3, "日本語です", "日本語"},
        {T::IntegerNumber, 0, "-12a3-4", "-1234"}, {T::DecimalNumber, 0, "3.1.4x", "3.14"},
        {T::Alphanumeric, 0, "a b_c9!", "abc9"},   {T::Standard, 0, "line\nbreak\t", "linebreak"},
    };
    for (const Case& c : cases) {
        FieldWorld w;
        w.field->contentType = c.type;
        w.field->characterLimit = c.limit;
        w.Tap(540, 800);
        w.Type(c.typed);
        EXPECT_EQ(w.field->Text(), c.kept) << c.typed;
        w.field->SetText(c.typed);  // code goes through the same filter
        EXPECT_EQ(w.field->Text(), c.kept) << c.typed;
    }
}

}  // namespace

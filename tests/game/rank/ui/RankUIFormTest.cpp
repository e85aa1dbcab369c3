/*
 * Opens the rank form on small made-up ladders and reads back what the player would see: the rows,
 * the podium, the time left and the name editor. The static helpers that choose rows, write times
 * and clean names are also checked on their own, without a form. A form test sets its ladder, and
 * the language where it matters, before opening, and closes and reopens the form to see a later
 * change. Places count from zero inside the code and from one on screen.
 */
#include "RankUiTestRig.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "meta/rank/ui/PlayerRankItem.h"
#include "meta/rank/ui/RankHelpUIForm.h"
#include "meta/rank/ui/RankUIForm.h"
#include "meta/rank/ui/Top3RankItem.h"

namespace RankUiTests {
namespace {

using Tarnwick::UI::UIForms::PlayerRankItem;
using Tarnwick::UI::UIForms::RankHelpUIForm;
using Tarnwick::UI::UIForms::RankUIForm;

// The cases fit one rule: the window starts two opponents above the player, kept between 0 and 995
// for 999 opponents, and the player's row is p minus that start. For p = 30 the start is 28 and
// the row 2; for p = 999 the start stops at 995, so the player drops to row 4, the last.
TEST(RankUIFormRows, OpponentsAroundThePlayer) {
    struct Case {
        int p;
        std::array<int, 4> npcs;
        int playerRow;
    };
    for (const Case& c : {Case{0, {0, 1, 2, 3}, 0}, Case{1, {0, 1, 2, 3}, 1}, Case{2, {0, 1, 2, 3}, 2},
                          Case{30, {28, 29, 30, 31}, 2}, Case{997, {995, 996, 997, 998}, 2},
                          Case{998, {995, 996, 997, 998}, 3}, Case{999, {995, 996, 997, 998}, 4}}) {
        const auto window = RankUIForm::RowsAround(c.p, 999);
        EXPECT_EQ(window.npcIndices, c.npcs) << "p = " << c.p;
        EXPECT_EQ(window.playerRow, c.playerRow) << "p = " << c.p;
    }
    // The player takes one place: opponents below show one more.
    EXPECT_EQ(RankUIForm::NpcPlace(997, 998), 998);
    // With 998 opponents ahead the player is shown as 999th, so the opponent with index 998 moves
    // on to 1000. One ahead of the player, as in the line before, simply shows its index plus one.
    EXPECT_EQ(RankUIForm::NpcPlace(998, 998), 1000);
    EXPECT_EQ(RankUIForm::NpcPlace(0, 0), 2);
}

TEST(RankUIFormRows, TimeLeftText) {
    using Engine::TimeSpan;
    // Days, hours and minutes that are zero are left out. Seconds appear only when the minutes are
    // zero, so 12 minutes and 5 seconds drop the 5, while two full days end in "0s". Time already
    // past reads as "0s" and never as a negative number.
    const struct {
        TimeSpan left;
        const char* text;
    } cases[] = {
        {TimeSpan::FromDays(3) + TimeSpan::FromHours(4) + TimeSpan::FromMinutes(12) +
             TimeSpan::FromSeconds(5),
         "3d 4h 12m"},
        {TimeSpan::FromHours(5) + TimeSpan::FromSeconds(40), "5h 40s"},
        {TimeSpan::FromDays(2), "2d 0s"},
        {TimeSpan::FromMinutes(1), "1m"},
        {TimeSpan::FromSeconds(59), "59s"},
        {TimeSpan::FromSeconds(-3), "0s"},
    };
    for (const auto& c : cases) EXPECT_EQ(RankUIForm::FormatTimeLeft(c.left), c.text);
    // Other languages write their own units.
    const RankUIForm::TimeUnits japanese{"{0}日", "{0}時間", "{0}分", "{0}秒"};
    // The same spans as in the first two cases, so only the unit patterns differ: the number takes
    // the place of {0}, and the choice of units stays as it was.
    EXPECT_EQ(RankUIForm::FormatTimeLeft(cases[0].left, japanese), "3日 4時間 12分");
    EXPECT_EQ(RankUIForm::FormatTimeLeft(cases[1].left, japanese), "5時間 40秒");
}

class RankUIFormTest : public RankUiTestRig {
  protected:
    // A null form is reported with EXPECT because the fatal ASSERT macros cannot be used in a
    // function that returns a value.
    RankUIForm* Open() {
        RankUIForm* form = Show<RankUIForm>(UIFormTypeEnum::PopUp, UIRootEnum::SafeArea);
        EXPECT_NE(form, nullptr);
        Seconds(0.3f);
        return form;
    }
    // The five rows top to bottom as "place name".
    static std::vector<std::string> Rows(RankUIForm& form) {
        std::vector<std::string> rows;
        // The rows are reached through the parent of the player's own row, so that row is listed
        // wherever it stands among its siblings. This lets the tests check its position as well as
        // its text.
        for (Engine::Object* row : form.playerRankItem->GetObject().Parent()->Children()) {
            // Rows without an opponent stay in the tree but are switched off, so they must not be
            // counted.
            if (!row->ActiveSelf()) continue;
            rows.push_back(TextOf(row->Find("Rank")) + " " + TextOf(row->Find("Name")));
        }
        return rows;
    }
};

TEST_F(RankUIFormTest, FirstPlaceLeadsTheRowsAndThePodium) {
    // The leader's 15.9 counts as 15 and ties with the player, who therefore comes first and
    // pushes every opponent down one place. The third podium spot goes to Npc1, whose 14.2 is
    // shown as 14.
    UseLadder({15.9f, 14.2f, 13.0f, 12.5f, 11.0f}, 15);
    RankUIForm* form = Open();
    EXPECT_EQ(Rows(*form), (std::vector<std::string>{"1 You", "2 Npc0", "3 Npc1", "4 Npc2", "5 Npc3"}));
    EXPECT_EQ(TextOf(form->top3[0]->GetObject().Find("Name")), "You");
    EXPECT_EQ(TextOf(form->top3[1]->GetObject().Find("Name")), "Npc0");
    EXPECT_EQ(TextOf(form->top3[2]->GetObject().Find("Score")), "14");
    EXPECT_EQ(TextOf(form->playerRankItem->GetObject().Find("Score")), "Level 15");
    // Wednesday 15:20 to Monday 00:00.
    EXPECT_EQ(form->txtTime->GetText(), "4d 8h 40m");
}

TEST_F(RankUIFormTest, MiddlePlaceSitsInTheThirdRow) {
    // Five opponents are above 14, so the player is sixth and the window starts at index 5 - 2 =
    // 3. Npc3 and Npc4 come before the player, and Npc5 shows place 7 because the player has taken
    // 6.
    UseLadder({30, 25, 20, 18, 16, 12, 9, 8, 7}, 14);
    RankUIForm* form = Open();
    EXPECT_EQ(Rows(*form), (std::vector<std::string>{"4 Npc3", "5 Npc4", "6 You", "7 Npc5", "8 Npc6"}));
    EXPECT_EQ(TextOf(form->top3[2]->GetObject().Find("Name")), "Npc2");
}

TEST_F(RankUIFormTest, ShortDamagedLadderHidesMissingRows) {
    // One opponent and the player fill two of the five rows and two of the three podium spots. The
    // damage is logged once, not once for each gap.
    UseLadder({5.0f}, 3);
    RankUIForm* form = Open();
    EXPECT_EQ(Rows(*form), (std::vector<std::string>{"1 Npc0", "2 You"}));
    EXPECT_FALSE(form->top3[2]->GetObject().ActiveSelf());
    EXPECT_EQ(Logged("[rank] damaged ladder of 1 opponents"), 1);
}

TEST_F(RankUIFormTest, HelpOpensOverTheLadderAndBackCloses) {
    UseLadder({3, 2, 1, 0}, 1);
    RankUIForm* form = Open();
    form->btnHelp->Press();
    Seconds(0.3f);
    auto* help = dynamic_cast<RankHelpUIForm*>(UIManager::I().CurrentUIForm());
    ASSERT_NE(help, nullptr);
    help->btnBack->Press();
    Seconds(0.3f);
    // Closing the help makes the very same ladder form current again, not a new one.
    EXPECT_EQ(UIManager::I().CurrentUIForm(), form);
    form->btnBack->Press();
    Seconds(0.3f);
    // The form can still be asked after closing, because closing switches its object off and does
    // not destroy it.
    EXPECT_FALSE(form->GetObject().ActiveSelf());
}

TEST_F(RankUIFormTest, TimerReadsFromTheRightInArabicAndBackInEnglish) {
    using Tarnwick::Manager::LocalizationManager;
    using Tarnwick::Utility::LanguageEnum;
    UseLadder({3, 2, 1, 0}, 1);
    // Both objects have the same parent, so their anchors are fractions of the same width and can
    // be compared directly.
    const auto leftEdge = [](Engine::Text* text, const char* sibling) {
        return std::pair(text->GetObject().Rect().AnchorMin().x,
                         text->GetObject().Parent()->Find(sibling)->Rect().AnchorMin().x);
    };
    LocalizationManager::I().ChangeLang(LanguageEnum::Arabic);
    RankUIForm* form = Open();
    auto [time, ends] = leftEdge(form->txtTime, "Ends");
    EXPECT_LT(time, ends);  // the time on the left, the label on the right
    EXPECT_EQ(form->txtTime->Alignment(), Engine::TextAnchor::MiddleRight);
    form->btnBack->Press();
    Seconds(0.3f);

    LocalizationManager::I().ChangeLang(LanguageEnum::English);
    // Opening again after Arabic shows that the mirrored order and alignment are undone, not just
    // left alone when English comes first.
    form = Open();
    std::tie(time, ends) = leftEdge(form->txtTime, "Ends");
    EXPECT_GT(time, ends);
    EXPECT_EQ(form->txtTime->Alignment(), Engine::TextAnchor::MiddleLeft);
}

TEST_F(RankUIFormTest, ArabicRowsPodiumAndPencilReadFromTheRight) {
    using Tarnwick::Manager::LocalizationManager;
    using Tarnwick::Utility::LanguageEnum;
    UseLadder({3, 2, 1, 0}, 1);
    // Positions are in world space with x = 0 in the middle of the layout, which is why a mirrored
    // spot is simply the negated value further down.
    const auto x = [](Engine::Object* object) { return object->Rect().Position().x; };
    struct Layout {
        std::array<float, 4> row;     // place, flag, name, score of the player's row
        std::array<float, 3> podium;  // first, second, third
        float pencil, nameLeft, nameRight;
    };
    // Copies plain numbers out of the form, so the English layout can still be compared after the
    // form has been closed, mirrored and opened again.
    const auto read = [&](RankUIForm* form) {
        PlayerRankItem* player = form->playerRankItem;
        Engine::Object& name = player->txtName->GetObject();
        // Corner 0 gives the label's left edge and corner 2 its right edge. They bound the label's
        // whole box, not just the text in it.
        const auto corners = name.Rect().WorldCorners();
        return Layout{
            {x(&player->txtRank->GetObject()), x(player->imgIcon->GetObject().Parent()), x(&name),
             x(&player->txtScore->GetObject())},
            {x(&form->top3[0]->GetObject()), x(&form->top3[1]->GetObject()), x(&form->top3[2]->GetObject())},
            x(&player->inputField->GetObject()),
            corners[0].x,
            corners[2].x};
    };
    RankUIForm* form = Open();
    const Layout english = read(form);
    EXPECT_LT(english.row[0], english.row[1]);
    EXPECT_LT(english.row[1], english.row[2]);
    EXPECT_LT(english.row[2], english.row[3]);
    // Second place stands left of the winner and third on the right, so the order from the left is
    // 2, 1, 3.
    EXPECT_LT(english.podium[1], english.podium[0]);
    EXPECT_LT(english.podium[0], english.podium[2]);
    form->btnBack->Press();
    Seconds(0.3f);

    LocalizationManager::I().ChangeLang(LanguageEnum::Arabic);
    // Stops here if the language did not switch, since every comparison below would then fail for
    // the wrong reason.
    ASSERT_TRUE(LocalizationManager::I().IsRightToLeft());
    form = Open();
    const Layout arabic = read(form);
    // Place, flag, name, score from right to left, each the English spot's mirror image.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_NEAR(arabic.row[i], -english.row[i], 0.01f) << i;
    EXPECT_GT(arabic.row[0], arabic.row[1]);
    EXPECT_GT(arabic.row[2], arabic.row[3]);
    // Second place stands on the right of the winner, third on the left.
    EXPECT_GT(arabic.podium[1], arabic.podium[0]);
    EXPECT_LT(arabic.podium[2], arabic.podium[0]);
    EXPECT_EQ(form->playerRankItem->txtName->Alignment(), Engine::TextAnchor::MiddleRight);
    // The pencil follows the name on its left, inside the label.
    EXPECT_LT(arabic.pencil, arabic.nameRight);
    EXPECT_GT(arabic.pencil, arabic.nameLeft);
    form->btnBack->Press();
    Seconds(0.3f);

    // Back in English everything returns exactly.
    LocalizationManager::I().ChangeLang(LanguageEnum::English);
    form = Open();
    const Layout again = read(form);
    // Compared exactly, without a tolerance, so that even a small shift left behind by mirroring
    // there and back would show.
    EXPECT_EQ(again.row, english.row);
    EXPECT_EQ(again.podium, english.podium);
    EXPECT_FLOAT_EQ(again.pencil, english.pencil);
}

TEST(PlayerRankItemNames, TypedNamesAreCleaned) {
    // The limit is 16 characters, not bytes. Each of these letters takes more than one byte in
    // UTF-8, so a cut after 16 bytes would keep too few of them or split one in half.
    std::string twenty;
    for (int i = 0; i < 20; ++i) twenty += "é";
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "é";
    const struct {
        std::string typed, kept;
    } cases[] = {
        {"  Zoë  ", "Zoë"},
        {"Ann\nMarie", "Ann Marie"},
        {"\t\r\n ", ""},
        {"", ""},
        {"ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {"   ABCDEFGHIJKLMNOPQRST", "ABCDEFGHIJKLMNOP"},
        {twenty, sixteen},
        {"山田 太郎", "山田 太郎"},
    };
    // Blanks at the ends go before the length is cut: with three leading spaces all 16 letters
    // from A to P are still kept. A line break inside the name becomes a space, and a name of
    // blanks alone comes out empty.
    for (const auto& c : cases) EXPECT_EQ(PlayerRankItem::CleanName(c.typed), c.kept) << c.typed;
}

TEST_F(RankUIFormTest, RenamingStoresTheNameAtOnceAndANewWeekRestoresYou) {
    UseLadder({30, 25, 20, 18, 16}, 17);
    RankUIForm* form = Open();
    Engine::InputField* field = form->playerRankItem->inputField;
    ASSERT_NE(field, nullptr);
    // The whole name starts selected: typing replaces it.
    field->ActivateInputField();
    field->InsertText("Mika");
    // The label follows the typing, and the pencil follows the label.
    EXPECT_EQ(form->playerRankItem->txtName->GetText(), "Mika");
    // The pencil stands 10 units after the text. For a name wider than its label the label's width
    // is used instead, which keeps the pencil from running off with the text.
    EXPECT_FLOAT_EQ(field->GetObject().Rect().AnchoredPosition().x,
                    std::min(form->playerRankItem->txtName->PreferredWidth(),
                             form->playerRankItem->txtName->GetObject().Rect().Size().x) +
                        10.0f);
    field->DeactivateInputField();
    // Read from storage and not from the manager's memory, so this fails if ending the edit
    // changes only the record in use.
    EXPECT_EQ(DataManager::ReadData<RankData>().player.name, "Mika");

    // A blank name is refused: the row and the record keep the old one.
    field->ActivateInputField();
    // Cleaning turns this into an empty name, which is the case that has to be refused.
    field->SetText("   ");
    field->DeactivateInputField();
    EXPECT_EQ(form->playerRankItem->txtName->GetText(), "Mika");
    EXPECT_EQ(DataManager::I().RankData.player.name, "Mika");

    // The name holds through the week, shown again on the next opening.
    form->btnBack->Press();
    Seconds(0.3f);
    // Five hours after Wednesday 15:20 is still the same week, so opening the form must not reset
    // the name.
    now = now.AddHours(5);
    form = Open();
    EXPECT_EQ(form->playerRankItem->txtName->GetText(), "Mika");

    // Monday morning of the next week. The check builds a new player called "You" and also stores
    // it, since nothing else here saves the record before it is read back.
    now = Engine::DateTime(2026, 12, 28, 9, 0);
    RankHelper::CheckNewWeek();
    EXPECT_EQ(DataManager::ReadData<RankData>().player.name, "You");
}

}  // namespace
}  // namespace RankUiTests

// The shop's economy over the records: what is affordable, the random pick among locked items, the
// ownership lists and the once-a-day guide counter.
#include <map>

#include "data/experiment/Exp10100.h"
#include "data/experiment/ExperimentUtils.h"
#include "game/shop/ShopTestRig.h"
#include "meta/shop/BackgroundUtils.h"
#include "meta/shop/ShopLinks.h"
#include "meta/shop/ShopUtils.h"

namespace ShopTests {
namespace {

using Tarnwick::Utility::ShopUtils;

using EconomyTest = ShopRig;

// The rig gives each test its own save folder, so these are the values of a record that nobody has
// written to yet. Item 0 of each kind counts as owned from the start, which makes 1 the first
// locked id.
TEST_F(EconomyTest, NewPlayerOwnsTheDefaultsAndCanAffordNothing) {
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(ShopUtils::CurrentPipeSkin(), 0);
    EXPECT_EQ(ShopUtils::CurrentBackground(), 0);
    EXPECT_TRUE(ShopUtils::IsPipeSkinUnlocked(0));
    EXPECT_TRUE(ShopUtils::IsBackgroundUnlocked(0));
    EXPECT_FALSE(ShopUtils::IsPipeSkinUnlocked(1));
    ShopUtils::ResetDaily();
    // The counter is checked first so that the refusal on the next line can be put down to the
    // empty purse and not to a used-up day.
    EXPECT_EQ(Data().ShopData.canShowGuideCount, 1);
    EXPECT_FALSE(ShopUtils::CanShowGuide()) << "nothing is affordable with 0 coins";
}

TEST_F(EconomyTest, AffordabilityAtThePriceEdgesAndWhenEverythingIsOwned) {
    struct Case {
        const char* name;
        int coins;
        std::vector<int> skins, backgrounds;
        bool canSkin, canBackground;
    };
    // Eight skins and seven backgrounds are the whole range of ids. The last case depends on both
    // lists being complete: one id fewer would leave something to buy.
    const std::vector<int> allSkins{0, 1, 2, 3, 4, 5, 6, 7};
    const std::vector<int> allBackgrounds{0, 1, 2, 3, 4, 5, 6};
    // The rows pin each price from both sides: 499 fails and 500 passes for a skin, 999 fails and
    // 1000 passes for a background. The last two rows separate money from ownership: with one item
    // of each kind left both answers stay true, and with none left even a million coins give
    // false.
    const Case cases[] = {
        {"one short of each", 499, {0}, {0}, false, false},
        {"a skin exactly", 500, {0}, {0}, true, false},
        {"one short of a background", 999, {0}, {0}, true, false},
        {"a background exactly", 1000, {0}, {0}, true, true},
        {"seven skins, six backgrounds owned", 1000, {0, 1, 2, 3, 4, 5, 6}, {0, 1, 2, 3, 4, 5}, true, true},
        {"everything owned, rich", 1000000, allSkins, allBackgrounds, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Balance and lists are both overwritten in every round, so no case builds on the one
        // before it.
        Coins() = c.coins;
        Own(c.skins, c.backgrounds);
        EXPECT_EQ(ShopUtils::CanUnlockPipeSkin(), c.canSkin);
        EXPECT_EQ(ShopUtils::CanUnlockBackground(), c.canBackground);
    }
    // These two lines rely on the last case having left everything owned, so that row must stay at
    // the end of the table. The value -1 means that no locked item is left.
    EXPECT_EQ(ShopUtils::GetRandomLockedPipeSkin(), -1);
    EXPECT_EQ(ShopUtils::GetRandomLockedBackground(), -1);
}

TEST_F(EconomyTest, RandomPickIsUniformOverExactlyTheLockedIds) {
    // The owned ids are out of order and include both ends of the range, so a pick that took the
    // list length as the first locked id would go wrong. Eight skins less these three leaves five
    // locked.
    Own({0, 7, 2}, {0});
    std::map<int, int> seen;
    const int draws = 6000;
    // Indexing the map creates a missing key, so an owned id or a -1 among the draws would show up
    // as an extra entry in the size check below.
    for (int i = 0; i < draws; ++i) ++seen[ShopUtils::GetRandomLockedPipeSkin()];
    ASSERT_EQ(seen.size(), 5u);
    for (int id : {1, 3, 4, 5, 6}) {
        SCOPED_TRACE(id);
        // 1200 expected each; 5 standard deviations is about 155.
        EXPECT_NEAR(seen[id], draws / 5, 160);
    }

    // One locked id remains in each list, 5 and 4, both away from the ends of their range. The
    // pick then has a single right answer, however the random numbers fall.
    Own({0, 1, 2, 3, 4, 6, 7}, {0, 1, 2, 3, 5, 6});
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(ShopUtils::GetRandomLockedPipeSkin(), 5);
        EXPECT_EQ(ShopUtils::GetRandomLockedBackground(), 4);
    }
}

TEST_F(EconomyTest, UnlockAppendsOnceAndIgnoresStraysWithoutTouchingBalanceOrCurrent) {
    Coins() = 700;
    // The second 3 tests a repeat, 8 is one past the last skin and -1 lies below the first. What
    // remains is appended in the order of the calls, hence 0, 3, 1 and not a sorted list.
    for (int id : {3, 3, 8, -1, 1}) ShopUtils::UnlockPipeSkin(id);
    // Id 7 would be a valid skin but is one past the last background, so each kind has to check
    // against its own range.
    for (int id : {6, 7, 6}) ShopUtils::UnlockBackground(id);
    EXPECT_EQ(Data().ShopData.unlockedPipeSkins, (std::vector<int>{0, 3, 1}));
    EXPECT_EQ(Data().ShopData.unlockedBackgrounds, (std::vector<int>{0, 6}));
    EXPECT_EQ(ShopUtils::GetUnlockedSkinCount(), 3);
    EXPECT_EQ(Coins(), 700);
    EXPECT_EQ(ShopUtils::CurrentPipeSkin(), 0);
    EXPECT_EQ(StoredShop().unlockedPipeSkins, (std::vector<int>{0})) << "unlocking alone does not save";
}

TEST_F(EconomyTest, GuideOpensOncePerDayWhateverTheBalance) {
    // 500 coins pay for a skin, so the refusal on the next line comes from the counter alone.
    Coins() = 500;
    EXPECT_FALSE(ShopUtils::CanShowGuide()) << "a new player's counter is 0 until the first day starts";
    ShopUtils::ResetDaily();
    EXPECT_EQ(StoredShop().canShowGuideCount, 1) << "the new day is saved at once";
    EXPECT_TRUE(ShopUtils::CanShowGuide());

    ShopUtils::OnGuideShowed();
    EXPECT_EQ(StoredShop().canShowGuideCount, 0);
    Coins() = 100000;
    EXPECT_FALSE(ShopUtils::CanShowGuide());
    ShopUtils::OnGuideShowed();  // a second showing the same day owes nothing to tomorrow
    EXPECT_EQ(Data().ShopData.canShowGuideCount, 0);

    ShopUtils::ResetDaily();
    EXPECT_TRUE(ShopUtils::CanShowGuide());

    // Only writing is switched off here. The stored 1 is the one that ResetDaily wrote a moment
    // ago; with saving on, this call would have stored 0, as it did earlier in the test.
    Data().CanSave = false;  // the developer panel cleared the data: nothing more is written
    ShopUtils::OnGuideShowed();
    EXPECT_EQ(StoredShop().canShowGuideCount, 1);
}

}  // namespace
}  // namespace ShopTests

namespace ShopTests {
namespace {

TEST_F(EconomyTest, ADamagedRecordNeverNamesAMissingItemNorHidesWhatIsLeft) {
    Data().ShopData.currentPipeSkin = 42;
    Data().ShopData.currentBackground = -3;
    // The list has nine entries, more than there are skins, yet the only real id in it is 0.
    // Counting entries would wrongly report that everything is owned.
    Own({0, 0, 0, 0, 0, 0, 0, 0, 99}, {0});
    Coins() = 500;
    EXPECT_EQ(ShopUtils::CurrentPipeSkin(), 0);
    EXPECT_EQ(ShopUtils::CurrentBackground(), 0);
    EXPECT_TRUE(Logged("current skin 42 does not exist"));
    EXPECT_TRUE(ShopUtils::CanUnlockPipeSkin()) << "repeats are not eight different skins";
    const int id = ShopUtils::GetRandomLockedPipeSkin();
    // Skin 0 is owned and 99 does not exist, so a valid pick lies between 1 and 7.
    EXPECT_GE(id, 1);
    EXPECT_LT(id, 8);
}

}  // namespace
}  // namespace ShopTests

namespace ShopTests {
namespace {

TEST_F(EconomyTest, OnlyTheDefaultItemTakesItsNewLookPicture) {
    using Tarnwick::Experiment::ExperimentUtils;
    using Tarnwick::UI::UIForms::ShopLinks;
    using Tarnwick::Utility::BackgroundUtils;
    // The assignment is shared static state, so it is put back at the end for the tests that run
    // later. The checks in between are EXPECTs, which carry on after a failure; an ASSERT would
    // leave the function before the restore.
    const auto kept = ExperimentUtils::Exp10100;
    for (const bool newLook : {false, true}) {
        SCOPED_TRACE(newLook);
        auto assignment = std::make_shared<Tarnwick::Experiment::Exps::Exp10100>();
        assignment->content = 2;  // the new look
        // The content value is the same in both rounds, so a difference in the names can come only
        // from the group.
        assignment->group = newLook ? 1 : 0;
        ExperimentUtils::Exp10100 = assignment;
        EXPECT_EQ(BackgroundUtils::GetBackgroundLocation(0),
                  newLook ? "Textures_bg_0_test" : "Textures_bg_0");
        EXPECT_EQ(BackgroundUtils::GetBackgroundLocation(3), "Textures_bg_3");
        EXPECT_EQ(ShopLinks::CoverLocation(0),
                  newLook ? "PipePackages_pipepackage_0_test_cover" : "PipePackages_pipepackage_0_cover");
        EXPECT_EQ(ShopLinks::CoverLocation(6), "PipePackages_pipepackage_6_cover");
    }
    ExperimentUtils::Exp10100 = kept;
}

}  // namespace
}  // namespace ShopTests

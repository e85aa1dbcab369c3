// The shop page driven through its buttons over the game's real templates: what a player sees on
// each tab, the random purchase through the claim page, selecting owned items, scrolling, free coins,
// and the skin guide's daily showing.
#include "board/end/ClaimRewardUIForm.h"
#include "engine/core/Object.h"
#include "engine/core/RectTransform.h"
#include "engine/text/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/shop/ShopTestRig.h"
#include "meta/shop/BackgroundsSvCtrl.h"
#include "meta/shop/PipeSkinsSvCtrl.h"
#include "meta/shop/ShopItem.h"
#include "meta/shop/ShopUIForm.h"
#include "meta/shop/ShopUtils.h"
#include "meta/shop/SkinGuideUIForm.h"
#include "settings/localization/LanguageEnum.h"
#include "settings/localization/LocalizedText.h"
#include "ui/forms/UIManager.h"

namespace ShopTests {
namespace {

using Tarnwick::Manager::UIManager;
using Tarnwick::UI::UIFormTypeEnum;
using Tarnwick::UI::UIRootEnum;
using Tarnwick::UI::UIForms::ClaimRewardUIForm;
using Tarnwick::UI::UIForms::ShopItem;
using Tarnwick::UI::UIForms::ShopPageEnum;
using Tarnwick::UI::UIForms::ShopSvCtrl;
using Tarnwick::UI::UIForms::ShopUIForm;
using Tarnwick::UI::UIForms::SkinGuideUIForm;
using Tarnwick::Utility::ShopUtils;

class ShopUIFormTest : public ShopRig {
  protected:
    void SetUp() override {
        // The base set-up points the save folders at this test's own folder and creates the scene,
        // so it has to come before anything is opened.
        ShopRig::SetUp();
        OpenPackage();
    }
    ShopUIForm& OpenShop() {
        ShopUIForm* shop = UIManager::I().ShowUIForm<ShopUIForm>();
        EXPECT_NE(shop, nullptr);
        // Virtual time, enough for the opening to finish, so that the tests start from a page at
        // rest.
        Seconds(0.3f);
        return *shop;
    }
    // A tile's place in the grid is its id. The at() call throws on an id outside the grid instead
    // of reading past the end.
    static ShopItem& Item(ShopSvCtrl& grid, int id) { return *dynamic_cast<ShopItem*>(grid.items.at(id)); }
    // A part that is not wired counts as switched off.
    static bool On(Engine::Object* part) { return part != nullptr && part->ActiveSelf(); }
    // Each tile's state: 'S' selected, 'L' locked, '-' owned.
    static std::string Looks(ShopSvCtrl& grid) {
        // One letter per tile in id order: "SL-LLLLL" means skin 0 is on, skin 2 is owned and the
        // rest are locked. A tile that is both selected and locked gives '?', which matches none
        // of the expected strings.
        std::string out;
        for (std::size_t id = 0; id < grid.items.size(); ++id) {
            ShopItem& item = Item(grid, static_cast<int>(id));
            out += On(item.selected) ? (On(item.locked) ? '?' : 'S') : (On(item.locked) ? 'L' : '-');
        }
        return out;
    }
    static std::string Price(ShopUIForm& shop) {
        // The price tag is looked up as the button's first child, so the template has to keep it
        // in that place.
        return shop.btnRandomBuy->GetObject()
            .Children()[0]
            ->GetComponentInChildren<Engine::Text>(true)
            ->GetText();
    }
    static float GridAlpha(ShopSvCtrl* grid) {
        // Both grids stay in the page, and the tab shown is told by the opacity of its canvas
        // group: 1 for the open one, 0 for the other.
        return grid->GetObject().GetComponent<Engine::CanvasGroup>()->Alpha();
    }
};

TEST_F(ShopUIFormTest, NewPlayerSeesTheDefaultsSelectedTheRestLockedAndAGreyBuyButton) {
    ShopUIForm& shop = OpenShop();
    ASSERT_EQ(shop.pipeSkinsCtrl->items.size(), 8u);
    ASSERT_EQ(shop.backgroundsCtrl->items.size(), 7u);
    EXPECT_EQ(Looks(*shop.pipeSkinsCtrl), "SLLLLLLL");
    EXPECT_EQ(Looks(*shop.backgroundsCtrl), "SLLLLLL");
    EXPECT_EQ(shop.CurrentPage, ShopPageEnum::PipeSkins);
    EXPECT_EQ(shop.txtCoinAmount->GetText(), "0");
    EXPECT_EQ(Price(shop), "500");
    EXPECT_FALSE(shop.btnRandomBuy->Interactable());
    EXPECT_EQ(GridAlpha(shop.pipeSkinsCtrl), 1.0f);
    EXPECT_EQ(GridAlpha(shop.backgroundsCtrl), 0.0f);
}

TEST_F(ShopUIFormTest, ALockedTileTellsHowToGetOneAndChangesNothing) {
    ShopUIForm& shop = OpenShop();
    auto* text = shop.lockedTip->GetComponentInChildren<Tarnwick::LocalizedText>(true);
    auto* group = shop.lockedTip->GetComponent<Engine::CanvasGroup>();
    // Both pointers are used from here on, so the test stops if the template lacks either
    // component.
    ASSERT_TRUE(text && group);
    EXPECT_EQ(group->Alpha(), 0.0f);

    shop.pipeSkinsCtrl->items[3]->btn->Press();
    Seconds(0.3f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    // The key and its argument are compared instead of the finished sentence, so the check does
    // not depend on any translation. The argument is the price of a skin.
    EXPECT_EQ(text->key, "shop_locked_skin");
    EXPECT_EQ(text->args, std::vector<std::string>{"500"});
    EXPECT_EQ(ShopUtils::CurrentPipeSkin(), 0) << "a locked skin is not put on";
    EXPECT_EQ(shop.pipeSkinsCtrl->SelectedItem->id, 0);
    // Together with the 0.3 s above, the bubble has had 3.8 s to appear, stay and fade.
    Seconds(3.5f);
    EXPECT_EQ(group->Alpha(), 0.0f) << "the bubble goes by itself";

    shop.btBackgrounds->Press();
    // No time passes after the tab press, so the tiles of the new tab must answer at once.
    shop.backgroundsCtrl->items[6]->btn->Press();
    Seconds(0.3f);
    EXPECT_EQ(text->key, "shop_locked_background");
    EXPECT_EQ(text->args, std::vector<std::string>{"1000"});
    shop.btnPipeSkins->Press();
    // Read without a step in between: the tab change has to hide the bubble immediately, not start
    // a fade.
    EXPECT_EQ(group->Alpha(), 0.0f) << "a tab change takes it away";
}

TEST_F(ShopUIFormTest, TabsSwitchGridPriceAndButtonState) {
    // 700 lies between the two prices, so one and the same balance must light the button on the
    // skins tab and grey it on the backgrounds tab.
    Coins() = 700;
    ShopUIForm& shop = OpenShop();
    EXPECT_TRUE(shop.btnRandomBuy->Interactable());

    shop.btBackgrounds->Press();
    Seconds(0.2f);
    EXPECT_EQ(shop.CurrentPage, ShopPageEnum::Backgrounds);
    EXPECT_EQ(Price(shop), "1000");
    EXPECT_FALSE(shop.btnRandomBuy->Interactable()) << "700 coins do not pay for a background";
    EXPECT_EQ(GridAlpha(shop.pipeSkinsCtrl), 0.0f);
    // Opacity 0 only makes the grid invisible. It must stop taking taps as well, or unseen skin
    // tiles could catch those meant for the backgrounds.
    EXPECT_FALSE(shop.pipeSkinsCtrl->GetObject().GetComponent<Engine::CanvasGroup>()->BlocksRaycasts());
    EXPECT_EQ(GridAlpha(shop.backgroundsCtrl), 1.0f);
    const auto& tab = shop.btBackgrounds->GetObject().Children();
    // The first child is the tab's resting look and the second its chosen look, so exactly one of
    // the two is on.
    EXPECT_FALSE(tab[0]->ActiveSelf());
    EXPECT_TRUE(tab[1]->ActiveSelf());
    EXPECT_LT(
        glm::distance(shop.selector->Rect().Position(), shop.btBackgrounds->GetObject().Rect().Position()),
        1e-3f);

    shop.btnPipeSkins->Press();
    EXPECT_EQ(Price(shop), "500");
    EXPECT_TRUE(shop.btnRandomBuy->Interactable());

    Own({0, 1, 2, 3, 4, 5, 6, 7}, {0});
    Coins() = 100000;
    // The record was changed directly, behind the page's back, so the button has to be told to
    // work out its state again.
    shop.HandleRandomBuyColor();
    EXPECT_FALSE(shop.btnRandomBuy->Interactable()) << "nothing left to buy";
}

TEST_F(ShopUIFormTest, ArabicMirrorsTabsTilesAndPriceTagsAndEnglishComesBack) {
    using Tarnwick::Utility::LanguageEnum;
    const auto x = [](Engine::Object& object) { return object.Rect().Position().x; };
    struct Layout {
        // All of these are horizontal positions except the arrow, which is a scale: its sign shows
        // which way the picture faces.
        float skinsTab, backgroundsTab, firstTile, secondTile, priceCoin, priceAmount, back, coinBar, arrow;
    };
    const auto read = [&](ShopUIForm& shop) {
        Engine::Object& tag = *shop.btnRandomBuy->GetObject().Children()[0];
        Engine::Object& back = shop.btnBack->GetObject();
        return Layout{x(shop.btnPipeSkins->GetObject()),
                      x(shop.btBackgrounds->GetObject()),
                      x(Item(*shop.pipeSkinsCtrl, 0).GetObject()),
                      x(Item(*shop.pipeSkinsCtrl, 1).GetObject()),
                      x(*tag.Find("Coin")),
                      x(*tag.Find("Amount")),
                      x(back),
                      x(shop.txtCoinAmount->GetObject()),
                      back.Find("Icon")->Rect().LocalScale().x};
    };
    const auto close = [&](ShopUIForm& shop) {
        // CloseCurrentForm closes whatever is on top, so this makes sure that it is the shop.
        EXPECT_EQ(UIManager::I().CurrentUIForm(), &shop);
        UIManager::I().CloseCurrentForm();
        Seconds(0.5f);
    };
    ShopUIForm* shop = &OpenShop();
    const Layout english = read(*shop);
    EXPECT_LT(english.skinsTab, english.backgroundsTab);
    EXPECT_LT(english.firstTile, english.secondTile);
    EXPECT_LT(english.priceCoin, english.priceAmount);
    EXPECT_LT(english.back, english.coinBar);
    close(*shop);

    // The language is changed while the page is closed, so the new layout must be applied when the
    // page is shown again.
    Data().SettingsData.currentLanguage = static_cast<int>(LanguageEnum::Arabic);
    shop = &OpenShop();
    const Layout arabic = read(*shop);
    EXPECT_GT(arabic.skinsTab, arabic.backgroundsTab) << "the first tab on the right";
    EXPECT_GT(arabic.firstTile, arabic.secondTile) << "the grid starts top right";
    EXPECT_GT(arabic.priceCoin, arabic.priceAmount);
    EXPECT_GT(arabic.back, arabic.coinBar);
    EXPECT_LT(arabic.arrow, 0.0f) << "the back arrow points right";
    EXPECT_LT(
        glm::distance(shop->selector->Rect().Position(), shop->btnPipeSkins->GetObject().Rect().Position()),
        1e-3f);
    close(*shop);

    Data().SettingsData.currentLanguage = static_cast<int>(LanguageEnum::English);
    shop = &OpenShop();
    const Layout again = read(*shop);
    // The third reading is held against the first. Mirroring has to start from the original
    // places: flipping whatever stands there now would drift or end up reversed after a round
    // trip.
    EXPECT_FLOAT_EQ(again.skinsTab, english.skinsTab);
    EXPECT_FLOAT_EQ(again.firstTile, english.firstTile);
    EXPECT_FLOAT_EQ(again.priceCoin, english.priceCoin);
    EXPECT_FLOAT_EQ(again.arrow, english.arrow);
}

TEST_F(ShopUIFormTest, RandomBuyPaysOwnsPresentsAndOnClaimScrollsToTheItemAndPutsItOn) {
    // Exactly the price of one skin, so the purchase empties the purse and the button must turn
    // grey.
    Coins() = 500;
    ShopUIForm& shop = OpenShop();
    shop.btnRandomBuy->Press();

    EXPECT_EQ(Coins(), 0);
    ASSERT_EQ(ShopUtils::GetUnlockedSkinCount(), 2);
    // A new id is appended after the default 0, so index 1 holds the bought one. The pick is
    // random, so the rest of the test carries this id along and expects no fixed number.
    const int bought = Data().ShopData.unlockedPipeSkins[1];
    EXPECT_GE(bought, 1);
    EXPECT_FALSE(shop.btnRandomBuy->Interactable());
    EXPECT_EQ(ShopUtils::CurrentPipeSkin(), 0) << "the bought skin goes on only when claimed";
    EXPECT_EQ(StoredShop().unlockedPipeSkins, (std::vector<int>{0}))
        << "the purchase waits for the general save";

    auto* claim = dynamic_cast<ClaimRewardUIForm*>(UIManager::I().CurrentUIForm());
    ASSERT_NE(claim, nullptr) << "the bought item is presented on the claim page";
    // The coin text runs down to 0 behind the claim page during this time.
    Seconds(3.0f);
    EXPECT_EQ(shop.txtCoinAmount->GetText(), "0");

    claim->OnClaimClicked();
    // Covers both the closing of the claim page and the scroll that follows it.
    Seconds(0.5f);
    EXPECT_EQ(UIManager::I().CurrentUIForm(), &shop);
    EXPECT_EQ(ShopUtils::CurrentPipeSkin(), bought);
    EXPECT_EQ(shop.pipeSkinsCtrl->SelectedItem->id, bought);
    // The rig replaces the repainting of the pipes with this list, so a single entry means that
    // the board was repainted once, with the bought skin.
    EXPECT_EQ(repaints, std::vector<int>{bought});
    // The target comes from the grid's own calculation because the bought id differs with the
    // random pick. ScrollToMovesByRowsWithinTheGridAndSelects checks that calculation against
    // fixed numbers.
    EXPECT_FLOAT_EQ(shop.pipeSkinsCtrl->content->Rect().AnchoredPosition().y,
                    shop.pipeSkinsCtrl->ScrollHeightFor(bought));

    // A tap that still arrives on the grey button does nothing.
    shop.OnRandomBuyClick();
    EXPECT_EQ(ShopUtils::GetUnlockedSkinCount(), 2);
}

TEST_F(ShopUIFormTest, BuyingABackgroundTakesTheOnlyLockedOne) {
    Coins() = 1500;
    // Background 4 is the only one missing, which makes the random purchase predictable.
    Own({0}, {0, 1, 2, 3, 5, 6});
    ShopUIForm& shop = OpenShop();
    shop.btBackgrounds->Press();
    shop.btnRandomBuy->Press();
    // 1500 less 1000. The 500 left would still buy a skin, but the open tab decides the button's
    // state.
    EXPECT_EQ(Coins(), 500);
    EXPECT_TRUE(ShopUtils::IsBackgroundUnlocked(4));
    EXPECT_FALSE(shop.btnRandomBuy->Interactable()) << "every background is owned now";
}

TEST_F(ShopUIFormTest, ScrollToMovesByRowsWithinTheGridAndSelects) {
    // ScrollTo also selects the tile, so every skin has to be owned for the checks on the current
    // skin to hold.
    Own({0, 1, 2, 3, 4, 5, 6, 7}, {0});
    ShopUIForm& shop = OpenShop();
    struct Case {
        int id;
        float height;
    };
    // The window shows two rows and part of a third, so the last row stops where the grid ends:
    // four rows of 526 under a 1180-high window.
    const float end = 4 * 526.0f - 1180.0f;
    // Tiles stand two to a row, so the row is the id divided by 2. Skin 3 is in the second row and
    // expects 526. Skin 7 is in the fourth, which starts at 1578, but the grid ends at 2104 - 1180
    // = 924. The order jumps up and down, so each scroll starts from a different place.
    for (const Case c : {Case{7, end}, Case{1, 0.0f}, Case{3, 526.0f}, Case{5, end}, Case{0, 0.0f}}) {
        SCOPED_TRACE(c.id);
        shop.pipeSkinsCtrl->ScrollTo(c.id);
        Seconds(0.25f);
        EXPECT_FLOAT_EQ(shop.pipeSkinsCtrl->content->Rect().AnchoredPosition().y, c.height);
        EXPECT_EQ(shop.pipeSkinsCtrl->SelectedItem->id, c.id);
        EXPECT_EQ(ShopUtils::CurrentPipeSkin(), c.id);
    }
    // Seven backgrounds: the last one sits alone in the fourth row, which must come into view.
    Own({0, 1, 2, 3, 4, 5, 6, 7}, {0, 1, 2, 3, 4, 5, 6});
    // These stops are not the same as for the skins: background 5 expects 526, while skin 5
    // expects the end of the grid. Heights cannot be copied from one list to the other.
    for (const Case c : {Case{6, end}, Case{5, 526.0f}, Case{3, 526.0f}, Case{0, 0.0f}}) {
        SCOPED_TRACE(c.id);
        shop.backgroundsCtrl->ScrollTo(c.id);
        Seconds(0.25f);
        EXPECT_FLOAT_EQ(shop.backgroundsCtrl->content->Rect().AnchoredPosition().y, c.height);
    }
    // Id 8 is one past the last skin. The first loop ended on skin 0, which is why 0 is the
    // unchanged value below.
    shop.pipeSkinsCtrl->ScrollTo(8);  // no such tile: logged, nothing moves
    EXPECT_TRUE(Logged("cannot scroll to item 8"));
    EXPECT_EQ(ShopUtils::CurrentPipeSkin(), 0);
}

TEST_F(ShopUIFormTest, TappingALockedTileDoesNothingAndAnOwnedOneGoesOn) {
    Own({0, 2}, {0, 3});
    ShopUIForm& shop = OpenShop();
    Item(*shop.pipeSkinsCtrl, 1).btn->Press();
    EXPECT_EQ(ShopUtils::CurrentPipeSkin(), 0);
    EXPECT_EQ(Looks(*shop.pipeSkinsCtrl), "SL-LLLLL");
    // The tap on the locked tile must not reach the board either.
    EXPECT_TRUE(repaints.empty());

    Item(*shop.pipeSkinsCtrl, 2).btn->Press();
    EXPECT_EQ(ShopUtils::CurrentPipeSkin(), 2);
    EXPECT_EQ(Looks(*shop.pipeSkinsCtrl), "-LSLLLLL");
    // One tap gives one repaint, and the earlier tap on the locked tile has left no entry.
    EXPECT_EQ(repaints, std::vector<int>{2});

    shop.btBackgrounds->Press();
    Seconds(0.2f);
    Item(*shop.backgroundsCtrl, 3).btn->Press();
    EXPECT_EQ(ShopUtils::CurrentBackground(), 3);
    EXPECT_EQ(Looks(*shop.backgroundsCtrl), "-LLSLLL");

    // Showing the page again reads the record afresh (a daily reward may have changed it meanwhile).
    Data().ShopData.currentPipeSkin = 0;
    // The page is already open here, so showing it again has to refresh the tiles too. Skin 2
    // falls back from selected to merely owned.
    UIManager::I().ShowUIForm<ShopUIForm>();
    Seconds(0.3f);
    EXPECT_EQ(Looks(*shop.pipeSkinsCtrl), "SL-LLLLL");
}

TEST_F(ShopUIFormTest, FreeCoinsWithoutAnAdvertSayNoAdAndPayNothing) {
    ShopUIForm& shop = OpenShop();
    // The rig supplies a dummy advert client, so the request ends without a reward.
    shop.btnWatchAD->Press();
    EXPECT_TRUE(UIManager::I().Blocking()) << "taps wait out the short pause";
    Seconds(0.3f);
    EXPECT_EQ(UIManager::I().PopMsgHandler()->MsgText->GetText(), "hint_noad");
    EXPECT_EQ(Coins(), 0);
}

TEST_F(ShopUIFormTest, FreeCoinsRewardPaysAtOnceCountsLaterAndABuyStopsThatCounter) {
    Coins() = 400;
    ShopUIForm& shop = OpenShop();
    // The reward handler is called directly, since no advert plays in these tests. It adds 200:
    // the balance goes from 400 to 600 and crosses the price of a skin, so the button lights up
    // while the text still shows 400.
    shop.OnFreeCoinRwdADEnd();
    EXPECT_EQ(Coins(), 600);
    EXPECT_TRUE(shop.btnRandomBuy->Interactable());
    Seconds(0.7f);
    EXPECT_EQ(shop.txtCoinAmount->GetText(), "400") << "the counter waits for the coins to land";
    Seconds(1.2f);
    EXPECT_EQ(shop.txtCoinAmount->GetText(), "600");

    // The balance is now 800 and the purchase below takes 500. At 0.2 s the second counter is
    // still waiting, so the purchase has to cancel something that has not visibly begun.
    shop.OnFreeCoinRwdADEnd();
    Seconds(0.2f);
    shop.btnRandomBuy->Press();  // the claim page covers the shop; its counter still runs
    EXPECT_EQ(Coins(), 300);
    Seconds(1.1f);  // the purchase's counter is done; the stopped one would be halfway to 800 now
    EXPECT_EQ(shop.txtCoinAmount->GetText(), "300");
    // This is 2.8 s after the second reward. The first counter had finished after 1.9 s, so one
    // that was still alive would have written 800 by now.
    Seconds(1.5f);
    EXPECT_EQ(shop.txtCoinAmount->GetText(), "300");
}

TEST_F(ShopUIFormTest, SkinGuideUsesUpTheDayAndGoLeadsToTheShop) {
    // The guide needs both an affordable item and an unused day; these two lines provide them.
    Coins() = 500;
    ShopUtils::ResetDaily();
    ASSERT_TRUE(ShopUtils::CanShowGuide());
    auto* guide =
        UIManager::I().ShowUIForm<SkinGuideUIForm>(UIFormTypeEnum::PopUp, UIRootEnum::FullScreenArea);
    ASSERT_NE(guide, nullptr);
    // Showing the guide is what uses up the day, before any button is pressed, so closing it
    // unread does not bring it back.
    EXPECT_FALSE(ShopUtils::CanShowGuide());
    EXPECT_EQ(StoredShop().canShowGuideCount, 0) << "saved at once";
    Seconds(2.5f);
    // Half of the 5 s turn is 180 degrees. The 2 degrees of leeway allow for the time being cut
    // into frames.
    EXPECT_NEAR(guide->halo->Rect().LocalEulerAngles().z, 180.0f, 2.0f) << "the glow turns once every 5 s";

    guide->btnGo->Press();
    Seconds(0.3f);
    EXPECT_NE(dynamic_cast<ShopUIForm*>(UIManager::I().CurrentUIForm()), nullptr);
    // The guide is hidden, not destroyed: its object can still be asked for its state.
    EXPECT_FALSE(guide->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace ShopTests

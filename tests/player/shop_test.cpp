/*
 * Drives the shop, the coin bar's plus button, the remove-ads offer and the holiday pack through
 * their real buttons, then checks forms, balance, rewards and logged errors. The shop builds its
 * bars from the package table when it opens, so a test that wants other packages replaces the rows
 * first. ProbeFormHelper stands between the tests and the form loader and decides by name which
 * forms fail to open. Much of the checking is about what remains after a purchase, a failed
 * opening or a closed form.
 */
#include "framework/data/data_table_component.h"
#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "framework/sound/sound_extension.h"
#include "platform/cloud/analytics.h"
#include "platform/time/clock.h"
#include "player/items/item_display.h"
#include "player/shop/shop_bar.h"
#include "support/rewards_fixture.h"

namespace pellor {
namespace {

using namespace testing;
using enum ProductNameType;

// It is an Object as well, so that a test can pass itself as the owner of its event handlers, hide
// actions and processes.
class ShopTest : public RewardsTest, public Object {
 protected:
  // Returns the live table by reference: assigning to it changes what the next opened shop lists.
  static std::vector<ShopPackageData>& Rows() {
    return GameManager::DataTable->GetDataTable<DTShopPackageData>()->ShopPackageDatas;
  }
  static std::vector<ShopBar*> Bars(const UIForm& shop) { return shop.GetNode()->GetComponentsInChildren<ShopBar>(); }
  // Gives one text per bar, in list order, to compare a whole list at once. Each bar needs at
  // least one text, as front() on an empty list is undefined.
  static std::vector<std::string> FirstTexts(const UIForm& shop) {
    std::vector<std::string> texts;
    for (const ShopBar* bar : Bars(shop)) texts.push_back(Texts(*bar).front());
    return texts;
  }
};

TEST_F(ShopTest, EveryPackageCanBeReadAndDrawn) {
  for (const ShopPackageData& row : Rows()) {
    EXPECT_THAT(row.GetItemDatas(), Not(IsEmpty())) << row.ID;
    for (const ItemData& item : row.GetItemDatas()) {
      Picture& picture = *Node::Root()->CreateChild("Item")->AddComponent<Picture>();
      picture.SetSprite(VantorUtility::GetRewardSpriteAddress(item.type));
      EXPECT_TRUE(picture.sprite) << row.ID;
    }
  }
  // Unfolds the list so that the packages missing from the short one are built too; any error on
  // the way shows up in the log.
  Click(Open("ShopMenuManager"), "moreButton");
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ShopTest, ListsShortThenFullSkipsFaultyRowsAndFoldsAgain) {
  ExpectError("DTTotalItemType has no item 77");
  ExpectError("Instantiate NoSuchBar Object fail");
  ExpectError("load NoSuchBar asset fail");
  ExpectError("Load Huge_Coins False,Split Wrong");
  ExpectError("Package Huge_Coins has an unreadable entry");
  ExpectError("Package Huge_Coins has nothing to show");
  ExpectError("Package SpecialOffer has fewer items than its bar has labels");
  // The fifth field decides where a row appears: 0 nowhere, 1 in both lists, 2 only in the full
  // one. Row 4 names a bar that doesn't exist, and row 5 pairs two items with one amount, so both
  // are skipped. Row 6 loses x and the unknown item 77 but keeps item 1 with 60. Row 7 has too few
  // items for its labels, yet is still shown.
  Rows() = {
      {1, Small_Coins, "1", "10", 0, "ShopCoinBar"},         {2, Middle_Coins, "1", "20", 1, "ShopCoinBar"},
      {3, Big_Coins, "1", "30", 2, "ShopCoinBar"},           {4, Huge_Coins, "1", "40", 1, "NoSuchBar"},
      {5, Huge_Coins, "1,2", "50", 1, "ShopCoinBar"},        {6, Huge_Coins, "x,77,1", "1,1,60", 1, "ShopCoinBar"},
      {7, SpecialOffer, "1", "70", 2, "ShopSpecialOfferBar"}};
  UIForm& shop = Open("ShopMenuManager");
  EXPECT_THAT(FirstTexts(shop), ElementsAre("20", "60"));
  // Looked up before the list is unfolded, so the short list alone must already have tried rows 4
  // and 5.
  EXPECT_TRUE(log.Contains("load NoSuchBar asset fail"));
  EXPECT_TRUE(log.Contains("Load Huge_Coins False,Split Wrong"));
  Click(shop, "moreButton");
  EXPECT_THAT(FirstTexts(shop), ElementsAre("20", "30", "60", "70"));
  GameManager::UI->OnReset();
  EXPECT_THAT(Bars(shop), SizeIs(4)) << "a change of language leaves it usable";
  shop.Hide();
  // The unfolded state isn't remembered: a shop opened again starts with the short list.
  EXPECT_THAT(FirstTexts(Open("ShopMenuManager")), ElementsAre("20", "60"));
}

TEST_F(ShopTest, APackageIsShownInItsPanelAndSwitchesAdsOff) {
  int notices = 0;
  GameManager::Event->Subscribe(this, CommonEventType::IsRemovePopupAds, Action([&] { ++notices; }));
  const UIForm& bar = Open("CoinBarManager");
  const std::pair<ProductNameType, RewardPanelType> offers[] = {
      {SpecialOffer, RewardPanelType::NewPlayerPackageRewardPanel}, {Small_Coins, RewardPanelType::DefaultRewardPanel}};
  // row is both the number of the visit and the index of the bar to buy from: bar 0 on the first
  // visit, bar 1 on the second. The ads bar shows only on the first, because that purchase removes
  // the ads.
  for (int row = 0; const auto& [package, panel] : offers) {
    const int coins = Player().CoinNum();
    Click(bar, "addButton");
    const UIForm& shop = *Ref(GameManager::UI->GetUIForm("ShopMenuManager"));
    EXPECT_EQ(shop.GetNode()->Find("ShopAdsBar")->ActiveSelf(), row == 0);
    Click(*Bars(shop).at(row++), "buyButton");
    EXPECT_THAT(VisibleForms(), ElementsAre("CoinBarManager"));
    EXPECT_EQ(Rewards().GetRewardPanel(), Rewards().GetRewardPanel(panel));
    // Two null panels would also compare equal above, so this check proves that a panel is there.
    ASSERT_NE(Rewards().GetRewardPanel(), nullptr);
    Collect();
    // The first item of each package must be its coins, since only that amount is added to the
    // balance read before the purchase.
    EXPECT_THAT(Texts(bar), ElementsAre(std::to_string(coins + PackageContents(package).front().num)));
  }
  EXPECT_TRUE(Player().IsRemoveAds());
  // The second package announces the removal again although the ads are already off.
  EXPECT_EQ(notices, 2);
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ShopTest, ThePlusButtonWorksAgainAfterTheShopFailedToOpen) {
  const UIForm& bar = Open("CoinBarManager");
  // Installed once the coin bar is open, so only the shop is affected. The first click fails to
  // open it and must leave the button usable for the second.
  ProbeFormHelper& forms = ProbeFormHelper::Install();
  forms.missing = {"ShopMenuManager"};
  Click(bar, "addButton");
  forms.missing.clear();
  Click(bar, "addButton");
  EXPECT_TRUE(GameManager::UI->HasUIForm("ShopMenuManager"));
}

TEST_F(ShopTest, APlusButtonThatItsHostSwitchesOffWhileTheShopOpensStaysOff) {
  const UIForm& bar = Open("CoinBarManager");
  DelayButton& plus = *Ref(bar.GetNode()->Find("addButton"))->GetComponent<DelayButton>();
  plus.Click();
  RunSeconds(0.06f);
  // Falls between the click and the end of the opening. Whatever the button does once the shop is
  // there must not overwrite this false with true.
  plus.interactable = false;
  RunSeconds(0.5f);
  ASSERT_TRUE(GameManager::UI->HasUIForm("ShopMenuManager"));
  EXPECT_FALSE(plus.interactable);
}

TEST_F(ShopTest, RecordsLeavingJustShortOfNineHundredCoins) {
  StartCloudServices();
  std::vector<int> recorded;
  Analytics::Instance().onEvent.Add(this, [&](const AnalyticsEvent& event) {
    if (event.name == "ShopMenuClose_Coin_800_900") recorded.push_back(Player().CoinNum());
  });
  for (const int coins : {799, 800, 899, 900}) {
    // Adds the difference to the current balance, which sets an exact amount: going from 800 to
    // 899 adds 99.
    Player().AddItemNum(TotalItemData::Coin, coins - Player().CoinNum());
    Click(Open("ShopMenuManager"), "closeButton");
  }
  // The lower bound counts and the upper one doesn't: 800 and 899 are recorded, 799 and 900 are
  // not.
  EXPECT_THAT(recorded, ElementsAre(800, 899));
}

TEST_F(ShopTest, WhatWaitsForTheRemoveAdsOfferWaitsForItsConfirmation) {
  ProbeFormHelper& forms = ProbeFormHelper::Install();
  for (const bool confirmationFails : {true, false}) {
    forms.real = {"RemovePopupAdsMenu"};
    forms.missing = {"RemovePopupAdsBuySuccessMenu"};
    // merge moves the name from missing to real, so this one call both lets the confirmation open
    // and stops it from failing.
    if (!confirmationFails) forms.real.merge(forms.missing);
    int ended = 0;
    UIForm& offer = Open("RemovePopupAdsMenu");
    offer.SetHideCompleteAction(this, [&] { ++ended; });
    Click(offer, "buyButton");
    EXPECT_TRUE(Player().IsRemoveAds());
    // Without a confirmation the hide action must run at once, or whatever waits for it would wait
    // forever. With one, it runs only after okButton.
    EXPECT_EQ(ended, confirmationFails ? 1 : 0);
    if (!confirmationFails) Click(*GameManager::UI->TopForm(UIFormType::PopupUI), "okButton");
    EXPECT_EQ(ended, 1);
    EXPECT_THAT(VisibleForms(), IsEmpty());
  }
}

TEST_F(ShopTest, TheHolidayEntranceNeedsTheSeasonTheLevelAndAQuietMap) {
  const struct {
    DateTime now;
    int level;
    bool shown;
  } cases[] = {{{2023, 12, 3, 23, 59, 0, DateTimeKind::Local}, 30, false},
               {{2024, 1, 1, 0, 0, 0, DateTimeKind::Local}, 30, false},
               {{2023, 12, 15, 0, 0, 0, DateTimeKind::Local}, 29, false},
               {{2023, 12, 15, 0, 0, 0, DateTimeKind::Local}, 30, true}};
  UIForm& entrance = *Layouts::Instantiate("Christmas2023PackEntrance", nullptr)->GetComponent<UIForm>();
  for (const auto& [now, level, shown] : cases) {
    Clock::Instance().Set(now);
    Player().SetNowLevel(level);
    // The same entrance is reused, so it has to be initialised again to judge the new time and
    // level.
    entrance.Release();
    entrance.Init(nullptr);
    EXPECT_EQ(entrance.GetNode()->ActiveSelf(), shown) << level;
  }
  // While this process is registered the click opens nothing; once the queue is cleared, the same
  // click opens the menu.
  GameManager::Process->Register(this, "Busy", 1, [] {});
  Click(entrance, "button");
  EXPECT_THAT(VisibleForms(), IsEmpty());
  GameManager::Process->Clear();
  Click(entrance, "button");
  EXPECT_THAT(VisibleForms(), ElementsAre("Christmas2023PackMenu"));
}

TEST_F(ShopTest, TheBackKeyEndsTheHolidayMusic) {
  std::vector<std::string> played;
  Audio::Instance().onPlay.Add(this, [&](const std::string& sound) { played.push_back(sound); });
  Open("Christmas2023PackMenu").OnEscapeBtnClicked();
  EXPECT_THAT(played, ElementsAre("Christmas_Bgm", Player().BGMusicName()));
}

TEST_F(ShopTest, TheHolidaySkinIsOfferedOnce) {
  UIForm& menu = Open("Christmas2023PackMenu");
  EXPECT_THAT(Texts(menu), Contains("One time only"));
  Click(menu, "leftBuyButton");
  EXPECT_TRUE(Player().IsOwnTileID(1001));
  EXPECT_NE(Rewards().GetRewardPanel(), nullptr);
  // Drops the pending reward panel before the menu is opened again. The pack is still sold, but
  // without the skin's one-time label.
  Rewards().OnRelease();
  EXPECT_THAT(Texts(Open("Christmas2023PackMenu")), AllOf(Contains("Cozy Pack"), Not(Contains("One time only"))));
  EXPECT_THAT(log.errors, IsEmpty());
}

}  // namespace
}  // namespace pellor

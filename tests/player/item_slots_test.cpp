/*
 * Checks that a prompt box and a display area fill their item slots in turn, use them again for
 * the next contents and hide those left over. Both tests show one set of items, then a smaller
 * one, and read the visible texts to see that nothing of the first remains.
 */
#include "framework/localization/localization_component.h"
#include "player/slots/display_areas.h"
#include "player/slots/item_prompt_box.h"
#include "support/rewards_fixture.h"

namespace pellor {
namespace {

using namespace testing;
using ItemSlotsTest = RewardsTest;

TEST_F(ItemSlotsTest, ThePromptBoxBalancesItsRowsAndReusesItsSlots) {
  ItemPromptBox& box = Build<ItemPromptBox>();
  const auto show = [&](std::vector<ItemData> items) {
    box.Init(std::move(items));
    box.ShowPromptBox(PromptBoxShowDirection::Up, Vec2(0));
    EXPECT_EQ(box.GetNode()->scale, Vec2(0));
    RunSeconds(0.6f);
    EXPECT_EQ(box.GetNode()->scale, Vec2(1));
    std::vector<float> rows;
    // Inactive slots are not found by this search, so there is one row height for each item on
    // show.
    for (const ItemSlot* slot : box.GetNode()->GetComponentsInChildren<ItemSlot>()) {
      rows.push_back(slot->GetNode()->anchoredPosition.y);
    }
    return rows;
  };
  const ItemData shuffles{TotalItemData::Prop_ChangePos, 3};
  EXPECT_THAT(show({}), IsEmpty());
  EXPECT_THAT(show(std::vector(5, shuffles)), ElementsAre(85, 85, 85, -85, -85));

  // Too narrow for two slots side by side, so each row holds one. The item of type None gets no
  // slot, which leaves two rows for three items.
  box.boxMaxWidth = 10;
  EXPECT_THAT(show({{TotalItemData::Coin, 1500}, {TotalItemData::None, 1}, shuffles}), ElementsAre(85, -85));
  EXPECT_THAT(Texts(box), ElementsAre("1500", "x3"));
  // The five slots of the earlier showing still exist; two are in use and three are inactive.
  EXPECT_THAT(box.GetNode()->GetComponentsInChildren<ItemSlot>(Search::IncludeInactive), SizeIs(5));
  EXPECT_THAT(log.errors, IsEmpty());
}

TEST_F(ItemSlotsTest, ADisplayAreaFillsItsSlotsInTurnAndHidesTheRest) {
  const Node* root = Layouts::InstantiateText("Area", R"(
    <DisplayCoinArea>
      <ShopItemSlot id="itemSlots" repeat="3"><Picture id="itemImage"/><Label id="itemNumText"/></ShopItemSlot>
      <Text id="timeAreaText"/>
    </DisplayCoinArea>)",
                                              nullptr);
  DisplayAreaBase& area = *Ref(Ref(root)->GetComponent<DisplayAreaBase>());
  area.SetItemNum(TotalItemData::RemoveAds, 1);
  area.SetItemNum(TotalItemData::Coin, 1000050);
  // The time is given in minutes and loses its remainder once it reaches hours: 90 shows as "1h",
  // while 45 stays "45min".
  area.SetTimeAreaText(90);
  area.RefreshLayout(false);
  EXPECT_THAT(Texts(area), ElementsAre("Remove Pop-up Ads", "1 000 050", "1h"));

  area.OnReset();
  area.SetItemNum(TotalItemData::Coin, 999);
  area.SetTimeAreaText(45);
  area.RefreshLayout(false);
  EXPECT_THAT(Texts(area), ElementsAre("999", "45min"));

  GameManager::Localization->SetLanguage(Language::German);
  RunFrames(2);
  area.SetTimeAreaText(120);
  EXPECT_EQ(Texts(area).back(), "2h") << "in every language";
}

}  // namespace
}  // namespace pellor

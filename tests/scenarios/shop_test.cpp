/*
 * Buys two packages in the shop, one cut off by a restart before its reward is collected and one
 * collected as usual, and checks that each is counted in exactly once.
 */
#include "player/data/player_data_component.h"
#include "player/shop/shop_package_data.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

class ShopScenario : public GameTest {
 protected:
  static int Coins() { return GameManager::PlayerData->GetCurItemNum(TotalItemData::Coin); }
  // Relies on the contents being non-empty and listing the coins first.
  static int CoinsIn(ProductNameType package) { return PackageContents(package).front().num; }
};

TEST_F(ShopScenario, APackageLeftUncollectedIsCountedInAtTheNextLaunch) {
  Do("show ShopMenuManager");
  driver.Wait(1);
  const int before = Coins();
  Press("ShopSpecialOfferBar/root/buyButton");
  driver.Until("NewPlayerPackageRewardPanel");
  driver.Restart();

  Do("show ShopMenuManager");
  driver.Wait(1);
  const int launched = before + CoinsIn(ProductNameType::SpecialOffer);
  // GetCurItemNum and CoinNum are separate counts, and after the launch both must include the
  // uncollected coins.
  EXPECT_EQ(Coins(), launched);
  EXPECT_EQ(GameManager::PlayerData->CoinNum(), launched);
  Press("moreButton");
  driver.Drag({540, 1700}, {540, 300});
  driver.Wait(2);
  Press("buyButton");
  driver.Until("RewardPanel");
  driver.Wait(1);
  driver.Tap({540, 1800});
  driver.Wait(4);
  EXPECT_FALSE(driver.IsVisible("RewardPanel"));
  EXPECT_EQ(Coins(), launched + CoinsIn(ProductNameType::Huge_Coins));
}

}  // namespace
}  // namespace pellor

#include "player/data/player_data_component.h"
#include "player/shop/shop_package_data.h"
#include "support/game_fixture.h"

namespace pellor {
namespace {

class ShopScenario : public GameTest {
 protected:
  static int Coins() { return GameManager::PlayerData->GetCurItemNum(TotalItemData::Coin); }
  static int CoinsIn(ProductNameType package) { return PackageContents(package).front().num; }
};

TEST_F(ShopScenario, APackageLeftUncollectedArrivesWithTheNextOneAfterARestart) {
  Do("show ShopMenuManager");
  driver.Wait(1);
  const int before = Coins();
  Press("ShopSpecialOfferBar/root/buyButton");
  driver.Until("NewPlayerPackageRewardPanel");
  driver.Restart();

  Do("show ShopMenuManager");
  driver.Wait(1);
  EXPECT_EQ(Coins(), before);
  Press("moreButton");
  driver.Drag({540, 1700}, {540, 300});
  driver.Wait(2);
  Press("buyButton");
  driver.Until("RewardPanel");
  driver.Wait(1);
  driver.Tap({540, 1800});
  driver.Wait(4);
  EXPECT_FALSE(driver.IsVisible("RewardPanel"));
  EXPECT_EQ(Coins(), before + CoinsIn(ProductNameType::SpecialOffer) + CoinsIn(ProductNameType::Huge_Coins));
}

}  // namespace
}  // namespace pellor

/*
 * Implements the rows that the shop list fills, shows and reuses. OnInit copies a package's items
 * into the row and reports whether there are any; OnShow slides the row in, and OnReset and OnHide
 * clear it for another package. A tap grants the package, closes the shop and leaves it to the
 * virtual ShowGranted to tell the player. Derived rows call the base OnInit first and stop when it
 * fails, because they read `itemDatas` next.
 */
#include "player/shop/shop_bar.h"

#include "engine/core/log.h"
#include "player/rewards/reward_manager.h"
#include "player/shop/package_grant.h"
#include "player/shop/remove_ads_menus.h"
#include "player/shop/shop_menu_manager.h"

namespace pellor {

PELLOR_COMPONENT(ShopCoinBar);
PELLOR_COMPONENT(ShopPackageBar);
PELLOR_COMPONENT(ShopSpecialOfferBar);

void SlideIn(Node* part, float fromX, float overshootX, float delay) {
  // A slide still running would compete with the new one for the same x.
  Tween(part).Kill();
  part->anchoredPosition.x = fromX;
  // With a delay of 0.08, the part waits at `fromX`, passes to `overshootX` by 0.28 s and rests at
  // 0 by 0.48 s.
  Tween(part)
      .Sequence()
      .AppendInterval(delay)
      .Append(Tween(part).AnchorMoveXTo(overshootX, 0.2f))
      .Append(Tween(part).AnchorMoveXTo(0, 0.2f));
}

void ShopBar::Bind(Binder& bind) { BIND(root, buyButton); }

bool ShopBar::OnInit(const ShopPackageData& shopPackageData) {
  productNameType = shopPackageData.Type;
  itemDatas = shopPackageData.GetItemDatas();
  buyButton->OnInit(this, [this] { OnBuyButtonClick(); });
  if (!IsAvailable()) Log::Error("Package {0} has nothing to show", EnumName(productNameType));
  return IsAvailable();
}

void ShopBar::OnReset() {
  itemDatas.clear();
  buyButton->OnReset();
}

void ShopBar::OnShow(float delayTime, bool skipAnim) {
  node->SetActive(true);
  // Puts the row in place at once for `skipAnim`; otherwise SlideIn overwrites it with 1010.
  root->anchoredPosition.x = 0;
  if (!skipAnim) SlideIn(root.Get(), 1010, -40, delayTime);
}

void ShopBar::OnHide() {
  Tween(root).Kill();
  node->SetActive(false);
}

void ShopBar::OnBuyButtonClick() {
  GrantPackage(productNameType, [this] {
    GameManager::UI->HideUIForm<ShopMenuManager>();
    ShowGranted();
  });
}

void ShopBar::ShowGranted() const {
  if (productNameType == ProductNameType::Remove_ads || productNameType == ProductNameType::Remove_ads_discount) {
    GameManager::UI->ShowUIForm<RemovePopupAdsBuySuccessMenu>();
  } else {
    RewardManager::Instance().ShowNeedGetRewards(RewardPanelType::DefaultRewardPanel);
  }
}

void ShopCoinBar::Bind(Binder& bind) {
  ShopBar::Bind(bind);
  BIND(Num_Text, pile);
}

bool ShopCoinBar::OnInit(const ShopPackageData& shopPackageData) {
  if (!ShopBar::OnInit(shopPackageData)) return false;
  // front() needs a non-empty list, which the base OnInit has just confirmed.
  Num_Text->SetText(std::to_string(itemDatas.front().num));
  // Relies on the coin sizes being consecutive in the enum. Small_Coins gives step 0 and
  // CoinPile1, Big_Coins step 3 and CoinPile4; a type outside the range takes the nearest end.
  const ProductNameType size = std::clamp(productNameType, ProductNameType::Small_Coins, ProductNameType::Huge_Coins);
  const int step = static_cast<int>(size) - static_cast<int>(ProductNameType::Small_Coins);
  pile->SetSprite(fmt::format("TotalItemAtlas[CoinPile{0}]", step + 1));
  return true;
}

void ShopSpecialOfferBar::Bind(Binder& bind) {
  ShopBar::Bind(bind);
  BIND(Num_Texts);
}

bool ShopSpecialOfferBar::OnInit(const ShopPackageData& shopPackageData) {
  if (!ShopBar::OnInit(shopPackageData)) return false;
  if (Num_Texts.size() > itemDatas.size()) {
    Log::Error("Package {0} has fewer items than its bar has labels", EnumName(productNameType));
  }
  for (size_t index = 0; index < Num_Texts.size(); ++index) {
    // A reused bar still holds the last package's numbers, so labels without an item are blanked.
    Num_Texts[index]->SetText(index < itemDatas.size() ? std::to_string(itemDatas[index].num) : "");
  }
  return true;
}

void ShopSpecialOfferBar::ShowGranted() const {
  if (productNameType == ProductNameType::Remove_ads) return ShopBar::ShowGranted();
  RewardManager::Instance().ShowNeedGetRewards(RewardPanelType::NewPlayerPackageRewardPanel);
}

}  // namespace pellor

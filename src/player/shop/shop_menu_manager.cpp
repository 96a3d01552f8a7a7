/*
 * Fills the shop's column with a bar for each package and keeps used bars in a pool for the next
 * list. A refresh recycles the listed bars, picks the short or the full set of rows and walks
 * through it one package at a time, taking an idle bar or building one. Nothing is shown until the
 * last package is dealt with, so the bars slide in together, in table order. A bar is in
 * `shopBars` while listed and in `shopBarPool` while idle, never in both.
 */
#include "player/shop/shop_menu_manager.h"

#include "engine/core/log.h"
#include "framework/data/data_table_component.h"
#include "player/data/player_data_component.h"
#include "services/core/firebase_component.h"
#include "widgets/helpers/vantor_utility.h"

namespace pellor {
namespace {

constexpr int kShortList = 1, kFullList = 2;
constexpr float kSlideInterval = 0.04f;

}  // namespace

PELLOR_COMPONENT(ShopMenuManager);

void ShopMenuManager::Bind(Binder& bind) {
  PopupMenuForm::Bind(bind);
  BIND(closeButton, moreButton, scrollRect, packageBarsRoot, shopBarPoolRoot, ShopAdsBar);
}

void ShopMenuManager::OnInit(const UserData& userData) {
  PopupMenuForm::OnInit(userData);
  moreButton->OnInit(opening, [this] { OnMoreButtonClick(); });
  closeButton->OnInit(opening, [this] { OnClose(); });
  ShopAdsBar->SetActive(!GameManager::PlayerData->IsRemoveAds());
  scrollRect->SetVerticalPosition(1);
  RefreshShopBars();
}

void ShopMenuManager::OnRelease() {
  RecycleShopBars();
  // The next opening starts folded, and counts as incomplete until its bars are shown.
  isInitComplete = isUnfold = false;
  PopupMenuForm::OnRelease();
}

void ShopMenuManager::OnRefocus() {
  RefreshShopBars();
  PopupMenuForm::OnRefocus();
}

void ShopMenuManager::OnClose() {
  Hide();
  const int coins = GameManager::PlayerData->CoinNum();
  // 800 coins are recorded, 900 are not.
  if (coins >= 800 && coins < 900) GameManager::Firebase->RecordMessageByEvent("ShopMenuClose_Coin_800_900");
}

void ShopMenuManager::OnMoreButtonClick() {
  isUnfold = true;
  RefreshShopBars();
}

void ShopMenuManager::RefreshShopBars() {
  RecycleShopBars();
  // Hidden while the list is built; ShowShopBars brings it back for the short list only.
  moreButton->GetNode()->Parent()->SetActive(false);
  const auto* table = GameManager::DataTable->GetDataTable<DTShopPackageData>();
  InitShopBars(table->GetShopPackageDatas(isUnfold ? kFullList : kShortList), 0);
}

// Recursion takes the place of a loop because a bar may arrive later. An empty list goes straight
// to ShowShopBars.
void ShopMenuManager::InitShopBars(Packages packages, size_t index) {
  if (index == packages.size()) return ShowShopBars();
  const ShopPackageData* package = packages[index];
  // Captures copies, since the callback can run after this call has returned.
  const auto list = [=, this](ShopBar* bar) {
    ListShopBar(bar, *package);
    InitShopBars(packages, index + 1);
  };
  if (ShopBar* idle = GetShopBar(package->BarName)) return list(idle);
  // A failed build passes null on, so it is logged and the walk continues with the next package.
  VantorUtility::InstantiateAsync(listing, package->BarName, shopBarPoolRoot.Get(),
                                  [list](Node* built) { list(built ? built->GetComponent<ShopBar>() : nullptr); });
}

void ShopMenuManager::ListShopBar(ShopBar* bar, const ShopPackageData& package) {
  if (!bar) return Log::Error("load {0} asset fail", package.BarName);
  if (!bar->OnInit(package)) return RecycleShopBar(bar);
  shopBars.emplace_back(bar);
}

void ShopMenuManager::ShowShopBars() {
  isInitComplete = true;
  int shown = 0;
  for (const Ref<ShopBar>& bar : shopBars) {
    bar->GetNode()->SetParent(packageBarsRoot.Get());
    // Bars start 0.04 s apart: 0, 0.04, 0.08. After three of them the more button follows at 0.16.
    bar->OnShow(shown++ * kSlideInterval);
  }
  if (isUnfold) return;
  Node* more = moreButton->GetNode();
  more->Parent()->SetAsLastSibling();
  more->Parent()->SetActive(true);
  SlideIn(more, 800, -50, (shown + 1) * kSlideInterval);
}

ShopBar* ShopMenuManager::GetShopBar(std::string_view barName) {
  const auto idle = std::ranges::find(shopBarPool, barName, &ShopBar::BarName);
  if (idle == shopBarPool.end()) return nullptr;
  // Read before the erase, which invalidates the iterator.
  ShopBar* bar = idle->Get();
  shopBarPool.erase(idle);
  return bar;
}

void ShopMenuManager::RecycleShopBar(ShopBar* bar) {
  bar->OnReset();
  bar->OnHide();
  bar->GetNode()->SetParent(shopBarPoolRoot.Get());
  shopBarPool.emplace_back(bar);
}

void ShopMenuManager::RecycleShopBars() {
  // A load still under way belongs to the old list and would otherwise add its bar to the new one.
  listing.Cancel();
  // `shopBars` is emptied before the first bar goes back to the pool.
  for (const Ref<ShopBar>& bar : std::exchange(shopBars, {})) RecycleShopBar(bar.Get());
}

}  // namespace pellor

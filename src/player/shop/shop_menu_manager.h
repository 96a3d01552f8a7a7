#pragma once

#include <vector>

#include "engine/ui/scroll_view.h"
#include "framework/ui/popup_menu_form.h"
#include "player/shop/shop_bar.h"

namespace pellor {

/// The shop: a column of packages from `DTShopPackageData`, short until the player unfolds it.
class ShopMenuManager final : public PopupMenuForm {
 public:
  bool IsUnfold() const { return isUnfold; }
  void RefreshShopBars();

  bool CheckInitComplete() override { return isInitComplete; }
  void OnRefocus() override;
  void OnClose() override;

 private:
  using Packages = std::vector<const ShopPackageData*>;

  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;
  void OnMoreButtonClick();
  /// Lists a bar for each package from `index` on, leaving out those that fail, and then shows them all.
  void InitShopBars(Packages packages, size_t index);
  void ListShopBar(ShopBar* bar, const ShopPackageData& package);
  void ShowShopBars();
  /// An idle one, or null.
  ShopBar* GetShopBar(std::string_view barName);
  void RecycleShopBar(ShopBar* bar);
  void RecycleShopBars();

  Ref<DelayButton> closeButton, moreButton;
  Ref<ScrollView> scrollRect;
  Ref<Node> packageBarsRoot, shopBarPoolRoot, ShopAdsBar;
  std::vector<Ref<ShopBar>> shopBars, shopBarPool;
  /// Owns the loads of one list.
  Scope listing;
  bool isInitComplete = false;
  bool isUnfold = false;
};

}  // namespace pellor

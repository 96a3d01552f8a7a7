#pragma once

#include <string_view>
#include <vector>

#include "engine/text/text.h"
#include "engine/ui/picture.h"
#include "player/shop/shop_package_data.h"
#include "widgets/buttons/delay_button.h"

/// The rows of the shop. Each shows a package, and a button that grants it.
namespace pellor {

/// Brings `part` in from `fromX`, past its place to `overshootX`, and back.
void SlideIn(Node* part, float fromX, float overshootX, float delay);

class ShopBar : public Component {
 public:
  /// Its layout.
  virtual std::string_view BarName() const = 0;
  /// False, with the fault logged, for a package that this bar cannot show.
  virtual bool OnInit(const ShopPackageData& shopPackageData);
  void OnReset();
  void OnShow(float delayTime, bool skipAnim = false);
  void OnHide();
  bool IsAvailable() const { return !itemDatas.empty(); }

 protected:
  void Bind(Binder& bind) override;
  /// Tells the player what was granted.
  virtual void ShowGranted() const;

  ProductNameType productNameType = ProductNameType::SpecialOffer;
  std::vector<ItemData> itemDatas;

 private:
  void OnBuyButtonClick();

  Ref<Node> root;
  Ref<DelayButton> buyButton;
};

class ShopCoinBar final : public ShopBar {
 public:
  std::string_view BarName() const override { return "ShopCoinBar"; }
  bool OnInit(const ShopPackageData& shopPackageData) override;

 private:
  void Bind(Binder& bind) override;

  Ref<Text> Num_Text;
  Ref<Picture> pile;
};

/// Its layout says what the package holds, so only one row can use it.
class ShopPackageBar final : public ShopBar {
 public:
  std::string_view BarName() const override { return "ShopPackageBar"; }
};

class ShopSpecialOfferBar final : public ShopBar {
 public:
  std::string_view BarName() const override { return "ShopSpecialOfferBar"; }
  bool OnInit(const ShopPackageData& shopPackageData) override;

 private:
  void Bind(Binder& bind) override;
  void ShowGranted() const override;

  /// One for each item, in the table's order.
  std::vector<Ref<Text>> Num_Texts;
};

}  // namespace pellor

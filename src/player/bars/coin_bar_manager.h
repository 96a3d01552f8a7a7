#pragma once

#include "engine/text/text.h"
#include "player/bars/counter_bar.h"
#include "player/rewards/fly_receivers.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// "9999", then "10.0k".
std::string FormatCoins(int num);

/// The player's coins, without those still waiting to be collected. It counts up as each flying coin lands and never
/// runs ahead of the true count. Its plus button opens the shop.
class CoinBarManager final : public CounterBar, public ICoinFlyReceiver {
 public:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDepthChanged(int, int) override {}

  Vec2 CoinFlyTargetPos() const override { return coinImage->WorldPosition(); }
  Node* GetReceiverObject() const override { return node; }
  int ShownNum() const override { return shownNum; }
  void SetShownNum(int value) override { shownNum = value; }
  void OnCoinFlyEnd() override;

  /// Jumps to the saved count.
  void RefreshCoinText();
  void OnRemoveAddBtn();

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;
  void OnCoinNumChange(const CoinNumChangeEventArgs& args);
  void OnAddButtonClick();

  Ref<DelayButton> addButton;
  Ref<Node> coinImage;
  Ref<Text> coinText;
  int shownNum = 0;
  int currentCoinNum = 0, targetCoinNum = 0, startCoinNum = 0;
  float timer = 0;
  bool needRefresh = false;
  /// Between a press of the add button and the shop being shown or failing.
  bool openingShop = false;
};

}  // namespace pellor

#pragma once

#include "engine/text/text.h"
#include "player/bars/counter_bar.h"
#include "player/rewards/fly_receivers.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The player's stars. The number jumps when a star lands or is spent; a tap explains how to earn more.
class StarBarManager final : public CounterBar, public IItemFlyReceiver {
 public:
  ReceiverType GetReceiverType() const override { return ReceiverType::Star; }
  Node* GetReceiverObject() const override { return node; }
  void OnFlyHit(const TotalItemData&) override { PunchCoinBar(); }
  void OnFlyEnd(const TotalItemData& type) override;
  Vec2 GetItemTargetPos(const TotalItemData&) const override { return Icon_Image->WorldPosition(); }

  void RefreshStarText();

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  Ref<DelayButton> showEarnMoreStarBtn;
  Ref<Node> Icon_Image;
  Ref<Text> Num_Text;
};

}  // namespace pellor

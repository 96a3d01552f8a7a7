#pragma once

#include "events/wheel/wheel_face.h"
#include "framework/ui/popup_menu_form.h"
#include "player/bars/coin_bar_manager.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/timers/countdown_timer.h"

namespace pellor {

/// The lucky wheel: a free spin a day, spins for ads with a cooldown between them, and spins for ever more coins. A
/// prize is saved the moment its spin starts, and the popup stays open until it has been collected.
class NormalTurntable final : public PopupMenuForm, public IItemFlyReceiver {
 public:
  void OnShow(const UserData& userData = {}) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnPause() override;
  void OnResume() override;
  void OnClose() override;
  void OnEscapeBtnClicked() override { OnClose(); }

  Node* GetReceiverObject() const override;
  Vec2 GetItemTargetPos(const TotalItemData&) const override { return GetReceiverObject()->WorldPosition(); }
  void OnFlyHit(const TotalItemData& type) override;
  void OnFlyEnd(const TotalItemData& type) override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  void OnCoinSpinButtonClick();
  void OnAdsSpinButtonClick();
  void OnFreeSpinButtonClick();
  void OnRewardAdEarned();
  /// Whether a spin started.
  bool ShowSpinAnim(bool isCoinSpin);
  Routine SpinAndHandOver(int segmentIndex);
  void EndSpin();

  void StartCooldown();
  void RefreshLayout();
  void SetButtonsInteractable(bool interactable);

  Ref<Node> wheel, flyTargetEffect, usedUpPanel;
  Ref<WheelFace> face;
  Ref<CoinBarManager> coinBar;
  Ref<DelayButton> coinSpinButton, adsSpinButton, FreeByDaliy_Btn, closeButton, addCoinsButton;
  Ref<Text> priceText;
  Ref<Picture> adsButtonImage;
  Ref<Node> adsIcon, adsLabel, loadingLabel;
  Ref<CountdownTimer> timer;
  /// From the start of a spin until its prize has been collected.
  bool isBusy = false;
};

}  // namespace pellor

#pragma once

#include "framework/ui/popup_menu_form.h"
#include "player/shop/shop_package_data.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/timers/clock_bar.h"

/// The holiday offer of December 2023, and its entrance on the home screen.
namespace pellor {

/// Two packages, the left one with the holiday tile skin until the player owns that. The locked skin opens it in any
/// season.
class Christmas2023PackMenu final : public PopupMenuForm {
 public:
  static DateTime GiftPackStartTime() { return {2023, 12, 4, 0, 0, 0, DateTimeKind::Local}; }
  static DateTime GiftPackEndTime() { return {2024, 1, 1, 0, 0, 0, DateTimeKind::Local}; }
  static bool OneTimePackExist();

  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnHide() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void RefreshDisplay();
  void OnBuyButtonClicked(ProductNameType targetProductType);

  Ref<Node> leftOneTimePackBg, leftNormalPackBg;
  Ref<DelayButton> leftBuyButton, rightBuyButton, closeButton;
  Ref<ClockBar> clockBar;
};

class Christmas2023PackEntrance final : public UIForm {
 public:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDepthChanged(int, int) override {}

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void UpdateBtnActiveAndTimer();

  Ref<DelayButton> button;
  Ref<CountdownTimer> countdownTimer;
};

}  // namespace pellor

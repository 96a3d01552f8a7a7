#pragma once

#include "engine/text/text.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Offers coins for an ad, five times a day, and a tick to go straight to the ad from then on.
class WatchDaliyCoinAdsPanel final : public PopupMenuForm {
 public:
  void OnClose() override;
  void OnEscapeBtnClicked() override { OnClose(); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnAdsClick();
  void OnRewardAdEarned();

  Ref<DelayButton> Ads_Btn, Choose_Btn, Close_Btn;
  Ref<Node> Choose_Obj;
  Ref<Text> WatchAdsCount_Text;
  bool isChoose = false;
  /// One of the day's ads has been spent, and the popup stays until it has paid.
  bool awaitsResult = false;
};

}  // namespace pellor

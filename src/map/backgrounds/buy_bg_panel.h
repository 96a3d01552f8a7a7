#pragma once

#include "engine/text/text.h"
#include "engine/ui/picture.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Shows a background across the whole screen and sells it for coins.
class BuyBGPanel final : public PopupMenuForm {
 public:
  /// The user data.
  struct Offer {
    int bgIndex = 0;
    int coinNum = 0;
    Action buySuccessAction;
  };

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;
  void Buy(Offer offer);

  Ref<Picture> BG_Image;
  Ref<DelayButton> Buy_Btn, Back_Btn;
  Ref<Text> Coin_Num;
};

}  // namespace pellor

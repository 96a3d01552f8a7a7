#pragma once

#include "framework/localization/glyphon_localize.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Asks for one to five stars. Five lead to the store's review sheet the first time, and to its page after that.
class EvaluationMenu final : public PopupMenuForm {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void SetBtnEvent();
  void OnStarButtonClick(int index);
  void ShowRateBtn(int stars);
  void ShowStarText(int stars);
  void OnRateButtonClick();
  void Dismiss();

  /// Kept from one opening to the next.
  int starNum = 0;
  Ref<DelayButton> Close_Btn, Rate_Btn, GrayRate_Btn;
  std::vector<Ref<DelayButton>> Star_Btns;
  std::vector<Ref<Node>> Stars;
  Ref<Node> Hander_Obj;
  Ref<GlyphonLocalize> Star_Text;
};

}  // namespace pellor

#pragma once

#include "framework/ui/ui_common_controller.h"
#include "platform/time/date_time.h"
#include "services/closable_popup.h"

namespace pellor {

/// Sets saved states side by side, to choose from. So far it fills its first row, with sample figures.
class SyncAccountDataPanel final : public ClosablePopup {
 public:
  void SetControlls();
  void SetUICommonController(int levelNum, int coinNum, int starNum, DateTime time, Action clickAction);

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  std::vector<Ref<UICommonController>> UICommonControllers;
};

}  // namespace pellor

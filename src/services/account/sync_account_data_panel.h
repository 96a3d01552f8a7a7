#pragma once

#include "framework/ui/ui_common_controller.h"
#include "platform/time/date_time.h"
#include "services/closable_popup.h"

namespace pellor {

/// Sets saved states side by side, to choose from: the first card is this device's, the second the cloud's. So far it
/// fills its first card, with sample figures.
class SyncAccountDataPanel final : public ClosablePopup {
 public:
  void SetControlls();
  /// The first card.
  void SetUICommonController(int levelNum, int coinNum, int starNum, DateTime time, Action clickAction);
  void SetCard(size_t card, int levelNum, int coinNum, int starNum, DateTime time, Action clickAction);

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  std::vector<Ref<UICommonController>> UICommonControllers;
};

}  // namespace pellor

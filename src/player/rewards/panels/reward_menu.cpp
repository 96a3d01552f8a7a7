#include "framework/ui/popup_menu_form.h"
#include "player/rewards/reward_area.h"

namespace pellor {

/// A form around a reward area. Shows use the manager's panels instead, so nothing opens it.
class RewardMenu final : public PopupMenuForm {
  void Bind(Binder& bind) override {
    PopupMenuForm::Bind(bind);
    BIND(rewardArea);
  }

  Ref<RewardArea> rewardArea;
};

PELLOR_COMPONENT(RewardMenu);

}  // namespace pellor

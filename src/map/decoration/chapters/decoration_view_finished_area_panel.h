#pragma once

#include "framework/ui/center_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Nothing but a close button, over a finished room that the player came to look at.
class DecorationViewFinishedAreaPanel final : public CenterForm {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;

  Ref<DelayButton> closeBtn;
};

}  // namespace pellor

#pragma once

#include "framework/localization/glyphon_localize.h"
#include "player/rewards/panels/reward_panel.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Shows the gift of a new prop and says what it does. It is collected by its button, not by a tap on the dimming.
class SkillUnlockRewardPanel final : public RewardPanel {
 public:
  void OnShow(RewardArea* rewardArea, Action onShowComplete) override;
  void OnHide(bool quickHide, Action onHideComplete) override;
  void SetOnClickEvent(Action onClick) override { Claim_Btn->OnInit(this, std::move(onClick)); }
  void ClearOnClickEvent() override { Claim_Btn->onClick.Clear(); }

 private:
  void Bind(Binder& bind) override;
  void SetContentText();

  Ref<GlyphonLocalize> Content_Text;
  Ref<Node> Content_Graphic, Claim_Graphic;
  Ref<DelayButton> Claim_Btn;
};

}  // namespace pellor

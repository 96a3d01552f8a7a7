/*
 * Fills one popup with two faces, chosen by the number passed as user data: a plain hint, or a
 * notice of how many stars are missing. Either way the player can close it or go straight into the
 * current level, and going on also records the guide that governs the pointing finger.
 */
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/popup_menu_form.h"
#include "player/records/player_behavior_model.h"
#include "services/play/start_level.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Says that stars are won in levels, and offers to play. Its user data is the number of stars missing, if above 0.
class EarnMoreStarPanel final : public PopupMenuForm {
  void Bind(Binder& bind) override {
    PopupMenuForm::Bind(bind);
    BIND(Close_Btn, Continue_Btn, earnMoreStarInfoText, earnMoreStarVerGOs, notEnoughStarVerGOs, guideFingerObject);
  }

  void OnInit(const UserData& userData) override {
    Close_Btn->OnInit(opening, [this] { Hide(); });
    Continue_Btn->OnInit(opening, [this] {
      // Closing records nothing, so the finger can return at the next shortage; going on to play
      // is what ends it.
      PlayerBehaviorModel::Instance().RecordEarnMoreStarGuide();
      Hide();
      StartCurrentLevel();
    });

    // Without user data this is 0, which picks the plain face. With 3, the shortage face shows and
    // its text receives 3.
    const int lackNum = userData.Or(0);
    const bool isShort = lackNum > 0;
    for (const Ref<Node>& part : earnMoreStarVerGOs) part->SetActive(!isShort);
    for (const Ref<Node>& part : notEnoughStarVerGOs) part->SetActive(isShort);
    if (isShort) earnMoreStarInfoText->SetParameterValue("value", lackNum);
    guideFingerObject->SetActive(isShort && !PlayerBehaviorModel::Instance().HasShownEarnMoreStarGuide());
    PopupMenuForm::OnInit(userData);
  }

  Ref<DelayButton> Close_Btn, Continue_Btn;
  Ref<GlyphonLocalize> earnMoreStarInfoText;
  std::vector<Ref<Node>> earnMoreStarVerGOs, notEnoughStarVerGOs;
  Ref<Node> guideFingerObject;
};

PELLOR_COMPONENT(EarnMoreStarPanel);

}  // namespace pellor

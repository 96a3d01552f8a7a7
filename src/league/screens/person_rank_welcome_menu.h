#pragma once

#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/timers/clock_bar.h"

namespace pellor {

/// Announces a term. Showing it to a player of a high enough level is what opens the league to them.
class PersonRankWelcomeMenu final : public PopupMenuForm {
 public:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;
  void OnEscapeBtnClicked() override { OnClose(); }

  /// Points a first-time player at the rules.
  void ShowRulesGuide();
  /// Points at the play button, if the player has not pressed it after a while.
  Routine ShowPlayGuide();

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;
  void OnPlayButtonClick();

  Ref<DelayButton> closeButton, playButton, greyButton, infoButton;
  Ref<ClockBar> clock;
  Ref<GlyphonLocalize> buttonText, describeText;
  Ref<Picture> cupImage;
};

}  // namespace pellor

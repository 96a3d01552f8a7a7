/*
 * Declares a popup whose single flag, set on opening, decides its texts, its clock, where its
 * button leads and which step it ends.
 */
#pragma once

#include "framework/localization/glyphon_localize.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"
#include "widgets/timers/clock_bar.h"

namespace pellor {

/// Starts the competition if it never was, and otherwise ends it.
class LeaderBoardPopupMenu final : public PopupMenuForm {
 public:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose() override;

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnGreenButtonClick();

  Ref<GlyphonLocalize> titleText, descriptionText, greenButtonText;
  Ref<DelayButton> closeButton, greenButton;
  Ref<ClockBar> clockBar;
  Ref<Node> seeYouText;
  // Kept because OnInit moves the state on, after which it is no longer None in either case.
  bool isStart = false;
};

}  // namespace pellor

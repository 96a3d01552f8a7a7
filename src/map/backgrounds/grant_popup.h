#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/picture.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// A popup that presents a background or tile skin just won, to be used now or kept. The first answer counts.
class GrantPopup : public PopupMenuForm {
 public:
  /// An answered popup closes itself.
  void OnEscapeBtnClicked() override;

 protected:
  struct Flight {
    Ref<Node> prize, target;
    float seconds;
    Ease ease;
    /// How hard the target is struck.
    float punch;
  };

  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;
  virtual void Use() = 0;
  virtual void Collect() = 0;

  /// Puts a prize that has flown back in the middle.
  static void Restore(Node& prize);
  /// Shrinks the title and the buttons, flies the prize into its target and closes.
  Routine FlyAway(Flight flight);

  Ref<Node> CanvasGroup, Collect_Icon, Title_Trans, Btn_Trans, BG_Parent;
  Ref<Picture> BG_Image;

 private:
  Ref<DelayButton> Use_Btn, Collect_Btn;
  bool answered = false;
};

}  // namespace pellor

#pragma once

#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/ui/picture.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Celebrates the unlocked chapter once it is complete. A tap or the back key goes home and hands out its chest.
class DecorationAreaCompleteMenu final : public PopupMenuForm {
 public:
  /// As a tap does: hidden by the key alone, the popup would leave its chest untaken and the map's step waiting.
  void OnEscapeBtnClicked() override { Close(); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnEnable() override { StartRoutine(Celebrate()); }

  Routine Celebrate();
  void CheerAll(std::string_view clip);
  void ShowFireworks(bool shown);
  void Close();

  Ref<DelayButton> bgButton;
  Ref<Node> TapToContinueRoot, wellDoneText, completeRoundImageBackEffect, fireCrackEffect, fireCrackEffect2;
  Ref<Picture> areaCompleteRoundImage;
  std::vector<Ref<Skeleton>> characterAnimations;
};

}  // namespace pellor

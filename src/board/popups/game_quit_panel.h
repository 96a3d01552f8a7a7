#pragma once

#include <string_view>

#include "board/popups/level_popup.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// Asks whether to give the level up, by leaving it or by starting it over. Opened with a `ContinueOffer`, it goes back
/// to that offer when it is merely closed.
class GameQuitPanel final : public LevelPopup {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  /// False when the player has already chosen, or has won after all.
  bool GiveUp(std::string_view analyticsEvent);
  void RestartGame();

  Ref<DelayButton> TryAgain_Btn, Exit_Btn, Back_Btn;
  bool hasGivenUp = false;
};

}  // namespace pellor

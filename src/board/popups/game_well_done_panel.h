#pragma once

#include <vector>

#include "board/popups/background_goal.h"
#include "board/popups/well_done_task_control.h"
#include "engine/tween/tween.h"
#include "engine/ui/picture.h"
#include "framework/localization/glyphon_localize.h"
#include "framework/ui/popup_menu_form.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The user data of the win popup.
struct WellDoneData {
  int coinNum = 0;
  /// An ad may multiply the coins by `coinsTimesNum`.
  bool isAdsBtn = false;
  int coinsTimesNum = 1;
  /// The level just won, and the player's level now.
  int curLevel = 1;
  int nowLevel = 1;
  /// Where in the world the star sets off.
  Vec2 starVector{0};
};

/// Celebrates a won level. Its coins and star were granted at the win; the popup adds only what an ad multiplies.
class GameWellDonePanel final : public PopupMenuForm {
 public:
  /// Back to the map. It acts once an opening.
  void HomeEvent();
  void OnEscapeBtnClicked() override { HomeEvent(); }

 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void OnRelease() override;

  Routine OnShowAnim(std::optional<BackgroundGoal> goal);
  void FlyStar();
  void PlayWinStreakAnim();
  Routine FillProgress(BackgroundGoal goal);
  void ShowProgress(const BackgroundGoal& goal, int level);
  void GrantBackground(int id);
  void ShowButtons(bool isShowAdsBtn);
  void SetButtonsUsable(bool usable);
  void WatchAd();
  void OnRewardAdEarned();
  Routine ShowCoinTextAnim(int startNum, int endNum);

  Ref<Node> star, frame, shine, CoinParent, Progress_Obj, buttons, effects;
  Ref<Node> winStreakAnimRoot, winStreakAnimRootStartTrans;
  Ref<Text> CoinNum_Text, Multiple_Text, Progress_Text, currentWinStreakText;
  Ref<GlyphonLocalize> AdsCoins_Text;
  Ref<DelayButton> AdsFreeCoin_Btn, HomeSmall_Btn, Home_Btn;
  Ref<Picture> Progress_Image, BGSmall_Image;
  Ref<WellDoneTaskControl> taskControl;
  /// Without a background to fill, the frame closes up over the progress bar's place.
  void CloseUpOver(bool progressShown);
  Vec2 starTargetPos{0};
  float frameHeight = 0, buttonsY = 0;

  WellDoneData win;
  int recordCoinNum = 0;
  bool isLeaving = false;
};

}  // namespace pellor

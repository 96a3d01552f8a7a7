#pragma once

#include <vector>

#include "board/popups/level_popup.h"
#include "events/climb/climb_beanstalk_popups.h"
#include "league/screens/person_rank_lose_panel.h"
#include "widgets/buttons/delay_button.h"

namespace pellor {

/// The user data of the offer, and of the quit popup that it hands over to.
struct ContinueOffer {
  int needCoin = 0;
  /// The level has already been continued.
  bool isHaveAdsContinue = false;
  /// Marks it as continued.
  Action watchAdsAction;
  bool isDirectQuit = false;
};

/// The rack is full: offers to go on for coins or for an ad. Closing it warns of the streaks at stake, then asks
/// whether to quit.
class ShopBuyItemPanel final : public LevelPopup {
 private:
  void Bind(Binder& bind) override;
  void OnInit(const UserData& userData) override;
  void ShowOthers();
  /// Stands the offer's coins on the level's own, which the dimming hides, rather than on the progress bar.
  void CoverLevelCoins();
  void Pay();
  void WatchAd();
  void OnRewardAdEarned();
  void CheckIfShowPersonRankLosePanel();
  void ShowPersonRankLosePanel();
  void DropLeagueStreak();
  void SetChoicesOpen(bool open);
  void CheckIsShowClimbBeanstalkLosePanel();
  void ShowClimbBeanstalkLosePanel();
  void GameFail();

  Ref<DelayButton> Close_Btn, Buy_Btn, WatchAds_Btn;
  Ref<Text> NeedCoinNum_Text, TargetNum_Text;
  Ref<GlyphonLocalize> Content_Text;
  std::vector<Ref<Picture>> TileImages;
  Ref<Node> NormalPanel, coinBar;
  Ref<PersonRankLosePanel> PersonRankPanel;
  Ref<ClimbBeanstalkLosePanel> climbBeanstalkLosePanel;

  ContinueOffer offer;
};

}  // namespace pellor

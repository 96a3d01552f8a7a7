/*
 * Runs the offer to continue a level as a small chain of views inside one popup. Paying or earning
 * the ad reward hides it and fires an event for the board to act on. Closing it leads through the
 * league warning and then the climb warning, each shown only if that streak is at stake, and ends
 * in the quit popup. The chain moves on by giving Close_Btn a new action at each view, so that
 * button's meaning depends on which panel is up.
 */
#include "board/popups/shop_buy_item_panel.h"

#include "board/play/current_level.h"
#include "board/play/pellor_panel.h"
#include "board/popups/game_quit_panel.h"
#include "board/tiles/tile_sprites.h"
#include "engine/layout/binder.h"
#include "engine/scene/screen.h"
#include "events/climb/climb_beanstalk_task_manager.h"
#include "framework/constant.h"
#include "framework/events/event_component.h"
#include "framework/game_manager.h"
#include "framework/ui/game_ui_component.h"
#include "league/person_rank_activity_manager.h"
#include "player/data/player_data_component.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_component.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"

namespace pellor {

PELLOR_COMPONENT(ShopBuyItemPanel);

namespace {

constexpr char kAdTag[] = "ShopBuyItemPanel";

}  // namespace

void ShopBuyItemPanel::Bind(Binder& bind) {
  LevelPopup::Bind(bind);
  BIND(Close_Btn, Buy_Btn, WatchAds_Btn, NeedCoinNum_Text, TargetNum_Text, Content_Text, TileImages, NormalPanel);
  BIND(PersonRankPanel, climbBeanstalkLosePanel, coinBar);
}

void ShopBuyItemPanel::OnInit(const UserData& userData) {
  // Opened without user data, the popup keeps the offer it last had.
  offer = userData.Or(offer);
  Title_Text->SetTerm("Shop.No More Space!");
  // Also in Arabic: the text engine lays right-to-left lines out itself, so the tags stay as they are.
  Content_Text->SetParameterValue("{0}", "<color=#217f02> 3 </color>");
  NeedCoinNum_Text->SetText(std::to_string(offer.needCoin));
  // The popup may have been closed on a warning last time, so the panels and buttons are put back
  // to the first view.
  NormalPanel->SetActive(true);
  climbBeanstalkLosePanel->GetNode()->SetActive(false);
  PersonRankPanel->GetNode()->SetActive(false);
  SetChoicesOpen(true);
  ShowOthers();
  CoverLevelCoins();

  const bool adOnlyOnce = GameManager::Firebase->GetBool(Constant::RemoteConfig::If_Only_Once_Show_Ads_Continue_Btn,
                                                         RemoteDefault::If_Only_Once_Show_Ads_Continue_Btn);
  const bool adUsedUp = adOnlyOnce && offer.isHaveAdsContinue;
  WatchAds_Btn->GetNode()->SetActive(!adUsedUp && GameManager::Ads->CheckRewardedAdIsLoaded());
  GameManager::Event->Subscribe<RewardAdLoadCompleteEventArgs>(opening, [this](const auto&) {
    WatchAds_Btn->GetNode()->SetActive(!offer.isHaveAdsContinue && GameManager::Ads->CheckRewardedAdIsLoaded());
  });
  GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(opening, [this](const auto& result) {
    // The event reaches other popups' listeners as well; the tag picks out the ad that was started
    // here.
    if (result.UserData == kAdTag) OnRewardAdEarned();
  });

  Close_Btn->OnInit(opening, [this] { CheckIfShowPersonRankLosePanel(); });
  Buy_Btn->OnInit(opening, [this] { Pay(); });
  WatchAds_Btn->OnInit(opening, [this] { WatchAd(); });
  // A direct quit skips the offer only when there is a league streak to warn about. This has to
  // follow the wiring above, because the warning replaces the title and the action of Close_Btn.
  if (offer.isDirectQuit && League().StreakAtStake()) ShowPersonRankLosePanel();
  LevelPopup::OnInit(userData);
}

void ShopBuyItemPanel::ShowOthers() {
  // The pictures show consecutive tile kinds, beginning with kFirstTileKind, in the order of the
  // list.
  for (int kind = kFirstTileKind; const Ref<Picture>& image : TileImages)
    image->sprite = PellorUtil::GetTileSprite(kind++);
  const auto* board = GameManager::UI->GetUIForm<PellorPanel>();
  // Without an open board panel the counts come from the static TileCount instead.
  const auto [remaining, total] = board ? board->SurplusNum() : PellorPanel::TileCount();
  TargetNum_Text->SetText(fmt::format("{0} / {1}", remaining, total));
}

// The offer brings a coin bar of its own, laid exactly over the board's, which its dimming would grey: the price is in
// coins, so the player sees what they hold, and the bar counts down when they pay.
void ShopBuyItemPanel::CoverLevelCoins() {
  const auto* board = GameManager::UI->GetUIForm<PellorPanel>();
  const Node* levelCoins = board ? board->GetNode()->Find("coinBar") : nullptr;
  // With no coin bar to copy, this one stays where it is.
  if (!levelCoins || !cachedTransform) return;
  // Where the frame rests once it has opened; its entrance only scales it.
  const Vec2 frameCentre = Screen::Canvas().Center() + cachedTransform->anchoredPosition;
  coinBar->anchorMin = coinBar->anchorMax = Vec2(0.5f);
  // Anchored to the middle, the bar needs its distance from the frame's centre: level coins at
  // (200, 900) and a centre at (540, 960) give (-340, -60).
  coinBar->anchoredPosition = levelCoins->CanvasPosition() - frameCentre;
  coinBar->scale = levelCoins->scale;
}

void ShopBuyItemPanel::Pay() {
  // Too few coins open the shop over the offer, which stays up so that the player can return and
  // pay. Nothing is recorded or fired in that case.
  if (!GameManager::PlayerData->UseItem(TotalItemData::Coin, offer.needCoin)) {
    return GameManager::UI->ShowUIForm("ShopMenuManager", true);
  }
  CurrentLevel::Record("Level_Buy_Continue");
  Hide();
  GameManager::Event->Fire(CommonEventType::UseCoinToAddThreeBack);
  Invoke(offer.watchAdsAction);
}

void ShopBuyItemPanel::WatchAd() {
  CurrentLevel::Record("Level_AD_Continue");
  GameManager::Ads->ShowRewardedAd(kAdTag);
  WatchAds_Btn->GetNode()->SetActive(false);
  Invoke(offer.watchAdsAction);
}

// A click on the ad button leaves the popup open; it is the earned reward that hides it and fires
// the event.
void ShopBuyItemPanel::OnRewardAdEarned() {
  CurrentLevel::Record("Level_AD_Continue_Sucess");
  Hide();
  GameManager::Event->Fire(CommonEventType::WatchAdsToAddThreeBack);
}

void ShopBuyItemPanel::CheckIfShowPersonRankLosePanel() {
  // The league comes first. Its warning leads on to the climb check, so a player with both streaks
  // at stake sees both warnings.
  League().StreakAtStake() ? ShowPersonRankLosePanel() : CheckIsShowClimbBeanstalkLosePanel();
}

void ShopBuyItemPanel::ShowPersonRankLosePanel() {
  Title_Text->SetTerm("Settings.Are You Sure?");
  PersonRankPanel->SetPanel();
  NormalPanel->SetActive(false);
  PersonRankPanel->GetNode()->SetActive(true);
  Close_Btn->OnInit(opening, [this] { DropLeagueStreak(); });
}

void ShopBuyItemPanel::DropLeagueStreak() {
  // No choice can be made while the failure plays. The choices must open again before the next
  // step, or the climb warning would appear without its close button.
  SetChoicesOpen(false);
  PersonRankPanel->FailPanel(opening, [this] {
    SetChoicesOpen(true);
    CheckIsShowClimbBeanstalkLosePanel();
  });
}

void ShopBuyItemPanel::SetChoicesOpen(bool open) {
  Close_Btn->GetNode()->SetActive(open);
  // The close button disappears, while the other two stay in place and merely stop responding.
  Buy_Btn->interactable = WatchAds_Btn->interactable = open;
}

void ShopBuyItemPanel::CheckIsShowClimbBeanstalkLosePanel() {
  IsClimbStreakAtStake() ? ShowClimbBeanstalkLosePanel() : GameFail();
}

void ShopBuyItemPanel::ShowClimbBeanstalkLosePanel() {
  Title_Text->SetTerm("Settings.Are You Sure?");
  climbBeanstalkLosePanel->SetPanel();
  NormalPanel->SetActive(false);
  PersonRankPanel->GetNode()->SetActive(false);
  climbBeanstalkLosePanel->GetNode()->SetActive(true);
  // The last warning in the chain, so closing it goes straight to the end.
  Close_Btn->OnInit(opening, [this] { GameFail(); });
}

void ShopBuyItemPanel::GameFail() {
  Hide();
  // The same offer travels on, so the quit popup knows the price and whether the level was
  // continued.
  GameManager::UI->ShowUIForm<GameQuitPanel>(offer);
}

}  // namespace pellor

/*
 * Runs the home screen: wires its buttons, decides which entrances and badges show, and moves its
 * bars. OnInit places the bars off screen, and OnShow slides them in and makes the main buttons
 * grow, so the first must come before the second. RefreshEntrances reads the player's state afresh
 * and is called again whenever something here may have changed it. Each frame OnUpdate also fades
 * the bars under popups that ask for it, and rewards that fly in make the play button bounce.
 */
#include "map/home/map_top_panel_manager.h"

#include "framework/constant.h"
#include "framework/events/event_component.h"
#include "framework/flow/process_component.h"
#include "framework/ui/game_ui_component.h"
#include "framework/ui/popup_menu_form.h"
#include "league/objectives/objective_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_manager.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_component.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"
#include "services/play/start_level.h"
#include "widgets/overlays/weak_hint_menu.h"

namespace pellor {

PELLOR_COMPONENT(MapTopPanelManager);

namespace {

namespace Unlock = Constant::GameConfig;

constexpr int kLastBeginnerLevel = 5;
constexpr std::string_view kDailyAdTag = "DaliyWatchAds_Btn";
constexpr int kCoinsPerAd = 100;

// The action keeps a view of the name, not a copy, so pass a literal or something else that
// outlives the button's use.
Action Opens(std::string_view form) {
  return [form] { GameManager::UI->ShowUIForm(form); };
}

/// The guide to this screen is a map step, which lasts until the screen closes.
void OpenObjectives() {
  GameManager::UI->ShowUIForm("ObjectivePanel", GameManager::Process, {},
                              [] { GameManager::Process->EndProcess(ProcessType::ShowObjectiveGuide); });
}

}  // namespace

void MapTopPanelManager::Bind(Binder& bind) {
  CenterForm::Bind(bind);
  BIND(TopTrans, LeftTrans, RightTrans, BottomTrans, Chapter_Btn, Setting_Btn, RemoveAds_btn, ChangeBG_Btn,
       DaliyGift_Btn, Objective_Btn, DaliyWatchAds_Btn, SettingRedPoint_Obj, changeImgRedPoint, shine, levelButton,
       helpButton, turntableEntrance);
  BIND(personRankEntrance, climbBeanstalkEntrance);
  bind("DaliyWatchAds_Btn/Label", DaliyWatchCount_Text);
  bind("levelButton", idleFinger);
  // Asked anew each time the finger is due, so the pointing stops once the player passes level 5:
  // a null target means no finger.
  idleFinger->chooseTarget = [this] {
    return GameManager::PlayerData->NowLevel() <= kLastBeginnerLevel ? levelButton->GetNode() : nullptr;
  };
  // Filled only after the binding above, since it takes the nodes of the bound buttons.
  popping = {levelButton->GetNode(), helpButton->GetNode(), Chapter_Btn->GetNode()};
}

void MapTopPanelManager::OnInit(const UserData& userData) {
  GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(
      opening, [this](const auto& result) { RewardAdEarned(result.UserData); });
  Invoke(userData.Or(Action()));
  MoveOffScreen();
  // The handler asks the ads component itself instead of reading the event, so unrelated events of
  // this type do no harm. It only ever hides the button.
  GameManager::Event->Subscribe<CommonEventArgs>(opening, [this](const auto&) {
    if (GameManager::Ads->IsRemovePopupAds()) RemoveAds_btn->GetNode()->SetActive(false);
  });
  RewardManager::Instance().RegisterItemFlyReceiver(opening, this);
  levelButton->SetLevelText();
  helpButton->OnInit(opening);
  BindButtons();
  RefreshEntrances();
  // The routine loops without end, so it is tied to `opening` and not left to finish by itself.
  Launch(opening, Shine());
  SetLeaderBoardBtnState();
  CenterForm::OnInit(userData);
}

void MapTopPanelManager::OnRelease() {
  idleFinger->OnRelease();
  CenterForm::OnRelease();
}

void MapTopPanelManager::BindButtons() {
  levelButton->SetLevelBtnEvent(opening, StartCurrentLevel);
  Chapter_Btn->OnInit(opening, Opens("MapChapterPanel"));
  RemoveAds_btn->OnInit(opening, Opens("RemovePopupAdsMenu"));
  Objective_Btn->OnInit(opening, OpenObjectives);
  DaliyGift_Btn->OnInit(opening, Opens("DaliyGiftPanel"));
  ChangeBG_Btn->OnInit(opening, [this] { OpenBackgroundChooser(); });
  DaliyWatchAds_Btn->OnInit(opening, [this] { OnDailyAdClick(); });
  Setting_Btn->OnInit(opening, [this] {
    // Cleared before the refresh, which reads this flag and so takes the badge off at once.
    GameManager::PlayerData->SetIsShowSettingRedPoint(false);
    RefreshEntrances();
    GameManager::UI->ShowUIForm("MapSettingMenuPanel");
  });
}

// Sets each entrance both on and off from current data, so it can be called at any time and in any
// order with the other updates.
void MapTopPanelManager::RefreshEntrances() {
  const PlayerDataComponent& player = *GameManager::PlayerData;
  const int level = player.NowLevel();
  // The gift's level can be tuned remotely; the other levels compared here are constants.
  const int giftLevel = GameManager::Firebase->GetInt(Constant::RemoteConfig::Show_DayliyGift_Level,
                                                      RemoteDefault::Show_DayliyGift_Level);
  RemoveAds_btn->GetNode()->SetActive(level >= Unlock::UnlockRemoveAdsButtonLevel &&
                                      !GameManager::Ads->IsRemovePopupAds());
  ChangeBG_Btn->GetNode()->SetActive(level >= Unlock::UnlockChangeBgLevel);
  Objective_Btn->GetNode()->SetActive(GameManager::Objective->CheckObjectiveUnlock());
  DaliyGift_Btn->GetNode()->SetActive(level >= giftLevel && player.IsShowDaliyGiftByToday());
  DaliyWatchAds_Btn->GetNode()->SetActive(level >= Unlock::UnlockDailyWatchAdsLevel && player.IsCanDaliyWatchAds());
  DaliyWatchCount_Text->SetText(fmt::format("{0}/5", player.DaliyWatchAdsCountByToday()));
  turntableEntrance->GetNode()->SetActive(level >= Unlock::UnlockNormalTurntableLevel);
  changeImgRedPoint->SetActive(player.IsShowChangeImageRedPoint());
  SettingRedPoint_Obj->SetActive(player.IsShowSettingRedPoint());
}

void MapTopPanelManager::OpenBackgroundChooser() {
  // The flag is cleared once the chooser is handed over, not at the tap. The badge on this screen
  // follows at the next RefreshEntrances.
  GameManager::UI->ShowUIForm("ChangeImagePanel", GameManager::UI,
                              [](UIForm&) { GameManager::PlayerData->SetIsShowChangeImageRedPoint(false); });
}

// Three outcomes: a hint while no ad is loaded, the panel if the player is due to see it, or else
// the ad at once. The tag passed with the ad is what RewardAdEarned later recognises.
void MapTopPanelManager::OnDailyAdClick() {
  if (!GameManager::Ads->CheckRewardedAdIsLoaded())
    return UIExtension::ShowWeakHintAt("Common.Ad is still loading", {0, 0});
  if (GameManager::PlayerData->IsShowWatchAdsPanel()) return GameManager::UI->ShowUIForm("WatchDaliyCoinAdsPanel");
  GameManager::Firebase->RecordMessageByEvent(Constant::AnalyticsEvent::Daliy_Ad_Coin_Click);
  GameManager::Ads->ShowRewardedAd(kDailyAdTag);
}

// Hears of rewarded ads from other places too, so only this button's own tag pays the coins. The
// watch is recorded before the refresh, so that the count and the button's visibility take it into
// account.
void MapTopPanelManager::RewardAdEarned(std::string_view tag) {
  if (tag == kDailyAdTag) {
    GameManager::Firebase->RecordMessageByEvent(Constant::AnalyticsEvent::Daliy_Ad_Coin_Sucess);
    GameManager::PlayerData->RecordDaliyWatchAdsByToday();
    RewardManager::Instance().AddNeedGetReward(TotalItemData::Coin, kCoinsPerAd);
    RewardManager::Instance().ShowNeedGetRewards(RewardPanelType::DefaultRewardPanel);
  }
  RefreshEntrances();
}

void MapTopPanelManager::MoveOffScreen() {
  // A slide still running would carry the bars back in from the places set below.
  StopSliding();
  TopTrans->anchoredPosition = {0, 400};
  RightTrans->anchoredPosition = {300, 0};
  LeftTrans->anchoredPosition = {-300, 0};
  BottomTrans->anchoredPosition = {0, -800};
  for (const Ref<Node>& button : popping) button->scale = Vec2(0.4f);
}

void MapTopPanelManager::StopSliding() {
  for (const Ref<Node>& bar : {TopTrans, RightTrans, LeftTrans, BottomTrans}) Tween(bar).Kill();
  for (const Ref<Node>& button : popping) Tween(button).Kill();
}

// Starts from wherever the bars stand, so a show after an interrupted hide simply completes the
// way in. Top and bottom take 0.4 s, the sides end at 0.45 s after their delay, and the buttons
// reach full size at 0.5 s.
void MapTopPanelManager::OnShow(const UserData& userData) {
  StopSliding();
  for (const Ref<Node>& bar : {TopTrans, BottomTrans}) Tween(bar).AnchorMoveTo({0, 0}, 0.4f).SetEase(Ease::OutBack);
  for (const Ref<Node>& bar : {RightTrans, LeftTrans})
    Tween(bar).AnchorMoveTo({0, 0}, 0.3f).SetEase(Ease::OutBack).SetDelay(0.15f);
  for (const Ref<Node>& button : popping) {
    Motion growth = Tween(button).ScaleTo(1, 0.5f).SetEase(Ease::OutBack);
    // The guide points at the button's position and lifts it, so it waits until the button has
    // stopped growing.
    if (button == helpButton->GetNode()) growth.OnComplete(opening, [this] { helpButton->ShowFirstGuide(); });
  }
  RefreshEntrances();
  turntableEntrance->StartRotate();
  CenterForm::OnShow(userData);
}

void MapTopPanelManager::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  const UIForm* popup = GameManager::UI->TopForm(UIFormType::PopupUI);
  // Under a popup that brings bars of its own, such as the wheel, the home bars fade out in step with its dimming,
  // so that no corner or badge of theirs shows around the popup's own.
  const bool covered = popup && popup->HidesBarsBeneath && popup->GetNode()->ActiveInHierarchy();
  // A share of the full fade: a frame lasting a tenth of the dimming time moves alpha by 0.1,
  // whatever the frame rate. Real time keeps it going when game time is slowed.
  const float fade = realElapseSeconds / kPopupDimSeconds;
  // Works from the present alpha, so a popup closed halfway through turns the fade round without a
  // jump.
  for (const Ref<Node>& bar : {TopTrans, RightTrans, LeftTrans, BottomTrans})
    bar->alpha = std::clamp(bar->alpha + (covered ? -fade : fade), 0.0f, 1.0f);
  CenterForm::OnUpdate(elapseSeconds, realElapseSeconds);
}

void MapTopPanelManager::OnHide() {
  StopSliding();
  CenterForm::OnHide();
}

// One round lasts 6.5 s. The glint is on for 3.5 s of it, and from the second round on it rests
// for 3 s, the last 2 s of one round and the first 1 s of the next.
Routine MapTopPanelManager::Shine() {
  for (;;) {
    shine->SetActive(false);
    co_await Seconds(1);
    shine->SetActive(true);
    co_await Seconds(3.5f);
    shine->SetActive(false);
    co_await Seconds(2);
  }
}

void MapTopPanelManager::OnFlyHit(const TotalItemData&) {
  Node* button = GetLevelBtnTrans();
  Tween(button).PunchScale(kLandingPunch, kLandingPunchSeconds, 1).OnComplete(button, [button] {
    // Rewards may land in quick succession and start one punch during another; setting the scale
    // outright keeps the button from staying slightly off size.
    button->scale = Vec2(1);
  });
}

// The last arrival gets the same bounce as the others, with the button's particles on top.
void MapTopPanelManager::OnFlyEnd(const TotalItemData& type) {
  OnFlyHit(type);
  levelButton->PlayLevelBtnEffect();
}

}  // namespace pellor

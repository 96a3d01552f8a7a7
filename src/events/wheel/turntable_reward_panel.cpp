/*
 * Presents a spin's prize in sequence: the title, a chest for two or more kinds of reward, the
 * reward area, then the buttons. The showing scope covers that sequence and ends in OnHide, while
 * undecided covers the player's choice and ends once the prize is claimed or doubled. Both choices
 * finish in Collect, which runs the handler given to SetOnClickEvent.
 */
#include "events/wheel/turntable_reward_panel.h"

#include "engine/layout/binder.h"
#include "events/wheel/wheel_state.h"
#include "framework/data/data_node_component.h"
#include "framework/events/event_component.h"
#include "player/data/player_data_component.h"
#include "player/rewards/reward_area.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_component.h"
#include "services/core/firebase_component.h"

namespace pellor {

PELLOR_COMPONENT(TurntableRewardPanel);

namespace {

constexpr std::string_view kAdTag = "DoubleTurntableReward";
constexpr float kButtonOffset = 250;

}  // namespace

void TurntableRewardPanel::Bind(Binder& bind) {
  RewardPanel::Bind(bind);
  BIND(claimButton, adsButton, chest, chestOpenEffect);
}

void TurntableRewardPanel::OnInit(bool) {
  // The base gets false whatever the caller passed, because here the prize waits for a button.
  RewardPanel::OnInit(false);
  claimButton->OnInit(undecided, [this] { Collect(); });
  adsButton->OnInit(undecided, [this] { OnAdsButtonClick(); });
  SetButtonsInteractable(true);
  GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(undecided, [this](const auto& result) {
    if (result.UserData == kAdTag) Double();
  });
}

void TurntableRewardPanel::OnReset() {
  undecided.Cancel();
  RewardPanel::OnReset();
}

void TurntableRewardPanel::OnShow(RewardArea* area, Action onShowComplete) {
  rewardArea = area;
  Dim();
  ApplyForceHideBg();
  Launch(showing, ShowJackpot(PopIn(titleText->GetNode()), std::move(onShowComplete)));
}

Routine TurntableRewardPanel::ShowJackpot(Motion titlePop, Action onShowComplete) {
  co_await titlePop;
  if (rewardArea->RewardTypeCount() >= 2) {
    // The last chest shown was shrunk to nothing, so its scale has to be restored before it plays.
    chest->GetNode()->scale = Vec2(1);
    chest->GetNode()->SetActive(true);
    // Runs beside the chest's animation and is not waited for.
    Delay(showing, 1.5f, [this] { chestOpenEffect->SetActive(true); });
    co_await chest->PlayToEnd("active");
    co_await Tween(chest).ScaleTo(0, 0.1f);
    chest->GetNode()->SetActive(false);
  }
  // Tied to showing, so a panel hidden meanwhile does not bring up its buttons.
  rewardArea->OnShow(Guarded(showing, [this, onShowComplete] {
    ShowButtons();
    Invoke(onShowComplete);
  }));
}

void TurntableRewardPanel::ShowButtons() {
  // Decided once, as the buttons appear: an ad that loads later does not add the offer. The flag
  // is the one NormalTurntable sets at each spin.
  const bool mayDouble = GameManager::Ads->CheckRewardedAdIsLoaded() &&
                         !GameManager::DataNode->GetData(kNormalTurntableRewardIsCoin, false);
  claimButton->GetNode()->anchoredPosition.x = mayDouble ? -kButtonOffset : 0;
  PopIn(claimButton->GetNode());
  if (mayDouble) PopIn(adsButton->GetNode());
}

void TurntableRewardPanel::OnHide(bool quickHide, Action onHideComplete) {
  // Comes first, or the sequence could go on revealing parts of a panel that is being hidden.
  showing.Cancel();
  blackBg->OnHide(quickHide ? 0 : 0.4f);
  chest->GetNode()->SetActive(false);
  chestOpenEffect->SetActive(false);
  if (quickHide) {
    for (Node* part : {titleText->GetNode(), claimButton->GetNode(), adsButton->GetNode()}) part->SetActive(false);
    return Invoke(onHideComplete);
  }
  ShrinkAway(claimButton->GetNode());
  ShrinkAway(adsButton->GetNode());
  // One of the three carries the callback, so it is not called once per part.
  ShrinkAway(titleText->GetNode(), std::move(onHideComplete));
}

void TurntableRewardPanel::SetButtonsInteractable(bool interactable) {
  claimButton->interactable = adsButton->interactable = interactable;
}

// The buttons go off only if the ad is really shown; after a failure the player can still claim.
void TurntableRewardPanel::OnAdsButtonClick() { SetButtonsInteractable(!GameManager::Ads->ShowRewardedAd(kAdTag)); }

void TurntableRewardPanel::Double() {
  // Paid once, and the buttons stay off: a claim tap now would collect before the doubled amounts have been shown.
  undecided.Cancel();
  SetButtonsInteractable(false);
  GameManager::Firebase->RecordMessageByEvent("Spin_Double");
  // Adds the same amounts once more, as the prize itself was saved when its spin started: 200
  // coins become 400. The area then shows the doubled numbers before collecting.
  for (const auto& [item, count] : rewardArea->RewardsDic) GameManager::PlayerData->AddItemNum(item, count);
  rewardArea->DoubleNumberText(showing, [this] { Collect(); });
}

void TurntableRewardPanel::Collect() {
  // With no handler set the tap changes nothing, and the buttons stay on for a later one.
  if (!onClickEvent) return;
  undecided.Cancel();
  SetButtonsInteractable(false);
  InvokeOnce(onClickEvent);
}

}  // namespace pellor

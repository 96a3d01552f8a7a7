/*
 * Runs the board's button that trades a rewarded ad for a prop. SetActive records whether the
 * board wants the button and pops it in if an ad is loaded; otherwise the load event shows it
 * later. A tap plays an ad under this button's tag, and the earned event with the same tag spends
 * the offer, hides the button and opens the panel of usable props.
 */
#include "events/daily/daliy_watch_ads_prefab.h"

#include "engine/tween/tween.h"
#include "events/daily/daliy_watch_ads_panel.h"
#include "events/daily/prop_offer_host.h"
#include "framework/events/event_component.h"
#include "framework/ui/game_ui_component.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_component.h"
#include "services/core/firebase_component.h"

namespace pellor {

PELLOR_COMPONENT(DaliyWatchAdsPrefab);

namespace {

constexpr std::string_view kAdTag = "DaliyWatchAdsPrefab";

}  // namespace

IPropOfferHost* IPropOfferHost::Current() {
  // The cast also turns a null form into null, so callers have one check to make.
  return dynamic_cast<IPropOfferHost*>(GameManager::UI->GetUIForm("PellorPanel"));
}

void DaliyWatchAdsPrefab::Bind(Binder& bind) {
  BIND(DaliyDelay_Btn);
  // Here rather than on waking, because the button starts hidden and must hear of ads meanwhile.
  GameManager::Event->Subscribe<RewardAdLoadCompleteEventArgs>(this, [this](const auto&) {
    if (isActiveAds) node->SetActive(true);
  });
  GameManager::Event->Subscribe<RewardAdEarnedRewardEventArgs>(this, [this](const auto& result) {
    if (result.UserData == kAdTag) OnRewardAdEarned();
  });
  DaliyDelay_Btn->OnInit(this, [] {
    GameManager::Firebase->RecordMessageByEvent("Ads_For_Props");
    GameManager::Ads->ShowRewardedAd(kAdTag);
  });
}

void DaliyWatchAdsPrefab::SetActive(bool isActive) {
  isActiveAds = isActive;
  if (!isActive) return node->SetActive(false);
  // A button already showing is left alone, so a repeated call does not replay the pop. Without an
  // ad, isActiveAds stays true for the load event to act on.
  if (node->ActiveSelf() || !GameManager::Ads->CheckRewardedAdIsLoaded()) return;
  // Ends a tween still running, which would otherwise go on writing the scale set next.
  Tween(node).Complete();
  node->scale = Vec2(0);
  node->SetActive(true);
  Tween(node).ScaleTo(1, 0.4f).SetEase(Ease::OutBack);
}

void DaliyWatchAdsPrefab::OnRewardAdEarned() {
  IPropOfferHost* board = IPropOfferHost::Current();
  if (!board) return;
  board->RecordWatchAds();
  SetActive(false);
  if (std::vector<TotalItemType> props = board->GetCanUseSkills(); !props.empty()) {
    GameManager::UI->ShowUIForm<DaliyWatchAdsPanel>(std::move(props));
  }
}

}  // namespace pellor

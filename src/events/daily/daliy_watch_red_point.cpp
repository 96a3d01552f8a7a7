/*
 * Keeps a dot in step with whether a rewarded ad is loaded. Refresh runs on enabling, on the load
 * event and at intervals from Update, and the subscription lasts from OnEnable to OnDisable.
 */
#include "engine/core/time.h"
#include "engine/layout/binder.h"
#include "framework/events/event_component.h"
#include "services/ads/ad_events.h"
#include "services/ads/ads_component.h"

namespace pellor {

/// Shows a dot on an ad button while a rewarded ad is loaded.
class DaliyWatchRedPoint final : public Component {
  static constexpr int kFramesBetweenChecks = 20;

  void Bind(Binder& bind) override { BIND(RedPoint_Obj); }
  void OnEnable() override {
    GameManager::Event->Subscribe<RewardAdLoadCompleteEventArgs>(this, [this](const auto&) { Refresh(); });
    Refresh();
  }
  void OnDisable() override { GameManager::Event->Unsubscribe<RewardAdLoadCompleteEventArgs>(this); }
  void Update() override {
    // The load event tells only of an ad arriving; this check also notices when one is no longer
    // loaded.
    if (Time::FrameCount() % kFramesBetweenChecks == 0) Refresh();
  }
  void Refresh() { RedPoint_Obj->SetActive(GameManager::Ads->CheckRewardedAdIsLoaded()); }

  Ref<Node> RedPoint_Obj;
};

PELLOR_COMPONENT(DaliyWatchRedPoint);

}  // namespace pellor

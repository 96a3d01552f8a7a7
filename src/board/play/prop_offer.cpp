/*
 * Decides afresh at each Refresh whether the ad button shows, because the answer shifts with the
 * attempt's progress and with whether an ad is loaded at that moment. A due button is moved under
 * its anchor before it is activated.
 */
#include "board/play/prop_offer.h"

#include "engine/layout/binder.h"
#include "framework/constant.h"
#include "framework/game_manager.h"
#include "services/ads/ads_component.h"
#include "services/core/firebase_component.h"
#include "services/core/remote_defaults.h"

namespace pellor {
namespace {

constexpr int kFirstOfferLevel = 22;

bool IsDue(const Attempt& attempt) {
  // Integer division rounds the limit down: with 45 tiles in all, 45 * 7 / 10 gives 31, so the
  // offer waits until 31 remain.
  const bool wellUnderWay = attempt.State().Remaining() <= attempt.State().TotalCount() * 7 / 10;
  return !attempt.data.IsWatchDaliyAds && attempt.data.LevelNum >= kFirstOfferLevel && wellUnderWay &&
         GameManager::Ads->CheckRewardedAdIsLoaded();
}

}  // namespace

void PropOffer::Bind(Binder& bind) { BIND(DaliyWatchAds, DaliyWatchPos_Objs); }

void PropOffer::Refresh(const Attempt* attempt) {
  const bool isDue = attempt && IsDue(*attempt);
  if (isDue) DaliyWatchAds->GetNode()->SetParent(Anchor());
  DaliyWatchAds->SetActive(isDue);
}

Node* PropOffer::Anchor() const {
  // A remote value out of range takes the first place rather than none.
  const int index =
      GameManager::Firebase->GetInt(Constant::RemoteConfig::Daliy_WatchAds_Pos, RemoteDefault::Daliy_WatchAds_Pos);
  return DaliyWatchPos_Objs[index >= 0 && index < std::ssize(DaliyWatchPos_Objs) ? index : 0].Get();
}

}  // namespace pellor

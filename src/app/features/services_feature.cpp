#include "app/features/debug_cheats.h"
#include "app/features/features.h"
#include "services/ads/ads_component.h"
#include "services/notifications/notification_component.h"
#include "services/stand_in/stand_in_screens.h"

namespace pellor::ServicesFeature {

void Install() {
  GameManager::Add<StandInScreens>();
  GameManager::Add(GameManager::Ads);
  GameManager::Add(GameManager::Notification);
  // A function is handed over rather than a value, so the league's state is read when it is asked
  // for, not at launch.
  GameManager::Notification->isLeaguePlaying = LeagueFeature::IsPlaying;
  GameManager::Add<OperationsWindow>()->cheats = MakeFeatureCheats();
}

void InitAds() { GameManager::Ads->Init(); }

void RequestAds() { GameManager::Ads->RequestAds(); }

void InitNotifications() { GameManager::Notification->Initialize(); }

void ScheduleNotifications() { GameManager::Notification->SendScheduledNotificationByWeek(); }

}  // namespace pellor::ServicesFeature

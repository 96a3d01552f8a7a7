#include "app/features/features.h"
#include "services/ads/ads_component.h"
#include "services/stand_in/stand_in_screens.h"

namespace pellor::ServicesFeature {

void Install() {
  GameManager::Add<StandInScreens>();
  GameManager::Add(GameManager::Ads);
}

void InitAds() { GameManager::Ads->Init(); }

void RequestAds() { GameManager::Ads->RequestAds(); }

void InitNotifications() {}

void ScheduleNotifications() {}

}  // namespace pellor::ServicesFeature

#include "app/features/features.h"

namespace pellor::ServicesFeature {

void Install() {}

void InitAds() {}

void RequestAds() {}

void InitNotifications() {}

void ScheduleNotifications() {}

}  // namespace pellor::ServicesFeature

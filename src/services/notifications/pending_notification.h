#pragma once

#include <string>
#include <vector>

#include "platform/notifications/notification_service.h"
#include "services/notifications/notification_data.h"

/// Reminders that have yet to arrive, and how their list is kept between runs.
namespace pellor {

inline constexpr char kNotificationsStorageKey[] = "notificationsStorage";
inline constexpr char kSmallNotificationIcon[] = "normal_small";
inline constexpr char kLargeNotificationIcon[] = "normal_big";

struct PendingNotification {
  NotificationKey key = NotificationKey::None;
  LocalNotification notification;
  /// The platform has it.
  bool scheduled = false;
  /// It is handed to the platform again should that lose it.
  bool reschedule = false;
};

/// Stores "key/id/ticks" for each, joined by "_".
void SavePendingNotifications(const std::vector<PendingNotification>& pending);
/// With their texts in the present language, and no channel.
std::vector<PendingNotification> LoadPendingNotifications();

}  // namespace pellor

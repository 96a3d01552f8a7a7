/*
 * Writes the pending list to preferences as one line of text and reads it back. Only key, id and
 * time are stored; on loading, the texts are looked up again by key, and entries count as
 * unscheduled until the manager compares them with the platform's list.
 */
#include "services/notifications/pending_notification.h"

#include "engine/core/log.h"
#include "engine/core/strings.h"
#include "framework/localization/localization_component.h"
#include "platform/storage/preferences.h"

namespace pellor {

void SavePendingNotifications(const std::vector<PendingNotification>& pending) {
  std::string text;
  for (const PendingNotification& entry : pending) {
    // No escaping is needed, because the fields are whole numbers and hold neither separator: two
    // entries read "103/7/500_201/8/900".
    if (!text.empty()) text += '_';
    text += fmt::format("{0}/{1}/{2}", static_cast<int>(entry.key), entry.notification.id.value_or(0),
                        entry.notification.deliveryTime.value_or(DateTime()).Ticks());
  }
  Preferences::Instance().SetString(kNotificationsStorageKey, text);
  Preferences::Instance().Flush();
  Log::Info("Serialize NotificationsStorage..........{0}", text);
}

std::vector<PendingNotification> LoadPendingNotifications() {
  const std::string text = Preferences::Instance().GetString(kNotificationsStorageKey);
  Log::Info("Deserialize NotificationsStorage..........{0}", text);

  std::vector<PendingNotification> pending;
  for (std::string_view entry : Split(text, '_')) {
    const std::vector<std::string_view> parts = Split(entry, '/');
    // Passes over broken entries, and over the empty piece that empty text may split into.
    if (parts.size() < 3) continue;
    const int number = ParseNumber<int>(parts[0]).value_or(0);
    const auto key = static_cast<NotificationKey>(number);
    // Ticks that cannot be read become 0, a time long past, so the manager drops the entry as
    // expired.
    const LocalNotification notification{
        .id = ParseNumber<int>(parts[1]).value_or(0),
        .title = GameManager::Localization->GetString(NotificationTitleTerm(key)),
        .body = GameManager::Localization->GetString(NotificationBodyTerm(key)),
        .data = std::to_string(number),
        .deliveryTime = DateTime::FromTicks(ParseNumber<int64_t>(parts[2]).value_or(0), DateTimeKind::Local),
        .smallIcon = kSmallNotificationIcon,
        .largeIcon = kLargeNotificationIcon,
    };
    pending.push_back({.key = key, .notification = notification, .reschedule = true});
  }
  return pending;
}

}  // namespace pellor

/*
 * Plays the system's notification scheduler inside the running game. Schedule keeps a list sorted
 * by delivery time, and Update, called every frame, takes at most one due entry off its front and
 * emits it. Channels must be registered first, since a notification whose group matches none is
 * refused.
 */
#include "platform/notifications/desktop_notification_service.h"

#include <algorithm>

#include "engine/core/action.h"
#include "engine/core/log.h"
#include "platform/settings.h"
#include "platform/stand_in/behaviour.h"

namespace pellor {

void DesktopNotificationService::RegisterChannels(Owner owner, std::vector<NotificationChannel> wanted,
                                                  OutcomeCallback done) {
  AnswerAsSet(owner, "notifications.init", Reach::Local, [this, wanted, done](const Outcome& outcome) {
    if (outcome.Done()) channels = wanted;
    Invoke(done, outcome);
  });
}

std::optional<int> DesktopNotificationService::Schedule(LocalNotification notification) {
  const auto outcome = OutcomeAsSet("notifications.schedule", Reach::Local);
  const bool hasChannel = std::ranges::count(channels, notification.group, &NotificationChannel::id) > 0;
  if (!outcome || !outcome->Done() || !hasChannel || !notification.deliveryTime) return std::nullopt;

  const int id = notification.id.value_or(lastId + 1);
  notification.id = id;
  // Keeps new ids above all earlier ones: after an explicit 10 the next automatic id is 11, and an
  // explicit 2 changes nothing.
  lastId = std::max(lastId, id);
  // Comes before the search, because erasing could invalidate the position found.
  Cancel(id);
  // Finds the place after entries of the same time, so these arrive in the order they were
  // scheduled.
  const auto later =
      std::ranges::upper_bound(scheduled, notification.deliveryTime, {}, &LocalNotification::deliveryTime);
  scheduled.insert(later, std::move(notification));
  return id;
}

void DesktopNotificationService::Cancel(int id) {
  std::erase_if(scheduled, [id](const LocalNotification& notification) { return notification.id == id; });
}

std::optional<LocalNotification> DesktopNotificationService::OpenedBy() const {
  const Settings& settings = Settings::Instance();
  if (!settings.Find("notifications.opened.data")) return std::nullopt;
  return LocalNotification{.data = settings.GetString("notifications.opened.data"),
                           .deliveryTime = DateTime::ParseIso(settings.GetString("notifications.opened.time"))};
}

void DesktopNotificationService::Update() {
  if (scheduled.empty() || DateTime::Now() < *scheduled.front().deliveryTime) return;
  const LocalNotification due = std::move(scheduled.front());
  // The entry leaves the list before listeners hear of it, so they can schedule or cancel freely.
  scheduled.erase(scheduled.begin());
  Log::Catching("A notification listener", [&] { onReceived.Emit(due); });
}

}  // namespace pellor

/*
 * Keeps a list of pending reminders in step with the platform's own schedule. CreateNotification
 * yields nothing until the platform has answered Initialize; OnInitialized then starts listening,
 * loads the saved list and sorts it through OnForegrounding, which runs again when focus returns.
 * An entry leaves the list by being cancelled, delivered in front or found overdue. Changes merely
 * set `unsaved`, and LateUpdate writes the list out once, however many there were in the frame.
 */
#include "services/notifications/game_notifications_manager.h"

#include <algorithm>

#include "engine/core/application.h"
#include "engine/core/strings.h"
#include "framework/tasks/task_component.h"
#include "services/core/firebase_component.h"

namespace pellor {
namespace {

constexpr float kOpeningRecordDelay = 1;
constexpr int kNoon = 12;

NotificationService& Service() { return NotificationService::Instance(); }

void RecordOpening() {
  const std::optional<LocalNotification> opener = Service().OpenedBy();
  if (!opener) return;
  FirebaseComponent& analytics = *GameManager::Firebase;
  analytics.RecordMessageByEvent("Notification_Open", {{"NotificationID", opener->data}});

  // Data that is no number reads as 0, which is None, and so counts as an opening with no message.
  // For "103", a general variant, delivery at 19:00 gives the evening event and delivery at 9:00
  // the other; "301" gives neither.
  const auto key = static_cast<NotificationKey>(ParseNumber<int>(opener->data).value_or(0));
  const bool general = key == NotificationKey::Pellor_Normal || IsGeneralVariant(key);
  if (general && opener->deliveryTime && opener->deliveryTime->Hour() >= kNoon) {
    analytics.RecordMessageByEvent("Enter_Game_By_SevenEvening_Notification");
  } else if (general || key == NotificationKey::None) {
    analytics.RecordMessageByEvent("Enter_Game_By_Notification_NoMessage");
  }
}

}  // namespace

void GameNotificationsManager::Initialize(std::vector<NotificationChannel> channels) {
  if (initialized || channels.empty()) return;
  // Drops a registration still waiting for its answer, so that a second call before then does not
  // initialise twice.
  connection.Cancel();
  Service().RegisterChannels(connection, channels, [this, channel = channels.front().id](const Outcome& outcome) {
    if (outcome.Done()) OnInitialized(channel);
  });
}

void GameNotificationsManager::OnInitialized(const std::string& defaultChannel) {
  initialized = true;
  Service().onReceived.Add(connection, [this](const LocalNotification& notification) { OnReceived(notification); });
  Application::Instance().onFocus.Add(connection, [this](bool focus) { OnApplicationFocus(focus); });
  RecordOpening();

  pending = LoadPendingNotifications();
  // Saved entries carry no channel, and OnForegrounding may hand them to the platform again, so
  // the group has to be set first.
  for (PendingNotification& entry : pending) entry.notification.group = defaultChannel;
  OnForegrounding();
}

void GameNotificationsManager::Shutdown() {
  // Before initialisation the saved list has not been read, so clearing here would lead LateUpdate
  // to overwrite it with an empty one.
  if (initialized) CancelAllNotifications();
  connection.Cancel();
  initialized = false;
}

std::optional<LocalNotification> GameNotificationsManager::CreateNotification() const {
  return initialized ? std::optional(LocalNotification()) : std::nullopt;
}

PendingNotification* GameNotificationsManager::ScheduleNotification(NotificationKey key,
                                                                    LocalNotification notification) {
  notification.id = Service().Schedule(notification);
  if (!notification.id) return nullptr;
  unsaved = true;
  pending.push_back({.key = key, .notification = std::move(notification), .scheduled = true});
  return &pending.back();
}

void GameNotificationsManager::CancelNotification(int id) {
  const auto entry = std::ranges::find(pending, id, [](const auto& candidate) { return candidate.notification.id; });
  if (entry == pending.end()) return;
  if (entry->scheduled) Service().Cancel(id);
  pending.erase(entry);
  unsaved = true;
}

void GameNotificationsManager::CancelAllNotifications() {
  Service().CancelAll();
  pending.clear();
  unsaved = true;
}

void GameNotificationsManager::LateUpdate() {
  if (std::exchange(unsaved, false)) SavePendingNotifications(pending);
}

void GameNotificationsManager::OnApplicationFocus(bool focus) {
  if (GameManager::CurState) return;
  inForeground = focus;
  if (!focus) return;
  GameManager::Task->AddDelayTriggerTask(connection, kOpeningRecordDelay, RecordOpening);
  OnForegrounding();
}

void GameNotificationsManager::OnForegrounding() {
  const std::vector<LocalNotification> known = Service().Scheduled();
  // The old list is taken out whole and `pending` rebuilt from the entries still to come, so
  // pushing back does not disturb the loop.
  for (PendingNotification& entry : std::exchange(pending, {})) {
    LocalNotification& notification = entry.notification;
    // An entry without a delivery time compares as earlier than any date, and so expires here.
    if (notification.deliveryTime <= DateTime::Now()) {
      unsaved = true;
      onExpired.Emit(entry);
      continue;
    }
    entry.scheduled = std::ranges::count(known, notification.id, &LocalNotification::id) > 0 ||
                      (entry.reschedule && Service().Schedule(notification));
    pending.push_back(std::move(entry));
  }
}

void GameNotificationsManager::OnReceived(const LocalNotification& notification) {
  GameManager::Firebase->RecordMessageByEvent("Notification_On", {{"NotificationID", notification.data}});
  const auto entry = std::ranges::find(pending, notification.id, [](const auto& each) { return each.notification.id; });
  // An arrival while the game is away stays in the list, to be reported as expired by
  // OnForegrounding on the return.
  if (!inForeground || entry == pending.end()) return;
  const PendingNotification delivered = std::move(*entry);
  pending.erase(entry);
  unsaved = true;
  onDelivered.Emit(delivered);
}

}  // namespace pellor

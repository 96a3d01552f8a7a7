#pragma once

#include <functional>

#include "framework/core/kestrum_component.h"
#include "framework/game_manager.h"
#include "services/notifications/game_notifications_manager.h"

namespace pellor {

/// Reminds the player to come back, a week ahead at a time: `GameManager::Notification`.
class NotificationComponent final : public KestrumComponent {
 public:
  static constexpr char ChannelId[] = "pellor_channel0";

  /// Does nothing when the player has switched reminders off.
  void Initialize();
  /// Cancels all reminders and sends no more in this run.
  void Shutdown();

  /// Replaces the schedule with today's and the next six days'.
  void SendScheduledNotificationByWeek();
  void SendScheduledNotificationByDay(DateTime scheduleTime, Weekday dayOfWeek);
  /// Picks the kind's wording, and sends nothing about a feature that the player has not reached.
  void SendNotification(NotificationKey notificationKey, DateTime deliveryTime);
  void SendNotification(NotificationKey key, std::string title, std::string body, DateTime deliveryTime,
                        std::optional<int> badgeNumber, bool reschedule, std::string channelId, std::string smallIcon,
                        std::string largeIcon);
  void DEBUG_SendTestNotification();

  /// The first pending one with this key.
  void CancelNotification(NotificationKey key);
  void CancelAllNotifications();
  void SendConditionalNotification() { CheckInitialized(); }
  bool CheckNotificationKeyIsAvailable(NotificationKey) const { return true; }

  /// Whether the player is in a running league.
  std::function<bool()> isLeaguePlaying;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override { listening.Cancel(); }
  /// Logs when it is not.
  bool CheckInitialized() const;
  std::optional<NotificationKey> ChooseWording(NotificationKey kind) const;

  Ref<GameNotificationsManager> manager;
  Scope listening;
};

}  // namespace pellor

#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "services/notifications/pending_notification.h"

namespace pellor {

/// Hands reminders to the platform, keeps the list of those pending, and records their arrival and the openings of the
/// game that they cause.
class GameNotificationsManager final : public Component {
 public:
  /// `Initialized` turns true in a later frame.
  void Initialize(std::vector<NotificationChannel> channels);
  bool Initialized() const { return initialized; }
  /// Cancels everything, and is no longer initialised.
  void Shutdown();

  /// None unless initialised.
  std::optional<LocalNotification> CreateNotification() const;
  /// Null when the platform refuses. The entry is good until the list next changes.
  PendingNotification* ScheduleNotification(NotificationKey key, LocalNotification notification);
  const std::vector<PendingNotification>& PendingNotifications() const { return pending; }
  void CancelNotification(int id);
  void CancelAllNotifications();

  /// It fell due with the game in front.
  Signal<const PendingNotification&> onDelivered;
  /// It fell due while the game was away.
  Signal<const PendingNotification&> onExpired;

 private:
  void LateUpdate() override;
  void OnInitialized(const std::string& defaultChannel);
  void OnApplicationFocus(bool focus);
  void OnForegrounding();
  void OnReceived(const LocalNotification& notification);

  std::vector<PendingNotification> pending;
  /// Owns all that listens to the platform.
  Scope connection;
  bool initialized = false;
  bool inForeground = true;
  bool unsaved = false;
};

}  // namespace pellor

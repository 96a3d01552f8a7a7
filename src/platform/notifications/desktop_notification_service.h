#pragma once

#include "platform/notifications/notification_service.h"

namespace pellor {

/// Keeps the schedule for as long as the game runs: nothing wakes a closed game on the desktop.
class DesktopNotificationService final : public NotificationService {
 public:
  void RegisterChannels(Owner owner, std::vector<NotificationChannel> wanted, OutcomeCallback done) override;
  std::optional<int> Schedule(LocalNotification notification) override;
  std::vector<LocalNotification> Scheduled() const override { return scheduled; }
  void Cancel(int id) override;
  void CancelAll() override { scheduled.clear(); }
  std::optional<LocalNotification> OpenedBy() const override;

  /// Delivers the earliest one, if it is due.
  void Update();

 private:
  std::vector<NotificationChannel> channels;
  /// Earliest first.
  std::vector<LocalNotification> scheduled;
  int lastId = 0;
};

}  // namespace pellor

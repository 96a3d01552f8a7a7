#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/signal.h"
#include "platform/outcome.h"
#include "platform/time/date_time.h"

namespace pellor {

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
};

struct LocalNotification {
  /// Given by the service when it has none.
  std::optional<int> id;
  std::string title;
  std::string body;
  /// The id of its channel.
  std::string group;
  /// For the game, which gets it back when the notification arrives or opens the game.
  std::string data;
  /// Local.
  std::optional<DateTime> deliveryTime;
  std::string smallIcon;
  std::string largeIcon;
  std::optional<int> badgeNumber;
  bool showInForeground = false;
};

/// The system's scheduler of reminders.
class NotificationService {
 public:
  static NotificationService& Instance();

  virtual ~NotificationService() = default;

  virtual void RegisterChannels(Owner owner, std::vector<NotificationChannel> channels, OutcomeCallback done) = 0;
  /// Gives the id, or none when refused. It replaces a notification of the same id.
  virtual std::optional<int> Schedule(LocalNotification notification) = 0;
  virtual std::vector<LocalNotification> Scheduled() const = 0;
  virtual void Cancel(int id) = 0;
  /// Also dismisses those on display.
  virtual void CancelAll() = 0;
  /// The one that the player tapped to open the game.
  virtual std::optional<LocalNotification> OpenedBy() const = 0;

  /// One fell due while the game was running.
  Signal<const LocalNotification&> onReceived;
};

}  // namespace pellor

/*
 * Turns the weekly timetable into reminders on the platform. The call for a week clears the list
 * and goes day by day; for each row whose time is still ahead and free, ChooseWording turns the
 * kind into a wording or refuses it, and the long SendNotification fills in the details and passes
 * it to the manager. Awake creates that manager, and sends do nothing but log an error until its
 * Initialize has been answered with success. The listeners last from OnEnable to OnDisable and
 * only write to the log.
 */
#include "services/notifications/notification_component.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/constant.h"
#include "framework/data/data_table_component.h"
#include "framework/localization/localization_component.h"
#include "platform/device/device.h"
#include "player/data/player_data_component.h"

namespace pellor {
namespace {

using enum NotificationKey;

constexpr int kDaysAhead = 7;
constexpr std::array kModelsWithoutReminders{"CPH2269", "Redmi dandelion", "Redmi 10A"};

/// Never the same one twice in a row.
NotificationKey DrawGeneralVariant() {
  PlayerDataComponent& player = *GameManager::PlayerData;
  int drawn = 0;
  do {
    drawn = Random::Shared().Range(static_cast<int>(Normal_RandomTerm_1), static_cast<int>(Normal_RandomTerm_7));
  } while (drawn == player.LastNotificationRandomNum());
  // Stored at once, because a week's schedule may draw several times in one loop and each draw has
  // to see the one before.
  player.SetLastNotificationRandomNum(drawn);
  return static_cast<NotificationKey>(drawn);
}

}  // namespace

void NotificationComponent::Awake() {
  KestrumComponent::Awake();
  manager = node->AddComponent<GameNotificationsManager>();
}

void NotificationComponent::OnEnable() {
  manager->onDelivered.Add(listening, [](const PendingNotification& entry) {
    Log::Info("Notification with key \"{0}\" shown in the foreground.", static_cast<int>(entry.key));
  });
  manager->onExpired.Add(listening, [](const PendingNotification& entry) {
    Log::Info("Notification with key \"{0}\" expired and was not displayed.", static_cast<int>(entry.key));
  });
}

void NotificationComponent::Initialize() {
  const std::string model = Device::Instance().Model();
  const auto isThisDevice = [&](const char* name) { return model.find(name) != std::string::npos; };
  // On a return here the manager stays uninitialised, and later sends stop at CheckInitialized.
  if (GameManager::PlayerData->NotificationForbidden() || std::ranges::any_of(kModelsWithoutReminders, isThisDevice)) {
    return;
  }
  manager->Initialize({{ChannelId, "Default Game Channel", "Generic notifications"}});
}

void NotificationComponent::Shutdown() {
  if (manager) manager->Shutdown();
}

bool NotificationComponent::CheckInitialized() const {
  if (manager && manager->Initialized()) return true;
  Log::Error("Not Initialize Notification");
  return false;
}

void NotificationComponent::SendScheduledNotificationByWeek() {
  if (!CheckInitialized()) return;
  // The call for a day skips a time that is already taken, so old reminders left in the list would
  // keep their slots and their old wording.
  manager->CancelAllNotifications();
  for (int days = 0; days < kDaysAhead; ++days) {
    const DateTime day = DateTime::Now().AddDays(days);
    SendScheduledNotificationByDay(day, day.DayOfWeek());
  }
}

void NotificationComponent::SendScheduledNotificationByDay(DateTime scheduleTime, Weekday dayOfWeek) {
  if (!CheckInitialized()) return;
  const DTNotificationData& timetable = *GameManager::DataTable->GetDataTable<DTNotificationData>();
  for (const NotificationData& row : timetable.GetNotificationData(dayOfWeek)) {
    // Only the date of `scheduleTime` counts: called today at 15:30, a row for 19 and 5 gives
    // 19:05 today, while a row for 9 and 0 has passed and is skipped.
    const DateTime time = scheduleTime.Date().AddHours(row.Hours).AddMinutes(row.Minutes);
    // Of two rows for one time, the first to be sent wins. A row that ChooseWording refuses adds
    // no entry, so a later row can still have its slot.
    const auto takesSlot = [&](const PendingNotification& entry) { return entry.notification.deliveryTime == time; };
    if (time > DateTime::Now() && std::ranges::none_of(manager->PendingNotifications(), takesSlot)) {
      SendNotification(row.Key, time);
    }
  }
}

std::optional<NotificationKey> NotificationComponent::ChooseWording(NotificationKey kind) const {
  const int level = GameManager::PlayerData->NowLevel();
  const bool aboutLeague = kind == Pellor_PersonRank_StartOrOngoing || kind == Pellor_PersonRank_Finished;
  if (aboutLeague && level < Constant::GameConfig::UnlockPersonRankGameLevel) return std::nullopt;
  if (kind == Pellor_TurnTable && level < Constant::GameConfig::UnlockNormalTurntableLevel) return std::nullopt;
  switch (kind) {
    // Drawing also saves the number to the player's data, so this call has a lasting effect even
    // though the method is const.
    case Pellor_Normal: return DrawGeneralVariant();
    case Pellor_TurnTable: return TurnTable_RandomTerm_1;
    case Pellor_PersonRank_StartOrOngoing:
      // An unset `isLeaguePlaying` counts as no league running.
      return isLeaguePlaying && isLeaguePlaying() ? PersonRank_OnGoing : PersonRank_Start;
    default: return kind;
  }
}

void NotificationComponent::SendNotification(NotificationKey notificationKey, DateTime deliveryTime) {
  if (!CheckInitialized()) return;
  const std::optional<NotificationKey> key = ChooseWording(notificationKey);
  if (!key) return;
  LocalizationComponent& texts = *GameManager::Localization;
  SendNotification(*key, texts.GetString(NotificationTitleTerm(*key)), texts.GetString(NotificationBodyTerm(*key)),
                   deliveryTime, std::nullopt, true, "", kSmallNotificationIcon, kLargeNotificationIcon);
}

void NotificationComponent::SendNotification(NotificationKey key, std::string title, std::string body,
                                             DateTime deliveryTime, std::optional<int> badgeNumber, bool reschedule,
                                             std::string channelId, std::string smallIcon, std::string largeIcon) {
  if (!CheckInitialized()) return;
  std::optional<LocalNotification> notification = manager->CreateNotification();
  if (!notification) return;
  const int number = static_cast<int>(key);
  // Title and body are copied rather than moved, as the log line at the end still needs them.
  notification->title = title;
  notification->body = body;
  notification->group = channelId.empty() ? ChannelId : std::move(channelId);
  // The wording's number travels with the reminder; the manager parses it again when the reminder
  // opens the game.
  notification->data = std::to_string(number);
  notification->deliveryTime = deliveryTime;
  notification->smallIcon = std::move(smallIcon);
  notification->largeIcon = std::move(largeIcon);
  notification->badgeNumber = badgeNumber;

  PendingNotification* entry = manager->ScheduleNotification(key, std::move(*notification));
  const std::string time = deliveryTime.ToString();
  if (!entry) return Log::Error("Queued event Error with ID \"{0}\" at time {1}", number, time);
  entry->reschedule = reschedule;
  Log::Info("Queued event with ID \"{0}\" Title = {1} Body = {2} at time {3}", number, title, body, time);
}

void NotificationComponent::DEBUG_SendTestNotification() {
  SendNotification(Pellor_Normal, DateTime::Now().AddMinutes(1));
}

void NotificationComponent::CancelNotification(NotificationKey key) {
  if (!manager) return;
  for (const PendingNotification& entry : manager->PendingNotifications()) {
    // Entries are listed under their wording, such as 103, and not under the kind they came from.
    // The loop has to end with the cancel, which erases from the very list being walked.
    if (entry.key == key && entry.notification.id) return manager->CancelNotification(*entry.notification.id);
  }
}

void NotificationComponent::CancelAllNotifications() {
  if (manager) manager->CancelAllNotifications();
}

}  // namespace pellor

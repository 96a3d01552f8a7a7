/*
 * Maps reminder keys to localisation terms and looks up timetable rows. The terms are built from
 * the enumerators' spelling and numbers, so a renamed or renumbered key asks for different texts.
 * The lookups by day return copies in table order.
 */
#include "services/notifications/notification_data.h"

#include <fmt/core.h>

#include <algorithm>

namespace pellor {
namespace {

using enum NotificationKey;

std::string NameOf(NotificationKey key) {
  const int number = static_cast<int>(key);
  if (IsGeneralVariant(key)) return fmt::format("Normal_RandomTerm_{}", number % 100);
  switch (key) {
    case TurnTable_RandomTerm_1: return "TurnTable_RandomTerm_1";
    case TurnTable_RandomTerm_2: return "TurnTable_RandomTerm_2";
    case PersonRank_Start: return "PersonRank_Start";
    case PersonRank_OnGoing: return "PersonRank_OnGoing";
    // A number with no enumerator, which a stored list could hold, stands for itself: 999 becomes
    // "999".
    default: return EnumName(key).empty() ? std::to_string(number) : std::string(EnumName(key));
  }
}

}  // namespace

// Relies on the variants being numbered without gaps, 101 to 107 with both ends included.
bool IsGeneralVariant(NotificationKey key) { return key >= Normal_RandomTerm_1 && key <= Normal_RandomTerm_7; }

std::string NotificationTitleTerm(NotificationKey key) {
  // The variants share one title, but each has its own body: 103 asks for
  // Notification.Normal_RandomTerm_3_Body.
  return IsGeneralVariant(key) ? "Notification.GeneralTitle" : fmt::format("Notification.{}_Title", NameOf(key));
}

std::string NotificationBodyTerm(NotificationKey key) { return fmt::format("Notification.{}_Body", NameOf(key)); }

const NotificationData* DTNotificationData::GetNotificationData(NotificationKey key) const {
  const auto row = std::ranges::find(notificationData, key, &NotificationData::Key);
  // Points into the table's own vector, so it is good only until that changes.
  return row == notificationData.end() ? nullptr : &*row;
}

std::vector<NotificationData> DTNotificationData::GetNotificationData(Weekday dayOfWeek) const {
  std::vector<NotificationData> rows = notificationData;
  std::erase_if(rows, [&](const NotificationData& row) { return row.DayOfWeek != static_cast<int>(dayOfWeek); });
  return rows;
}

std::vector<NotificationData> DTNotificationData::GetNotificationData(Weekday dayOfWeek, int hours, int minutes) const {
  std::vector<NotificationData> rows = GetNotificationData(dayOfWeek);
  std::erase_if(rows, [&](const NotificationData& row) { return row.Hours != hours || row.Minutes != minutes; });
  return rows;
}

}  // namespace pellor

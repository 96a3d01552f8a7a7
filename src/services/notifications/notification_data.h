#pragma once

#include <string>
#include <vector>

#include "framework/data/table_fields.h"
#include "platform/time/date_time.h"

/// The kinds of reminder, and the weekly timetable on which they are sent.
namespace pellor {

/// The first four are kinds in the timetable; the rest are the wordings that they turn into. Their names make up terms.
enum class NotificationKey {
  None,
  Pellor_Normal,
  Pellor_TurnTable,
  Pellor_PersonRank_StartOrOngoing,
  Pellor_PersonRank_Finished,
  Normal_RandomTerm_1 = 101,
  Normal_RandomTerm_2,
  Normal_RandomTerm_3,
  Normal_RandomTerm_4,
  Normal_RandomTerm_5,
  Normal_RandomTerm_6,
  Normal_RandomTerm_7,
  TurnTable_RandomTerm_1 = 201,
  TurnTable_RandomTerm_2,
  PersonRank_Start = 301,
  PersonRank_OnGoing,
};

bool IsGeneralVariant(NotificationKey key);
std::string NotificationTitleTerm(NotificationKey key);
std::string NotificationBodyTerm(NotificationKey key);

/// In local time, with Sunday as day 0.
struct NotificationData {
  NotificationKey Key = NotificationKey::None;
  int DayOfWeek = 0;
  int Hours = 0;
  int Minutes = 0;

  TABLE_FIELDS(Key, DayOfWeek, Hours, Minutes)
};

struct DTNotificationData {
  /// The first row of that kind, or null.
  const NotificationData* GetNotificationData(NotificationKey key) const;
  std::vector<NotificationData> GetNotificationData(Weekday dayOfWeek) const;
  std::vector<NotificationData> GetNotificationData(Weekday dayOfWeek, int hours, int minutes) const;

  std::vector<NotificationData> notificationData;

  TABLE_FIELDS(notificationData)
};

}  // namespace pellor

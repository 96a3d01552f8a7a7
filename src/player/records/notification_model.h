/*
 * Holds three saved values about reminders, each with a setter that goes through Change; when to
 * remind and which text to pick is left to the caller.
 */
#pragma once

#include "framework/constant.h"
#include "player/data/base_model.h"

namespace pellor {

struct NotificationModelData {
  bool IsNotificationForbidden = false;
  // Stays at DateTimeMin until a week is first recorded.
  DateTime NotificationScheduledWeek = Constant::GameConfig::DateTimeMin;
  int LastNotificationRandomNum = 0;

  SAVED_MEMBERS(IsNotificationForbidden, NotificationScheduledWeek, LastNotificationRandomNum)
};

/// Whether the player wants reminders, and which text the last one had.
class NotificationModel final : public BaseModel<NotificationModel, NotificationModelData> {
 public:
  void SetNotificationMuted(bool value) { Change(Data.IsNotificationForbidden, value); }
  void SetNotificationScheduledWeek(DateTime week) { Change(Data.NotificationScheduledWeek, week); }
  void SetLastNotificationRandomNum(int number) { Change(Data.LastNotificationRandomNum, number); }
};

}  // namespace pellor

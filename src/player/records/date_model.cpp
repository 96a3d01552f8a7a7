#include "player/records/date_model.h"

#include "engine/core/log.h"
#include "platform/time/periods.h"
#include "player/records/common_model.h"

namespace pellor {

namespace {

int DayOf(DateTime time) { return (time.Date() - DateTime()).Days(); }

}  // namespace

// A date turned back is no new day, and the latest day seen stays the last login, so that flipping the date back and
// forth starts no new day at each flip.
void DateModel::RefreshDate(const Action& newDayEvent) {
  const DateTime now = DateTime::Now();
  if (now < Data.TodayEndTime) return;
  try {
    if (CommonModel& common = CommonModel::Instance(); common.Data.NewPlayer) {
      common.SetNewPlayer(false);
      Data.FirstLoginDate = now;
    }
    Data.TodayEndTime = now.Date().AddDays(1);
    Data.LoginStatus = CheckLoginStatus();
    if (Data.LoginStatus != LoginStatus::TODAY) {
      Data.ContinuousLoginDay = Data.LoginStatus == LoginStatus::NEW_DAY ? Data.ContinuousLoginDay + 1 : 0;
      Invoke(newDayEvent);
    }
    Data.LastLoginDate = std::max(Data.LastLoginDate, now);
    PlayerDataHooks::Instance().onLoginChecked.Emit(Data.LoginStatus,
                                                    (Data.LastLoginDate - Data.FirstLoginDate).Days() + 1);
    SaveToLocal();
  } catch (const std::exception& failure) {
    Log::Error("RefreshDate fail :{0}", failure.what());
  }
}

LoginStatus DateModel::CheckLoginStatus() const {
  int lastDay = DayOf(Data.LastLoginDate);
  const int previousDay = lastDay;
  if (!MoveOnToDay(lastDay, DayOf(DateTime::Now()))) return LoginStatus::TODAY;
  return lastDay - previousDay == 1 ? LoginStatus::NEW_DAY : LoginStatus::LONG_AGO;
}

}  // namespace pellor

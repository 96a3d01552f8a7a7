#include "player/records/date_model.h"

#include "engine/core/log.h"
#include "player/records/common_model.h"

namespace pellor {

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
    Data.LastLoginDate = now;
    PlayerDataHooks::Instance().onLoginChecked.Emit(Data.LoginStatus, (now - Data.FirstLoginDate).Days() + 1);
    SaveToLocal();
  } catch (const std::exception& failure) {
    Log::Error("RefreshDate fail :{0}", failure.what());
  }
}

LoginStatus DateModel::CheckLoginStatus() const {
  switch ((DateTime::Now() - Data.LastLoginDate.Date()).Days()) {
    case 0: return LoginStatus::TODAY;
    case 1: return LoginStatus::NEW_DAY;
    default: return LoginStatus::LONG_AGO;
  }
}

}  // namespace pellor

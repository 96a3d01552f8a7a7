#pragma once

#include "engine/core/action.h"
#include "framework/constant.h"
#include "player/data/base_model.h"
#include "player/data/player_data_hooks.h"

namespace pellor {

struct DateModelData {
  DateTime LastLoginDate = Constant::GameConfig::DateTimeMin;
  DateTime FirstLoginDate = Constant::GameConfig::DateTimeMin;
  /// Consecutive days after the first.
  int ContinuousLoginDay = 0;
  pellor::LoginStatus LoginStatus = pellor::LoginStatus::PRE_DO;
  DateTime TodayEndTime = Constant::GameConfig::DateTimeMin;

  SAVED_MEMBERS(LastLoginDate, FirstLoginDate, ContinuousLoginDay)
};

/// The days on which the player has played, by the local clock.
class DateModel final : public BaseModel<DateModel, DateModelData> {
 public:
  /// Acts on the first call of a run and on the first after each midnight.
  void RefreshDate(const Action& newDayEvent);
  LoginStatus CheckLoginStatus() const;
};

}  // namespace pellor

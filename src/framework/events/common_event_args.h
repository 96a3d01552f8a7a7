#pragma once

#include <optional>
#include <vector>

#include "framework/core/user_data.h"

namespace pellor {

enum class CommonEventType {
  None,
  IsRemovePopupAds,
  WatchAdsToAddThreeBack,
  UseCoinToAddThreeBack,
  /// The background's id.
  ChangBGImageID,
  ChangeTileIconID,
  /// The background's index.
  UseBGSmall,
  ChangeHeadPortrait,
  MapToGame,
  GameToMap,
  Objective,
  DecorationScaleUp,
  DecorationScaleDown,
  PersonRankRuleHide,
  ShopMenuClose,
  /// The rank, the box's direction and its position.
  ShowPersonRankRewardPromptBox,
  /// The box's direction and its position.
  ShowPersonRankTextPromptBox,
  PersonRankChanged,
  ClimbBeanstalkInfoChanged,
  BuyTileID,
  CalendarChallengeDaySelected,
  RewardAdsShownEvent,
};

/// One event for many small notices.
struct CommonEventArgs {
  template <class... Values>
  static CommonEventArgs Create(CommonEventType type, Values... values) {
    return {type, {UserData(std::move(values))...}};
  }

  /// None when there is no such value, or it is of another type.
  template <class T>
  std::optional<T> Get(size_t index) const {
    return index < UserDatas.size() ? UserDatas[index].As<T>() : std::nullopt;
  }

  CommonEventType Type = CommonEventType::None;
  std::vector<UserData> UserDatas;
};

/// A notice kept for later.
using CommonEventUserData = CommonEventArgs;

}  // namespace pellor

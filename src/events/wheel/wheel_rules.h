#pragma once

#include <string>
#include <vector>

#include "engine/core/random.h"
#include "player/items/total_item_data.h"

/// The lucky wheel's prizes, odds and prices.
namespace pellor {

inline constexpr int kWheelSegments = 8;

struct TurntableReward {
  /// Leaves out an unknown item, and one without a count.
  std::vector<ItemData> Prizes() const;

  /// The segment, from 1.
  int Index = 0;
  /// Item numbers and their counts, each separated by commas.
  std::string Rewards, RewardsNum;
  float Probability = 0;

  TABLE_FIELDS(Index, Rewards, RewardsNum, Probability)
};

/// In the order of the segments. The first row is the guaranteed prize.
struct DTNormalTurntable {
  std::vector<TurntableReward> turntableRewardData;

  TABLE_FIELDS(turntableRewardData)
};

/// How near the player is to the next guaranteed prize.
struct WheelGuarantee {
  int level = 1;
  int spins = 0;
};

/// Null for an empty table, and for a row that names no segment or holds no prize.
const TurntableReward* GetRandomTurntableReward(const DTNormalTurntable& table, WheelGuarantee& guarantee,
                                                Random& random);
int CoinSpinCost(int coinSpinsToday);
/// The rotation, some six turns clockwise, that leaves this segment under the pointer.
float WheelStopAngle(int segmentIndex);

}  // namespace pellor

/*
 * Decides what a spin wins, what a coin spin costs and where the wheel stops. A draw first counts
 * the spin in the caller's `WheelGuarantee`, and the weights are consulted only when no guarantee
 * is due. A drawn row is returned only if its segment exists and `Prizes` finds something there.
 */
#include "events/wheel/wheel_rules.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace pellor {
namespace {

constexpr std::array kCoinSpinCost = {100, 200, 300, 400, 800};

std::vector<int> Numbers(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string_view piece : Split(text, ',')) {
    if (const std::optional<int> number = ParseNumber<int>(piece)) numbers.push_back(*number);
  }
  return numbers;
}

int SpinsToGuarantee(int level) { return level >= 6 ? 30 : level == 3 ? 10 : level == 2 ? 5 : 1; }

// The weights need not add up to 1. With weights 1 and 3 and a draw of 2.5, the first row leaves
// 1.5, which falls within the second.
size_t DrawByWeight(const std::vector<TurntableReward>& rows, Random& random) {
  float total = 0;
  for (const TurntableReward& row : rows) total += row.Probability;
  float rest = random.Range(0.0f, total);
  for (size_t position = 0; position < rows.size(); ++position) {
    if (rest <= rows[position].Probability) return position;
    rest -= rows[position].Probability;
  }
  Log::Error("Get Random Spin Reward Error");
  return 1;
}

}  // namespace

std::vector<ItemData> TurntableReward::Prizes() const {
  const std::vector<int> items = Numbers(Rewards), counts = Numbers(RewardsNum);
  if (counts.size() < items.size()) Log::Error("Segment {0} of the wheel has fewer counts than prizes", Index);
  std::vector<ItemData> prizes;
  for (size_t prize = 0; prize < std::min(items.size(), counts.size()); ++prize) {
    const TotalItemData item = TotalItemData::FromInt(items[prize]);
    if (item != TotalItemData::None) prizes.push_back({item, counts[prize]});
  }
  return prizes;
}

const TurntableReward* GetRandomTurntableReward(const DTNormalTurntable& table, WheelGuarantee& guarantee,
                                                Random& random) {
  const std::vector<TurntableReward>& rows = table.turntableRewardData;
  size_t position = 0;
  // Level 1 needs a single spin, so a new guarantee pays at once; it then moves to level 2 and
  // pays on the fifth spin.
  if (++guarantee.spins >= SpinsToGuarantee(guarantee.level)) {
    guarantee = {guarantee.level + 1, 0};
  } else if (!rows.empty()) {
    position = DrawByWeight(rows, random);
  }
  if (position >= rows.size()) return nullptr;
  const int index = rows[position].Index;
  return index >= 1 && index <= std::ssize(rows) && !rows[index - 1].Prizes().empty() ? &rows[position] : nullptr;
}

int CoinSpinCost(int coinSpinsToday) {
  // Counts 0 to 4 cost 100 to 800, and higher counts stay at 800.
  return kCoinSpinCost[std::clamp<size_t>(coinSpinsToday, 0, kCoinSpinCost.size() - 1)];
}

// Segment 1 gives -2160, exactly six turns; segment 2 gives -2115, 45 degrees less.
float WheelStopAngle(int segmentIndex) { return static_cast<float>(45 * segmentIndex - 2205); }

}  // namespace pellor

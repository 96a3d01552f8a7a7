/*
 * Parses a prize's two comma-separated strings on first use and keeps the lists for later calls.
 */
#include "events/reward_row.h"

#include "engine/core/log.h"

namespace pellor {

namespace {

std::vector<int> Numbers(std::string_view text) {
  std::vector<int> numbers;
  for (const std::string_view piece : Split(text, ',')) {
    if (const auto number = ParseNumber<int>(piece)) numbers.push_back(*number);
  }
  return numbers;
}

}  // namespace

const RewardRow::Lists& RewardRow::Parsed() const {
  if (lists) return *lists;
  // From here on the lists are fixed: a later change to Reward or RewardNum is not picked up.
  lists.emplace();
  const std::vector<int> kinds = Numbers(Reward), counts = Numbers(RewardNum);
  if (counts.size() < kinds.size()) Log::Error("Rewards \"{0}\" have too few counts: \"{1}\"", Reward, RewardNum);
  // Three kinds with two counts give two pairs, while surplus counts are dropped without a log.
  for (size_t i = 0; i < std::min(kinds.size(), counts.size()); ++i) {
    const TotalItemData item = TotalItemData::FromInt(kinds[i]);
    if (item == TotalItemData::None) continue;
    lists->types.push_back(item);
    lists->nums.push_back(counts[i]);
  }
  return *lists;
}

}  // namespace pellor

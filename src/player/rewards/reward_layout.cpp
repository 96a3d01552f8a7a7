/*
 * Works out an icon's place from its index and the number of icons, and a scale from that number
 * alone, keeping no state. Counts that have an entry in the table stand in rows, and the others
 * fall through to two arcs.
 */
#include "player/rewards/reward_layout.h"

#include <vector>

#include "engine/core/log.h"

namespace pellor::RewardLayout {
namespace {

/// Centred icons, `pitch` apart.
struct IconRow {
  int count;
  float pitch;
  float y;
};

// The entry at n - 1 serves n icons, from the top row down. Its row counts must add up to n, or
// `Position` runs out of rows and falls back to the arcs.
const std::vector<IconRow> kRowsByCount[] = {
    {{1, 0, 0}},
    {{2, 340, 0}},
    {{3, 310, 0}},
    {{2, 360, 180}, {2, 360, -180}},
    {{3, 310, 150}, {2, 320, -150}},
    {{3, 310, 150}, {3, 310, -150}},
    {{2, 320, 270}, {3, 310, 0}, {2, 320, -270}},
    {{3, 300, 270}, {3, 300, 0}, {2, 340, -270}},
    {{3, 300, 270}, {3, 300, 0}, {3, 300, -270}},
    {{3, 270, 260}, {4, 260, 0}, {3, 270, -260}},
    {{3, 270, 260}, {4, 260, 0}, {4, 260, -260}},
    {{4, 260, 260}, {4, 260, 0}, {4, 260, -260}},
};

constexpr int kUpperArcIcons = 5;

// Centres the steps on zero: four icons get -1.5, -0.5, 0.5 and 1.5.
float StepsFromCentre(int index, int count) { return index - (count - 1) / 2.0f; }

Vec2 OnUpperArc(int index, int count) {
  const int icons = std::clamp(count, 0, kUpperArcIcons);
  float steps = StepsFromCentre(index, icons);
  // Spreads the icons near the middle: five stand at -2, -1.1, 0, 1.1 and 2 steps.
  if (std::abs(steps) <= 1) steps *= 1.1f;
  const float pitch = (icons <= 3 ? 300 : 200) + (icons % 2 == 0 ? 30 : 0);
  const float amplitude = icons == 1 ? 200 : 300;
  // Sits 200 lower when there is no lower arc to make room for.
  return {steps * pitch, (count <= kUpperArcIcons ? -200 : 0) + amplitude * std::cos(0.65f * steps)};
}

Vec2 OnLowerArc(int index, int count) {
  constexpr float kBase = -260;
  if (count <= kUpperArcIcons) Log::Error("index is beyoung totalCount");
  const int icons = count - kUpperArcIcons, place = index - kUpperArcIcons;
  if (icons <= 1) return {200 * place, kBase};
  const float steps = StepsFromCentre(place, icons);
  const float pitch = (icons <= 3 ? 200 : 180) + (icons % 2 == 0 ? 30 : 0);
  return {steps * pitch, kBase + 200 * std::cos(steps)};
}

}  // namespace

Vec2 Position(int index, int count) {
  if (count < 1) Log::Error("Reward Area rewardFlyObjects count is invalid");
  if (count >= 1 && count <= std::ssize(kRowsByCount)) {
    // Of seven icons, index 5 passes a row of two and a row of three, and becomes place 0 of the
    // last row, at (-160, -270).
    for (int place = index; const IconRow& row : kRowsByCount[count - 1]) {
      if (place < row.count) return {StepsFromCentre(place, row.count) * row.pitch, row.y};
      place -= row.count;
    }
  }
  return SectorPosition(index, count);
}

Vec2 SectorPosition(int index, int count) {
  return index < kUpperArcIcons ? OnUpperArc(index, count) : OnLowerArc(index, count);
}

// The scale doesn't fall steadily: two or three icons get 0.75, but four get 0.8.
float IconScale(int count) {
  if (count < 1 || count >= 10) return 0.6f;
  if (count >= 5) return 0.7f;
  if (count == 4) return 0.8f;
  return count == 1 ? 1 : 0.75f;
}

}  // namespace pellor::RewardLayout

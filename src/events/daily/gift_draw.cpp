/*
 * Picks a daily gift by taking the table's weights off a roll in turn.
 */
#include "events/daily/gift_draw.h"

#include <array>

namespace pellor {
namespace {

struct Gift {
  ItemData reward;
  float weight;
};

constexpr std::array<Gift, 7> kGifts = {{
    {{TotalItemData::Coin, 150}, 0.20f},
    {{TotalItemData::Coin, 200}, 0.15f},
    {{TotalItemData::Coin, 250}, 0.10f},
    {{TotalItemData::Prop_AddOneStep, 1}, 0.15f},
    {{TotalItemData::Prop_Back, 1}, 0.13f},
    {{TotalItemData::Prop_ChangePos, 1}, 0.15f},
    {{TotalItemData::Prop_Grab, 1}, 0.12f},
}};
constexpr ItemData kConsolation{TotalItemData::Coin, 100};

}  // namespace

ItemData GetItemRewardData(float roll) {
  for (const Gift& gift : kGifts) {
    // A roll of 0.40 falls to 0.20, then 0.05, then below zero at the third row: 250 coins.
    if ((roll -= gift.weight) <= 0) return gift.reward;
  }
  // The weights add up to 1, so this catches rounding near the top.
  return kConsolation;
}

}  // namespace pellor

/*
 * Puts `starCanvas`, `ps` and `tr` on three consecutive sorting orders from the top down: 19 gives
 * 19, 18 and 17.
 */
#include "player/rewards/icons/star_fly_object.h"

#include "engine/layout/binder.h"

namespace pellor {

PELLOR_COMPONENT(StarFlyObject);

void StarFlyObject::Bind(Binder& bind) { BIND(starCanvas, ps, tr); }

void StarFlyObject::SetLayer(int starOrder) {
  starCanvas->sortingOrder = starOrder;
  ps->sortingOrder = starOrder - 1;
  tr->sortingOrder = starOrder - 2;
}

}  // namespace pellor

/*
 * Flies a clone of a node along a chain of cubic Bezier curves laid out as child nodes. The panel
 * is resized to the target first, then the children's positions are read into a list, and a tween
 * moves the clone to PointAlong for its progress.
 */
#include "widgets/effects/ui_path_route.h"

#include "engine/layout/binder.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "widgets/helpers/screen_position_util.h"

namespace pellor {

PELLOR_COMPONENT(UIPathRoute);

namespace {

Vec2 PointAlong(const std::vector<Vec2>& route, float progress) {
  // Integer division leaves out the start: seven points make two stretches.
  const size_t stretches = route.size() / 3;
  const float place = progress * static_cast<float>(stretches);
  // At progress 1 the place equals the number of stretches; the cap keeps it in the last one with
  // t at 1, which is the end point.
  const size_t stretch = std::min(static_cast<size_t>(place), stretches - 1);
  const float t = place - static_cast<float>(stretch), u = 1 - t;
  // A later stretch starts where the one before ended: stretch 1 starts at index 1 and has its end
  // at 4 and its control points at 5 and 6.
  const Vec2 start = route[stretch == 0 ? 0 : stretch * 3 - 2];
  const Vec2* end = &route[stretch * 3 + 1];
  return u * u * u * start + 3 * u * u * t * end[1] + 3 * u * t * t * end[2] + t * t * t * end[0];
}

}  // namespace

void UIPathRoute::Bind(Binder& bind) {
  BIND(routeParent, ablePanel);
  if (routeParent->ChildCount() < 4 || routeParent->ChildCount() % 3 != 1)
    bind.Fail("a route is a start and three points for each stretch");
}

void UIPathRoute::FlyEffectTo(const Node& originItem, Vec2 targetWorldPosition, float useTime, Owner owner,
                              std::function<void(Node*)> onHit) {
  // Has to come before the positions are read, since it moves the route's points.
  ScreenPositionUtil::RectTransfromResize(*ablePanel, Screen::CanvasToPixel(targetWorldPosition * kWorldUnit).y);
  std::vector<Vec2> route;
  for (const Node* point : routeParent->Children()) route.push_back(point->CanvasPosition());

  Node* copy = originItem.Clone(node);
  copy->SetActive(true);
  copy->SetCanvasPosition(route.front());
  Tween(copy)
      .Value(0, 1, useTime, [copy, route](float progress) { copy->SetCanvasPosition(PointAlong(route, progress)); })
      .OnComplete(std::move(owner), [copy, onHit = std::move(onHit)] { Invoke(onHit, copy); });
}

}  // namespace pellor

#include "league/screens/rank_climb.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/screen.h"

namespace pellor {
namespace {

constexpr float kSpeedingUpEnd = 0.1f;
constexpr float kSlowingSpan = 0.3f;
constexpr float kLiftedScale = 1.06f;

float Squared(float value) { return value * value; }

/// The scroll position that has the target row at its landing depth.
float LandingPosition(const RankClimb& climb) {
  const ScrollArea& list = *climb.list;
  const float range = list.content->Size().y - list.scrollRect->GetNode()->Size().y;
  const float depth = -list.GetColumnLocalPosition(climb.targetIndex).y - climb.landingDepth * kWorldUnit;
  return range > 0 ? Clamp01(1 - depth / range) : 1;
}

/// On the canvas, where the middle of the target row is at the list's present scroll.
float TargetHeight(const RankClimb& climb) {
  const ScrollArea& list = *climb.list;
  return list.content->ToCanvas().Apply(list.GetColumnLocalPosition(climb.targetIndex)).y;
}

void ScaleRow(const RankClimb& climb, float scale) {
  if (Node* row = climb.list->At(climb.targetIndex)->Instance()) row->scale = Vec2(scale);
}

}  // namespace

float RankClimb::GetSpeed(float progress) const {
  if (progress < kSpeedingUpEnd) return Lerp(startSpeed, maxSpeed, Clamp01(Squared(progress / kSpeedingUpEnd)));
  if (progress <= kSlowingSpan) return maxSpeed;
  return Lerp(endSpeed, maxSpeed, Clamp01(Squared((1 - progress) / kSlowingSpan)));
}

Routine RankClimb::Play(RankClimb climb) {
  if (!climb.list->At(climb.targetIndex)) co_return;
  const Ref<ScrollView> view = climb.list->scrollRect;
  const Ref<Node> lifted = climb.ownPanel->GetNode();
  co_await Seconds(0.5f);
  Tween(lifted).ScaleTo(kLiftedScale, 0.3f).SetEase(Ease::InCubic);
  co_await Seconds(0.5f);

  const float start = view->NormalizedPosition().y, end = LandingPosition(climb);
  const float way = std::abs(end - start);
  // The panel closes on its new place as the list runs, so that it always stands on the row whose rank it shows.
  const float lead = TargetHeight(climb) - lifted->CanvasPosition().y;
  for (float progress = 0; progress < 1;) {
    ScaleRow(climb, 0);
    progress = way > 0 ? Clamp01(progress + std::max(climb.GetSpeed(progress), climb.endSpeed) / way) : 1;
    view->SetVerticalPosition(Lerp(start, end, progress));
    const float rank = Lerp(static_cast<float>(climb.fromRank), static_cast<float>(climb.toRank), progress);
    climb.ownPanel->UpdatePanel(static_cast<int>(std::ceil(rank)));
    // The rank shown is rounded up, so the panel leans that way by up to half a row, but not where it starts or lands.
    const float fromEnds = std::min(std::abs(rank - static_cast<float>(climb.toRank)),
                                    std::abs(static_cast<float>(climb.fromRank) - rank));
    const float lean = 0.5f * std::clamp(fromEnds, 0.0f, 1.0f);
    const float height = TargetHeight(climb) - (1 - progress) * lead - lean * climb.list->recycleWidth;
    lifted->SetCanvasPosition({lifted->CanvasPosition().x, height});
    co_await NextFrame();
  }

  ScaleRow(climb, 0);
  co_await Seconds(0.3f);
  if (const Node* row = climb.list->At(climb.targetIndex)->Instance()) {
    Tween(lifted).WorldMoveTo(row->WorldPosition(), 0.5f);
  }
  co_await Tween(lifted).ScaleTo(1, 0.5f).SetEase(Ease::InCubic);
  ScaleRow(climb, 1);
  lifted->SetActive(false);
  co_await Seconds(0.5f);
}

}  // namespace pellor

#include "league/screens/rank_climb.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/screen.h"

namespace pellor {
namespace {

constexpr float kSpeedingUpEnd = 0.1f;
constexpr float kSlowingSpan = 0.3f;
constexpr float kLiftedScale = 1.06f;
/// Against rounding: the last step lands exactly on the rank of now.
constexpr float kRankSlack = 1e-4f;
constexpr float kFrameSeconds = 1.0f / 60;

float Squared(float value) { return value * value; }

/// The scroll position that has the target row at its landing depth.
float LandingPosition(const RankClimb& climb) {
  const ScrollArea& list = *climb.list;
  const float range = list.content->Size().y - list.scrollRect->GetNode()->Size().y;
  const float depth = -list.GetColumnLocalPosition(climb.targetIndex).y - climb.landingDepth * kWorldUnit;
  return range > 0 ? Clamp01(1 - depth / range) : 1;
}

/// On the canvas, where the middle of the row that holds a rank stands at the list's present scroll.
float SlotHeight(const RankClimb& climb, int rank) {
  const ScrollArea& list = *climb.list;
  return list.content->ToCanvas().Apply(list.GetColumnLocalPosition(climb.targetIndex + rank - climb.toRank)).y;
}

void ScaleRow(const RankClimb& climb, int index, float scale) {
  if (const ScrollColumn* row = climb.list->At(index); row && row->Instance()) row->Instance()->scale = Vec2(scale);
}

/// The list holds the standings after the climb. The rivals that the panel has still to pass stand a place higher,
/// in their places of before, and each steps down to its own as the panel steps past it: so the panel always stands on
/// an empty place, and no row shows its edges through it. The player's own row waits hidden.
void PlaceRivals(const RankClimb& climb, int shownRank) {
  const ScrollArea& list = *climb.list;
  ScaleRow(climb, climb.targetIndex, 0);
  for (int rank = climb.toRank + 1; rank <= climb.fromRank; ++rank) {
    const int index = climb.targetIndex + rank - climb.toRank;
    const ScrollColumn* row = list.At(index);
    if (!row || !row->Instance()) continue;
    const bool passed = rank > shownRank;
    row->Instance()->SetLocalPosition(list.GetColumnLocalPosition(passed ? index : index - 1));
    if (auto* panel = row->Instance()->GetComponent<PersonRankPanelManager>())
      panel->UpdatePanel(passed ? rank : rank - 1);
  }
}

/// The frames that the scroll takes, with its speeds raised `hurry` times.
int FramesFor(const RankClimb& climb, float way, float hurry) {
  constexpr int kNever = 100000;
  int frames = 0;
  for (float progress = 0; progress < 1 && frames < kNever; ++frames) {
    progress = Clamp01(progress + hurry * std::max(climb.GetSpeed(progress), climb.endSpeed) / way);
  }
  return frames;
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
  climb.list->isShowingAnim = true;
  PlaceRivals(climb, climb.fromRank);
  co_await Seconds(0.5f);
  Tween(lifted).ScaleTo(kLiftedScale, 0.3f).SetEase(Ease::InCubic);
  co_await Seconds(0.5f);

  const float start = view->NormalizedPosition().y, end = LandingPosition(climb);
  const float way = std::abs(end - start);
  const float framesAllowed = climb.longestSeconds / kFrameSeconds;
  const float hurry = way > 0 ? std::max(1.0f, static_cast<float>(FramesFor(climb, way, 1)) / framesAllowed) : 1;
  for (float progress = 0; progress < 1;) {
    progress = way > 0 ? Clamp01(progress + hurry * std::max(climb.GetSpeed(progress), climb.endSpeed) / way) : 1;
    view->SetVerticalPosition(Lerp(start, end, progress));
    // The panel rides on the row of the rank that it shows, and steps up a row each time that rank goes up.
    const int rank = static_cast<int>(
        std::ceil(Lerp(static_cast<float>(climb.fromRank), static_cast<float>(climb.toRank), progress) - kRankSlack));
    climb.ownPanel->UpdatePanel(rank);
    if (climb.scores) {
      const auto [before, after] = *climb.scores;
      climb.ownPanel->UpdateScore(
          static_cast<int>(std::lround(Lerp(static_cast<float>(before), static_cast<float>(after), progress))));
    }
    PlaceRivals(climb, rank);
    lifted->SetCanvasPosition({lifted->CanvasPosition().x, SlotHeight(climb, rank)});
    co_await NextFrame();
  }

  climb.list->isShowingAnim = false;
  co_await Seconds(0.3f);
  if (const Node* row = climb.list->At(climb.targetIndex)->Instance()) {
    Tween(lifted).WorldMoveTo(row->WorldPosition(), 0.5f);
  }
  co_await Tween(lifted).ScaleTo(1, 0.5f).SetEase(Ease::InCubic);
  ScaleRow(climb, climb.targetIndex, 1);
  lifted->SetActive(false);
  co_await Seconds(0.5f);
}

}  // namespace pellor

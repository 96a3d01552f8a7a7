#include "widgets/guides/game_rule_line.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/screen.h"
#include "engine/tween/tween.h"

namespace pellor {

PELLOR_COMPONENT(GameRuleLine);

namespace {

constexpr float kPopSeconds = 0.2f;
/// From a tile's centre to its edge, and from the fingertip to the bottom of the hand, in canvas units.
constexpr float kTileReach = 80;
constexpr float kHandReach = 240;
constexpr float kTipGap = 24;
/// Kept clear at the top of the screen for the level's title and bar.
constexpr float kHeaderRoom = 280;

}  // namespace

void GameRuleLine::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(tip);
}

void GameRuleLine::OnInit(const UserData& userData) {
  points = userData.Or(std::vector<Vec2>());
  UIForm::OnInit(userData);
}

void GameRuleLine::OnShow(const UserData& userData) {
  UIForm::OnShow(userData);
  if (points.empty()) return Hide();
  PlaceTip();
  Tween(tip).Kill();
  tip->scale = Vec2(0.5f);
  Tween(tip).ScaleTo(1, kPopSeconds).SetEase(Ease::OutBack);
}

// Beside the hand, the first level's one rule stands in a line of text, above the tapped tiles or, with no room there,
// below them: the hand shows what to tap, and the line what the taps are for and how a level is lost.
void GameRuleLine::PlaceTip() {
  const auto [lowest, highest] =
      std::ranges::minmax(points | std::views::transform([](Vec2 point) { return point.y; }));
  const float half = tip->Size().y / 2;
  const float top = Screen::PixelToCanvas({0, Screen::SafeArea().min.y}).y - kHeaderRoom;
  float y = highest * kWorldUnit + kTileReach + kTipGap + half;
  if (y + half > top) y = lowest * kWorldUnit - kHandReach - kTipGap - half;
  tip->SetCanvasPosition({0, y});
}

}  // namespace pellor

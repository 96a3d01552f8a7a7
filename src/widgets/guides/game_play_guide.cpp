#include "widgets/guides/game_play_guide.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/tween/tween.h"
#include "framework/events/event_component.h"

namespace pellor {

PELLOR_COMPONENT(GamePlayGuide);

namespace {

constexpr size_t kTiles = 3;
constexpr float kBeat = 0.2f;
constexpr float kRestSeconds = 2;
/// From a tile's centre to its edge, and from the fingertip to the bottom of the hand, in canvas units.
constexpr float kTileReach = 80;
constexpr float kHandReach = 240;
constexpr float kTipGap = 24;
/// Kept clear at the top of the screen for the level's title and bar.
constexpr float kHeaderRoom = 280;

}  // namespace

void GamePlayGuide::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(hand, tip);
}

void GamePlayGuide::OnInit(const UserData& userData) {
  points = userData.Or(std::vector<Vec2>());
  UIForm::OnInit(userData);
}

void GamePlayGuide::OnShow(const UserData& userData) {
  UIForm::OnShow(userData);
  if (points.size() < kTiles) return Hide();
  GameManager::Event->FireNow(Shown());
  StopAllRoutines();
  Tween(hand).Kill();
  PlaceTip();
  Tween(tip).Kill();
  tip->scale = Vec2(0.5f);
  Tween(tip).ScaleTo(1, kBeat).SetEase(Ease::OutBack);
  StartRoutine(Demonstrate());
}

// Beside the hand, the first level's one rule stands in a line of text, above the tapped tiles or, with no room there,
// below them: the hand shows what to tap, and the line what the taps are for and how a level is lost.
void GamePlayGuide::PlaceTip() {
  const auto [lowest, highest] =
      std::ranges::minmax(points | std::views::transform([](Vec2 point) { return point.y; }));
  const float half = tip->Size().y / 2;
  const float top = Screen::PixelToCanvas({0, Screen::SafeArea().min.y}).y - kHeaderRoom;
  float y = highest * kWorldUnit + kTileReach + kTipGap + half;
  if (y + half > top) y = lowest * kWorldUnit - kHandReach - kTipGap - half;
  tip->SetCanvasPosition({0, y});
}

void GamePlayGuide::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (Input::Instance().TouchHeld() || Input::Instance().TouchBegan()) Hide();
}

Routine GamePlayGuide::Demonstrate() {
  for (;;) {
    hand->alpha = 1;
    hand->SetWorldPosition(points.front());
    for (size_t tile = 0; tile < kTiles; ++tile) {
      if (tile > 0) co_await Tween(hand).WorldMoveTo(points[tile], kBeat);
      co_await Tween(hand).ScaleTo(0.8f, kBeat);
      co_await Tween(hand).ScaleTo(1, kBeat);
    }
    co_await Tween(hand).FadeTo(0, kBeat);
    co_await Seconds(kRestSeconds);
  }
}

}  // namespace pellor

/*
 * Plays a looping demonstration of taps over three points until a touch hides the form. `OnInit`
 * keeps the points from the user data, `OnShow` checks them and starts `Demonstrate`, and
 * `OnUpdate` watches for the touch.
 */
#include "widgets/guides/game_play_guide.h"

#include "engine/scene/input.h"
#include "engine/tween/tween.h"
#include "framework/events/event_component.h"

namespace pellor {

PELLOR_COMPONENT(GamePlayGuide);

namespace {

constexpr size_t kTiles = 3;
constexpr float kBeat = 0.2f;
constexpr float kRestSeconds = 2;

}  // namespace

void GamePlayGuide::Bind(Binder& bind) {
  UIForm::Bind(bind);
  BIND(hand);
}

void GamePlayGuide::OnInit(const UserData& userData) {
  points = userData.Or(std::vector<Vec2>());
  UIForm::OnInit(userData);
}

void GamePlayGuide::OnShow(const UserData& userData) {
  UIForm::OnShow(userData);
  // `Demonstrate` indexes the first three points unchecked, so a shorter list must stop here,
  // before the event is sent.
  if (points.size() < kTiles) return Hide();
  GameManager::Event->FireNow(Shown());
  // A repeated showing would otherwise leave two routines moving the same hand.
  StopAllRoutines();
  Tween(hand).Kill();
  StartRoutine(Demonstrate());
}

void GamePlayGuide::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UIForm::OnUpdate(elapseSeconds, realElapseSeconds);
  if (Input::Instance().TouchHeld() || Input::Instance().TouchBegan()) Hide();
}

// One round lasts 3.8 seconds: six scalings, two moves and a fade at 0.2 each, then the rest of 2.
// Each round begins by undoing the last one's fade and move.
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

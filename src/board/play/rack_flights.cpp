/*
 * Moves a tile to its rack place, either at once or by a tween whose end runs the same landing
 * step. The map remembers each tile's latest motion and start time, which is how a redirected tile
 * gets a shorter second leg.
 */
#include "board/play/rack_flights.h"

#include "board/rules/geometry.h"
#include "engine/core/time.h"

namespace pellor {
namespace {

constexpr float kFlightSeconds = 0.4f;
constexpr float kShortestFlight = 0.1f;
constexpr float kBankDegrees = 20;

}  // namespace

void RackFlights::TilePosMove(const Rack::Move& move, Style style, Action onLanded) {
  Node* tile = tiles.NodeOf(move.tile);
  const Vec2 target = tiles.Stage().GetChoosePos(move.place);
  const Action land = [tile, target, onLanded = std::move(onLanded)] {
    tile->rotation = 0;
    tile->scale = Vec2(PellorUtil::ChangeScale);
    tile->SetLocalPosition(target);
    Invoke(onLanded);
  };

  Flight& flight = recordSequenceDict[move.tile];
  // This must be read before the kill below, which ends the old motion. A tile redirected after
  // 0.25 seconds gets 0.15 for the new leg; one redirected after 0.35 gets the 0.1 floor.
  const float flown = flight.motion.Active() ? static_cast<float>(Time::Now() - flight.startTime) : 0;
  const float seconds = std::max(kFlightSeconds - flown, kShortestFlight);
  Tween tween(tile);
  tween.Kill();
  if (style == Style::Instant) return land();

  Motion sequence = tween.Sequence().Append(tween.MoveTo(target, seconds));
  if (style == Style::Arriving) {
    const float bank = tile->WorldPosition().x >= 0 ? -kBankDegrees : kBankDegrees;
    sequence.Join(tween.ScaleTo(PellorUtil::ChangeScale, seconds * 0.5f))
        .Join(tween.RotateTo(bank, seconds * 2 / 3))
        .Insert(seconds * 2 / 3, tween.RotateTo(0, seconds / 3));
    // A tile that completes a match skips the shake, so its landing callback is not held up by it.
    if (!move.completesMatch) sequence.Append(tween.ShakeRotation(0.1f, 5, 8, 180));
  } else {
    sequence.Join(tween.ScaleTo(PellorUtil::ChangeScale, seconds * 0.7f)).Join(tween.RotateTo(0, seconds));
  }
  flight = {sequence.SetEase(Ease::OutSine).OnComplete(tile, land), Time::Now()};
}

}  // namespace pellor

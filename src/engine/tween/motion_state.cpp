/*
 * Plays motions on their timelines. UpdateTweens steps each top-level motion once a frame; Step
 * turns elapsed time into a Seek, which finds the loop, and Show applies the eased value and
 * passes the time on to the parts, which are sought in turn. Callbacks may kill a motion at many
 * points, so Alive is tested again after them.
 */
#include "engine/tween/motion_state.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/singleton.h"
#include "engine/core/time.h"

namespace pellor {
namespace {

// Sums of float frame times fall a hair short of round numbers.
constexpr float kTimeSlack = 1e-4f;

}  // namespace

bool MotionState::Seek(float time) {
  if (!std::exchange(started, true)) {
    Invoke(onStart);
    if (Alive()) Invoke(begin, *this);
  }
  atEnd = duration <= 0 || (loops != kForever && time >= Length() - kTimeSlack);
  // With a duration of 2 and 3 loops, time 5 gives 2.5 cycles: cycle 2, halfway. At time 6 the
  // subtraction below keeps cycle 2 at fraction 1, where cycle 3 would show a start again. A zero
  // duration counts as ended, which also avoids dividing by it.
  const float cycles = atEnd ? static_cast<float>(std::max(loops, 1)) : std::max(time, 0.0f) / duration;
  const int nowCycle = static_cast<int>(cycles) - (atEnd ? 1 : 0);
  // A sequence plays out each loop that it leaves, so that no callback is skipped.
  for (; cycle < nowCycle && !parts.empty(); ++cycle) {
    Show(1);
    // Rewinding clears the parts' end marks so that they play again. A yoyo turns round at the end
    // instead and needs its parts left there.
    if (loopType != LoopType::Yoyo) ShowParts(-1);
  }
  cycle = nowCycle;
  Show(cycles - static_cast<float>(cycle));
  if (Alive()) Invoke(onUpdate);
  return atEnd && Alive();
}

void MotionState::Show(float fraction) {
  if (!Alive()) return;
  shown = true;
  if (loopType == LoopType::Yoyo && cycle % 2 == 1) fraction = 1 - fraction;
  const float progress = curve ? curve(fraction) : Evaluate(ease, fraction);
  Invoke(apply, *this, progress + (loopType == LoopType::Incremental ? static_cast<float>(cycle) : 0));
  ShowParts(progress * duration);
}

void MotionState::ShowParts(float time) {
  const bool forwards = time >= std::exchange(partsTime, time);
  for (size_t step = 0; step < parts.size() && Alive(); ++step) {
    // A copy, since a callback may add parts and move the vector's storage. Going backwards, the
    // order is reversed, so of two parts driving one value the earlier is applied last and wins.
    const Part part = parts[forwards ? step : parts.size() - 1 - step];
    MotionState& motion = *part.motion;
    const float local = time - part.start - motion.delay;
    if (!motion.Alive() || (motion.atEnd && local >= motion.Length() - kTimeSlack)) continue;
    if (local < -kTimeSlack) {
      motion.Rewind();
    } else if (motion.Seek(local)) {
      Invoke(motion.onComplete);
    }
  }
}

void MotionState::Rewind() {
  // Skips a part that has not been shown since its last rewind. `started` stays set, so onStart
  // and begin do not run again on the next loop.
  if (!std::exchange(shown, false)) return;
  atEnd = false;
  cycle = 0;
  Invoke(apply, *this, 0.0f);
  ShowParts(-1);
}

void MotionState::Step(float seconds) {
  elapsed += seconds;
  if (elapsed < delay - kTimeSlack || !Seek(elapsed - delay)) return;
  // Both callbacks are taken out first so that Kill runs neither: the motion is already dead when
  // onComplete runs, and onKill follows it.
  Action completion = std::move(onComplete);
  Action afterwards = std::move(onKill);
  onKill = nullptr;
  Kill();
  Invoke(completion);
  Invoke(afterwards);
}

void MotionState::Add(float start, std::shared_ptr<MotionState> part) {
  if (!part) return;
  part->nested = true;
  // A part at 1 with delay 0.5 and two loops of 2 s extends the sequence to 5.5. Parts with equal
  // starts keep the order in which they were added.
  duration = std::max(duration, start + part->delay + part->Length());
  parts.insert(std::ranges::upper_bound(parts, start, {}, &Part::start), {start, std::move(part)});
}

void MotionState::Complete() {
  if (!Alive()) return;
  // An endless motion has no end to jump to, so it stops where it is and onComplete does not run.
  if (loops == kForever) return Kill();
  Step(delay + Length());
}

void MotionState::Kill() {
  // Read before `ended` is set, so onKill is skipped on a second kill, or when the target or owner
  // is already gone.
  const bool wasAlive = Alive();
  ended = true;
  for (const Part& part : parts) part.motion->Kill();
  if (wasAlive) InvokeOnce(onKill);
}

void UpdateTweens() {
  auto& motions = Singleton<MotionList>().motions;
  // Those started by a callback wait for the next frame.
  for (size_t index = 0, count = motions.size(); index < count; ++index) {
    MotionState& motion = *motions[index];
    // A nested motion gets its time from its sequence; stepping it here too would advance it
    // twice.
    if (motion.nested || !motion.Alive()) continue;
    Log::Catching("A tween", [&] { motion.Step(motion.unscaled ? Time::UnscaledDelta() : Time::Delta()); });
  }
  std::erase_if(motions, [](const std::shared_ptr<MotionState>& motion) {
    // A part that only this list still holds has lost its sequence.
    return !motion->Alive() || (motion->nested && motion.use_count() == 1);
  });
}

}  // namespace pellor

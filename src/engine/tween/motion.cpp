/*
 * Implements the chainable handle through which callers configure, combine and stop a motion. The
 * handle does not keep its MotionState alive: each change goes through With, which locks the state
 * first. Setters write plain fields that MotionState reads while it plays, and the sequence calls
 * place other motions on its timeline through MotionState::Add.
 */
#include "engine/tween/motion_state.h"

namespace pellor {
namespace {

Action Owned(Owner owner, Action action) { return action ? Guarded(std::move(owner), std::move(action)) : Action(); }

}  // namespace

template <class Change>
Motion& Motion::With(Change change) {
  // Does nothing once the state is gone, so an old handle can still be used. The lock also keeps
  // the state alive while `change` runs, which matters when Kill or Complete calls back into user
  // code.
  if (const std::shared_ptr<MotionState> motion = state.lock()) change(*motion);
  return *this;
}

Motion& Motion::SetEase(Ease ease) {
  return With([&](MotionState& motion) { motion.ease = ease; });
}

Motion& Motion::SetEase(std::function<float(float)> curve) {
  // MotionState::Show prefers a curve to the named ease whenever one is set, and uses its result
  // as it is, without pinning the ends to 0 and 1.
  return With([&](MotionState& motion) { motion.curve = std::move(curve); });
}

Motion& Motion::SetDelay(float seconds) {
  return With([&](MotionState& motion) { motion.delay = std::max(seconds, 0.0f); });
}

Motion& Motion::SetLoops(int count, LoopType type) {
  return With([&](MotionState& motion) {
    // Any negative count means endless, and 0 counts as 1. Set loops and delay before adding a
    // motion to a sequence, since Add measures its length at that moment.
    motion.loops = count < 0 ? kForever : std::max(count, 1);
    motion.loopType = type;
  });
}

Motion& Motion::SetRelative() {
  return With([](MotionState& motion) { motion.relative = true; });
}

Motion& Motion::SetUnscaled() {
  return With([](MotionState& motion) { motion.unscaled = true; });
}

Motion& Motion::OwnedBy(Owner owner) {
  return With([&](MotionState& motion) { motion.owner = std::move(owner); });
}

Motion& Motion::OnStart(Owner owner, Action action) {
  return With([&](MotionState& motion) { motion.onStart = Owned(std::move(owner), std::move(action)); });
}

Motion& Motion::OnUpdate(Owner owner, Action action) {
  return With([&](MotionState& motion) { motion.onUpdate = Owned(std::move(owner), std::move(action)); });
}

Motion& Motion::OnComplete(Owner owner, Action action) {
  return With([&](MotionState& motion) { motion.onComplete = Owned(std::move(owner), std::move(action)); });
}

Motion& Motion::OnKill(Owner owner, Action action) {
  return With([&](MotionState& motion) { motion.onKill = Owned(std::move(owner), std::move(action)); });
}

Motion& Motion::Append(const Motion& next) {
  return With([&](MotionState& sequence) {
    // Must be noted before Add extends the duration. After appending 0.5 s and then 1 s, this is
    // 0.5, so a joined motion of 2 s starts at 0.5 and the next append starts at 2.5.
    sequence.lastAppendStart = sequence.duration;
    sequence.Add(sequence.duration, next.state.lock());
  });
}

Motion& Motion::Join(const Motion& other) {
  return With([&](MotionState& sequence) { sequence.Add(sequence.lastAppendStart, other.state.lock()); });
}

Motion& Motion::Insert(float atSeconds, const Motion& other) {
  return With([&](MotionState& sequence) { sequence.Add(atSeconds, other.state.lock()); });
}

Motion& Motion::AppendInterval(float seconds) {
  return With([&](MotionState& sequence) {
    sequence.lastAppendStart = sequence.duration;
    sequence.duration += std::max(seconds, 0.0f);
  });
}

Motion& Motion::AppendCallback(Owner owner, Action action) {
  return With([&](MotionState& sequence) {
    sequence.lastAppendStart = sequence.duration;
    InsertCallback(sequence.duration, std::move(owner), std::move(action));
  });
}

Motion& Motion::InsertCallback(float atSeconds, Owner owner, Action action) {
  return With([&](MotionState& sequence) {
    // A callback is a part of zero duration, so the first Seek that reaches it is also its end and
    // runs onComplete. With the owner as its target, it no longer counts as alive once the owner
    // is gone, and the action is skipped.
    auto callback = std::make_shared<MotionState>();
    callback->target = std::move(owner);
    callback->onComplete = std::move(action);
    sequence.Add(atSeconds, std::move(callback));
  });
}

bool Motion::Active() const {
  const std::shared_ptr<MotionState> motion = state.lock();
  return motion && motion->Alive();
}

void Motion::Kill() {
  With([](MotionState& motion) { motion.Kill(); });
}

void Motion::Complete() {
  With([](MotionState& motion) { motion.Complete(); });
}

Motion::Awaiter Motion::operator co_await() const { return Awaiter(*this); }

}  // namespace pellor

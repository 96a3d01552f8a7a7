#pragma once

#include <functional>
#include <initializer_list>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/node.h"
#include "engine/tween/ease.h"

/// Motion over game time:
///
///     Tween(icon).ScaleTo(1.1f, 0.15f).SetEase(Ease::OutBack).OnComplete(this, [this] { Collect(); });
///     co_await Tween(icon).MoveTo({0, 200}, 0.3f);
///     Tween(icon).Kill();
///
/// A tween belongs to its target and ends silently with it. It reads its start value when its delay is over, and runs
/// whether or not the target is active. The default ease is out-quad.
namespace pellor {

class Graphic;
struct MotionState;

enum class LoopType { Restart, Yoyo, Incremental };
inline constexpr int kForever = -1;

/// A handle to a tween or a sequence, harmless once that has ended. Awaiting it waits for that end.
class Motion {
 public:
  Motion() = default;
  explicit Motion(std::weak_ptr<MotionState> state) : state(std::move(state)) {}

  Motion& SetEase(Ease ease);
  Motion& SetEase(std::function<float(float)> curve);
  /// A negative delay is none.
  Motion& SetDelay(float seconds);
  Motion& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Reads the end value as an offset from the start value.
  Motion& SetRelative();
  Motion& SetUnscaled();
  /// Also ends, silently, when this owner does.
  Motion& OwnedBy(Owner owner);

  Motion& OnStart(Owner owner, Action action);
  Motion& OnUpdate(Owner owner, Action action);
  Motion& OnComplete(Owner owner, Action action);
  /// After completing, or on being killed.
  Motion& OnKill(Owner owner, Action action);

  /// For sequences, in the frame they are made: these take over a motion made just now.
  Motion& Append(const Motion& next);
  /// Starts together with the motion appended last.
  Motion& Join(const Motion& other);
  Motion& Insert(float atSeconds, const Motion& other);
  Motion& AppendInterval(float seconds);
  Motion& AppendCallback(Owner owner, Action action);
  Motion& InsertCallback(float atSeconds, Owner owner, Action action);

  bool Active() const;
  void Kill();
  /// Jumps to the end and completes. An endless motion is killed.
  void Complete();

  struct Awaiter;
  Awaiter operator co_await() const;

 private:
  template <class Change>
  Motion& With(Change change);

  std::weak_ptr<MotionState> state;
};

struct Motion::Awaiter final : Wait {
  explicit Awaiter(Motion motion) : motion(std::move(motion)) {}
  bool Over() override { return !motion.Active(); }

  Motion motion;
};

struct ScaleStep {
  float scale;
  float seconds;
  Ease ease = Ease::OutQuad;
};

/// Starts and stops the tweens of one target. A component's moves, scales and turns are its node's, and are killed
/// through either; a graphic's colour and a component's values and sequences are its own. A null target moves nothing.
class Tween {
 public:
  explicit Tween(Node* target);
  explicit Tween(Component* target);
  /// For values, waits and sequences that belong to no node.
  explicit Tween(const Object& target);
  template <class T>
  explicit Tween(const Ref<T>& target) : Tween(target.Get()) {}

  /// Local position.
  Motion MoveTo(Vec2 to, float seconds);
  Motion MoveXTo(float to, float seconds);
  Motion MoveYTo(float to, float seconds);
  Motion AnchorMoveTo(Vec2 to, float seconds);
  Motion AnchorMoveXTo(float to, float seconds);
  Motion AnchorMoveYTo(float to, float seconds);
  Motion WorldMoveTo(Vec2 to, float seconds);
  Motion WorldMoveYTo(float to, float seconds);
  /// In arcs `height` high, which may be negative. Linear by default.
  Motion JumpTo(Vec2 to, float height, int jumps, float seconds);
  Motion WorldJumpTo(Vec2 to, float height, int jumps, float seconds);
  Motion ScaleTo(float to, float seconds) { return ScaleTo(Vec2(to), seconds); }
  Motion ScaleTo(Vec2 to, float seconds);
  /// One scale after another: `ScaleThrough({{1.1f, 0.15f}, {1, 0.15f}})`.
  Motion ScaleThrough(std::initializer_list<ScaleStep> steps);
  /// Travels the whole difference, however many turns that is.
  Motion RotateTo(float degrees, float seconds);
  Motion YawTo(float degrees, float seconds);
  /// A graphic's own alpha; for any other target, that of the node's whole subtree.
  Motion FadeTo(float alpha, float seconds);
  Motion ColorTo(Color to, float seconds);
  /// A picture's fill amount.
  Motion FillTo(float amount, float seconds);

  /// Springs away by `amount` and back, swinging `vibrato` times a second.
  Motion PunchScale(float amount, float seconds, int vibrato = 10) {
    return PunchScale(Vec2(amount), seconds, vibrato);
  }
  Motion PunchScale(Vec2 amount, float seconds, int vibrato = 10);
  /// Swings to and fro and ends where it began. `randomness` runs from 0, even swings, to 180.
  Motion ShakeRotation(float seconds, float degrees, int vibrato = 10, float randomness = 90, bool fadeOut = true);
  Motion ShakePosition(float seconds, Vec2 strength, int vibrato = 10, float randomness = 90, bool fadeOut = true);

  /// `apply` may capture the target, and nothing that could die before it.
  Motion Value(float from, float to, float seconds, std::function<void(float)> apply);
  Motion Interval(float seconds);
  /// Empty, and linear by default.
  Motion Sequence();

  bool IsTweening() const;
  void Kill();
  void Complete();

 private:
  std::vector<Motion> Running() const;

  const Object* target = nullptr;
  Node* node = nullptr;
  Graphic* graphic = nullptr;
};

/// Advances every tween, oldest first. The engine calls this.
void UpdateTweens();

}  // namespace pellor

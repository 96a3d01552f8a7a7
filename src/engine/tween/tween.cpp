/*
 * Builds motions over a shared list of `MotionState`, the one `Motions` gives. A `Tween` method
 * chooses a target and what to change on it, `Start` adds a state to the list, and `Drive` or
 * `Swing` gives that state its two steps: `begin` reads the start value and `apply` writes the
 * value for a given progress. `begin` has to run before `apply`, which works from the `from` it
 * stored. `Running` finds a target's live motions in the same list, and `Kill`, `Complete` and
 * `IsTweening` are built on it.
 */
#include "engine/tween/tween.h"

#include "engine/core/random.h"
#include "engine/core/singleton.h"
#include "engine/tween/motion_state.h"
#include "engine/ui/picture.h"

namespace pellor {
namespace {

using Getter = Vec2 (*)(const Node&);
using Setter = void (*)(Node&, Vec2);

// Plain function pointers rather than `std::function`, so that `Swing` can tell by comparing `set`
// whether two motions drive the same property.
struct Channel {
  Getter get;
  Setter set;
};

constexpr Channel kLocal{[](const Node& n) { return n.LocalPosition(); },
                         [](Node& n, Vec2 v) { n.SetLocalPosition(v); }};
constexpr Channel kWorld{[](const Node& n) { return n.WorldPosition(); },
                         [](Node& n, Vec2 v) { n.SetWorldPosition(v); }};
constexpr Channel kAnchored{[](const Node& n) { return n.anchoredPosition; },
                            [](Node& n, Vec2 v) { n.anchoredPosition = v; }};
constexpr Channel kScale{[](const Node& n) { return n.scale; }, [](Node& n, Vec2 v) { n.scale = v; }};
// The angle fills both halves of the `Vec2` and is read back from x, which is why `RotateTo`
// drives axis 0.
constexpr Channel kRotation{[](const Node& n) { return Vec2(n.rotation); }, [](Node& n, Vec2 v) { n.rotation = v.x; }};

std::vector<std::shared_ptr<MotionState>>& Motions() { return Singleton<MotionList>().motions; }

/// Null for a target that is not there.
std::shared_ptr<MotionState> Start(const Object* target, float seconds, Ease ease = Ease::OutQuad) {
  // An empty result here is what lets callers pass a null node on: `Drive` and `Swing` return
  // before they store any function that would use it.
  if (!target || !target->Alive()) return nullptr;
  const auto& motion = Motions().emplace_back(std::make_shared<MotionState>());
  motion->target = target;
  motion->duration = std::max(seconds, 0.0f);
  motion->ease = ease;
  return motion;
}

/// Drives a value of up to four numbers from what `get` gives at the start. `set` also gets the progress.
template <class Get, class Set>
Motion Drive(const Object* target, Color to, float seconds, Get get, Set set) {
  const auto motion = Start(target, seconds);
  if (!motion) return {};
  motion->to = to;
  // Runs when the motion begins, not when it is made, so a step in a sequence starts from where
  // the one before it left the value. A relative end is made absolute here: from 50 with an offset
  // of 20, `to` becomes 70.
  motion->begin = [get](MotionState& self) {
    self.from = get();
    if (self.relative) self.to += self.from;
  };
  // At progress 1 the end value is written as it stands, so that no rounding in `Lerp` leaves the
  // target slightly off.
  motion->apply = [set](const MotionState& self, float progress) {
    set(progress == 1 ? self.to : Lerp(self.from, self.to, progress), progress);
  };
  return Motion(motion);
}

// `number` must live inside `target`, for the motion keeps the bare pointer and relies on ending
// with its target.
Motion DriveNumber(const Object* target, float* number, float to, float seconds) {
  return Drive(
      target, Color(to), seconds, [number] { return Color(*number); }, [number](Color v, float) { *number = v.x; });
}

// Two numbers travel in the first half of a `Color`, with a parabola added to y. With no arcs the
// parabola stays at 0 and this is a straight move.
Motion DriveArc(Node* node, Channel channel, Vec2 to, float seconds, float height = 0, int arcs = 0) {
  return Drive(
      node, Color(to, 0, 0), seconds, [=] { return Color(channel.get(*node), 0, 0); },
      [=](Color v, float progress) {
        // `fract` restarts the parabola for each arc, and 4 * arc * (1 - arc) peaks at 1 halfway
        // through. With 2 arcs, progress 0.25 gives arc 0.5 and the full height; progress 0.5 and
        // 1 give arc 0, on the straight path.
        const float arc = glm::fract(progress * static_cast<float>(arcs));
        channel.set(*node, {v.x, v.y + height * 4 * arc * (1 - arc)});
      });
}

Motion DriveAxis(Node* node, Channel channel, int axis, float to, float seconds) {
  return Drive(
      node, Color(to), seconds, [=] { return Color(channel.get(*node)[axis]); },
      [=](Color v, float) {
        // The other axis is read afresh at each step and written back unchanged, so an x motion
        // and a y motion can run on one node together.
        Vec2 value = channel.get(*node);
        value[axis] = v.x;
        channel.set(*node, value);
      });
}

/// Swings out to each peak in turn, passing through the resting value between them.
Motion Swing(Node* node, Channel channel, std::vector<Vec2> peaks, float seconds) {
  const auto motion = Start(node, seconds, Ease::Linear);
  if (!motion) return {};
  motion->begin = [=](MotionState& self) {
    self.from = Color(channel.get(*node), 0, 0);
    // One swing on top of another rests where the first does, or the node would creep.
    for (const auto& other : Motions()) {
      // `swings` marks which property a swing drives. A node resting at 0 but caught at 8 in
      // mid-swing would otherwise have the new swing rest at 8.
      if (other->swings == channel.set && other->target == self.target && other->Alive()) self.from = other->from;
    }
    self.swings = channel.set;
  };
  motion->apply = [=, peaks = std::move(peaks)](const MotionState& self, float progress) {
    // The whole part of `place` picks the peak and the fraction is the way through that swing.
    // With 4 peaks, progress 0.375 gives 1.5: peak 1 at its fullest. The clamp matters because a
    // curve may dip below 0, and a negative number cannot be converted to an index.
    const float place = std::max(progress, 0.0f) * static_cast<float>(peaks.size());
    const auto peak = static_cast<size_t>(place);
    // At progress 1 the index equals the number of peaks, so the offset is 0 and the node lands
    // exactly on its resting value.
    channel.set(*node,
                Vec2(self.from) + (peak < peaks.size() ? peaks[peak] * std::sin(glm::fract(place) * kPi) : Vec2(0)));
  };
  return Motion(motion);
}

// A type of its own gives the shakes their own `Singleton`, so their draws do not disturb the
// sequence of another generator.
struct ShakeRandom : Random {};

// Lists offsets of alternating sign that shrink evenly when `fadeOut` is set. A `vibrato` of 10
// over 0.5 seconds gives 4 peaks, at 1, -0.75, 0.5 and -0.25 of the strength. However short the
// time, there is at least one.
std::vector<Vec2> Peaks(Vec2 strength, float seconds, int vibrato, float randomness = 0, bool fadeOut = true) {
  const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds) - 1, 1);
  // Drawn separately for x and y. At a `randomness` of 90 each factor lies between 0.5 and 1; at 0
  // it is 1.
  const auto weakened = [&] { return 1 - Singleton<ShakeRandom>().Range(0.0f, Clamp01(randomness / 180)); };
  std::vector<Vec2> peaks;
  for (int index = 0; index < count; ++index) {
    const float fade = fadeOut ? 1 - static_cast<float>(index) / static_cast<float>(count) : 1;
    peaks.push_back(strength * Vec2{weakened(), weakened()} * (index % 2 == 0 ? fade : -fade));
  }
  return peaks;
}

}  // namespace

Tween::Tween(Node* target) : target(target), node(target) {}

// Both are kept: moves are registered on the node, values and sequences on the component.
// `graphic` stays null for a component that is not one, and `FadeTo` then turns to the node's
// alpha.
Tween::Tween(Component* target)
    : target(target), node(target ? target->GetNode() : nullptr), graphic(dynamic_cast<Graphic*>(target)) {}

Tween::Tween(const Object& target) : target(&target) {}

Motion Tween::MoveTo(Vec2 to, float seconds) { return DriveArc(node, kLocal, to, seconds); }
Motion Tween::MoveXTo(float to, float seconds) { return DriveAxis(node, kLocal, 0, to, seconds); }
Motion Tween::MoveYTo(float to, float seconds) { return DriveAxis(node, kLocal, 1, to, seconds); }
Motion Tween::AnchorMoveTo(Vec2 to, float seconds) { return DriveArc(node, kAnchored, to, seconds); }
Motion Tween::AnchorMoveXTo(float to, float seconds) { return DriveAxis(node, kAnchored, 0, to, seconds); }
Motion Tween::AnchorMoveYTo(float to, float seconds) { return DriveAxis(node, kAnchored, 1, to, seconds); }
Motion Tween::WorldMoveTo(Vec2 to, float seconds) { return DriveArc(node, kWorld, to, seconds); }
Motion Tween::WorldMoveYTo(float to, float seconds) { return DriveAxis(node, kWorld, 1, to, seconds); }
Motion Tween::ScaleTo(Vec2 to, float seconds) { return DriveArc(node, kScale, to, seconds); }
Motion Tween::RotateTo(float degrees, float seconds) { return DriveAxis(node, kRotation, 0, degrees, seconds); }

Motion Tween::JumpTo(Vec2 to, float height, int jumps, float seconds) {
  // Linear, so that every arc takes the same time; the default ease would hurry the first and drag
  // out the last.
  return DriveArc(node, kLocal, to, seconds, height, jumps).SetEase(Ease::Linear);
}

Motion Tween::WorldJumpTo(Vec2 to, float height, int jumps, float seconds) {
  return DriveArc(node, kWorld, to, seconds, height, jumps).SetEase(Ease::Linear);
}

Motion Tween::ScaleThrough(std::initializer_list<ScaleStep> steps) {
  // Made on the node rather than on `target`, so that the sequence belongs where its scale steps
  // do, even when this tween was made from a component.
  Motion sequence = Tween(node).Sequence();
  for (const ScaleStep& step : steps) sequence.Append(ScaleTo(step.scale, step.seconds).SetEase(step.ease));
  return sequence;
}

Motion Tween::YawTo(float degrees, float seconds) {
  // The null check comes first because taking the address of a member through a null node is not
  // allowed.
  return node ? DriveNumber(node, &node->yaw, degrees, seconds) : Motion();
}

Motion Tween::FadeTo(float alpha, float seconds) {
  if (graphic) return DriveNumber(graphic, &graphic->color.a, alpha, seconds);
  return node ? DriveNumber(node, &node->alpha, alpha, seconds) : Motion();
}

// The motion belongs to the graphic, so `Kill` on a tween of the node does not reach it; one made
// from the graphic does.
Motion Tween::ColorTo(Color to, float seconds) {
  Graphic* drawn = node ? node->GetGraphic() : nullptr;
  return Drive(
      drawn, to, seconds, [drawn] { return drawn->color; }, [drawn](Color v, float) { drawn->color = v; });
}

Motion Tween::FillTo(float amount, float seconds) {
  Picture* picture = node ? node->GetComponent<Picture>() : nullptr;
  return picture ? DriveNumber(picture, &picture->fillAmount, amount, seconds) : Motion();
}

Motion Tween::PunchScale(Vec2 amount, float seconds, int vibrato) {
  return Swing(node, kScale, Peaks(amount, seconds, vibrato), seconds);
}

Motion Tween::ShakeRotation(float seconds, float degrees, int vibrato, float randomness, bool fadeOut) {
  return Swing(node, kRotation, Peaks(Vec2(degrees), seconds, vibrato, randomness, fadeOut), seconds);
}

Motion Tween::ShakePosition(float seconds, Vec2 strength, int vibrato, float randomness, bool fadeOut) {
  return Swing(node, kAnchored, Peaks(strength, seconds, vibrato, randomness, fadeOut), seconds);
}

Motion Tween::Value(float from, float to, float seconds, std::function<void(float)> apply) {
  return Drive(
      target, Color(to), seconds, [from] { return Color(from); },
      [apply = std::move(apply)](Color v, float) { apply(v.x); });
}

Motion Tween::Interval(float seconds) { return Motion(Start(target, seconds, Ease::Linear)); }

Motion Tween::Sequence() { return Interval(0); }

// Gives handles in a vector of its own, so `Kill` and `Complete` do not walk the shared list while
// callbacks run. A callback that starts a tween adds to that list, which could invalidate the
// iteration.
std::vector<Motion> Tween::Running() const {
  const Owner own(target), ofNode(node);
  std::vector<Motion> running;
  for (const auto& motion : Motions()) {
    if ((motion->target == own || motion->target == ofNode) && motion->Alive()) running.emplace_back(motion);
  }
  return running;
}

bool Tween::IsTweening() const { return !Running().empty(); }

void Tween::Kill() {
  for (Motion& motion : Running()) motion.Kill();
}

void Tween::Complete() {
  for (Motion& motion : Running()) motion.Complete();
}

}  // namespace pellor

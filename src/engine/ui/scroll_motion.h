#pragma once

namespace pellor {

/// How scrolling feels along one axis: the drag past an end, the fling, the spring back. Positions are canvas units, in
/// double precision because a list can be millions of them long.
class ScrollMotion {
 public:
  struct Range {
    double min, max;
  };

  /// Where content goes when a finger asks for `wanted`: past an end it follows ever less, and never a whole view.
  double Follow(double wanted, Range range, double viewSize) const;
  /// Each frame of a drag, to learn the speed of the fling.
  void Track(double moved, float seconds);
  void PushByWheel(float notches);
  /// Each other frame. Gives the new position.
  double Coast(double position, Range range, float seconds);

  double velocity = 0;
  /// Without it the content stops dead at its ends.
  bool elastic = true;
};

}  // namespace pellor

#pragma once

#include <complex>

#include "engine/core/math.h"

namespace pellor {

/// Maps a straight segment onto a circular arc: a similarity takes it to the arc's chord, and an inversion in a circle
/// bends the chord into the arc.
class Line2CirArcTransformator {
 public:
  using Complex = std::complex<double>;

  /// Onto an arc as long as the segment, around `center`, whose middle is `arcMiddle`.
  Line2CirArcTransformator(Vec2 first, Vec2 second, Vec2 center, Vec2 arcMiddle);
  /// Onto the arc of this radius between two ends; the segment's first end goes to `endB1`.
  Line2CirArcTransformator(Vec2 first, Vec2 second, Vec2 endB, Vec2 endB1, double radius, bool isMajorArc);

  static Complex VectorAsComplex(Vec2 vector) { return {vector.x, vector.y}; }
  /// Leaves the point where it is when the segment has no length or the arc is exactly half a circle.
  Vec2 MapLinePoint(Vec2 point) const;

  /// The segment's first and second end, and the arc's ends that they go to.
  Complex A1, A, B1, B;
  Complex LineMidPoint, BBMidPoint;
  /// The centres of the arc's circle and of the inversion.
  Complex O, N;
  double Radius = 0, InversionCircleRadius = 0;
  Complex FactorForP;

 private:
  void Initialize(bool isMajorArc);
};

}  // namespace pellor

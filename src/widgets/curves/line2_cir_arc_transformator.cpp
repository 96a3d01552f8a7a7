/*
 * Maps points of a segment onto an arc with complex arithmetic. Both constructors settle the arc's
 * ends, centre and radius, and Initialize then derives the similarity and the inversion from them.
 * MapLinePoint applies the two in that order and changes nothing.
 */
#include "widgets/curves/line2_cir_arc_transformator.h"

namespace pellor {

Line2CirArcTransformator::Line2CirArcTransformator(Vec2 first, Vec2 second, Vec2 center, Vec2 arcMiddle)
    : A1(VectorAsComplex(first)), A(VectorAsComplex(second)), O(VectorAsComplex(center)) {
  const Complex toMiddle = VectorAsComplex(arcMiddle) - O;
  const double length = std::abs(A1 - A);
  Radius = std::abs(toMiddle);
  // Half the arc's angle is half its length over the radius: length 100 at radius 50 gives 1
  // radian to each side of the middle.
  B = O + toMiddle * std::polar(1.0, -length / 2 / Radius);
  B1 = O + toMiddle * std::polar(1.0, length / 2 / Radius);
  Initialize(length > Radius * std::numbers::pi);
}

Line2CirArcTransformator::Line2CirArcTransformator(Vec2 first, Vec2 second, Vec2 endB, Vec2 endB1, double radius,
                                                   bool isMajorArc)
    : A1(VectorAsComplex(first)),
      A(VectorAsComplex(second)),
      B1(VectorAsComplex(endB1)),
      B(VectorAsComplex(endB)),
      Radius(radius) {
  const Complex halfChord = (B1 - B) / 2.0;
  const Complex clockwise = halfChord * Complex(0, -1) / std::abs(halfChord);
  // Pythagoras gives the distance from chord to centre, so the radius must be at least half the
  // chord, and the two ends must differ.
  O = B + halfChord + clockwise * std::sqrt(Radius * Radius - std::norm(halfChord));
  Initialize(isMajorArc);
}

void Line2CirArcTransformator::Initialize(bool isMajorArc) {
  LineMidPoint = (A + A1) / 2.0;
  BBMidPoint = (B + B1) / 2.0;
  // Puts N on the arc's own circle, since an inversion bends a line into a circle through its
  // centre. N lies opposite the chord for a minor arc and on the chord's side for a major one.
  // Radius 5 and chord 6 give the factor -1.25 on a distance of 4, so N is 5 from O.
  N = O + (BBMidPoint - O) * (Radius * (isMajorArc ? 2 : -2) / std::sqrt(4 * Radius * Radius - std::norm(B - B1)));
  // This radius makes the inversion leave both ends of the chord in place.
  InversionCircleRadius = std::abs(B - N);
  FactorForP = (B1 - B) / (A1 - A);
}

Vec2 Line2CirArcTransformator::MapLinePoint(Vec2 point) const {
  const Complex onChord = BBMidPoint + FactorForP * (VectorAsComplex(point) - LineMidPoint);
  const Complex mapped = N + InversionCircleRadius * InversionCircleRadius / std::conj(onChord - N);
  return std::isfinite(mapped.real()) && std::isfinite(mapped.imag()) ? Vec2(mapped.real(), mapped.imag()) : point;
}

}  // namespace pellor

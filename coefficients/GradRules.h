#pragma once
// The automatic gradient rule's pieces that need no host: the signs a column on the outline takes
// from the directions of the outline's edges at it.

namespace kvq::coefficients {

struct ColumnGradient {
  float dT2 = 0;
  float dT3 = 0;
};

// A column's gradients from the signed angles (radians, counter-clockwise positive) from the
// incoming edge's direction to the plan projection of the column's axis 3 (w) and from the
// outgoing edge's (v): within π/4 of the edge ΔT3 = D, beyond 3π/4 ΔT3 = -D, in between ΔT2 = ±D
// by the side; v decides the component it names over w.
ColumnGradient ColumnOutlineGradient(double w, double v, float d);

}  // namespace kvq::coefficients

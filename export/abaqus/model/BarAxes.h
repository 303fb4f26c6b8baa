#pragma once
// The axis and the two normals of a bar from its end points: level bars (ends within 50 mm in
// height) take the vertical as first normal, other bars the horizontal normal to their plan
// direction as second normal and the cross product as first.
#include <array>

namespace kvq::abaqus {

template <class Scalar>
struct BarAxesOf {
  std::array<Scalar, 3> axis{};
  std::array<Scalar, 3> firstNormal{};
  std::array<Scalar, 3> secondNormal{};
};

// On export nodes (double coordinates, mm) and on analysis points (float coordinates, mm). A
// vector of no length stays as it is (a vertical bar has no second normal, and so no first).
BarAxesOf<double> BarLocalAxes(const std::array<double, 3>& pointI, const std::array<double, 3>& pointJ);
BarAxesOf<float> BarLocalAxesF(const std::array<float, 3>& pointI, const std::array<float, 3>& pointJ);

}  // namespace kvq::abaqus

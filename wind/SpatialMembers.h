#pragma once
// The member loads of the spatial-member wind: columns, beams and the braces outside the groups of
// one tower of a floor take uniform loads (kN/m) from the floor's wind pressure of each direction
// and the width they show the wind. A load the engineer set for a case stays.
#include "geometry/GePolygon.h"
#include "wind/SpecialWindData.h"

#include <array>
#include <cmath>

#include <set>
#include <vector>

class wepModelFloor;

namespace kvq::wind {

// Shape factors μs of a member by its section: round, or any other.
inline constexpr double kRoundShape = 0.6;
inline constexpr double kOtherShape = 1.3;

struct SpatialMemberRun {
  SpecialWindData& data;
  int floor = 0;
  const std::vector<float>& directions;  // degrees; direction k loads case 101 + k
  std::vector<double> pressures;         // kN/m² per direction: w0 · βz · μz of the floor
  const std::set<int>& joints;           // the tower's joints: a member whose first joint is one of them
  const wepModelFloor& floorObject;      // the host's floor object of the floor
  double w0 = 0;
  int category = 1;                 // terrain category 1 … 4
  bool spatialStructure = false;    // analysis parameter 101 is 10119
  float z = 0, storeyHeight = 0;    // mm: the floor's top above the tower's base, its storey height
};

// The plan line of a wind direction (α in radians) runs from the origin along α + 90°, square to the
// wind; a point's foot on it lies at t = -sin α · x + cos α · y.
inline double AcrossWind(double alpha, double x, double y) { return -std::sin(alpha) * x + std::cos(alpha) * y; }
// The largest distance between the feet of an outline's points on that line (mm).
double OutlineWidth(const gePolygon2d& outline, double alpha);
// The wind's unit vector (cos α, sin α) in the axes of a member turned by angle degrees in plan,
// each part in single precision (unturned when |angle| < 0.001).
std::array<float, 2> WindInMemberAxes(double alpha, double angle);

void SpatialColumnLoads(const SpatialMemberRun& run);
void SpatialBeamLoads(const SpatialMemberRun& run);
// The braces of the tower not in `grouped` (brace numbers).
void SpatialBraceLoads(const SpatialMemberRun& run, const std::set<int>& grouped);

// The member's entry of a case on the floor, or null when the engineer set its load there (or the
// run made no such case).
MemberLoad* AutomaticMemberLoad(SpecialWindData& data, int caseId, int floor, int member);

}  // namespace kvq::wind

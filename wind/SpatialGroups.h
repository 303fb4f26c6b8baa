#pragma once
// The grouped members of the spatial-member wind: truss beams and lattice columns that the engineer
// grouped through entity properties, each loaded as a whole at its nodes from its outline and its
// shielding and shape coefficients, and the number lists those properties hold.
#include "wind/SpecialWindData.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace kvq::wind {

// A node of a group: its plan position and elevation (mm).
struct GroupNode {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The values of a group, taken from the first member met, and the nodes of all its members.
struct SpatialGroup {
  int id = 0;
  float shieldingX = 0, shieldingY = 0;  // φ
  float shapeX = 0, shapeY = 0;          // μs
  float betaZ = 0;
  int shape = 0;                 // lattice section shape: 4 has a diagonal-wind shape factor
  float width = 0, height = 0;   // mm: lattice section, or the truss height
  float diagonalShape = 0;       // μs of shape 4 under diagonal wind
  std::vector<double> axisX;     // lattice axis vectors (the first three numbers kept)
  std::vector<double> axisY;
  std::map<std::int32_t, GroupNode> nodes;  // by host id
};

// What the group loads of one floor share.
struct GroupWindRun {
  SpecialWindData& data;
  int floor = 0;
  const std::vector<float>& directions;  // degrees; direction k loads case 101 + k
  double w0 = 0;                         // kN/m²
  int category = 1;                      // terrain category 1 … 4
};

// A truss beam: the two edges of the least rectangle around its nodes in plan, the longer one (the
// truss axis) with the Y coefficients and the shorter with the X ones, each seen by the wind with
// its projected width times the truss height; the force of an edge is shared evenly by the nodes,
// each share times the node's μz, along the edge's normal turned toward the wind.
void TrussBeamWind(const GroupWindRun& run, const SpatialGroup& group);
// A lattice column: the same for the two sides of its section turned by axis X, over the height
// its nodes span, with the diagonal-wind shape factor of shape 4 between 30° and 60°.
void LatticeColumnWind(const GroupWindRun& run, const SpatialGroup& group);

// The groups of the 3D members (braces) of the host's current floor whose first joint is one of
// `joints` (joint numbers), read from the members' properties "SSST_*": each group's values come
// from its first member in floor order, its nodes from every member's two end joints (elevations in
// mm from the building's zero). `grouped` receives the numbers of the members in a group.
struct FloorSpatialGroups {
  std::map<int, SpatialGroup> trussBeams;      // by group id
  std::map<int, SpatialGroup> latticeColumns;  // by group id
  std::set<int> grouped;                       // brace numbers, 1-based
};
FloorSpatialGroups ReadSpatialGroups(int floor, const std::set<int>& joints);

// The numbers of a list: items split at commas, blanks and tabs (runs of them give no empty item),
// each read as its leading number (0 when it has none). The list is emptied first.
void ParseNumberList(const wchar_t* text, std::vector<double>& numbers);

}  // namespace kvq::wind

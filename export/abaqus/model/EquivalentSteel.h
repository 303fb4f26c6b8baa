#pragma once
// The equivalent steel of a concrete bar's reinforcement: a thin-walled steel section inside the
// concrete section, at the rebar inset from its faces, whose walls carry the reinforcement's area.
#include "export/abaqus/model/MaterialRecords.h"

#include <vector>

namespace kvq::abaqus {

struct EquivalentSteelRequest {
  int inset = 0;              // a, mm from the faces to the bars' centres
  double area = 0;            // As, mm²
  std::vector<double> sides;  // the side values of the bars (four for a rectangle's own walls)
  bool uniformWalls = false;  // every wall of a box As / (2 (b + h)), whatever the sides say
};

// Turns the concrete section's outline into its equivalent steel (a rectangle into a box, a circle
// or hexagon into a pipe, the plated shapes into thinner plates at the inset). False, the section
// as it was, when the inset leaves no inner dimension above 0, when the steel would fill the core
// (a pipe's wall would need more than its radius), or for another section type. Walls are at
// least 0.1 mm.
bool EquivalentSteelShape(DmSection& section, const EquivalentSteelRequest& request);

}  // namespace kvq::abaqus

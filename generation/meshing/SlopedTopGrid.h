#pragma once
// The structured grid of a wall with a strongly sloped top, once its edge nodes are registered: the
// edge nodes as points joined along their edges, the opening's outline, rows and columns tied to the
// points they end at and crossed with each other, the closed loops of three or four points as faces,
// and the opening cleared of points and faces. Coordinates are the wall's (u, v): u the plan
// distance from bottom-i, v the height above it.
#include "generation/meshing/VornMesh.h"
#include "services/FloorGraph.h"

#include <vector>

class CPWA;

namespace kvq::gen {

struct SlopedTopLine {
  kvq::services::GraphPoint first;
  kvq::services::GraphPoint second;
};

// The wall's opening in (u, v), with the edges it reaches.
struct SlopedTopOpening {
  bool present = false;
  float start = 0.0f;
  float sill = 0.0f;
  float end = 0.0f;
  float head = 0.0f;
  float length = 0.0f;  // the wall's plan length
  bool touchesStart = false;
  bool touchesBottom = false;
  bool touchesEnd = false;
};

// Replaces the wall's mesh by the grid: points in the order of the wall's edges (edge nodes carry
// their mesher numbers, the others none), faces counter-clockwise.
void BuildSlopedTopGrid(const CPVornMesh& mesher, CPWA& wall, std::vector<SlopedTopLine> rows,
                        std::vector<SlopedTopLine> columns, const SlopedTopOpening& opening);

}  // namespace kvq::gen

#pragma once
// What the polygon meshers of walls share: points of a panel's plane (u along the panel from
// bottom-i, v up it), the registration of a panel's edge nodes in the mesher's registries, and the
// taking over of a slab mesher's result into the panel's mesh record.
#include "generation/meshing/VornMesh.h"

#include <cstdint>
#include <vector>

class CPSup;
class CPWA;
struct PolygonMesh;

namespace kvq::gen {

struct PlaneXY {
  double u = 0.0;
  double v = 0.0;
};

double PlaneDistance(const PlaneXY& a, const PlaneXY& b);
// Positive for a counter-clockwise loop.
double PlaneSignedArea(const std::vector<PlaneXY>& loop);

// Appends a mesher result to the mesh record: result points that are boundary points are the
// record's points of the same number; the others become inner points (no node). Then the faces.
void TakeMesherResult(const PolygonMesh& result, CPSup& mesh);

// Reports a panel whose polygon the meshers refused: it keeps its boundary points and gets no faces.
void WarnPanelNotMeshed(const CPWA& wall);

// Registers mesh nodes of one panel: each on the panel's edge of a code (in the order they come) and,
// when a grid line is named, in that line's record.
class PanelNodes {
 public:
  // Makes sure the mesher has an edge record for the panel.
  PanelNodes(CPVornMesh& mesher, const CPWA& wall);

  // Registers a candidate (or finds the node it coincides with) and joins it to the edge.
  int32_t Register(const CPVornMesh::SMeshOutJD& candidate, int32_t code, int32_t gridLine);
  // Joins a registered node to the edge with its kind on this panel.
  void Join(int32_t number, CPVornMesh::EJDType kind, int32_t code, int32_t gridLine);

 private:
  CPVornMesh& mesher_;
  const CPWA& wall_;
};

}  // namespace kvq::gen

#include "export/common/OwnSlabNodalLoads.h"

#include "services/GeometryHelpers.h"

#include <cmath>

namespace kvq::exporter {

namespace {

constexpr int kDeadCode = 0;
constexpr int kLiveCode = 1;

// A slab's area (mm²): the sum of its mesh pieces' when it is meshed, else its outline's. A sloping
// slab's pressure acts on its own area, as the calculation data put it on its elements.
double SlabArea(const ExportArea& slab, const std::vector<ExportNode>& outline) {
  if (slab.pieces.empty()) return SpacePolygonArea(outline);
  double area = 0.0;
  for (const ExportAreaPiece& piece : slab.pieces) area += SpacePolygonArea(piece.points);
  return area;
}

ExportNodalLoad VerticalLoad(int caseCode, double newtons) {
  ExportNodalLoad load;
  load.caseCode = caseCode;
  load.values[2] = static_cast<float>(newtons);
  return load;
}

}  // namespace

OwnSlabNodalLoads OwnSlabLoadsAtNodes(const ExportModel& model, const std::function<bool(int)>& held) {
  OwnSlabNodalLoads result;
  for (const auto& [id, slab] : model.slabs) {
    if (slab.ownLoads == 0 || slab.floor == 0 || (slab.deadLoad == 0 && slab.liveLoad == 0)) continue;
    std::vector<ExportNode> corners;
    std::vector<int> heldNodes;
    for (int node : slab.nodeIds) {
      const ExportNode* record = FindExportRecord(model.nodes, node, L"nodes");
      if (record == nullptr) continue;
      corners.push_back(*record);
      if (held(node)) heldNodes.push_back(node);
    }
    if (corners.size() < 3) continue;
    // kN/m² over mm² is 1e-3 N.
    const double area = SlabArea(slab, corners) * 1e-3;
    const double dead = slab.deadLoad * area, live = slab.liveLoad * area;
    if (heldNodes.empty()) {
      result.leftOut[0] += dead * 1e-3;
      result.leftOut[1] += live * 1e-3;
      continue;
    }
    const double shares = static_cast<double>(heldNodes.size());
    for (int node : heldNodes) {
      if (dead != 0) result.loads.emplace_back(node, VerticalLoad(kDeadCode, -dead / shares));
      if (live != 0) result.loads.emplace_back(node, VerticalLoad(kLiveCode, -live / shares));
    }
  }
  return result;
}

}  // namespace kvq::exporter

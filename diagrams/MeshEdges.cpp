#include "diagrams/MeshEdges.h"

#include "model/PlateMesh.h"

#include <algorithm>

namespace kvq::diagrams {

bool CellInsideMesh(const kvq::model::MeshFace& cell, std::size_t pointCount) {
  if (cell.pointCount != 3 && cell.pointCount != 4) return false;
  for (int k = 0; k < cell.pointCount; ++k)
    if (cell.points[k] < 1 || static_cast<std::size_t>(cell.points[k]) > pointCount) return false;
  return true;
}

MeshEdges CollectMeshEdges(const CPSup& mesh, std::size_t pointCount) {
  MeshEdges edges;
  for (const kvq::model::MeshFace& cell : mesh.faces) {
    if (!CellInsideMesh(cell, pointCount)) {
      ++edges.cellsOutside;
      continue;
    }
    for (int k = 0; k < cell.pointCount; ++k) {
      const int32_t a = cell.points[k], b = cell.points[(k + 1) % cell.pointCount];
      int32_t& kind = edges.kinds.try_emplace({std::min(a, b), std::max(a, b)}, 0).first->second;
      kind = std::max<int32_t>(kind, cell.faceValue);
    }
  }
  return edges;
}

}  // namespace kvq::diagrams

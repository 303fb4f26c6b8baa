#pragma once
// The distinct edges of a plate mesh as the 3D line diagram draws them: each pair of consecutive
// points of a cell and its closing pair, keyed (smaller point number, larger), with the largest
// cell kind among the cells that share the edge (at least 0). Cells of other than 3 or 4 points, or
// naming a point outside the mesh, give no edges and are counted.
#include <cstddef>
#include <cstdint>
#include <map>
#include <utility>

class CPSup;

namespace kvq::model {
struct MeshFace;
}

namespace kvq::diagrams {

struct MeshEdges {
  std::map<std::pair<int32_t, int32_t>, int32_t> kinds;  // ascending by key
  int cellsOutside = 0;
};

// True when the cell has 3 or 4 points, all numbered within 1 … pointCount.
bool CellInsideMesh(const kvq::model::MeshFace& cell, std::size_t pointCount);

MeshEdges CollectMeshEdges(const CPSup& mesh, std::size_t pointCount);

}  // namespace kvq::diagrams

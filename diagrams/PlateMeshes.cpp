// The meshes of walls and slabs in the 3D line diagram.
#include "diagrams/LineGeometry.h"
#include "diagrams/LineSymbols.h"
#include "diagrams/MeshEdges.h"
#include "diagrams/PlateMembers.h"
#include "geometry/GePoint3dArray.h"
#include "host/HoxEntities.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"
#include "services/LogManager.h"

#include <vector>

namespace kvq::diagrams {

namespace {

// Edges of cells of this kind at most go on the edge-mesh layer.
constexpr int32_t kEdgeCellKind = 1;

void LogCellsOutside(unsigned int text, int32_t plate, int cells) {
  if (cells > 0) LogWarning(LoadResString(text), plate, cells);
}

// A plane through the points of each cell, in cell order; answers how many cells it left out.
int FillCells(const CPSup& mesh, const std::vector<Point3f>& points) {
  int outside = 0;
  for (const kvq::model::MeshFace& cell : mesh.faces) {
    if (!CellInsideMesh(cell, points.size())) {
      ++outside;
      continue;
    }
    gePoint3dArray corners;
    for (int k = 0; k < cell.pointCount; ++k) corners.Add(At(points[cell.points[k] - 1]));
    GraphicFunc::AddPlane(hoxPlane(corners));
  }
  return outside;
}

}  // namespace

void DrawWallMesh(const LineScene& scene, const CPWA& wall) {
  if (!wall.mesh) return;
  const CPSup& mesh = *wall.mesh;
  std::vector<Point3f> points;
  wall.MeshNodeCoords(points);
  MeshEdges edges;
  if (scene.On(kFillWallMesh))
    edges.cellsOutside = FillCells(mesh, points);
  else
    edges = CollectMeshEdges(mesh, points.size());
  LogCellsOutside(kStrLineWallCellsOutside, wall.id, edges.cellsOutside);
  const CurrentLayerKeeper keeper;
  for (const auto& [key, kind] : edges.kinds) {
    scene.SetLayer(kind == kEdgeCellKind ? kWallMeshEdgeLayer : kWallMeshLayer);
    AddLine(points[key.first - 1], points[key.second - 1]);
  }
  scene.SetLayer(kWallGapLayer);
  for (std::size_t k = 0; k < points.size() && k < mesh.points.size(); ++k)
    if (mesh.points[k].pointValue != 0) GraphicFunc::AddPoint3d(points[k].x, points[k].y, points[k].z);
}

void DrawSlabMesh(const LineScene& scene, const CPSB& slab) {
  if (slab.solid) DrawSlabSolids(scene, slab);
  if (!slab.mesh) return;
  std::vector<Point3f> points;
  slab.MeshPointCoords(points);
  const MeshEdges edges = CollectMeshEdges(*slab.mesh, points.size());
  LogCellsOutside(kStrLineSlabCellsOutside, slab.id, edges.cellsOutside);
  for (const auto& [key, kind] : edges.kinds) AddLine(points[key.first - 1], points[key.second - 1]);
}

}  // namespace kvq::diagrams

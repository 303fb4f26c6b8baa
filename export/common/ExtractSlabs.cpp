// The slabs of the export model with the floor loads they carry, and the pieces of meshed slabs.
#include "export/common/ExportExtraction.h"
#include "export/common/ExportSlabs.h"
#include "generation/SlabLoads.h"
#include "model/Bar.h"
#include "model/DataStore.h"
#include "model/Slab.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>

namespace kvq::exporter {

namespace {

// Slabs thinner than this (mm) are not exported.
constexpr int kThinnestSlab = 50;
// A slab whose normal and local x lie this close to Z and X is flat in plan.
constexpr float kFlatAxis = 0.9992f;

// One piece per mesh face with vertices: global points as they are, points of a flat slab at the
// height of its first boundary node, other points from the slab's plane (origin the first
// boundary node, axes local x and y). Without that node in the store (reported) the slab has no
// pieces.
void AddSlabPieces(const CPDataSS& store, const CPSB& slab, ExportArea& area) {
  const std::optional<Point3f> first =
      area.nodeIds.empty() ? std::optional<Point3f>{Point3f{}} : StoreNodePosition(store, area.nodeIds.front());
  if (!first) return;
  const Point3f origin = *first;
  const CPSup& mesh = *slab.mesh;
  for (const kvq::model::MeshFace& face : mesh.faces) {
    const int count = std::clamp<int>(face.pointCount, 0, static_cast<int>(face.points.size()));
    if (count < 1) continue;
    ExportAreaPiece piece;
    piece.floor = area.floor;
    piece.extraThickness = face.faceValue;
    for (int k = 0; k < count; ++k) {
      const int number = face.points[static_cast<std::size_t>(k)];
      if (number < 1 || number > static_cast<int>(mesh.points.size())) continue;
      const kvq::model::MeshPoint& vertex = mesh.points[static_cast<std::size_t>(number - 1)];
      piece.nodeIds.push_back(vertex.nodeId);
      const Point3f at = SlabMeshPointPosition(slab, area.slabAxes, origin, vertex);
      piece.points.push_back({at.x, at.y, at.z});
    }
    area.pieces.push_back(std::move(piece));
  }
}

}  // namespace

RoomLoads SlabFloorLoads(const CPDataSS& store, const CPSB& slab) {
  const SlabCarriedLoads carried = SlabCarriedLoadsOf(store, slab, false);
  return {static_cast<float>(carried.dead), static_cast<float>(carried.live), carried.ownLoads};
}

Point3f SlabMeshPointPosition(const CPSB& slab, const std::array<std::array<float, 3>, 3>& axes, const Point3f& origin,
                              const kvq::model::MeshPoint& point) {
  const auto& [localX, localY, normal] = axes;
  if (slab.globalPoints != 0) return {point.x, point.y, point.z};
  if (std::fabs(normal[2]) > kFlatAxis && std::fabs(localX[0]) > kFlatAxis) return {point.x, point.y, origin.z};
  return {origin.x + point.x * localX[0] + point.y * localY[0], origin.y + point.x * localX[1] + point.y * localY[1],
          origin.z + point.x * localX[2] + point.y * localY[2]};
}

std::optional<int> NearestOutlineNode(const std::vector<double>& x, const std::vector<double>& y,
                                      const std::vector<int>& ids, double px, double py, double tol) {
  std::optional<int> nearest;
  double best = tol;
  for (std::size_t i = 0; i < ids.size() && i + 1 < x.size() && i + 1 < y.size(); ++i) {
    const double d = std::hypot(x[i + 1] - px, y[i + 1] - py);
    if (d < best || (d == best && !nearest)) {
      best = d;
      nearest = ids[i];
    }
  }
  return nearest;
}

void ExtractSlabLoads(const CPDataSS& store, ExportModel& model) {
  for (const auto& [id, slab] : store.slabs) {
    if (slab.thickness < kThinnestSlab) continue;
    const RoomLoads loads = SlabFloorLoads(store, slab);
    if (!loads.own && !model.extent.slabsWithoutOwnLoads) {
      ++model.unheldSlabCount;
      continue;
    }
    ExportArea area;
    area.areaKind = 1;
    area.id = slab.id;
    area.floor = slab.floor;
    area.thickness = slab.thickness;
    area.materialId = slab.material ? slab.material->id : 0;
    area.stage = ExportStage(slab.constructionStage, slab.floor, model.stageCount);
    std::vector<int32_t> boundary;
    slab.BoundaryNodeLoop(boundary);
    area.nodeIds.assign(boundary.begin(), boundary.end());
    area.deadLoad = loads.dead;
    area.liveLoad = loads.live;
    area.ownLoads = loads.own ? 1 : 0;
    area.slabValue = slab.slabKind;
    area.generated = slab.HasNoHostEntity() ? 1 : 0;
    kvq::model::Axis3f x{}, y{}, normal{};
    slab.GetLocalAxes(x, y, normal);
    area.slabAxes = {x, y, normal};
    if (slab.mesh) AddSlabPieces(store, slab, area);
    model.slabs.try_emplace(id, std::move(area));
  }
}

}  // namespace kvq::exporter

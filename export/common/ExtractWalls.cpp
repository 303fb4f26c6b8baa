// The wall panels of the export model: identity, corners, area, opening, axes, the wall's line
// loads and its mesh regions with their wall-beam or wall-column membership and surface loads.
#include "export/common/ExportExtraction.h"
#include "export/common/ExportGeometry.h"
#include "geometry/GePolygon.h"
#include "model/Bar.h"
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Wall.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

namespace kvq::exporter {

namespace {

// Mesh vertices closer than this (mm) to the vertex kept before them are one vertex.
constexpr int kVertexMergeDistance = 10;
constexpr int kGravity = 2;

SpacePoint ToSpacePoint(const Point3f& p) { return {p.x, p.y, p.z}; }

int SpaceDistance(const SpacePoint& a, const SpacePoint& b) { return CoordDistance(a.x, a.y, a.z, b.x, b.y, b.z); }

// The gross area: an inclined wall's corners unrolled into its plane, else the plan length times
// the mean of the two end heights; 0 when a corner is no node of the store (reported).
double GrossArea(const CPDataSS& store, const CPWA& wall) {
  std::array<Point3f, 4> corners;
  for (std::size_t k = 0; k < 4; ++k) {
    const std::optional<Point3f> corner = StoreNodePosition(store, wall.corners[k]);
    if (!corner) return 0.0;
    corners[k] = *corner;
  }
  if (wall.InclineKind() != 0) {
    std::array<kvq::model::PlanePoint, 4> plane{};
    wall.PointsToPlane(corners, plane);
    std::vector<gePoint2d> points;
    for (const auto& p : plane) points.push_back({p.s, p.t});
    return std::fabs(gePolygon2d(points).SignedArea());
  }
  const double ends = (corners[2].z - corners[0].z) + (corners[3].z - corners[1].z);
  return static_cast<double>(wall.PlanLength()) * ends * 0.5;
}

// A concentrated wall load: its position (m) from the wall's first corner along the grid line;
// false when the line's start is no node of the store (reported).
bool PlaceConcentratedLoad(const CPDataSS& store, const CPLoadLn& load, const CPWG& line, const ExportArea& area,
                           ExportMemberLoad& record) {
  const SpacePoint first{area.cornerXyz[0], area.cornerXyz[1], area.cornerXyz[2]};
  const std::optional<Point3f> start = StoreNodePosition(store, line.nodeI);
  if (!start) return false;
  const Point3f& lineStart = *start;
  const double startOffset = CoordPlanDistance(first.x, first.y, lineStart.x, lineStart.y) * 0.001;
  const double p = load.points[0][CPLoadLn::kPosition];
  const double position = p >= 0.0 ? startOffset + p : startOffset + (-p) * line.Length(0) * 0.001;
  record.distribution = 0;
  record.pointCount = 1;
  record.points[0] = {static_cast<float>(position * 1000.0), load.points[0][CPLoadLn::kValue]};
  return true;
}

// A piecewise wall load as the uniform load of the same total over the grid line's plan length t.
void SpreadPiecewiseLoad(const CPLoadLn& load, float planLength, ExportMemberLoad& record) {
  const int count = load.UsedPoints();
  double total = 0.0;
  const auto at = [&load, planLength](int k) {
    const double x = load.points[k][CPLoadLn::kPosition];
    return x < 0.0 ? -x * planLength : x * 1000.0;
  };
  for (int k = 0; k + 1 < count; ++k)
    total += (load.points[k][CPLoadLn::kValue] + load.points[k + 1][CPLoadLn::kValue]) * std::fabs(at(k + 1) - at(k)) /
             2.0;
  const auto uniform = static_cast<float>(total / planLength);
  record.distribution = 2;
  record.pointCount = 2;
  record.points[0] = {0.0f, uniform};
  record.points[1] = {planLength, uniform};
}

// The wall's gravity line loads of exported cases, grid line by grid line.
void ExtractWallLineLoads(const CPDataSS& store, const CPWA& wall, ExportArea& area) {
  for (const auto& [lineId, loads] : wall.lineLoads) {
    const CPWG* line = nullptr;
    if (auto found = store.gridLines.find(lineId); found != store.gridLines.end()) line = &found->second;
    for (const auto& [loadKind, load] : loads) {
      const int code = ExportLoadCaseCode(loadKind);
      if (load == nullptr || code == -1 || load->direction != kGravity) continue;
      ExportMemberLoad record = NewMemberLoadRecord();
      record.caseCode = code;
      record.direction = ExportLoadDirection(*load, record.direction);
      record.loadType = load->origin - 1;
      record.distribution = 0;
      record.pointCount = load->pointCount;
      record.points = {};
      const int kind = load->distribution;
      if (kind == kvq::model::kConcentratedForce || kind == kvq::model::kDistributedForce) {
        const float planLength = line ? line->Length(1) : 0.0f;
        if (line == nullptr || (kind == kvq::model::kDistributedForce && !(planLength > 0.0f))) {
          kvq::services::ReportProblem(kStrExportWallLoadNoLine, wall.id, lineId);
          continue;
        }
        if (kind == kvq::model::kDistributedForce)
          SpreadPiecewiseLoad(*load, planLength, record);
        else if (!PlaceConcentratedLoad(store, *load, *line, area, record))
          continue;
      }
      area.memberLoads.push_back(record);
    }
  }
}

// The first of the wall's wall-beam and wall-column keys whose record lists this region.
void SetMembership(const CPDataSS& store, const CPWA& wall, int region, ExportAreaPiece& piece) {
  const kvq::model::WallElementRef ref{wall.id, region};
  const auto lists = [&ref](const std::vector<kvq::model::WallElementRef>& elements) {
    return std::find(elements.begin(), elements.end(), ref) != elements.end();
  };
  for (int key : {wall.wallBeamKeys1[0], wall.wallBeamKeys2[0]}) {
    auto found = key != 0 ? store.wallBeams.find(key) : store.wallBeams.end();
    if (found == store.wallBeams.end() || !lists(found->second.elements)) continue;
    piece.memberKind = 1;
    piece.memberKey = key;
    piece.stiffnessFactor = std::fabs(found->second.factor);
    return;
  }
  for (int key : wall.wallColumnKeys) {
    auto found = key != 0 ? store.wallColumns.find(key) : store.wallColumns.end();
    if (found == store.wallColumns.end() || !lists(found->second.elements)) continue;
    piece.memberKind = 2;
    piece.memberKey = key;
    return;
  }
}

// The region's vertices in 3D (a node's position where the vertex has one; a vertex whose node the
// store does not hold is reported and left out), each closer than 10 mm to the vertex kept before
// it dropped, and the last one also when it closes on the first.
void AddRegionVertices(const CPDataSS& store, const CPWA& wall, const kvq::model::MeshFace& face,
                       ExportAreaPiece& piece) {
  const CPSup& mesh = *wall.mesh;
  const int count = std::clamp<int>(face.pointCount, 0, static_cast<int>(face.points.size()));
  for (int k = 0; k < count; ++k) {
    const int number = face.points[static_cast<std::size_t>(k)];
    if (number < 1 || number > static_cast<int>(mesh.points.size())) continue;
    const kvq::model::MeshPoint& vertex = mesh.points[static_cast<std::size_t>(number - 1)];
    Point3f point;
    const kvq::model::PlanePoint plane{vertex.x, vertex.y};
    wall.PlanePointsTo3D(0.0f, 0.0f, std::span(&plane, 1), std::span(&point, 1));
    if (vertex.nodeId != 0) {
      const std::optional<Point3f> at = StoreNodePosition(store, vertex.nodeId);
      if (!at) continue;
      point = *at;
    }
    const SpacePoint p = ToSpacePoint(point);
    if (!piece.points.empty() && SpaceDistance(p, piece.points.back()) < kVertexMergeDistance) continue;
    if (k == count - 1 && !piece.points.empty() && SpaceDistance(p, piece.points.front()) < kVertexMergeDistance)
      continue;
    piece.points.push_back(p);
    piece.nodeIds.push_back(vertex.nodeId);
  }
}

void ExtractWallRegions(const CPDataSS& store, const CPWA& wall, ExportArea& area) {
  if (!wall.mesh) return;
  int region = 0;
  for (const kvq::model::MeshFace& face : wall.mesh->faces) {
    ++region;
    ExportAreaPiece piece;
    piece.floor = area.floor;
    SetMembership(store, wall, region, piece);
    AddRegionVertices(store, wall, face, piece);
    const bool onBottomEdge = std::any_of(piece.nodeIds.begin(), piece.nodeIds.end(),
                                          [&area](int node) { return node != 0 && area.bottomEdgeNodes.count(node); });
    if (onBottomEdge)
      for (const ExportMemberLoad& load : area.memberLoads)
        if (load.distribution == 2) piece.memberLoads.push_back(load);
    area.pieces.push_back(std::move(piece));
  }
}

// A wall the analysis model made from a beam takes no surface loads when the beam exempts it.
bool ExemptFromSurfaceLoads(const CPDataSS& store, const CPWA& wall) {
  if (wall.id >= 0) return false;
  const CPBE* beam = store.beams.Find(-wall.id);
  return beam != nullptr && (beam->specialKind == 1 || beam->couplingBeam != 0);
}

// The regions' surface loads of exported cases, case by case in ascending code.
void ExtractSurfaceLoads(const CPDataSS& store, const CPWA& wall, ExportArea& area) {
  if (!wall.mesh || ExemptFromSurfaceLoads(store, wall)) return;
  std::set<int> codes;
  for (const auto& face : wall.mesh->faces)
    if (face.loads)
      for (const auto& [loadKind, load] : *face.loads)
        if (load && ExportLoadCaseCode(loadKind) != -1) codes.insert(ExportLoadCaseCode(loadKind));
  for (int code : codes) {
    for (std::size_t j = 0; j < wall.mesh->faces.size() && j < area.pieces.size(); ++j) {
      const auto& face = wall.mesh->faces[j];
      if (!face.loads) continue;
      for (const auto& [loadKind, load] : *face.loads) {
        if (load == nullptr || ExportLoadCaseCode(loadKind) != code) continue;
        area.pieces[j].loadCases.push_back(code);
        area.pieces[j].loadCaseValues.emplace_back(load->values.begin(), load->values.begin() + 4);
      }
    }
  }
}

}  // namespace

ExportArea ExtractWallPolygons(const ExportModel& model, const CPWA& wall, const CPDataSS& store) {
  ExportArea area;
  area.areaKind = 0;
  area.id = wall.id;
  area.thickness = wall.thickness;
  area.materialId = wall.material ? wall.material->id : 0;
  area.floor = wall.floor;
  area.stage = ExportStage(wall.constructionStage, wall.floor, model.stageCount);
  area.planLength = static_cast<int>(wall.PlanLength() + 0.5f);
  area.heightSpan = WallHeightSpan(wall);
  for (std::size_t k = 0; k < 4; ++k) {
    area.cornerNodes[k] = wall.corners[k];
    const auto xyz = ExportNodeXyz(FindExportRecord(model.nodes, wall.corners[k], L"nodes"));
    std::copy(xyz.begin(), xyz.end(), area.cornerXyz.begin() + static_cast<std::ptrdiff_t>(3 * k));
  }
  area.openingStart = wall.openingStart;
  area.openingSill = wall.openingSill;
  area.openingWidth = wall.openingWidth;
  area.openingHeight = wall.openingHeight;
  area.netArea = static_cast<float>(GrossArea(store, wall) - static_cast<int>(wall.openingHeight) * wall.openingWidth);
  if (!(area.netArea > 0.0f)) kvq::services::ReportProblem(kStrExportWallNoNetArea, wall.id);
  kvq::model::Axis3f x{}, y{}, normal{};
  wall.GetLocalAxes(x, y, normal);
  area.localAxes = {x, y, normal};
  area.wallMemberKeys = {wall.wallBeamKeys1[0], wall.wallBeamKeys2[0], wall.wallColumnKeys[0], wall.wallColumnKeys[1]};
  area.hasOpening = wall.openingWidth >= 2 && wall.openingHeight >= 2 ? 1 : 0;
  if (area.hasOpening)
    wall.OpeningPlanPoints(area.openingStartPoint.x, area.openingStartPoint.y, area.openingEndPoint.x,
                           area.openingEndPoint.y, 1);
  area.arcCentreNode = wall.ArcCentreNode();
  std::vector<int32_t> bottom;
  wall.EdgeNodes(kvq::model::kBottomEdge, bottom);
  area.bottomEdgeNodes.insert(bottom.begin(), bottom.end());
  ExtractWallLineLoads(store, wall, area);
  ExtractWallRegions(store, wall, area);
  ExtractSurfaceLoads(store, wall, area);
  return area;
}

void ExtractWalls(const CPDataSS& store, ExportModel& model) {
  for (const auto& [id, wall] : store.walls) {
    ExportArea area = ExtractWallPolygons(model, wall, store);
    model.walls.try_emplace(area.id, std::move(area));
  }
}

}  // namespace kvq::exporter

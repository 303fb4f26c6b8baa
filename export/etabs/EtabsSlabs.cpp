// The slabs as floor areas: one area a slab, a four-node slab that is no proper convex quadrilateral
// cut into two triangles, a larger one split into pieces of three and four of its nodes, or one area
// a face of its mesh; with names, property, ramp mark, construction step and temperatures.
#include "export/etabs/EtabsSlabs.h"

#include "building/Parameters.h"
#include "export/common/ExportSlabs.h"
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsReading.h"
#include "export/etabs/EtabsSections.h"
#include "export/etabs/EtabsWalls.h"
#include "generation/SlabLoads.h"
#include "geometry/GePolygon.h"
#include "geometry/LegacyRoutines.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Slab.h"
#include "resources/strings/EtabsStringIds.h"
#include "services/ProblemReport.h"
#include "win/Format.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

namespace kvq::etabs {

namespace {

constexpr int kParameterTemperatureLoads = 113;  // 1: temperature loads on
constexpr float kRampRise = 10;                  // mm a corner may lie off the first one's level
constexpr double kCornerMatch = 1.0;             // mm between a piece's corner and its boundary node
constexpr float kStraight = 40;                  // mm of detour that still counts as straight
constexpr int kFloorArea = 2;
constexpr int kDeadCase = 1, kLiveCase = 2;

// The property suffix of a slab kind.
const wchar_t* KindSuffix(int slabKind) {
  switch (slabKind) {
    case 1: return L"RIG";
    case 2: return L"T3";
    case 3: return L"T6";
    case 4: return L"TM";
    default: return L"";
  }
}

std::wstring SlabProperty(int thickness, const std::wstring& material, int slabKind) {
  return kvq::FormatWide(L"F%d%s", thickness, material.c_str()) + KindSuffix(slabKind);
}

double PlanDistance(const NodeRec& a, const NodeRec& b) { return std::hypot(double{a.x} - b.x, double{a.y} - b.y); }

// Whether a boundary corner lies more than 10 mm off the first corner's level.
bool IsRamp(const CPDataSS& store, const std::vector<int>& nodes) {
  const auto level = [&store](int id) {
    const auto node = store.nodes.find(id);
    return node == store.nodes.end() ? 0.0f : node->second.z;
  };
  const float first = level(nodes.front());
  return std::any_of(nodes.begin() + 1, nodes.end(), [&](int id) { return std::fabs(level(id) - first) > kRampRise; });
}

bool TurnsLeft(const NodeRec& a, const NodeRec& b, const NodeRec& c) {
  return (double{b.x} - a.x) * (double{c.y} - a.y) - (double{b.y} - a.y) * (double{c.x} - a.x) > 0;
}

bool Collinear(const NodeRec& a, const NodeRec& b, const NodeRec& c) {
  const double pq = PlanDistance(a, b), qr = PlanDistance(b, c), pr = PlanDistance(a, c);
  return std::fabs(qr + pq - pr) < kStraight || std::fabs(pr + qr - pq) < kStraight || std::fabs(pr + pq - qr) < kStraight;
}

// The area turned counter-clockwise in plan and appended; clockwise tells how its nodes run.
void AppendOriented(EtabsModel& model, EtabsArea area, bool clockwise) {
  if (clockwise) std::ranges::reverse(area.floorNodes);
  model.areas.push_back(std::move(area));
}

void AppendOriented(EtabsModel& model, EtabsArea area) {
  const bool clockwise = NodesClockwise(model, area.floorNodes);
  AppendOriented(model, std::move(area), clockwise);
}

// A four-node slab whose corner turns against its outline or lies on a straight run is cut at that
// corner's neighbours into two triangles; a proper convex quadrilateral stays whole.
void AppendQuadrilateral(EtabsModel& model, EtabsArea record) {
  const std::vector<int>& n = record.floorNodes;
  const bool clockwise = NodesClockwise(model, n);
  const auto at = [&n](int k) { return n[static_cast<std::size_t>((k + 4) % 4)]; };
  // The corners' records, each looked up once for the eight tests below.
  const std::array<const NodeRec*, 4> corners{&model.allNodes[n[0]], &model.allNodes[n[1]], &model.allNodes[n[2]],
                                              &model.allNodes[n[3]]};
  const auto corner = [&corners](int k) -> const NodeRec& { return *corners[static_cast<std::size_t>(k % 4)]; };
  for (int a = 0; a < 4; ++a) {
    const bool straight = Collinear(corner(a), corner(a + 1), corner(a + 2));
    const bool left = TurnsLeft(corner(a), corner(a + 1), corner(a + 2));
    if (!straight && clockwise != left) continue;
    EtabsArea first = record, second = record;
    first.readingName += L"A";
    first.floorNodes = {at(a - 1), at(a), at(a + 1)};
    second.readingName += L"B";
    second.floorNodes = {at(a - 1), at(a + 1), at(a + 2)};
    AppendOriented(model, std::move(first));
    AppendOriented(model, std::move(second));
    return;
  }
  AppendOriented(model, std::move(record), clockwise);
}

// A slab of five or more nodes split into pieces of three and four of them, named A, B, …; a piece
// corner takes the boundary node within 1 mm of it, and a piece with a corner that has none is
// refused. A slab that cannot be split stays one area.
void AppendSplit(EtabsModel& model, const CPSB& slab, const EtabsArea& record) {
  const std::vector<int>& nodes = record.floorNodes;
  std::vector<double> x{0.0}, y{0.0};  // from 1
  for (const int id : nodes) {
    const NodeRec& node = model.allNodes[id];
    x.push_back(node.x);
    y.push_back(node.y);
  }
  const int count = static_cast<int>(nodes.size());
  std::vector<int> cornerCounts(kPolygonPiecesMaxPieces + 1);
  std::vector<double> cornerX(4 * kPolygonPiecesMaxPieces + 1), cornerY(4 * kPolygonPiecesMaxPieces + 1);
  // Too many points or pieces, or an outline that cannot be split, answer 0 or less.
  const int pieces =
      geo2013miantupoufenxianzcx(x.data(), y.data(), count, cornerCounts.data(), cornerX.data(), cornerY.data());
  if (pieces <= 0) {
    kvq::services::ReportProblem(kStrEtabsSlabNotSplit, slab.id);
    AppendOriented(model, record);
    return;
  }
  for (int k = 1; k <= pieces; ++k) {
    EtabsArea piece = record;
    piece.readingName += static_cast<wchar_t>(64 + k);
    piece.floorNodes.clear();
    for (int j = 1; j <= cornerCounts[static_cast<std::size_t>(k)]; ++j) {
      const std::size_t at = static_cast<std::size_t>(4 * (k - 1) + j);
      const std::optional<int> nearest =
          kvq::exporter::NearestOutlineNode(x, y, nodes, cornerX[at], cornerY[at], kCornerMatch);
      if (!nearest) {
        kvq::services::ReportProblem(kStrEtabsSlabPieceCorner, slab.id, k, cornerX[at], cornerY[at]);
        piece.floorNodes.clear();
        break;
      }
      piece.floorNodes.push_back(*nearest);
    }
    if (piece.floorNodes.size() >= 3) AppendOriented(model, std::move(piece));
  }
}

// Where a mesh point of the slab lies, from its first boundary node and its local axes.
MeshPointNodes::Place SlabPointPlace(const CPDataSS& store, const CPSB& slab, int firstNode) {
  const Point3f origin = store.GetNodeCoord(firstNode);
  std::array<std::array<float, 3>, 3> axes{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  float deviation = 0;
  slab.LocalAxes(axes[0], axes[1], axes[2], deviation);
  return [&slab, axes, origin](const kvq::model::MeshPoint& point) {
    return kvq::exporter::SlabMeshPointPosition(slab, axes, origin, point);
  };
}

// The value of a case for the face when the case has one value a face.
void TakeFaceLoad(const std::map<int, std::vector<float>>& loads, int loadCase, std::size_t faces, std::size_t face,
                  float& value) {
  const auto found = loads.find(loadCase);
  if (found != loads.end() && found->second.size() == faces) value = found->second[face];
}

}  // namespace

bool NodesClockwise(EtabsModel& model, const std::vector<int>& nodes) {
  std::vector<double> x, y;
  x.reserve(nodes.size());
  y.reserve(nodes.size());
  for (const int id : nodes) {
    const NodeRec& node = model.allNodes[id];
    x.push_back(node.x);
    y.push_back(node.y);
  }
  gePolyCurve outline(static_cast<int>(nodes.size()), x.data(), y.data());
  outline.Purge(kTolDefault);
  return outline.IsClockwise();
}

bool TurnsLeft(EtabsModel& model, int p, int q, int r) {
  return TurnsLeft(model.allNodes[p], model.allNodes[q], model.allNodes[r]);
}

bool Collinear(EtabsModel& model, int p, int q, int r) {
  return Collinear(model.allNodes[p], model.allNodes[q], model.allNodes[r]);
}

void ReadSlabs(EtabsModel& model, const CPDataSS& store) {
  for (const auto& [id, slab] : store.slabs) {
    EtabsArea record;
    record.number = slab.id;
    SetNumberedName(record.readingName, L"F", slab.id);
    record.roomIndex = slab.numberOnFloor - 1;
    record.hostId = slab.hostEntityId;
    record.hostFloor = slab.floor;
    const kvq::exporter::RoomLoads floorLoads = kvq::exporter::SlabFloorLoads(store, slab);
    record.floorDead = floorLoads.dead;
    record.floorLive = floorLoads.live;
    record.story = model.floorStory[slab.floor];
    record.tower = slab.tower;
    record.areaKind = kFloorArea;
    record.slabKind = slab.slabKind;
    record.thickness = slab.thickness != 0 ? slab.thickness : 1;
    record.constructionStep = slab.constructionStage != 0 ? slab.constructionStage : slab.floor;
    model.memberStage.try_emplace(record.constructionStep, 1);
    std::vector<int32_t> boundary;
    slab.BoundaryNodeLoop(boundary);
    if (boundary.size() < 3) continue;
    record.floorNodes.assign(boundary.begin(), boundary.end());
    if (kvqGetPvel(kParameterTemperatureLoads)->Short() == 1)
      MeanNodeTemperatures(model, record.floorNodes, record.tempUp, record.tempDown);
    record.isRamp = IsRamp(store, record.floorNodes) ? 1 : 0;
    record.material = MemberMaterialName(slab.material);
    record.property = SlabProperty(record.thickness, record.material, slab.slabKind);
    if (model.options.slabMode == 2) ReadMeshedSlab(model, store, slab, record, model.areas);
    else if (record.floorNodes.size() == 4) AppendQuadrilateral(model, std::move(record));
    else if (record.floorNodes.size() >= 5 && model.options.slabMode == 1) AppendSplit(model, slab, record);
    else AppendOriented(model, std::move(record));
  }
}

void ReadMeshedSlab(EtabsModel& model, const CPDataSS& store, const CPSB& slab, const EtabsArea& record,
                    EtabsAreaList& list) {
  if (!slab.mesh || record.floorNodes.empty()) {
    list.push_back(record);
    return;
  }
  std::map<int, std::vector<float>> loads;
  CollectSlabLineAndPointLoads(store, slab, loads);
  MeshPointNodes nodes(model, *slab.mesh, model.floorStory[slab.floor], SlabPointPlace(store, slab, record.floorNodes.front()));
  const std::vector<kvq::model::MeshFace>& faces = slab.mesh->faces;
  const int pointCount = static_cast<int>(slab.mesh->points.size());
  EtabsArea area = record;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    const kvq::model::MeshFace& face = faces[f];
    if (!IsTriangleOrQuadrangle(face, pointCount)) {
      kvq::services::ReportProblem(kStrEtabsSlabFaceRefused, slab.id, static_cast<int>(f) + 1);
      continue;
    }
    area.readingName = kvq::FormatWide(L"F%dE%d", slab.id, static_cast<int>(f) + 1);
    area.floorNodes.clear();
    TakeFaceLoad(loads, kDeadCase, faces.size(), f, area.faceDead);
    TakeFaceLoad(loads, kLiveCase, faces.size(), f, area.faceLive);
    for (int j = 0; j < face.pointCount; ++j) area.floorNodes.push_back(nodes.At(face.points[static_cast<std::size_t>(j)]));
    area.thickness = std::max(slab.thickness, 1) + face.faceValue;
    area.property = SlabProperty(area.thickness, area.material, slab.slabKind);
    list.push_back(area);
  }
}

}  // namespace kvq::etabs

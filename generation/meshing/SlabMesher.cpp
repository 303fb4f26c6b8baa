#include "generation/meshing/SlabMesher.h"

#include "generation/meshing/OutlineMeshes.h"
#include "building/Parameters.h"
#include "geometry/PolygonMesher.h"
#include "geometry/SectionMesher.h"
#include "model/ArcOrLinePoints.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/PlateStoreAccess.h"
#include "model/Slab.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "services/StableSort.h"
#include "resources/StringTable.h"
#include "resources/strings/SlabMeshStringIds.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <limits>
#include <set>

using kvq::model::Axis3f;
using kvq::model::Length;
using kvq::model::operator-;
using kvq::model::MeshFace;
using kvq::model::MeshPoint;

namespace {

constexpr int kSlabMeshSizeParameter = 637;  // m, elastic floor slabs
constexpr int kDivisionsToPipelineParameter = 646;
constexpr wchar_t kStairMeshSizeKey[] = L"楼梯板网格细分尺度(m)";
constexpr float kSpecialSlab = 0.001f;
constexpr float kSlabStretchRounding = 0.6001f;
constexpr float kLevel = 0.9992f;           // |component| of a horizontal normal or an x-aligned axis
constexpr float kNonPlanarSpread = 200.0f;  // mm out of the slab's plane
constexpr float kSmallTriangle = 10000.0f;  // mm²
constexpr std::size_t kMostBoundaryPoints = 200;
constexpr int32_t kSlabFloorSlots = 501;
constexpr int32_t kAnyTolerance = -1;
constexpr int32_t kMeshedKinds[] = {2, 3, 4};
constexpr float kOnBeamAxis = 10.0f;  // mm: a stair slab's node this near a beam's axis lies on the beam

const CPJD* CentreOf(const CPDataSS& store, const CPWG& line) {
  return line.arcCentre != 0 ? store.FindNode(line.arcCentre) : nullptr;
}

CPJD NodeOn(const CPDataSS& store, const CPWG& line, float fraction) {
  CPJD point;
  Point3fArcOrLinePointAt(store.GetNodeCoord(line.nodeI), store.GetNodeCoord(line.nodeJ), point, fraction,
                          CentreOf(store, line));
  return point;
}

// Where a point lies along the straight segment a → b: its parameter (0 at a, 1 at b) and its
// distance from the segment's line, mm.
struct AlongSegment {
  float t = 0.0f;
  float off = 0.0f;
};

AlongSegment Along(const Point3f& a, const Point3f& b, const Point3f& p) {
  const Point3f ab = b - a, ap = p - a;
  const float squared = ab.x * ab.x + ab.y * ab.y + ab.z * ab.z;
  if (!(squared > 0.0f)) return {0.0f, Length(ap)};
  const float t = (ap.x * ab.x + ap.y * ab.y + ap.z * ab.z) / squared;
  const Point3f foot{a.x + t * ab.x, a.y + t * ab.y, a.z + t * ab.z};
  return {t, Length(p - foot)};
}

// Appends the node ids to the list ordered by their straight distance from a point, equal
// distances in list order.
void AppendByDistanceFrom(const CPDataSS& store, const Point3f& from, const std::vector<int32_t>& nodes,
                          std::vector<int32_t>& list) {
  const auto first = static_cast<std::ptrdiff_t>(list.size());
  list.insert(list.end(), nodes.begin(), nodes.end());
  kvq::services::StableSort(list.begin() + first, list.end(), [&](int32_t a, int32_t b) {
    return Length(store.GetNodeCoord(a) - from) < Length(store.GetNodeCoord(b) - from);
  });
}

// The node ids so ordered.
std::vector<int32_t> ByDistanceFrom(const CPDataSS& store, const Point3f& from, const std::vector<int32_t>& nodes) {
  std::vector<int32_t> sorted;
  AppendByDistanceFrom(store, from, nodes, sorted);
  return sorted;
}

bool IsPlaneHorizontal(const CPSB& slab) {
  Axis3f x{1.0f, 0.0f, 0.0f}, y{0.0f, 1.0f, 0.0f}, normal{0.0f, 0.0f, 1.0f};
  float deviation = 0.0f;
  slab.LocalAxes(x, y, normal, deviation);
  return std::fabs(normal[2]) > kLevel;
}

// The kind a slab is meshed as: a thick slab of kind 1 out of the horizontal becomes kind 4.
int32_t MeshingKind(const CPSB& slab) {
  return slab.slabKind == 1 && slab.thickness > 5 && !IsPlaneHorizontal(slab) ? 4 : slab.slabKind;
}

bool IsMeshedKind(int32_t kind) {
  return std::find(std::begin(kMeshedKinds), std::end(kMeshedKinds), kind) != std::end(kMeshedKinds);
}

void WarnAboutSlab(unsigned int stringId, const CPSB& slab) {
  CString text;
  slab.Describe(text);
  LogWarning(LoadResString(stringId), text.GetString());
}

double LongestSide(const std::vector<MeshPoint>& points, bool withHeight) {
  double longest = 0.0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const MeshPoint& a = points[k];
    const MeshPoint& b = points[(k + 1) % points.size()];
    const double dz = withHeight ? static_cast<double>(b.z) - a.z : 0.0;
    longest = std::max(longest, std::hypot(static_cast<double>(b.x) - a.x, static_cast<double>(b.y) - a.y, dz));
  }
  return longest;
}

double SignedArea(const std::vector<MeshPoint>& points) {
  double sum = 0.0;
  for (std::size_t k = 0; k < points.size(); ++k) {
    const MeshPoint& a = points[k];
    const MeshPoint& b = points[(k + 1) % points.size()];
    sum += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
  }
  return sum / 2.0;
}

}  // namespace

SlabMesher::SlabMesher(CPDataSS* store, bool elasticSlabVariant)
    : m_pData(store), m_elasticSlabVariant(elasticSlabVariant) {
  m_fMeshSize = kvqGetPvel(kSlabMeshSizeParameter)->Float() * 1000.0f;
}

bool SlabMesher::InPass(const CPSB& slab) const { return (slab.HasNoHostEntity() ? 1 : 0) == m_pass; }

int32_t SlabMesher::StretchCount(float length) const {
  const double count = std::floor(static_cast<double>(length) / m_fMeshSize + kSlabStretchRounding);
  return count > 0 && count < std::numeric_limits<int32_t>::max() ? static_cast<int32_t>(count) : 0;
}

void SlabMesher::PrepareGridLineDivisions(const kvq::gen::GridLineNodeLists& lists) {
  const CPDataSS& store = *m_pData;
  std::set<int32_t> specialLines;
  for (const auto& [id, slab] : store.slabs)
    if (std::fabs(slab.specialValue) >= kSpecialSlab) specialLines.insert(slab.boundary.begin(), slab.boundary.end());

  for (const auto& [lineId, nodes] : lists) {
    const CPWG* line = store.FindGridLine(lineId);
    if (line == nullptr || specialLines.count(lineId) == 0) {
      m_divisions[lineId] = nodes;
      continue;
    }
    const int32_t n = m_fMeshSize > 0.0f ? StretchCount(line->Length(0)) : 0;
    if (n <= 0) continue;
    const Point3f a = store.GetNodeCoord(line->nodeI);
    const CPJD* centre = CentreOf(store, *line);
    const std::vector<int32_t> sorted = ByDistanceFrom(store, a, nodes);
    std::vector<int32_t>& divisions = m_divisions[lineId];
    for (int32_t k = 1; k < n; ++k) {
      const CPJD p = NodeOn(store, *line, static_cast<float>(k) / static_cast<float>(n));
      int32_t best = line->nodeI;
      float bestDistance = Point3fArcOrLineDistanceToNode(a, p, centre);
      for (int32_t node : sorted) {
        if (node == line->nodeI || node == line->nodeJ) continue;
        if (std::find(divisions.begin(), divisions.end(), node) != divisions.end()) continue;
        const float d = Point3fArcOrLineDistanceToNode(store.GetNodeCoord(node), p, centre);
        if (bestDistance > d) {
          best = node;
          bestDistance = d;
        }
      }
      if (best != line->nodeI) divisions.push_back(best);
    }
  }
}

void SlabMesher::MeshSlabs(kvq::gen::GridLineNodeLists& lists) {
  MeshPass(0, lists);
  MeshPass(1, lists);
}

void SlabMesher::MeshPass(int pass, kvq::gen::GridLineNodeLists& lists) {
  if (pass == 1) {
    CString value;
    ReadDesignControlKey(value, kStairMeshSizeKey, L".5", 0);
    m_fMeshSize = static_cast<float>(std::wcstod(value.GetString(), nullptr)) * 1000.0f;
    m_pass = 1;
    m_divisions.clear();
  }
  if (!(m_fMeshSize > 0.0f) || !std::isfinite(m_fMeshSize)) {
    // A size that is no positive length would divide every line without end.
    bool anyToMesh = false;
    for (const auto& [id, slab] : m_pData->slabs)
      anyToMesh = anyToMesh || (InPass(slab) && IsMeshedKind(MeshingKind(slab)));
    // Named with where the size comes from: an absent parameter reads 0.
    if (anyToMesh)
      LogWarning(LoadResString(kStrSlabMeshSizeInvalid), static_cast<double>(m_fMeshSize),
                 LoadResString(pass == 0 ? kStrSlabMeshSizeParameter : kStrStairMeshSizeKey).GetString());
    return;
  }
  MakeDivisionNodes();
  BuildBoundaryPolygons();
  kvq::gen::OutlineMeshes meshed;
  for (const auto& [number, slabId] : m_meshedSlabs)
    if (CPSB* slab = m_pData->slabs.Find(slabId); slab != nullptr && InPass(*slab) && slab->mesh)
      MeshInside(*slab, meshed);
  if (kvqGetPvel(kDivisionsToPipelineParameter)->Int() != 0 || m_elasticSlabVariant) AddDivisionsToPipeline(lists);
}

void SlabMesher::MakeDivisionNodes() {
  CPDataSS& store = *m_pData;
  std::vector<int> counters(static_cast<std::size_t>(std::max(kSlabFloorSlots, store.floorCount + 1)), 0);
  store.MaxNodeIndexPerFloor(store.nodes, counters.data());
  for (auto& [id, slab] : store.slabs) {
    if (!InPass(slab) || !slab.OrderBoundary()) continue;
    slab.slabKind = MeshingKind(slab);
    if (!IsMeshedKind(slab.slabKind)) continue;
    slab.mesh = std::make_shared<CPSup>();
    m_meshedSlabs[static_cast<int32_t>(m_meshedSlabs.size()) + 1] = id;
    for (int32_t lineId : slab.boundary) {
      const CPWG* line = store.FindGridLine(lineId);
      if (line == nullptr || m_divisions.count(lineId) != 0) continue;
      std::vector<int32_t>& divisions = m_divisions[lineId];
      const int32_t n = StretchCount(line->Length(0));
      int32_t tower = slab.tower;
      if (line->floor != slab.floor)
        if (const CPBE* beam = store.beams.Find(lineId); beam != nullptr && beam->floor == line->floor)
          tower = beam->tower;
      int* counter = line->floor >= 0 && line->floor < static_cast<int32_t>(counters.size())
                         ? &counters[static_cast<std::size_t>(line->floor)]
                         : nullptr;
      for (int32_t k = 1; k < n && counter != nullptr; ++k) {
        CPJD node = NodeOn(store, *line, static_cast<float>(k) / static_cast<float>(n));
        node.floor = line->floor;
        node.tower = tower;
        node.numberOnFloor = 0;
        const int32_t nodeId = store.FindOrAddNode(node, *counter, kAnyTolerance);
        if (nodeId > 0) divisions.push_back(nodeId);
      }
    }
  }
}

void SlabMesher::BuildBoundaryPolygons() {
  const CPDataSS& store = *m_pData;
  // A slab's boundary nodes and one edge's nodes; the room is kept from slab to slab.
  std::vector<int32_t> loop, nodes;
  for (auto& [id, slab] : m_pData->slabs) {
    if (!InPass(slab) || !slab.mesh) continue;
    Axis3f x{1.0f, 0.0f, 0.0f}, y{0.0f, 1.0f, 0.0f}, normal{0.0f, 0.0f, 1.0f};
    float deviation = 0.0f;
    slab.LocalAxes(x, y, normal, deviation);
    if (deviation > kNonPlanarSpread) slab.globalPoints = 1;
    const bool aligned = std::fabs(normal[2]) > kLevel && std::fabs(x[0]) > kLevel;
    loop.clear();
    slab.BoundaryNodeLoop(loop);
    if (loop.empty()) continue;
    const Point3f origin = store.GetNodeCoord(loop.front());
    const std::size_t edges = std::min(slab.boundary.size(), loop.size());
    // The mesh keeps its points for the rest of the run: room for the boundary's at once.
    std::size_t count = edges;
    for (std::size_t k = 0; k < edges; ++k)
      if (auto at = m_divisions.find(slab.boundary[k]); at != m_divisions.end()) count += at->second.size();
    slab.mesh->points.reserve(slab.mesh->points.size() + count);
    for (std::size_t k = 0; k < edges; ++k) {
      nodes.assign(1, loop[k]);
      if (auto at = m_divisions.find(slab.boundary[k]); at != m_divisions.end())
        AppendByDistanceFrom(store, store.GetNodeCoord(loop[k]), at->second, nodes);
      for (int32_t node : nodes) {
        const Point3f p = store.GetNodeCoord(node);
        MeshPoint point;
        point.nodeId = node;
        if (slab.globalPoints != 0) {
          point.x = p.x;
          point.y = p.y;
          point.z = p.z;
        } else if (aligned) {
          point.x = p.x;
          point.y = p.y;
        } else {
          const Point3f d = p - origin;
          point.x = x[0] * d.x + x[1] * d.y + x[2] * d.z;
          point.y = y[0] * d.x + y[1] * d.y + y[2] * d.z;
        }
        slab.mesh->points.push_back(point);
      }
    }
  }
}

void SlabMesher::MeshInside(CPSB& slab, kvq::gen::OutlineMeshes& meshed) {
  std::vector<MeshPoint>& points = slab.mesh->points;
  const bool plane = slab.globalPoints == 0;
  const double size = LongestSide(points, !plane);
  if (plane) {
    const double area = SignedArea(points);
    if (area > 0) std::reverse(points.begin(), points.end());
    if (points.size() <= 3 && std::fabs(area) <= kSmallTriangle) return;
  }
  if (points.size() > kMostBoundaryPoints) {
    WarnAboutSlab(kStrSlabBoundaryPointsBeyondLimit, slab);
    slab.mesh.reset();
    return;
  }
  const std::size_t boundaryCount = points.size(), firstFace = slab.mesh->faces.size();
  if (const kvq::gen::OutlineMeshes::Made same = meshed.Find(points, plane); same.mesh != nullptr) {
    const auto innerPoints = same.mesh->points.begin() + static_cast<std::ptrdiff_t>(same.boundaryCount);
    const auto innerFaces = same.mesh->faces.begin() + static_cast<std::ptrdiff_t>(same.firstFace);
    points.reserve(points.size() + static_cast<std::size_t>(same.mesh->points.end() - innerPoints));
    slab.mesh->faces.reserve(slab.mesh->faces.size() + static_cast<std::size_t>(same.mesh->faces.end() - innerFaces));
    points.insert(points.end(), innerPoints, same.mesh->points.end());
    slab.mesh->faces.insert(slab.mesh->faces.end(), innerFaces, same.mesh->faces.end());
    return;
  }
  std::vector<double> x, y, z;
  for (const MeshPoint& point : points) {
    x.push_back(point.x);
    y.push_back(point.y);
    z.push_back(point.z);
  }
  const PolygonMeshRoom room = SlabMeshRoom(static_cast<int>(points.size()));
  PolygonMesh result;
  const PolygonMeshStatus status = plane ? geoloubanwanggezcx_c(100000, 10000).Compute(size, x, y, room, result)
                                         : geoloubanwangge4zcx_c(200000, 50000).Compute(size, x, y, z, room, result);
  if (status != PolygonMeshStatus::kDone || result.PointCount() > std::numeric_limits<int16_t>::max()) {
    WarnAboutSlab(kStrSlabNotMeshed, slab);
    slab.mesh.reset();
    return;
  }
  std::vector<int16_t> number(static_cast<std::size_t>(result.PointCount()), 0);
  // The mesh keeps its points and faces for the rest of the run: room for exactly the new ones, the
  // result's points of no boundary point.
  const auto newPoints = std::count(result.origin.begin(), result.origin.begin() + result.PointCount(), 0);
  points.reserve(points.size() + static_cast<std::size_t>(newPoints));
  slab.mesh->faces.reserve(slab.mesh->faces.size() + result.elements.size());
  for (std::size_t j = 0; j < number.size(); ++j) {
    if (result.origin[j] != 0) {
      number[j] = static_cast<int16_t>(result.origin[j]);
      continue;
    }
    MeshPoint point;
    point.x = static_cast<float>(result.x[j]);
    point.y = static_cast<float>(result.y[j]);
    point.z = plane ? 0.0f : static_cast<float>(result.z[j]);
    points.push_back(point);
    number[j] = static_cast<int16_t>(points.size());
  }
  for (const std::vector<int32_t>& element : result.elements) {
    MeshFace face;
    face.pointCount = static_cast<int16_t>(element.size());
    for (std::size_t k = 0; k < element.size(); ++k) face.points[k] = number[static_cast<std::size_t>(element[k] - 1)];
    slab.mesh->faces.push_back(face);
  }
  meshed.Add(*slab.mesh, boundaryCount, firstFace, plane);
}

void SlabMesher::AddDivisionsToPipeline(kvq::gen::GridLineNodeLists& lists) const {
  for (const auto& [lineId, divisions] : m_divisions) {
    if (m_pass == 1) {
      AddStairDivisionsToBeam(lineId, divisions, lists);
      continue;
    }
    if (lists.count(lineId) == 0) lists[lineId] = divisions;
  }
  if (m_pass == 1) TieStairEdgesToBeams(lists);
}

// A stair slab's edge that is a beam's own line (a landing beam, or the part of a floor beam that
// the adjustment cut off where a flat rests on it) hands its division nodes to that beam, besides
// those the beam has already, so that the beam carries the slab node for node.
void SlabMesher::AddStairDivisionsToBeam(int32_t lineId, const std::vector<int32_t>& divisions,
                                         kvq::gen::GridLineNodeLists& lists) const {
  if (m_pData->beams.Find(lineId) == nullptr) return;
  std::vector<int32_t>& list = lists[lineId];
  for (const int32_t node : divisions)
    if (std::find(list.begin(), list.end(), node) == list.end()) list.push_back(node);
}

// A stair slab whose edge is not a beam's own line but runs along part of one (a flat resting on a
// floor beam or a stair sub-beam) would touch the beam only at shared ends: its division nodes, and
// its end nodes inside it, go into the beam's division list, so that the beam is cut there and
// carries the slab node for node. The foot corner tied to the stair below is cut into the beam too:
// the tie makes it follow that stair's top corner, which lies on the same beam, and a corner left
// inside a beam element would hang there.
void SlabMesher::TieStairEdgesToBeams(kvq::gen::GridLineNodeLists& lists) const {
  const CPDataSS& store = *m_pData;
  for (const auto& [number, slabId] : m_meshedSlabs) {
    const CPSB* slab = store.slabs.Find(slabId);
    if (slab == nullptr || !InPass(*slab) || !slab->mesh) continue;
    for (const int32_t lineId : slab->boundary) {
      const CPWG* line = store.FindGridLine(lineId);
      if (line == nullptr || line->arcCentre != 0 || store.beams.Find(lineId) != nullptr) continue;
      std::vector<int32_t> nodes{line->nodeI, line->nodeJ};
      if (const auto at = m_divisions.find(lineId); at != m_divisions.end())
        nodes.insert(nodes.end(), at->second.begin(), at->second.end());
      const Point3f lineI = store.GetNodeCoord(line->nodeI), lineJ = store.GetNodeCoord(line->nodeJ);
      for (const auto& [beamId, beam] : store.beams) {
        if (beam.ArcCentreNode() != 0 || beam.shellWall) continue;
        const Point3f a = store.GetNodeCoord(beam.NodeI()), b = store.GetNodeCoord(beam.NodeJ());
        const float reach = kOnBeamAxis / std::max(Length(b - a), kOnBeamAxis);
        const auto onBeam = [&](const Point3f& p) {
          const AlongSegment along = Along(a, b, p);
          return along.off <= kOnBeamAxis && along.t >= -reach && along.t <= 1.0f + reach;
        };
        if (!onBeam(lineI) || !onBeam(lineJ)) continue;
        for (const int32_t node : nodes) {
          if (node == beam.NodeI() || node == beam.NodeJ()) continue;
          const AlongSegment along = Along(a, b, store.GetNodeCoord(node));
          if (along.off > kOnBeamAxis || along.t <= reach || along.t >= 1.0f - reach) continue;
          std::vector<int32_t>& list = lists[beamId];
          if (std::find(list.begin(), list.end(), node) == list.end()) list.push_back(node);
        }
      }
    }
  }
}

void MeshElasticSlabs(CPDataSS& store, kvq::gen::GridLineNodeLists& lists, bool elasticSlabVariant) {
  SlabMesher mesher(&store, elasticSlabVariant);
  mesher.PrepareGridLineDivisions(lists);
  mesher.MeshPass(0, lists);
}

void MeshStairSlabs(CPDataSS& store, kvq::gen::GridLineNodeLists& lists) {
  SlabMesher mesher(&store);
  mesher.MeshPass(1, lists);
}

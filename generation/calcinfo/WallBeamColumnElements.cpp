// Once the walls are meshed, every wall-beam and wall-column record learns which shell elements and
// which edge nodes belong to it: a wall without an opening gives all its elements to its column; in
// a wall with an opening an element goes by its centroid to the column on either side, to the band
// above the opening or to the band below it. The nodes of each record are then put in order along
// the wall's host axis, and the wall beams are cut at their coupling-beam seams.
#include "building/HostModel.h"
#include "building/ModelRelationData.h"
#include "generation/calcinfo/WallBeamSeams.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"
#include "model/PlanGeometry.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "model/WallEdgeLines.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

namespace {

void AddOnce(std::vector<int32_t>& list, int32_t node) {
  if (std::find(list.begin(), list.end(), node) == list.end()) list.push_back(node);
}

bool Holds(const std::vector<int32_t>& list, int32_t node) {
  return std::find(list.begin(), list.end(), node) != list.end();
}

// The element's nodes on the wall's top edge go to top, those on its bottom edge to bottom.
void AddEdgeNodes(const CPSup& mesh, const kvq::model::MeshFace& face, const std::vector<int32_t>& topEdge,
                  const std::vector<int32_t>& bottomEdge, std::vector<int32_t>& top, std::vector<int32_t>* bottom) {
  for (int k = 0; k < face.pointCount; ++k) {
    const int32_t node = mesh.points[static_cast<std::size_t>(face.points[static_cast<std::size_t>(k)] - 1)].nodeId;
    if (node == 0) continue;
    if (Holds(topEdge, node))
      AddOnce(top, node);
    else if (bottom != nullptr && Holds(bottomEdge, node))
      AddOnce(*bottom, node);
  }
}

// The record of a key of the wall; null for key 0 and for a key without a record.
template <class Record>
Record* RecordOf(std::map<int32_t, Record>& records, int32_t key) {
  if (key == 0) return nullptr;
  const auto record = records.find(key);
  return record == records.end() ? nullptr : &record->second;
}

void AddToColumn(WallColumnRecord* pier, const CPWA& wall, int32_t element, const std::vector<int32_t>& topEdge,
                 const std::vector<int32_t>& bottomEdge) {
  if (pier == nullptr) return;
  pier->elements.push_back({wall.id, element});
  AddEdgeNodes(*wall.mesh, wall.mesh->faces[static_cast<std::size_t>(element - 1)], topEdge, bottomEdge,
               pier->topNodes, &pier->bottomNodes);
}

// The scale of the opening's positions: an offset arc wall's mesh runs along its offset arc.
float OpeningScale(const CPDataSS& store, const CPWA& wall) {
  const int32_t centreNode = wall.ArcCentreNode();
  if (!wall.HasOffset() || centreNode == 0) return 1.0f;
  const Point3f centre = store.GetNodeCoord(centreNode);
  const Point3f topI = store.GetNodeCoord(wall.corners[kvq::model::kTopI]);
  const float radius = std::hypot(topI.x - centre.x, topI.y - centre.y);
  if (radius <= 0.0f || static_cast<float>(wall.offset) + radius <= 0.0f) return 1.0f;
  return static_cast<float>(wall.offset) / radius + 1.0f;
}

// The wall's records are looked up once for all its elements: adding elements and nodes to them
// adds no record.
void AssignWallElements(CPDataSS& store, const CPWA& wall) {
  std::vector<int32_t> topEdge, bottomEdge;
  const kvq::model::WallEdgeRequest edges[] = {{kvq::model::kTopEdge, &topEdge}, {kvq::model::kBottomEdge, &bottomEdge}};
  CollectMeshEdgeNodes(wall, edges);
  const int32_t faces = static_cast<int32_t>(wall.mesh->faces.size());
  WallColumnRecord* const before = RecordOf(store.wallColumns, wall.wallColumnKeys[0]);
  if (!wall.HasOpening()) {
    if (wall.wallColumnKeys[0] == 0) return;
    for (int32_t k = 1; k <= faces; ++k) AddToColumn(before, wall, k, topEdge, bottomEdge);
    return;
  }
  WallColumnRecord* const after = RecordOf(store.wallColumns, wall.wallColumnKeys[1]);
  WallBeamRecord* const above = RecordOf(store.wallBeams, wall.wallBeamKeys1[0]);
  WallBeamRecord* const below = RecordOf(store.wallBeams, wall.wallBeamKeys2[0]);
  const float scale = OpeningScale(store, wall);
  const float start = static_cast<float>(wall.openingStart) * scale;
  const float end = static_cast<float>(wall.openingStart + wall.openingWidth) * scale;
  for (int32_t k = 1; k <= faces; ++k) {
    float u = 0.0f, v = 0.0f;
    MeshFaceCentroid(*wall.mesh, k, u, v);
    if (u < start) {
      AddToColumn(before, wall, k, topEdge, bottomEdge);
      continue;
    }
    if (u > end) {
      AddToColumn(after, wall, k, topEdge, bottomEdge);
      continue;
    }
    const bool isAbove = v > static_cast<float>(wall.openingSill);
    WallBeamRecord* const band = isAbove ? above : below;
    if (band == nullptr) continue;
    band->elements.push_back({wall.id, k});
    if (isAbove)
      AddEdgeNodes(*wall.mesh, wall.mesh->faces[static_cast<std::size_t>(k - 1)], topEdge, bottomEdge, band->nodes,
                   nullptr);
  }
}

// Makes the standard floor of a wall's natural floor the host's current floor.
void MakeFloorCurrent(ModelRelationData* host, int32_t floor) {
  if (host == nullptr || floor <= 0 || host->naturalToStandard == nullptr || host->naturalCount == nullptr ||
      floor > *host->naturalCount)
    return;
  host->ReadFlr(host->naturalToStandard[floor - 1]);
}

// The direction along which a record's nodes are ordered: 1 or -1 along x, 2 or -2 along y, by the
// axis of host wall number on the current floor, or by the nodes' larger extent without one.
int SortDirection(const CPDataSS& store, const ModelRelationData* host, int32_t number,
                  const std::vector<int32_t>& nodes) {
  float minX = 0.0f, maxX = 0.0f, minY = 0.0f, maxY = 0.0f;
  bool first = true;
  for (int32_t id : nodes) {
    const CPJD* node = store.FindNode(id);
    if (node == nullptr) continue;
    minX = first ? node->x : std::min(minX, node->x);
    maxX = first ? node->x : std::max(maxX, node->x);
    minY = first ? node->y : std::min(minY, node->y);
    maxY = first ? node->y : std::max(maxY, node->y);
    first = false;
  }
  const float dx = maxX - minX, dy = maxY - minY;
  const int fallback = dx < dy ? 2 : 1;
  if (number <= 0 || host == nullptr || static_cast<std::size_t>(number) > host->walls.size()) return fallback;
  const int32_t grid = host->walls[static_cast<std::size_t>(number - 1)].grid;
  if (grid < 1 || static_cast<std::size_t>(grid) > host->grids.size()) return fallback;
  const int32_t axis = host->grids[static_cast<std::size_t>(grid - 1)].axis;
  if (axis < 1 || static_cast<std::size_t>(axis) > host->axes.size()) return fallback;
  const kvqhost::HostAxis& line = host->axes[static_cast<std::size_t>(axis - 1)];
  if (line.IsArc()) return fallback;
  auto joint = [host](int32_t n) -> const kvqhost::HostJoint* {
    return n >= 1 && static_cast<std::size_t>(n) <= host->joints.size() ? &host->joints[static_cast<std::size_t>(n - 1)]
                                                                        : nullptr;
  };
  const kvqhost::HostJoint *a = joint(line.first), *b = joint(line.second);
  if (a == nullptr || b == nullptr) return fallback;
  if (dx >= dy) return a->x > b->x ? -1 : 1;
  return a->y > b->y ? -2 : 2;
}

void SortAlong(const CPDataSS& store, int direction, std::vector<int32_t>& nodes) {
  auto key = [&](int32_t id) {
    const Point3f p = store.GetNodeCoord(id);
    const float value = std::abs(direction) == 1 ? p.x : p.y;
    return direction < 0 ? -value : value;
  };
  std::stable_sort(nodes.begin(), nodes.end(), [&](int32_t a, int32_t b) { return key(a) < key(b); });
}

}  // namespace

void CPProcSS::GenWallBeamColumnEle() {
  CPDataSS& store = *data;
  for (const auto& [id, wall] : store.walls)
    if (wall.mesh) AssignWallElements(store, wall);

  ModelRelationData* host = Get();
  for (auto& [key, pier] : store.wallColumns) {
    if (pier.topNodes.empty() || pier.wallPieces.empty()) continue;
    const CPWA* wall = store.walls.Find(pier.wallPieces.front().wallId);
    if (wall == nullptr) continue;
    MakeFloorCurrent(host, wall->floor);
    const int direction = SortDirection(store, host, wall->numberOnFloor, pier.topNodes);
    SortAlong(store, direction, pier.topNodes);
    if (!pier.bottomNodes.empty()) SortAlong(store, direction, pier.bottomNodes);
  }
  for (auto& [key, band] : store.wallBeams) {
    if (band.nodes.empty()) continue;
    const CPWA* lower = band.secondWalls.count > 0 ? store.walls.Find(band.secondWalls.ids[0]) : nullptr;
    if (lower != nullptr) MakeFloorCurrent(host, lower->floor);
    SortAlong(store, SortDirection(store, host, lower != nullptr ? lower->numberOnFloor : 0, band.nodes), band.nodes);
  }
  CutWallBeamSeams(*this);
}

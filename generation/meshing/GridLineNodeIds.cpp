// Model nodes for the mesh nodes on grid lines: a grid line's own end node where a mesh node sits on
// it, otherwise a model node found or made at the mesh node's position with the floor of the line and
// the tower of the wall it belongs to. At the end of the run the nodes of a grid line are carried over
// to the grid line it is linked to, each tied to its counterpart there.
#include "generation/meshing/EdgeGeometry.h"
#include "generation/meshing/VornMesh.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "services/StableSort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using SMeshOutJD = CPVornMesh::SMeshOutJD;

namespace {

constexpr float kOnLineEnd = 50.0f;
constexpr float kSpecialSlab = 0.001f;
constexpr int32_t kGridLineFloorSlots = 501;
constexpr int32_t kGridLineIndexTolerance = -1;  // the node index's own tolerance

bool Near(const SMeshOutJD& node, const Point3f& p) {
  return std::fabs(node.x - p.x) <= kOnLineEnd && std::fabs(node.y - p.y) <= kOnLineEnd &&
         std::fabs(node.z - p.z) <= kOnLineEnd;
}

// The running node number of every floor, from the store's nodes.
std::vector<int> FloorCounters(const CPDataSS& store) {
  std::vector<int> counters(static_cast<std::size_t>(std::max(kGridLineFloorSlots, store.floorCount + 1)), 0);
  store.MaxNodeIndexPerFloor(store.nodes, counters.data());
  return counters;
}

int* CounterOf(std::vector<int>& counters, int32_t floor) {
  if (floor < 0 || floor >= static_cast<int32_t>(counters.size())) return nullptr;
  return &counters[static_cast<std::size_t>(floor)];
}

// Finds or makes the model node at p of the floor and tower; 0 when the floor has no counter or its
// id range is used up.
int32_t NodeAt(CPDataSS& store, std::vector<int>& counters, const Point3f& p, int32_t floor, int32_t tower) {
  int* counter = CounterOf(counters, floor);
  if (counter == nullptr) return 0;
  CPJD node;
  node.SetPosition(p);
  node.floor = floor;
  node.tower = tower;
  node.numberOnFloor = 0;
  const int32_t id = store.FindOrAddNode(node, *counter, kGridLineIndexTolerance);
  return id > 0 ? id : 0;
}

const CPJD* CentreOf(const CPDataSS& store, const CPWG& line) {
  return line.arcCentre != 0 ? store.FindNode(line.arcCentre) : nullptr;
}

float LineLength(const CPDataSS& store, const CPWG& line) {
  SMeshOutJD end;
  const Point3f b = store.GetNodeCoord(line.nodeJ);
  end.x = b.x;
  end.y = b.y;
  end.z = b.z;
  return EdgeLength(store.GetNodeCoord(line.nodeI), end, CentreOf(store, line));
}

}  // namespace

void CPVornMesh::AssignGridLineJDIds() {
  CPDataSS& store = *m_pData;
  std::vector<int> counters = FloorCounters(store);
  std::vector<bool> assigned(m_mapMeshJD.size() + 1, false);  // by mesher number
  std::vector<std::pair<float, int32_t>> byDistance;          // one line's nodes; the room is kept
  for (const auto& [lineId, onLine] : m_mapWGMeshJD) {
    const LineEnds& ends = EndsOf(lineId);
    const CPWG* line = ends.line;
    if (line == nullptr) continue;
    const Point3f a = ends.a, b = ends.b;
    const CPJD* centre = ends.centre;
    byDistance.clear();
    for (int32_t number : onLine.nodes) byDistance.emplace_back(EdgeLength(a, m_mapMeshJD.at(number), centre), number);
    kvq::services::StableSort(byDistance.begin(), byDistance.end(),
                              [](const auto& x, const auto& y) { return x.first < y.first; });

    for (const auto& [distance, number] : byDistance) {
      if (assigned.at(static_cast<std::size_t>(number))) continue;
      assigned[static_cast<std::size_t>(number)] = true;
      SMeshOutJD& node = m_mapMeshJD.at(number);
      if (Near(node, a)) {
        node.nId = line->nodeI;
        continue;
      }
      if (Near(node, b)) {
        node.nId = line->nodeJ;
        continue;
      }
      int32_t tower = line->tower;
      if (node.spWallType)
        for (const auto& [wallId, kind] : *node.spWallType)
          if (const CPWA* wall = PlateOf(wallId); wall != nullptr && wall->floor == line->floor) {
            tower = wall->tower;
            break;
          }
      node.nId = NodeAt(store, counters, node.Position(), line->floor, tower);
      CPJD* model = tower != 0 ? store.FindNode(node.nId) : nullptr;
      if (model != nullptr && model->tower == 0) {
        model->floor = line->floor;
        model->tower = tower;
      }
    }
  }
}

void CPVornMesh::CopyToLinkedGridLines() {
  CPDataSS& store = *m_pData;
  // The floor counters and the special-slab lines are read when a first line needs them (most runs
  // link no line); nothing before that point changes the nodes or the slabs.
  std::optional<std::vector<int>> floorCounters;
  auto counters = [&]() -> std::vector<int>& {
    if (!floorCounters) floorCounters = FloorCounters(store);
    return *floorCounters;
  };
  std::optional<std::map<int32_t, std::pair<int32_t, int32_t>>> specialLines;  // line → floor, tower
  auto specialSlabLines = [&]() -> const std::map<int32_t, std::pair<int32_t, int32_t>>& {
    if (specialLines) return *specialLines;
    specialLines.emplace();
    for (const auto& [id, slab] : store.slabs)
      if (std::fabs(slab.specialValue) >= kSpecialSlab)
        for (int32_t lineId : slab.boundary) (*specialLines)[lineId] = {slab.floor, slab.tower};
    return *specialLines;
  };

  std::vector<int32_t> lineIds;
  for (const auto& [id, onLine] : m_mapWGMeshJD) lineIds.push_back(id);
  for (int32_t lineId : lineIds) {
    const CPWG* line = EndsOf(lineId).line;
    if (line == nullptr || line->pairedLine == 0) continue;
    const int32_t linkedId = line->pairedLine;
    const kvq::gen::SortedIdSet nodes = m_mapWGMeshJD.at(lineId).nodes;
    const SWGMeshJD* linkedNodes = m_mapWGMeshJD.Find(linkedId);

    if (linkedNodes == nullptr || linkedNodes->nodes.empty()) {
      // The linked line has no mesh nodes: it gets a node at the same share of its length for
      // every node of this line, when it carries a beam or bounds a special slab.
      const CPBE* beam = store.beams.Find(linkedId);
      const CPCL* column = store.columns.Find(linkedId);
      const auto special = specialSlabLines().find(linkedId);
      if (beam == nullptr && special == specialSlabLines().end()) continue;
      const CPWG* linked = store.FindGridLine(linkedId);
      if (linked == nullptr) continue;  // a link to a line the store does not hold
      int32_t floor = 0, tower = 0;
      if (beam != nullptr)
        floor = beam->floor, tower = beam->tower;
      else if (column != nullptr)
        floor = column->floor, tower = column->tower;
      else
        floor = special->second.first, tower = special->second.second;
      const float own = LineLength(store, *line), other = LineLength(store, *linked);
      if (own <= 0.0f) continue;
      const Point3f start = store.GetNodeCoord(line->nodeI);
      const Point3f linkedI = store.GetNodeCoord(linked->nodeI), linkedJ = store.GetNodeCoord(linked->nodeJ);
      for (int32_t number : nodes) {
        const SMeshOutJD source = m_mapMeshJD.at(number);
        const float share = EdgeLength(start, source, CentreOf(store, *line)) / own;
        if (line->IsArc() && std::fabs((1.0f - share) * other) <= kOnLineEnd) continue;
        SMeshOutJD candidate;
        EdgePointAt(linkedI, linkedJ, share, CentreOf(store, *linked), candidate);
        candidate.eType = JD_EDGE;
        const int32_t j = NodeAt(store, counters(), candidate.Position(), floor, tower);
        if (j == 0) continue;
        if (j != source.nId)
          if (CPJD* model = store.FindNode(source.nId)) model->replacementNode = j;
        const int32_t added = AddMeshJD(candidate);
        m_mapMeshJD.at(added).nId = j;
        if (j != linked->nodeI && j != linked->nodeJ) m_mapWGMeshJD[linkedId].nodes.insert(added);
      }
      continue;
    }

    // Both lines have nodes: each node of the linked line is the master of the nearest of this
    // line's nodes that take it as their nearest.
    const kvq::gen::SortedIdSet& others = linkedNodes->nodes;
    auto distance = [this](int32_t p, int32_t q) {
      return EdgeLength(m_mapMeshJD.at(p), m_mapMeshJD.at(q), static_cast<const CPJD*>(nullptr));
    };
    std::map<int32_t, std::pair<float, int32_t>> nearestTo;  // linked node → (distance, own node)
    for (int32_t own : nodes) {
      int32_t best = 0;
      float bestDistance = std::numeric_limits<float>::max();
      for (int32_t other : others)
        if (const float d = distance(own, other); d < bestDistance) bestDistance = d, best = other;
      if (best == 0) continue;
      auto [at, inserted] = nearestTo.try_emplace(best, bestDistance, own);
      if (!inserted && bestDistance < at->second.first) at->second = {bestDistance, own};
    }
    for (const auto& [other, pair] : nearestTo) {
      const int32_t ownId = m_mapMeshJD.at(pair.second).nId, otherId = m_mapMeshJD.at(other).nId;
      if (ownId == otherId) continue;
      CPJD* model = store.FindNode(ownId);
      if (model != nullptr && model->replacementNode == 0) model->replacementNode = otherId;
    }
  }
}

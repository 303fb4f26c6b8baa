#include "generation/meshing/EdgeNodeRecords.h"

#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <limits>

namespace kvq::gen {

namespace {

constexpr int32_t kFloorSlots = 501;
constexpr int32_t kNodeIndexTolerance = -1;

}  // namespace

EdgeNodeRecords::EdgeNodeRecords(CPVornMesh& mesher)
    : mesher_(mesher),
      store_(*mesher.m_pData),
      counters_(static_cast<std::size_t>(std::max(kFloorSlots, store_.floorCount + 1)), 0) {
  store_.MaxNodeIndexPerFloor(store_.nodes, counters_.data());
  initial_.reserve(mesher_.m_mapMeshJD.size());
  for (const CPVornMesh::SMeshOutJD& node : mesher_.m_mapMeshJD)
    if (node.nId != 0) initial_.emplace_back(node.nId, node.nNo);
  std::sort(initial_.begin(), initial_.end());
  mesher_.m_jdIndex.Clear();
  for (const CPVornMesh::SMeshOutJD& node : mesher_.m_mapMeshJD) mesher_.m_jdIndex.Add(node.Position(), node.nNo);
}

template <class Visit>
void EdgeNodeRecords::ForEachRecord(int32_t node, Visit&& visit) const {
  const auto first = std::lower_bound(initial_.begin(), initial_.end(),
                                      std::pair<int32_t, int32_t>{node, std::numeric_limits<int32_t>::min()});
  for (auto at = first; at != initial_.end() && at->first == node; ++at) visit(at->second);
  if (const auto later = added_.find(node); later != added_.end())
    for (int32_t number : later->second) visit(number);
}

int32_t EdgeNodeRecords::RecordOf(int32_t node) const {
  // The first record: the smallest number read at the start, else the first added.
  int32_t first = 0;
  ForEachRecord(node, [&first](int32_t number) {
    if (first == 0) first = number;
  });
  return first;
}

void EdgeNodeRecords::JoinWall(int32_t node, int32_t wallId) {
  ForEachRecord(node, [this, wallId](int32_t number) {
    CPVornMesh::SMeshOutJD& record = mesher_.m_mapMeshJD.at(number);
    if (!record.spWallType) record.spWallType = mesher_.NewWallKinds();
    (*record.spWallType)[wallId] = CPVornMesh::JD_EDGE;
  });
}

int32_t EdgeNodeRecords::NewEdgeNode(const CPWA& wall, const CPVornMesh::SMeshOutJD& candidate, int32_t lineId) {
  const CPWG* line = lineId != 0 ? mesher_.EndsOf(lineId).line : nullptr;
  if (line == nullptr || line->floor < 0 || line->floor >= static_cast<int32_t>(counters_.size())) return 0;

  CPJD model;
  model.SetPosition(candidate.Position());
  model.floor = line->floor;
  model.tower = line->floor == wall.floor ? wall.tower : line->tower;
  const int32_t id = store_.FindOrAddNode(model, counters_[static_cast<std::size_t>(line->floor)], kNodeIndexTolerance);
  if (id <= 0) return 0;
  const int32_t number = mesher_.AddMeshJD(candidate);
  CPVornMesh::SMeshOutJD& node = mesher_.m_mapMeshJD.at(number);
  node.nId = id;
  (*node.spWallType)[wall.id] = CPVornMesh::JD_EDGE;
  added_[id].push_back(number);
  mesher_.m_mapWGMeshJD[lineId].nodes.insert(number);
  return number;
}

}  // namespace kvq::gen

#include "generation/meshing/EdgeNodeRecords.h"

#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>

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
  for (const CPVornMesh::SMeshOutJD& node : mesher_.m_mapMeshJD)
    if (node.nId != 0) records_[node.nId].push_back(node.nNo);
  mesher_.m_jdIndex.Clear();
  for (const CPVornMesh::SMeshOutJD& node : mesher_.m_mapMeshJD) mesher_.m_jdIndex.Add(node.Position(), node.nNo);
}

int32_t EdgeNodeRecords::RecordOf(int32_t node) const {
  const auto at = records_.find(node);
  return at == records_.end() || at->second.empty() ? 0 : at->second.front();
}

void EdgeNodeRecords::JoinWall(int32_t node, int32_t wallId) {
  for (int32_t number : records_[node]) {
    CPVornMesh::SMeshOutJD& record = mesher_.m_mapMeshJD.at(number);
    if (!record.spWallType) record.spWallType = std::make_shared<CPVornMesh::WallKinds>();
    (*record.spWallType)[wallId] = CPVornMesh::JD_EDGE;
  }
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
  records_[id].push_back(number);
  mesher_.m_mapWGMeshJD[lineId].nodes.insert(number);
  return number;
}

}  // namespace kvq::gen

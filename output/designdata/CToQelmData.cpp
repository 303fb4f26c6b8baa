#include "output/designdata/CToQelmData.h"

#include <algorithm>

namespace {

using TowerKey = std::pair<int32_t, int32_t>;
constexpr TowerKey kNoFloorKey{0, 0};

// Files a bar's end nodes: those on the bar's floor under its tower; with baseNodes, an end node of
// no floor under (0, 0) when the bar has one.
template <class Bar>
void FileBarNodes(CToQelmData& set, const Bar& bar, bool baseNodes) {
  for (const int32_t node : {bar.NodeI, bar.NodeJ}) {
    const int32_t floor = set.NodeMap[node].Floor;
    if (floor == bar.Floor) {
      set.TowerNodes[{bar.Floor, bar.Tower}].push_back(node);
    } else if (baseNodes && floor == 0) {
      set.TowerNodes[kNoFloorKey].push_back(node);
    }
  }
}

}  // namespace

void CToQelmData::BuildNodeIndex() {
  TowerNodes.clear();
  for (const auto& [id, beam] : BeamMap) FileBarNodes(*this, beam, false);
  for (const auto& [id, column] : ColumnMap) FileBarNodes(*this, column, true);
  for (const auto& [id, brace] : BraceMap) FileBarNodes(*this, brace, true);
  for (const auto& [id, wallBeam] : WallBeamMap) {
    for (const int32_t node : wallBeam.Nodes) {
      if (NodeMap[node].Floor == wallBeam.Floor) TowerNodes[{wallBeam.Floor, wallBeam.Tower}].push_back(node);
    }
  }
  for (const auto& [id, wall] : WallMap) {
    for (const int32_t node : wall.List1) {
      const int32_t floor = NodeMap[node].Floor;
      if (floor == wall.Floor) {
        TowerNodes[{wall.Floor, wall.Tower}].push_back(node);
      } else if (floor == 0) {
        TowerNodes[kNoFloorKey].push_back(node);
      }
    }
    for (const int32_t node : wall.List2) {
      if (NodeMap[node].Floor == 0) TowerNodes[kNoFloorKey].push_back(node);
    }
  }
  for (auto& [key, nodes] : TowerNodes) {
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    nodes.shrink_to_fit();
  }

  // A file may list fewer tower floors than floors: only the floors both have get a list.
  const std::size_t floors =
      std::min<std::size_t>(static_cast<std::size_t>(std::max(FloorCount, 0)), TowerFloors.size());
  FloorTowers.assign(floors, {});
  for (std::size_t i = 0; i < floors; ++i) {
    FloorTowers[i].reserve(TowerFloors[i].size());
    for (const auto& [tower, record] : TowerFloors[i]) FloorTowers[i].push_back(tower);
  }
}

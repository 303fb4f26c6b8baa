// Supports for free nodes of generated members. The members, links and ties meeting at every node are
// counted; a generated column that stands alone on a node at or below the base level gets that node
// as a support, and a node of a generated slab that nothing else holds becomes a support at the
// base, or is tied in all six directions to a held node of the slab on its own floor.
#include "building/Parameters.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kBaseLevelParameter = 109;  // m
constexpr float kLevelTolerance = 50.0f;  // mm

// How many members, links and ties meet at each node: every node they name, once per naming, kept
// sorted, so that a node's count is the length of its run.
class NodeCounts {
 public:
  explicit NodeCounts(std::vector<int32_t> namings) : namings_(std::move(namings)) {
    std::sort(namings_.begin(), namings_.end());
  }
  int At(int32_t node) const {
    const auto [first, last] = std::equal_range(namings_.begin(), namings_.end(), node);
    return static_cast<int>(last - first);
  }
  bool Contains(int32_t node) const { return std::binary_search(namings_.begin(), namings_.end(), node); }

 private:
  std::vector<int32_t> namings_;
};

NodeCounts CountMembersAtNodes(const CPDataSS& store) {
  std::vector<int32_t> namings;
  auto addBar = [&namings](const CPBar& bar) {
    namings.push_back(bar.NodeI());
    namings.push_back(bar.NodeJ());
  };
  for (const auto& [id, beam] : store.beams) addBar(beam);
  for (const auto& [id, column] : store.columns) addBar(column);
  for (const auto& [id, brace] : store.braces) addBar(brace);
  std::vector<int32_t> wallNodes;
  for (const auto& [id, wall] : store.walls) {
    wall.MeshNodeIds(wallNodes);
    namings.insert(namings.end(), wallNodes.begin(), wallNodes.end());
  }
  for (const auto& [id, node] : store.nodes) {
    if (node.replacementNode == 0) continue;
    namings.push_back(id);
    namings.push_back(node.replacementNode);
  }
  for (const auto& [id, coupling] : store.nodeCouplings) namings.push_back(id);
  for (const auto& [id, constraint] : store.nodeConstraints) {
    if (constraint[0] == 0) continue;
    namings.push_back(id);
    namings.push_back(constraint[0]);
  }
  return NodeCounts(std::move(namings));
}

void SupportLoneColumnFeet(CPDataSS& store, const NodeCounts& counts, float baseLevel) {
  for (const auto& [id, column] : store.columns) {
    if (column.numberOnFloor != 0) continue;
    CPJD* foot = store.FindNode(column.NodeJ());
    if (foot == nullptr) continue;
    const bool supported = foot->kind == kSupportNode || foot->kind == kWallBottomSupportNode;
    if (counts.At(foot->id) + (supported ? 1 : 0) == 1 && foot->z <= baseLevel) foot->kind = kSupportNode;
  }
}

void HoldFreeSlabNodes(CPDataSS& store, const NodeCounts& counts, float baseLevel) {
  std::vector<int32_t> slabNodes;
  for (const auto& [id, slab] : store.slabs) {
    if (slab.numberOnFloor != 0 || !slab.mesh) continue;
    slab.MeshNodeIds(slabNodes);
    for (const int32_t free : slabNodes) {
      CPJD* node = store.FindNode(free);
      if (node == nullptr || counts.Contains(free)) continue;
      if (node->z <= baseLevel) {
        node->kind = kSupportNode;
        continue;
      }
      if (node->floor >= slab.floor) continue;
      for (const int32_t other : slabNodes) {
        const CPJD* held = store.FindNode(other);
        if (other == free || held == nullptr || held->floor != node->floor || !counts.Contains(other)) continue;
        kvq::model::NodeConstraint& tie = store.nodeConstraints[free];
        tie[0] = other;
        std::fill(tie.begin() + 2, tie.end(), 1);
        break;
      }
    }
  }
}

// Whether the model has a generated column or a generated meshed slab, the only members the counts
// are asked about: most models have neither, and then nothing is counted.
bool HasGeneratedColumnOrSlab(const CPDataSS& store) {
  for (const auto& [id, column] : store.columns)
    if (column.numberOnFloor == 0) return true;
  for (const auto& [id, slab] : store.slabs)
    if (slab.numberOnFloor == 0 && slab.mesh) return true;
  return false;
}

}  // namespace

void CPProcSS::CountNodeMembers() {
  if (!HasGeneratedColumnOrSlab(*data)) return;
  const NodeCounts counts = CountMembersAtNodes(*data);
  const float baseLevel = kvqGetPvel(kBaseLevelParameter)->Float() * 1000.0f + kLevelTolerance;
  SupportLoneColumnFeet(*data, counts, baseLevel);
  HoldFreeSlabNodes(*data, counts, baseLevel);
}

// Short walls collapsed: a wall no longer in plan than the threshold of the design-control key
// "墙长忽略" (mm) is not worth a shell of its own, so the nodes of one of its ends merge into the
// other end, here and on the related floors. Very short grid lines follow, and then the walls whose
// base collapsed. Each pass decides first and applies its merges in bulk.
#include "generation/Generation.h"
#include "generation/adjust/DegenerateWalls.h"
#include "generation/adjust/NodeMerges.h"
#include "generation/adjust/WallNodeStats.h"
#include "generation/calcinfo/CalcInfoSettings.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/PlateStoreAccess.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

using kvq::gen::JointNodeMap;
using kvq::gen::KeptNodes;
using kvq::gen::NodeMergeMap;
using kvq::gen::WallNodeStats;
using namespace kvq::model;

namespace {

constexpr float kPointLength = 50.0f;  // mm: a grid line up to this long collapses whatever it carries
constexpr int32_t kWallSupportingTransfer = 1;

using EdgeMap = std::map<std::pair<int32_t, int32_t>, int32_t>;  // unordered node pair → wall id

std::pair<int32_t, int32_t> Pair(int32_t a, int32_t b) { return {std::min(a, b), std::max(a, b)}; }

float Distance3d(const Point3f& a, const Point3f& b) {
  const float dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

bool MapsTo(const NodeMergeMap& map, int32_t from, int32_t to) {
  const auto entry = map.find(from);
  return entry != map.end() && entry->second == to;
}

class ShortWallCollapse {
 public:
  ShortWallCollapse(CPProcSS& pipeline, float threshold)
      : pipeline_(pipeline), store_(*pipeline.data), threshold_(threshold) {}

  void Run() {
    CollapseShortWalls();
    FollowCollapsedTops();
    if (!map_.empty()) {
      ApplyNodeMerges(pipeline_, map_, {});
      MergeDuplicateGridLines(pipeline_);
    }
    map_.clear();
    CollapseShortGridLines();
    if (map_.empty()) return;
    // The joint map of the store as the wall merges left it (the grid-line pass only reads the
    // store), wanted only when some grid line collapsed.
    joints_ = kvq::gen::BuildJointNodeMap(store_);
    KeptNodes kept;
    FollowCollapsedBases(kept);
    ApplyNodeMerges(pipeline_, map_, kept);
    MergeDuplicateGridLines(pipeline_);
  }

 private:
  // The node statistics and the joint map with wall tops are made on first use, as most models have
  // no short wall and no short grid line. Made late, they still see the store as it was at the start:
  // nothing is merged before some short wall or line has used them.
  const WallNodeStats& Stats() {
    if (!stats_) stats_.emplace(store_, threshold_);
    return *stats_;
  }
  const JointNodeMap& JointsWithWallTops() {
    if (!jointsMade_) BuildJointsWithWallTops();
    return joints_;
  }

  void MergeAndPropagate(int32_t node, int32_t into) {
    MergeNodeInto(pipeline_, map_, node, into);
    PropagateMergeToRelatedFloors(pipeline_, node, into, JointsWithWallTops(), map_, kvq::gen::kAllRelatedFloors);
  }
  void MergeAllInto(const std::vector<int32_t>& nodes, int32_t into) {
    for (int32_t node : nodes)
      if (node != into) MergeNodeInto(pipeline_, map_, node, into);
  }
  static std::vector<int32_t> Edge(const CPWA& wall, int32_t edge) {
    std::vector<int32_t> nodes;
    const WallEdgeRequest request{edge, &nodes};
    CollectWallEdgeNodes(wall, {&request, 1});
    return nodes;
  }

  // The joint map, in which the top corners of walls take the place of other nodes of their joint.
  void BuildJointsWithWallTops() {
    joints_ = kvq::gen::BuildJointNodeMap(store_);
    jointsMade_ = true;
    for (const auto& [id, wall] : store_.walls) {
      for (int32_t corner : {wall.corners[kTopI], wall.corners[kTopJ]}) {
        const CPJD* node = store_.FindNode(corner);
        if (node != nullptr && node->floor != 0 && node->numberOnFloor != 0)
          joints_[{node->numberOnFloor, node->floor}] = corner;
      }
    }
  }

  // Every short wall that is not solid merges the nodes of one end into the other end.
  void CollapseShortWalls() {
    for (const auto& [id, wall] : store_.walls) {
      if (!(wall.PlanLength() <= threshold_) || wall.SolidElementFlag() != 0) continue;
      if (wall.InclineKind() != 0 && Distance3d(Own(wall.corners[kBottomI]), Own(wall.corners[kBottomJ])) > threshold_)
        continue;
      const std::vector<int32_t> top = Edge(wall, kTopEdge);        // from top j to top i
      const std::vector<int32_t> bottom = Edge(wall, kBottomEdge);  // from bottom i to bottom j
      if (Stats().WallEndJStays(wall.corners[kTopI], wall.corners[kTopJ])) {
        for (std::size_t k = 1; k < top.size(); ++k) MergeAndPropagate(top[k], top.front());
        for (std::size_t k = 0; k + 1 < bottom.size(); ++k) MergeAndPropagate(bottom[k], bottom.back());
      } else {
        for (std::size_t k = 0; k + 1 < top.size(); ++k) MergeAndPropagate(top[k], top.back());
        for (std::size_t k = 1; k < bottom.size(); ++k) MergeAndPropagate(bottom[k], bottom.front());
      }
    }
  }

  // A wall whose top edge collapsed has its bottom edge collapse onto the corner under the survivor;
  // two nodes of one wall edge that merged into the same node merge on the related floors too.
  void FollowCollapsedTops() {
    if (map_.empty()) return;
    EdgeMap edges;
    for (const auto& [id, wall] : store_.walls) edges[Pair(wall.corners[kTopI], wall.corners[kTopJ])] = id;
    for (auto entry = map_.begin(); entry != map_.end(); ++entry) {  // entries added here are visited too
      const auto edge = edges.find(Pair(entry->first, entry->second));
      if (edge == edges.end()) continue;
      const CPWA& wall = *store_.walls.Find(edge->second);
      const int32_t base = entry->second == wall.corners[kTopI] ? wall.corners[kBottomI] : wall.corners[kBottomJ];
      MergeAllInto(Edge(wall, kBottomEdge), base);
    }
    for (const auto& [id, wall] : store_.walls) edges[Pair(wall.corners[kBottomI], wall.corners[kBottomJ])] = id;

    std::map<int32_t, std::vector<int32_t>> groups;  // target → the nodes merged into it, if two or more
    std::map<int32_t, int32_t> firstSource;
    for (const auto& [source, target] : map_) {
      const auto [first, isNew] = firstSource.try_emplace(target, source);
      if (isNew) continue;
      std::vector<int32_t>& group = groups[target];
      if (group.empty()) group.push_back(first->second);
      group.push_back(source);
    }
    for (const auto& [target, sources] : groups)
      for (std::size_t p = 0; p < sources.size(); ++p)
        for (std::size_t q = p + 1; q < sources.size(); ++q) {
          const auto [lo, hi] = Pair(sources[p], sources[q]);
          if (edges.count({lo, hi}) != 0)
            PropagateMergeToRelatedFloors(pipeline_, lo, hi, JointsWithWallTops(), map_, kvq::gen::kAllRelatedFloors);
        }
  }

  // Whether a short grid line collapses: up to 50 mm always; shorter than the threshold under a
  // straight coupling beam or wall-supporting transfer beam that is not solid (or whose solid
  // definition the export model sets aside). A column's line longer than 50 mm in space never does.
  bool Collapses(const CPWG& line, float planLength) const {
    if (store_.columns.Contains(line.id) && line.Length(0) > kPointLength) return false;
    if (planLength <= kPointLength) return true;
    if (!(planLength < threshold_)) return false;
    const CPBE* beam = store_.beams.Find(line.id);
    if (beam == nullptr) return false;
    const bool couplingOrTransfer = beam->couplingBeam != 0 || beam->specialKind == kWallSupportingTransfer;
    const bool notSolid = beam->SolidElementFlag() == 0 || pipeline_.options.ignoreSolidElements;
    return couplingOrTransfer && beam->ArcCentreNode() == 0 && notSolid;
  }

  void CollapseShortGridLines() {
    for (const auto& [id, line] : store_.gridLines) {
      const float planLength = line.Length(1);
      if (!Collapses(line, planLength)) continue;
      if (std::fabs(Own(line.nodeI).z - Own(line.nodeJ).z) > 2.0f * planLength) continue;
      if (Stats().GridLineEndIGoes(line.nodeI, line.nodeJ))
        MergeNodeInto(pipeline_, map_, line.nodeI, line.nodeJ);
      else
        MergeNodeInto(pipeline_, map_, line.nodeJ, line.nodeI);
    }
  }

  // A wall whose base collapsed has its top follow, unless it is longer than the threshold: then its
  // base nodes stay (their merges are still recorded).
  void FollowCollapsedBases(KeptNodes& kept) {
    EdgeMap edges;
    for (const auto& [id, wall] : store_.walls) {
      const int32_t bottomI = wall.corners[kBottomI], bottomJ = wall.corners[kBottomJ];
      if (!edges.try_emplace(Pair(bottomI, bottomJ), id).second) continue;
      const bool baseMerged = (map_.count(bottomI) != 0 && map_.count(bottomJ) != 0) ||
                              MapsTo(map_, bottomI, bottomJ) || MapsTo(map_, bottomJ, bottomI);
      if (baseMerged && wall.UnadjustedPlanLength() > threshold_) kept.insert({bottomI, bottomJ});
    }
    for (auto entry = map_.begin(); entry != map_.end(); ++entry) {  // entries added here are visited too
      const int32_t from = entry->first, to = entry->second;
      const auto edge = edges.find(Pair(from, to));
      if (edge == edges.end()) continue;
      const CPWA& wall = *store_.walls.Find(edge->second);
      const int32_t top = to == wall.corners[kBottomI] ? wall.corners[kTopI] : wall.corners[kTopJ];
      if (from == wall.corners[kTopI] || from == wall.corners[kTopJ]) MergeAllInto(Edge(wall, kTopEdge), top);
      if (from != wall.corners[kBottomI] && from != wall.corners[kBottomJ]) continue;
      if (wall.UnadjustedPlanLength() > threshold_) {
        kept.insert(from);
        continue;
      }
      MergeAllInto(Edge(wall, kTopEdge), top);
      PropagateMergeToRelatedFloors(pipeline_, from, to, joints_, map_, kvq::gen::kAllRelatedFloors);
    }
  }

  CPProcSS& pipeline_;
  CPDataSS& store_;
  const float threshold_;
  std::optional<WallNodeStats> stats_;
  bool jointsMade_ = false;
  JointNodeMap joints_;
  NodeMergeMap map_;
};

}  // namespace

void CPProcSS::CollapseShortWalls() {
  const float threshold = static_cast<float>(kvq::gen::DecimalDesignKey(L"墙长忽略", L"180"));
  ShortWallCollapse(*this, threshold).Run();
  ConvertDegenerateWalls(*this);
}

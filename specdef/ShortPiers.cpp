// Short-pier walls: the wall chains of the floor that share nodes form groups, and a group of at
// most two chains of thin walls whose piers are short against their thickness is a short pier;
// its walls get the short-pier marks of their parts and default short-pier flags.
#include "specdef/RuleInputs.h"
#include "specdef/SpecDefStore.h"
#include "specdef/WallChainGeometry.h"
#include "specdef/WallChains.h"

#include "building/ModelRelationData.h"
#include "services/Invariant.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using namespace kvq::specdef;

namespace {

constexpr int kStructureKindParameter = 102;
constexpr int kShortPierStructureKind = 10202;  // short piers measured by their length alone
constexpr int kThickestShortPier = 300;         // mm; 299 under the length-only rule
constexpr float kLongestShortPier = 1600.0f;    // mm, under the length-only rule
constexpr double kShortPierRatio = 8.0;         // pier length over thickness
constexpr std::size_t kMostChainsOfAPier = 2;

// shortPierMarks: the wall's part at its first end, at its second end, lies in a short pier.
constexpr std::uint32_t kFirstEndShort = 1;
constexpr std::uint32_t kSecondEndShort = 2;

std::uint32_t MarksOf(int endCode) {
  if (endCode == kFirstEndPart) return kFirstEndShort;
  if (endCode == kSecondEndPart) return kSecondEndShort;
  return kFirstEndShort | kSecondEndShort;
}

// The chains of the map that share nodes, grouped; each group lists chain numbers.
std::vector<std::vector<int>> ChainGroups(const WallChainMap& map, const ModelRelationData& floor) {
  const int chainCount = static_cast<int>(map.chains.size());
  std::vector<std::vector<std::int32_t>> nodesOfChain(static_cast<std::size_t>(chainCount) + 1);
  std::vector<std::vector<int>> chainsAtNode(floor.joints.size() + 1);
  for (const auto& [number, chain] : map.chains) {
    std::vector<std::int32_t>& nodes = nodesOfChain[static_cast<std::size_t>(number)];
    for (const WallChainEntry& e : chain.entries) {
      const kvqhost::HostGrid* grid = WallGrid(e.wall);
      if (!grid) continue;
      if (e.endCode != kFirstEndPart) nodes.push_back(grid->jointJ);
      if (e.endCode != kSecondEndPart) nodes.push_back(grid->jointI);
    }
    std::sort(nodes.begin(), nodes.end());
    nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
    for (std::int32_t node : nodes)
      if (node >= 1 && static_cast<std::size_t>(node) < chainsAtNode.size())
        chainsAtNode[static_cast<std::size_t>(node)].push_back(number);
  }
  std::vector<int> groupOf(static_cast<std::size_t>(chainCount) + 1, 0);
  std::vector<std::vector<int>> groups;
  for (const auto& [number, chain] : map.chains) {
    if (groupOf[static_cast<std::size_t>(number)] != 0) continue;
    groups.emplace_back();
    std::vector<int> pending{number};
    groupOf[static_cast<std::size_t>(number)] = static_cast<int>(groups.size());
    while (!pending.empty()) {
      const int c = pending.back();
      pending.pop_back();
      groups.back().push_back(c);
      for (std::int32_t node : nodesOfChain[static_cast<std::size_t>(c)]) {
        if (node < 1 || static_cast<std::size_t>(node) >= chainsAtNode.size()) continue;
        for (int other : chainsAtNode[static_cast<std::size_t>(node)]) {
          if (groupOf[static_cast<std::size_t>(other)] != 0) continue;
          groupOf[static_cast<std::size_t>(other)] = static_cast<int>(groups.size());
          pending.push_back(other);
        }
      }
    }
  }
  return groups;
}

// The short-pier test of one chain, with the pier lengths of each wall measured once.
class PierMeasure {
 public:
  PierMeasure(const std::vector<SpecialDefine::SWall>& walls, bool lengthOnly)
      : walls_(walls), lengthOnly_(lengthOnly), piers_(Relations().walls.size()) {
    WallCornerPoints(corners_);
  }

  bool IsShort(const WallChain& chain) {
    const ModelRelationData& floor = Relations();
    int thickest = 0;
    float length = 0.0f;
    for (const WallChainEntry& e : chain.entries) {
      const kvqhost::HostWall* wall = NumberedRecord(floor.walls, e.wall);
      const kvqhost::HostWallSect* section = wall ? WallSectionOf(*wall) : nullptr;
      const int thickness = section ? section->thickness : 0;
      if (thickness >= (lengthOnly_ ? kThickestShortPier : kThickestShortPier + 1)) return false;
      const std::int64_t kind =
          static_cast<std::size_t>(e.wall) <= walls_.size() ? Magnitude(walls_[e.wall - 1].wallKind) : 0;
      if (kind == 1 || kind == 2) return false;
      thickest = std::max(thickest, thickness);
      const auto [first, second] = PiersOf(e.wall);
      if (e.endCode != kSecondEndPart) length += first;
      if (e.endCode != kFirstEndPart) length += second;
    }
    if (lengthOnly_) return length <= kLongestShortPier;
    // A pier without thickness has no ratio to measure.
    return thickest > 0 && (length - 0.0001) / thickest <= kShortPierRatio;
  }

 private:
  std::pair<float, float> PiersOf(int w) {
    std::optional<std::pair<float, float>>& pier = piers_[static_cast<std::size_t>(w - 1)];
    if (!pier) {
      pier.emplace();
      WallPierLengths(w, corners_, &pier->first, &pier->second);
    }
    return *pier;
  }

  const std::vector<SpecialDefine::SWall>& walls_;
  bool lengthOnly_;
  std::vector<CornerPoint> corners_;
  std::vector<std::optional<std::pair<float, float>>> piers_;
};

}  // namespace

void SpecDefStore::MarkShortPierChains() {
  if (wallChains.empty()) return;
  const ModelRelationData& floor = Relations();
  KVQ_ASSERT(walls.size() == floor.walls.size());
  PierMeasure measure(walls, IntParameter(kStructureKindParameter) == kShortPierStructureKind);
  for (const std::vector<int>& group : ChainGroups(wallChains, floor)) {
    if (group.size() > kMostChainsOfAPier) continue;
    const bool isShort =
        std::all_of(group.begin(), group.end(), [&](int c) { return measure.IsShort(wallChains.chains.at(c)); });
    if (!isShort) continue;
    for (int c : group) wallChains.chains.at(c).shortPier = 1;
  }
}

void SpecDefStore::ApplyWallChains() {
  wallChains.Build(&walls, 1);
  MarkShortPierChains();
  for (SpecialDefine::SWall& wall : walls) wall.shortPierMarks = 0;
  for (const auto& [number, chain] : wallChains.chains) {
    if (chain.shortPier == 0) continue;
    for (const WallChainEntry& e : chain.entries)
      if (e.wall >= 1 && static_cast<std::size_t>(e.wall) <= walls.size())
        walls[e.wall - 1].shortPierMarks |= MarksOf(e.endCode);
  }
  for (SpecialDefine::SWall& wall : walls) {
    if (wall.shortPierLeft <= 0) wall.shortPierLeft = (wall.shortPierMarks & kFirstEndShort) != 0 ? -1 : 0;
    if (wall.shortPierRight <= 0) wall.shortPierRight = (wall.shortPierMarks & kSecondEndShort) != 0 ? -1 : 0;
  }
}

// Degenerate short walls turned into vertical chains of level grid lines.
#include "generation/adjust/DegenerateWalls.h"

#include "generation/adjust/NodeMerges.h"
#include "generation/calcinfo/CalcInfoSteps.h"
#include "generation/calcinfo/GridPieces.h"
#include "generation/driver/CPProcSS.h"
#include "model/DataStore.h"
#include "model/PlateStoreAccess.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

using kvq::gen::GridPieceMap;
using kvq::gen::NodeMergeMap;
using namespace kvq::model;

namespace {

constexpr float kDegenerateLength = 500.0f;  // mm: a degenerate wall up to this long in plan goes
constexpr float kLevelTolerance = 50.0f;     // mm: elevations this close are one level
constexpr float kTurn = 0.05f;               // change of unit direction at a turning node

using NodePair = std::pair<int32_t, int32_t>;

NodePair Pair(int32_t a, int32_t b) { return {std::min(a, b), std::max(a, b)}; }

bool IsDegenerate(const CPWA& wall) {
  const bool collapsedEdge =
      wall.corners[kTopI] == wall.corners[kTopJ] || wall.corners[kBottomI] == wall.corners[kBottomJ];
  return collapsedEdge && wall.PlanLength() <= kDegenerateLength;
}

bool Near(float a, float b) { return std::fabs(a - b) <= kLevelTolerance; }

// The index of the last level within the tolerance of z; -1 when there is none.
int LevelOf(const std::vector<float>& levels, float z) {
  for (int k = static_cast<int>(levels.size()) - 1; k >= 0; --k)
    if (Near(levels[static_cast<std::size_t>(k)], z)) return k;
  return -1;
}

class DegenerateWallConversion {
 public:
  explicit DegenerateWallConversion(CPProcSS& pipeline) : pipeline_(pipeline), store_(*pipeline.data) {}

  void Run() {
    std::vector<int32_t> removed;
    for (auto& [id, wall] : store_.walls) {
      if (!IsDegenerate(wall)) continue;
      IndexTables();
      if (Convert(wall)) removed.push_back(id);
    }
    ApplyNodeMerges(pipeline_, merges_, {});
    for (int32_t id : removed) store_.walls.Erase(id);
    // Pieces that the merges removed are no pieces any more.
    for (auto entry = pieces_.begin(); entry != pieces_.end();) {
      std::erase_if(entry->second, [this](int32_t piece) { return store_.gridLines.count(piece) == 0; });
      entry = entry->second.empty() ? pieces_.erase(entry) : std::next(entry);
    }
    ReplaceBeamsByPieces(pipeline_, pieces_);
    ReplaceColumnsByPieces(pipeline_, pieces_);
    RemapMembersThroughNodeMap(pipeline_, pieces_);
    MergeDuplicateGridLines(pipeline_);
  }

 private:
  // The floors the counters cover: every floor of the store and of its walls.
  int FloorCount() const {
    int floors = store_.floorCount;
    for (const auto& [id, wall] : store_.walls) floors = std::max(floors, wall.floor);
    return floors;
  }

  // The tables of lines, walls and counters, made when the first degenerate wall comes (most models
  // have none): the store is then still as the conversion found it.
  void IndexTables() {
    if (lineNumbers_) return;
    lineNumbers_.emplace(store_.gridLines, FloorCount());
    for (const auto& [id, wall] : store_.walls)
      for (int32_t line : wall.boundary) wallsByLine_.emplace(line, id);
    for (const auto& [id, line] : store_.gridLines) lineByPair_.try_emplace(Pair(line.nodeI, line.nodeJ), id);
  }

  // False, with nothing changed, for a wall whose loop does not turn at two nodes at least.
  bool Convert(CPWA& wall) {
    wall.OrderBoundary();
    std::vector<int32_t> loop, turning;
    wall.BoundaryNodeLoop(loop);
    FilterTurningNodes(store_, loop, turning);
    if (turning.size() < 2) return false;

    const auto [a, b] = SteepestEdge(turning);
    std::vector<int32_t> mainChain, otherSide;
    SplitLoop(loop, a, b, mainChain, otherSide);
    const std::vector<float> levels = Levels(loop);
    const std::vector<int32_t> levelNodes = LevelNodes(levels, mainChain, otherSide);
    Straighten(levelNodes, a, b);
    const std::vector<int32_t> levelLines = LevelLines(levelNodes, wall);

    GridPieceMap wallPieces;
    for (int32_t id : wall.boundary) {
      const CPWG* line = store_.FindGridLine(id);
      if (line == nullptr) continue;
      const int s = LevelOf(levels, store_.GetNodeCoord(line->nodeI).z);
      const int e = LevelOf(levels, store_.GetNodeCoord(line->nodeJ).z);
      if (s < 0 || e < 0) continue;
      if (s == e) {
        MergeNodeInto(pipeline_, merges_, line->nodeI, line->nodeJ);
      } else if (std::abs(s - e) > 1 && levelLines.size() + 1 == levels.size()) {
        std::vector<int32_t> spanned(levelLines.begin() + std::min(s, e), levelLines.begin() + std::max(s, e));
        wallPieces[id] = spanned;
        pieces_.try_emplace(id, std::move(spanned));
      }
    }
    for (const auto& [line, spanned] : wallPieces) {
      const auto [from, to] = wallsByLine_.equal_range(line);
      for (auto other = from; other != to; ++other)
        if (other->second != wall.id)
          if (CPWA* neighbour = store_.walls.Find(other->second)) RemapMemberNodes(pipeline_, *neighbour, wallPieces);
    }
    return true;
  }

  // The pair of consecutive turning nodes (the last with the first) with the largest height
  // difference; the first such pair on a tie.
  std::pair<int32_t, int32_t> SteepestEdge(const std::vector<int32_t>& turning) const {
    std::pair<int32_t, int32_t> steepest{turning[0], turning[1]};
    float largest = -1.0f;
    for (std::size_t k = 0; k < turning.size(); ++k) {
      const int32_t p = turning[k], q = turning[(k + 1) % turning.size()];
      const float rise = std::fabs(store_.GetNodeCoord(q).z - store_.GetNodeCoord(p).z);
      if (rise > largest) {
        largest = rise;
        steepest = {p, q};
      }
    }
    return steepest;
  }

  // The main chain runs along the loop from a to b; the rest of the loop, in loop order, is the other
  // side.
  static void SplitLoop(const std::vector<int32_t>& loop, int32_t a, int32_t b, std::vector<int32_t>& mainChain,
                        std::vector<int32_t>& otherSide) {
    const std::size_t n = loop.size();
    const std::size_t pa = static_cast<std::size_t>(std::find(loop.begin(), loop.end(), a) - loop.begin());
    const std::size_t pb = static_cast<std::size_t>(std::find(loop.begin(), loop.end(), b) - loop.begin());
    std::vector<bool> onMain(n, false);
    for (std::size_t k = pa;; k = (k + 1) % n) {
      mainChain.push_back(loop[k]);
      onMain[k] = true;
      if (k == pb) break;
    }
    for (std::size_t k = 0; k < n; ++k)
      if (!onMain[k]) otherSide.push_back(loop[k]);
  }

  std::vector<float> Levels(const std::vector<int32_t>& loop) const {
    std::vector<float> levels;
    for (int32_t node : loop) {
      const float z = store_.GetNodeCoord(node).z;
      if (std::none_of(levels.begin(), levels.end(), [z](float level) { return Near(level, z); })) levels.push_back(z);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
  }

  // One node per level: the main chain's first node there, else the other side's; the other side's
  // nodes there merge into it.
  std::vector<int32_t> LevelNodes(const std::vector<float>& levels, const std::vector<int32_t>& mainChain,
                                  const std::vector<int32_t>& otherSide) {
    std::vector<int32_t> levelNodes;
    for (float level : levels) {
      auto atLevel = [&](int32_t node) { return Near(store_.GetNodeCoord(node).z, level); };
      const auto onMain = std::find_if(mainChain.begin(), mainChain.end(), atLevel);
      int32_t levelNode = 0;
      if (onMain != mainChain.end()) {
        levelNode = *onMain;
      } else if (const auto onOther = std::find_if(otherSide.begin(), otherSide.end(), atLevel);
                 onOther != otherSide.end()) {
        levelNode = *onOther;
      }
      for (int32_t node : otherSide)
        if (node != levelNode && atLevel(node)) MergeNodeInto(pipeline_, merges_, node, levelNode);
      levelNodes.push_back(levelNode);
    }
    return levelNodes;
  }

  // Level nodes away from both ends of the steepest edge move onto its line, by their height. The node
  // table stays as it is: the new position is the node's adjusted one.
  void Straighten(const std::vector<int32_t>& levelNodes, int32_t a, int32_t b) {
    const Point3f ownA = Own(a), ownB = Own(b);
    const Point3f adjustedA = store_.GetNodeCoord(a), adjustedB = store_.GetNodeCoord(b);
    const float rise = ownB.z - ownA.z;
    if (std::fabs(rise) < kLevelTolerance) return;  // no line to put them on
    for (int32_t node : levelNodes) {
      const CPJD* q = store_.FindNode(node);
      if (q == nullptr || std::fabs(q->z - ownA.z) < kLevelTolerance || std::fabs(q->z - ownB.z) < kLevelTolerance)
        continue;
      const float t = (q->z - ownA.z) / rise;
      const auto adjusted = store_.adjustedCoords.find(node);
      if (adjusted != store_.adjustedCoords.end()) {
        adjusted->second.x = adjustedA.x + (adjustedB.x - adjustedA.x) * t;
        adjusted->second.y = adjustedA.y + (adjustedB.y - adjustedA.y) * t;
      } else {
        store_.adjustedCoords[node] = {ownA.x + (ownB.x - ownA.x) * t, ownA.y + (ownB.y - ownA.y) * t, q->z};
      }
    }
  }

  // The grid line of each pair of consecutive levels: the one that joins their nodes, else a new one
  // of the wall's floor and tower.
  std::vector<int32_t> LevelLines(const std::vector<int32_t>& levelNodes, const CPWA& wall) {
    std::vector<int32_t> lines;
    for (std::size_t k = 0; k + 1 < levelNodes.size(); ++k) {
      const int32_t u = levelNodes[k], v = levelNodes[k + 1];
      if (const auto existing = lineByPair_.find(Pair(u, v)); existing != lineByPair_.end()) {
        lines.push_back(existing->second);
        continue;
      }
      int* counter = lineNumbers_->At(wall.floor);
      if (counter == nullptr) return {};
      CPWG line;
      line.nodeI = u;
      line.nodeJ = v;
      line.floor = wall.floor;
      line.tower = wall.tower;
      line.numberOnFloor = -1;  // made here: numbered by the floor's counter
      const int32_t id = store_.AddGridLine(line, *counter);
      if (id == kUnsetId) return {};
      lineByPair_[Pair(u, v)] = id;
      lines.push_back(id);
    }
    return lines;
  }

  CPProcSS& pipeline_;
  CPDataSS& store_;
  std::optional<kvq::gen::FloorRunningNumbers> lineNumbers_;  // with the two tables below
  std::multimap<int32_t, int32_t> wallsByLine_;               // grid line → the walls whose boundary lists it
  std::map<NodePair, int32_t> lineByPair_;                    // the first grid line on each node pair
  NodeMergeMap merges_;
  GridPieceMap pieces_;
};

}  // namespace

void FilterTurningNodes(const CPDataSS& store, const std::vector<int32_t>& loop, std::vector<int32_t>& turning) {
  turning.clear();
  const std::size_t n = loop.size();
  for (std::size_t i = 0; i < n; ++i) {
    const Point3f previous = store.GetNodeCoord(loop[(i + n - 1) % n]);
    const Point3f here = store.GetNodeCoord(loop[i]);
    const Point3f next = store.GetNodeCoord(loop[(i + 1) % n]);
    const Point3f along = Normalized(next - here);
    const Point3f before = Normalized(here - previous);
    if (Length(along - before) > kTurn) turning.push_back(loop[i]);
  }
}

void ConvertDegenerateWalls(CPProcSS& pipeline) { DegenerateWallConversion(pipeline).Run(); }

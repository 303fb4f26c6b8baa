// Splitting straight grid lines at nodes that lie on them: every listed line with nodes on it is
// replaced by a chain of pieces, and every member on or around it is handed the pieces.
#include "generation/calcinfo/CalcInfoSteps.h"
#include "generation/calcinfo/GridPieces.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <map>
#include <vector>

using kvq::gen::FloorRunningNumbers;
using kvq::gen::GridPieceMap;

namespace {

constexpr float kBoxMargin = 50.0f;

int FloorOfId(int32_t id) { return id / kIdsPerFloor; }

bool InGrownBox(const CPJD& node, const Point3f& a, const Point3f& b) {
  auto within = [](float v, float p, float q) {
    return v >= std::min(p, q) - kBoxMargin && v <= std::max(p, q) + kBoxMargin;
  };
  return within(node.x, a.x, b.x) && within(node.y, a.y, b.y) && within(node.z, a.z, b.z);
}

double SquaredDistance(const CPJD& a, const CPJD& b) {
  const double dx = double(b.x) - a.x, dy = double(b.y) - a.y, dz = double(b.z) - a.z;
  return dx * dx + dy * dy + dz * dz;
}

// Line id → the given nodes on it, in the order given.
std::map<int32_t, std::vector<const CPJD*>> NodesOnLines(const CPDataSS& store, const std::set<int32_t>& lines,
                                                         const std::vector<CPJD>& nodes) {
  std::map<int32_t, std::vector<const CPJD*>> onLines;
  for (int32_t id : lines) {
    const CPWG* line = store.FindGridLine(id);
    if (line == nullptr || line->IsArc()) continue;
    const Point3f a = store.GetNodeCoord(line->nodeI), b = store.GetNodeCoord(line->nodeJ);
    for (const CPJD& node : nodes)
      if (node.floor == FloorOfId(id) && InGrownBox(node, a, b) && store.IsNodeOnGridLine(node.id, *line))
        onLines[id].push_back(&node);
  }
  return onLines;
}

}  // namespace

void SplitGridLinesAtNodes(CPProcSS& pipeline, const std::set<int32_t>& lines, const std::vector<CPJD>& nodes) {
  CPDataSS& store = *pipeline.data;
  FloorRunningNumbers numbers(store.gridLines, store.floorCount);
  GridPieceMap pieceMap;
  for (auto& [id, onLine] : NodesOnLines(store, lines, nodes)) {
    const CPWG line = store.gridLines.at(id);
    int* counter = numbers.At(FloorOfId(id));
    const CPJD* start = store.FindNode(line.nodeI);
    if (counter == nullptr || start == nullptr) continue;
    std::stable_sort(onLine.begin(), onLine.end(), [start](const CPJD* a, const CPJD* b) {
      return SquaredDistance(*start, *a) < SquaredDistance(*start, *b);
    });
    std::vector<int32_t> chain{line.nodeI};
    for (const CPJD* node : onLine) chain.push_back(node->id);
    chain.push_back(line.nodeJ);
    std::vector<int32_t> pieces;
    for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
      CPWG piece = line;
      piece.nodeI = chain[k];
      piece.nodeJ = chain[k + 1];
      const int32_t pieceId = store.AddGridLine(piece, *counter);
      if (pieceId != kUnsetId) pieces.push_back(pieceId);
    }
    if (pieces.size() == chain.size() - 1) pieceMap[id] = std::move(pieces);
  }
  if (pieceMap.empty()) return;

  ReplaceMembersByPieces(pipeline, pieceMap);
  EraseCutGridLines(store, pieceMap);
}

// The model analysis after the floors are loaded: every grid line is cut at the nodes that lie on it
// between its ends, the members on cut lines are handed the pieces, the member self-weights become
// dead loads, and elements registered both as a brace and as a beam or column keep one kind.
#include "building/ModelRelationData.h"
#include "generation/calcinfo/CalcInfoSteps.h"
#include "generation/calcinfo/GridPieces.h"
#include "generation/driver/CPProcSS.h"
#include "generation/loading/IntermediateNodes.h"
#include "host/VornProgress.h"
#include "model/AnalysisIds.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CalcGeometry.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <vector>

using kvq::gen::FloorRunningNumbers;
using kvq::gen::GridPieceMap;
using kvq::gen::IntermediateNodes;

namespace {

constexpr float kWithdrawLowDeg = 20.0f;
constexpr float kWithdrawHighDeg = 160.0f;

float DirectionAngleDeg(const CPDataSS& store, const CPWG& a, const CPWG& b) {
  const Point3f ai = store.GetNodeCoord(a.nodeI), aj = store.GetNodeCoord(a.nodeJ);
  const Point3f bi = store.GetNodeCoord(b.nodeI), bj = store.GetNodeCoord(b.nodeJ);
  return VectorAngleDeg3d(aj.x - ai.x, aj.y - ai.y, aj.z - ai.z, bj.x - bi.x, bj.y - bi.y, bj.z - bi.z);
}

// The nodes on line, with those dropped whose rigid-link master is on the line too, ordered from
// the line's node i (by distance, or by plan angle about the centre of an arc).
std::vector<int32_t> OrderedCutNodes(const CPDataSS& store, const CPWG& line, const std::vector<int32_t>& onLine) {
  std::vector<int32_t> nodes;
  for (int32_t node : onLine) {
    const auto constraint = store.nodeConstraints.find(node);
    const int32_t master = constraint == store.nodeConstraints.end() ? 0 : constraint->second[0];
    if (master != 0 && std::find(onLine.begin(), onLine.end(), master) != onLine.end()) continue;
    nodes.push_back(node);
  }
  const Point3f start = store.GetNodeCoord(line.nodeI);
  std::vector<std::pair<double, int32_t>> keyed;
  for (int32_t node : nodes) {
    const Point3f p = store.GetNodeCoord(node);
    double key = 0.0;
    if (line.IsArc()) {
      const Point3f c = store.GetNodeCoord(line.arcCentre);
      key = std::fabs(VectorAngleDeg2d(start.x - c.x, start.y - c.y, p.x - c.x, p.y - c.y));
    } else {
      const double dx = double(p.x) - start.x, dy = double(p.y) - start.y, dz = double(p.z) - start.z;
      key = dx * dx + dy * dy + dz * dz;
    }
    keyed.emplace_back(key, node);
  }
  if (keyed.size() >= 2 || line.IsArc())
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  nodes.clear();
  for (const auto& [key, node] : keyed) nodes.push_back(node);
  return nodes;
}

// The pieces of line cut at nodes, stored (or found) in the grid-line table; false when the line
// stays whole: a straight line whose piece is an existing line that leaves one of its ends at an
// angle of 20° to 160°.
bool MakePieces(CPDataSS& store, const CPWG& line, const std::vector<int32_t>& nodes, int& counter,
                std::vector<int32_t>& pieces) {
  std::vector<int32_t> chain{line.nodeI};
  chain.insert(chain.end(), nodes.begin(), nodes.end());
  chain.push_back(line.nodeJ);
  for (std::size_t k = 0; k + 1 < chain.size(); ++k) {
    CPWG piece = line;
    piece.nodeI = chain[k];
    piece.nodeJ = chain[k + 1];
    const std::size_t before = store.gridLines.size();
    const int32_t id = store.AddGridLine(piece, counter);
    if (id == kUnsetId) return false;
    CPWG& stored = store.gridLines.at(id);
    if (stored.nodeI != chain[k] && stored.numberOnFloor < 0) std::swap(stored.nodeI, stored.nodeJ);
    const bool existed = store.gridLines.size() == before;
    const bool sharesEnd = stored.nodeI == line.nodeI || stored.nodeI == line.nodeJ || stored.nodeJ == line.nodeI ||
                           stored.nodeJ == line.nodeJ;
    if (!line.IsArc() && existed && sharesEnd) {
      const float angle = DirectionAngleDeg(store, line, stored);
      if (angle >= kWithdrawLowDeg && angle <= kWithdrawHighDeg) return false;
    }
    pieces.push_back(id);
  }
  return true;
}

// Every piece that is itself a cut line is replaced by that line's pieces, to any depth; a line
// met again within its own expansion stays as it is.
void FlattenNestedPieces(GridPieceMap& map) {
  GridPieceMap flat;
  for (const auto& [id, pieces] : map) {
    std::vector<int32_t> result;
    std::vector<int32_t> path{id};
    auto expand = [&](auto&& self, const std::vector<int32_t>& list) -> void {
      for (int32_t piece : list) {
        const auto nested = map.find(piece);
        if (nested == map.end() || std::find(path.begin(), path.end(), piece) != path.end()) {
          result.push_back(piece);
          continue;
        }
        path.push_back(piece);
        self(self, nested->second);
        path.pop_back();
      }
    };
    expand(expand, pieces);
    flat[id] = std::move(result);
  }
  map = std::move(flat);
}

// Elements registered both as a brace and as a beam or column: a link member stays a brace only,
// any other stays a beam or column only.
void ResolveBraceClashes(CPDataSS& store) {
  std::vector<int32_t> braces;
  for (auto& [id, brace] : store.braces) braces.push_back(id);
  for (int32_t id : braces) {
    const CPBR& brace = *store.braces.Find(id);
    if (store.beams.Find(id) == nullptr && store.columns.Find(id) == nullptr) continue;
    if (brace.hostEntityId != 0 && IsLinkMember(brace.hostEntityId)) {
      store.beams.Erase(id);
      store.columns.Erase(id);
    } else {
      store.braces.Erase(id);
    }
  }
}

}  // namespace

void CPProcSS::AnalyseModel() {
  CPDataSS& store = *data;
  CVornProgress* progress = VornProc();
  progress->SetText(LoadResString(kStrAnalysisRunning));
  progress->SetCaption(LoadResString(kStrAnalysisCaption));
  progress->Refresh();

  IntermediateNodes search(store, kvq::gen::FloorBandLevels(Get(), store.floorCount));
  progress->SetRange(1, static_cast<int>(store.gridLines.size()));
  for (const auto& [id, line] : store.gridLines) {
    search.Search(line);
    progress->Step();
    progress->Refresh();
  }

  FloorRunningNumbers numbers(store.gridLines, store.floorCount);
  GridPieceMap pieceMap;
  progress->SetRange(1, static_cast<int>(search.Lines().size()));
  progress->Refresh();
  for (const auto& [id, onLine] : search.Lines()) {
    const CPWG line = store.gridLines.at(id);
    const std::vector<int32_t> nodes = OrderedCutNodes(store, line, onLine);
    int* counter = numbers.At(id / kIdsPerFloor);
    std::vector<int32_t> pieces;
    if (counter != nullptr && !nodes.empty() && MakePieces(store, line, nodes, *counter, pieces))
      pieceMap[id] = std::move(pieces);
    progress->Step();
  }
  FlattenNestedPieces(pieceMap);

  progress->SetRange(1, 5);
  progress->Refresh();
  ReplaceMembersByPieces(*this, pieceMap, [progress] { progress->Step(); });
  EraseCutGridLines(store, pieceMap);

  AddMemberSelfWeights();
  ResolveBraceClashes(store);

  progress->SetText(LoadResString(kStrAnalysisDone));
  progress->SetCaption(L"");
  progress->Refresh();
}

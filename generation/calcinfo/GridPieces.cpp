/*
 * Hands what hangs on a cut grid line over to the pieces that take its place. Beams, columns and
 * braces share one template that copies the member onto each piece, while plates and slabs have
 * only their boundary lists rewritten. Line loads of bars and plates are split along the node
 * chain of the pieces. The pieces must already be in the grid-line table, and the cut lines must
 * still be there too, because members are matched through their grid line's id; EraseCutGridLines
 * therefore comes last.
 */
#include "generation/calcinfo/GridPieces.h"

#include "generation/driver/CPProcSS.h"
#include "generation/loads/SplitLineLoad.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

using kvq::gen::GridPieceMap;
using kvq::model::CaseLoad;
using kvq::model::ObjectTable;

namespace {

// The nodes along the pieces in order: the first piece's node it does not share with the second,
// the shared node, then each further piece's other node.
std::vector<int32_t> NodeChain(const CPDataSS& store, const std::vector<int32_t>& pieces) {
  std::vector<int32_t> chain;
  // An empty piece list, or a first piece the store does not hold, gives an empty chain.
  const CPWG* first = pieces.empty() ? nullptr : store.FindGridLine(pieces.front());
  if (first == nullptr) return chain;
  const CPWG* second = pieces.size() > 1 ? store.FindGridLine(pieces[1]) : nullptr;
  auto touches = [](const CPWG* line, int32_t node) { return line && (line->nodeI == node || line->nodeJ == node); };
  // A piece may be stored in either direction, so the shared node decides which end comes first.
  // Pieces 9–5 and 9–12 share node 9: the chain starts 5, 9 and the loop below adds 12. A single
  // piece keeps its stored direction.
  if (touches(second, first->nodeI))
    chain = {first->nodeJ, first->nodeI};
  else
    chain = {first->nodeI, first->nodeJ};
  for (std::size_t k = 1; k < pieces.size(); ++k) {
    const CPWG* line = store.FindGridLine(pieces[k]);
    if (line == nullptr) continue;
    chain.push_back(line->nodeI == chain.back() ? line->nodeJ : line->nodeI);
  }
  return chain;
}

// What to do when the table already holds a member under the piece's id: kMerge passes the copy to
// the store function regardless, kReplaceUnhosted only if the present member's numberOnFloor is
// zero or below, kKeep not at all.
enum class OnTakenPiece { kMerge, kReplaceUnhosted, kKeep };

// Every member of the table on a cut line becomes one copy per piece; the cut members go after all
// members were handled, so that none is cut twice.
template <class Member, class Store>
void ReplaceBarsByPieces(CPProcSS& pipeline, ObjectTable<Member>& table, const GridPieceMap& pieceMap,
                         OnTakenPiece onTaken, Store&& store) {
  CPDataSS& data = *pipeline.data;
  std::vector<int32_t> cut;
  // The store function can add members to this table during the walk, and the current member is
  // still read afterwards, so insertion must leave iterators and references valid.
  for (auto& [id, member] : table) {
    if (member.gridLine == nullptr) continue;
    const auto entry = pieceMap.find(member.gridLine->id);
    if (entry == pieceMap.end()) continue;
    const std::vector<int32_t>& pieces = entry->second;
    std::vector<Member*> onPiece;
    for (int32_t pieceId : pieces) {
      CPWG& piece = data.gridLines.at(pieceId);
      Member copy = member;
      copy.id = pieceId;
      copy.gridLine = &piece;
      copy.endCodeI = copy.endCodeJ = 0;
      copy.endReleaseI.reset();
      copy.endReleaseJ.reset();
      copy.lineLoads.clear();  // the member's loads come to the pieces split, below
      if (member.NodeI() == piece.nodeI) {
        copy.endCodeI = member.endCodeI;
        copy.endReleaseI = member.endReleaseI;
      }
      if (member.NodeJ() == piece.nodeJ) {
        copy.endCodeJ = member.endCodeJ;
        copy.endReleaseJ = member.endReleaseJ;
      }
      const Member* taken = table.Find(pieceId);
      const bool storeIt = taken == nullptr || onTaken == OnTakenPiece::kMerge ||
                           (onTaken == OnTakenPiece::kReplaceUnhosted && taken->numberOnFloor <= 0);
      if (storeIt) store(copy);
      // Looked up again after storing, since the loads must reach the table's own entry, be it
      // new, merged or kept, and not the local copy.
      onPiece.push_back(table.Find(pieceId));
    }
    SplitRegisteredLoads(pipeline, member, member.lineLoads, member.ArcCentreNode(), NodeChain(data, pieces),
               [&onPiece](int piece, const CaseLoad<CPLoadLn>& load) {
                 // The index counts along the piece list, which onPiece follows entry by entry; a
                 // load with an index outside it, or for a piece without a member, is dropped.
                 if (piece >= 0 && static_cast<std::size_t>(piece) < onPiece.size() && onPiece[piece])
                   onPiece[static_cast<std::size_t>(piece)]->lineLoads.push_back(load);
               });
    cut.push_back(id);
  }
  for (int32_t id : cut) table.Erase(id);
}

// The boundary with every cut line replaced by its pieces; repeated ids dropped when asked. None
// when no line of it was cut, which leaves most boundaries without an allocation: such a list is
// never longer than the boundary, and the callers take only a longer one.
std::vector<int32_t> BoundaryThroughPieces(const std::vector<int32_t>& boundary, const GridPieceMap& pieceMap,
                                           bool dropRepeats) {
  std::vector<int32_t> result;
  if (std::none_of(boundary.begin(), boundary.end(), [&](int32_t id) { return pieceMap.contains(id); })) return result;
  result.reserve(boundary.size());
  auto add = [&](int32_t id) {
    if (!dropRepeats || std::find(result.begin(), result.end(), id) == result.end()) result.push_back(id);
  };
  for (int32_t id : boundary) {
    const auto entry = pieceMap.find(id);
    if (entry == pieceMap.end()) {
      add(id);
      continue;
    }
    // Pieces go in as the map lists them, whichever way the boundary runs: {10, 11, 12} with 11
    // cut into 21 and 22 becomes {10, 21, 22, 12}. Loop order is left to OrderBoundary.
    for (int32_t piece : entry->second) add(piece);
  }
  return result;
}

}  // namespace

void ReplaceBeamsByPieces(CPProcSS& pipeline, const GridPieceMap& pieces) {
  CPDataSS& store = *pipeline.data;
  ReplaceBarsByPieces(pipeline, store.beams, pieces, OnTakenPiece::kMerge,
                      [&store](const CPBE& beam) { store.AddBeam(beam); });
}

// A column that stays because it has a host number still receives the cut column's share of line
// loads.
void ReplaceColumnsByPieces(CPProcSS& pipeline, const GridPieceMap& pieces) {
  CPDataSS& store = *pipeline.data;
  ReplaceBarsByPieces(pipeline, store.columns, pieces, OnTakenPiece::kReplaceUnhosted,
                      [&store](const CPCL& column) { store.AddColumn(column); });
}

void SplitBracesAtNodes(CPProcSS& pipeline, const GridPieceMap& pieces) {
  CPDataSS& store = *pipeline.data;
  ReplaceBarsByPieces(pipeline, store.braces, pieces, OnTakenPiece::kKeep,
                      [&store](const CPBR& brace) { store.AddBrace(brace); });
}

void RemapMemberNodes(CPProcSS& pipeline, CPWA& plate, const GridPieceMap& pieceMap) {
  CPDataSS& store = *pipeline.data;
  std::vector<int32_t> boundary = BoundaryThroughPieces(plate.boundary, pieceMap, false);
  // Walks the old boundary, whose ids are still the keys of the edge loads; the new list is
  // therefore assigned only after this loop.
  for (int32_t id : plate.boundary) {
    const auto entry = pieceMap.find(id);
    const auto loads = plate.lineLoads.find(id);
    if (entry == pieceMap.end() || loads == plate.lineLoads.end()) continue;
    // The loads are taken out and their entry erased before splitting, because the callback writes
    // into the same map. A line listed twice in the boundary finds no loads the second time, so
    // they are split once.
    const std::vector<CaseLoad<CPLoadLn>> edgeLoads = std::move(loads->second);
    plate.lineLoads.erase(loads);
    const std::vector<int32_t>& pieces = entry->second;
    SplitRegisteredLoads(pipeline, plate, edgeLoads, plate.ArcCentreNode(), NodeChain(store, pieces),
               [&](int piece, const CaseLoad<CPLoadLn>& load) {
                 if (piece >= 0 && static_cast<std::size_t>(piece) < pieces.size())
                   plate.lineLoads[pieces[static_cast<std::size_t>(piece)]].push_back(load);
               });
  }
  // Relies on a cut line having at least two pieces, which makes the new list longer; an empty
  // result means no line was cut and leaves the boundary alone.
  if (boundary.size() > plate.boundary.size()) plate.boundary = std::move(boundary);
}

void RemapMembersThroughNodeMap(CPProcSS& pipeline, const GridPieceMap& pieces) {
  for (auto& [id, wall] : pipeline.data->walls) RemapMemberNodes(pipeline, wall, pieces);
  for (auto& [id, wall] : pipeline.data->walls) wall.OrderBoundary();
}

void RemapElementNodeLists(CPProcSS& pipeline, const GridPieceMap& pieces) {
  for (auto& [id, slab] : pipeline.data->slabs) {
    // Repeats are dropped here, unlike for walls: if 10 became {21, 22} and 11 became {22, 23},
    // the boundary {10, 11} turns into {21, 22, 23}.
    std::vector<int32_t> boundary = BoundaryThroughPieces(slab.boundary, pieces, true);
    if (boundary.size() > slab.boundary.size()) slab.boundary = std::move(boundary);
  }
  for (auto& [id, slab] : pipeline.data->slabs) slab.OrderBoundary();
}

void ReplaceMembersByPieces(CPProcSS& pipeline, const GridPieceMap& pieces, const std::function<void()>& afterPass) {
  auto passDone = [&afterPass] {
    // The callback is optional, and calling an empty std::function would throw.
    if (afterPass) afterPass();
  };
  ReplaceBeamsByPieces(pipeline, pieces);
  passDone();
  ReplaceColumnsByPieces(pipeline, pieces);
  passDone();
  SplitBracesAtNodes(pipeline, pieces);
  passDone();
  RemapMembersThroughNodeMap(pipeline, pieces);
  // Works on the beam table as the first pass left it, with the copies in and the cut beams gone.
  // RemapMemberNodes does not order the boundary, so that follows for each plate here.
  for (auto& [id, beam] : pipeline.data->beams) {
    if (!beam.shellWall) continue;
    RemapMemberNodes(pipeline, *beam.shellWall, pieces);
    beam.shellWall->OrderBoundary();
  }
  passDone();
  RemapElementNodeLists(pipeline, pieces);
  passDone();
}

void EraseCutGridLines(CPDataSS& store, const GridPieceMap& pieces) {
  for (const auto& [id, list] : pieces) {
    const CPWG* line = store.FindGridLine(id);
    if (line == nullptr) continue;
    // The index is keyed by the two end nodes, so its entry may belong to another line between the
    // same nodes; it goes only if it names this line. The key needs the line's nodes, hence the
    // lookup before the line is erased.
    if (auto indexed = store.gridLineIndex.find(kvq::model::GridLineKey(line->nodeI, line->nodeJ));
        indexed != store.gridLineIndex.end() && indexed->second == id)
      store.gridLineIndex.erase(indexed);
    store.gridLines.erase(id);
  }
  // Only surviving lines are left to visit. A line paired with 4, where 4 was cut into {31, 32},
  // is now paired with 31; the piece list must not be empty.
  for (auto& [id, line] : store.gridLines)
    if (auto split = pieces.find(line.pairedLine); split != pieces.end()) line.pairedLine = split->second.front();
}

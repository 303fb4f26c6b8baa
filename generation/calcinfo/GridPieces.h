#pragma once
// Members handed to the pieces of cut grid lines. When a grid line of the store is cut into a chain
// of shorter lines, the beams, columns and braces on it become one member per piece, with the end
// codes and releases only on the pieces that keep the member's own ends and the line loads split
// over the pieces; walls and slabs keep their identity and list the pieces where the cut line stood.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class CPDataSS;
class CPProcSS;
class CPWA;

namespace kvq::gen {

// Cut grid-line id → the ids of its pieces (stored grid lines), in order from the cut line's node i.
using GridPieceMap = std::map<int32_t, std::vector<int32_t>>;

}  // namespace kvq::gen

// Beams: every copy is stored, merging with a beam already on the piece; the cut beams go.
void ReplaceBeamsByPieces(CPProcSS& pipeline, const kvq::gen::GridPieceMap& pieces);
// Columns: a copy replaces a column on the piece only when that one has no host number.
void ReplaceColumnsByPieces(CPProcSS& pipeline, const kvq::gen::GridPieceMap& pieces);
// Braces: a piece that already carries a brace keeps it, and that brace takes the piece's loads.
void SplitBracesAtNodes(CPProcSS& pipeline, const kvq::gen::GridPieceMap& pieces);
// Walls: the pieces take the cut line's place in the boundary and its edge loads are split over
// them; then every wall's boundary is put in loop order.
void RemapMembersThroughNodeMap(CPProcSS& pipeline, const kvq::gen::GridPieceMap& pieces);
// One plate (a wall, or a beam's wall plate) as RemapMembersThroughNodeMap treats each wall, without
// the re-ordering.
void RemapMemberNodes(CPProcSS& pipeline, CPWA& plate, const kvq::gen::GridPieceMap& pieces);
// Slabs: the pieces take the cut line's place (no loads move); then every slab's boundary is put in
// loop order.
void RemapElementNodeLists(CPProcSS& pipeline, const kvq::gen::GridPieceMap& pieces);

// Every member kind handed the pieces, in the order beams, columns, braces, walls (with the shell
// walls of beams), slabs; afterPass runs after each of the five passes.
void ReplaceMembersByPieces(CPProcSS& pipeline, const kvq::gen::GridPieceMap& pieces,
                            const std::function<void()>& afterPass = {});
// The cut lines leave the grid-line table and its index; a line paired with a cut line is paired
// with the first of its pieces.
void EraseCutGridLines(CPDataSS& store, const kvq::gen::GridPieceMap& pieces);

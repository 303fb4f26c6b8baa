// Wall columns: the quad each wall column covers on each of its walls (a column over several walls
// takes the walls' own corners in the middle and its node rows at its ends, turned back where the
// end wall folds away), the look-ups by quad name, node and wall, and one description per column.
#include "export/abaqus/model/FeaInfoReader.h"

#include "building/KvqFloors.h"
#include "export/abaqus/model/WallKeys.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <array>
#include <optional>

namespace kvq::abaqus {

namespace {

using Quad = std::array<int, 4>;

// The scalar product of (side - base) and (end - base) over the export nodes' positions; none when
// one of the three is no export node.
std::optional<double> FoldProduct(const DataModel& model, int base, int end, int side) {
  const auto b = model.m_mapNode.find(base);
  const auto e = model.m_mapNode.find(end);
  const auto s = model.m_mapNode.find(side);
  if (b == model.m_mapNode.end() || e == model.m_mapNode.end() || s == model.m_mapNode.end()) return std::nullopt;
  const DmNode& o = b->second;
  return (s->second.x - o.x) * (e->second.x - o.x) + (s->second.y - o.y) * (e->second.y - o.y) +
         (s->second.z - o.z) * (e->second.z - o.z);
}

bool IsFolded(const DataModel& model, int base, int end, int side) {
  const std::optional<double> product = FoldProduct(model, base, end, side);
  return product && *product < 0;
}

// The column's rows: row 1 its top nodes, row 2 its bottom nodes (both non-empty).
struct NodeRows {
  const std::vector<int>& r1;
  const std::vector<int>& r2;
  bool EndsAt(int bottom, int top) const {
    return (bottom == r2.back() && top == r1.back()) || (bottom == r2.front() && top == r1.front());
  }
};

// The first of several walls: from the rows' first nodes to the wall's far side; when the wall's
// side j is the rows' end, its side i is taken, and a wall folding back behind the rows' start
// runs to the rows' last nodes.
Quad FirstWallQuad(const DataModel& model, const std::array<int, 4>& c, const NodeRows& rows) {
  Quad q = {rows.r2.front(), c[1], c[2], rows.r1.front()};
  const bool exchanged = rows.EndsAt(c[1], c[2]);
  if (exchanged) {
    q[1] = c[0];
    q[2] = c[3];
  }
  const bool folded = model.m_mapNode.count(c[3]) == 0 ? IsFolded(model, q[1], q[0], exchanged ? c[1] : c[0])
                                                       : IsFolded(model, q[2], q[3], exchanged ? c[2] : c[3]);
  if (folded) {
    q[0] = rows.r2.back();
    q[3] = rows.r1.back();
  }
  return q;
}

// The last of several walls, the mirror of the first.
Quad LastWallQuad(const DataModel& model, const std::array<int, 4>& c, const NodeRows& rows) {
  Quad q = {c[0], rows.r2.back(), rows.r1.back(), c[3]};
  const bool exchanged = rows.EndsAt(c[0], c[3]);
  if (exchanged) {
    q[0] = c[1];
    q[3] = c[2];
  }
  const bool folded = model.m_mapNode.count(c[2]) == 0 ? IsFolded(model, q[0], q[1], exchanged ? c[0] : c[1])
                                                       : IsFolded(model, q[3], q[2], exchanged ? c[3] : c[2]);
  if (folded) {
    q[1] = rows.r2.front();
    q[2] = rows.r1.front();
  }
  return q;
}

Quad ColumnQuad(const DataModel& model, const CPWA& wall, std::size_t i, std::size_t k, const NodeRows& rows) {
  const std::array<int, 4>& c = wall.corners;
  if (k == 1) return {rows.r2.front(), rows.r2.back(), rows.r1.back(), rows.r1.front()};
  if (i == 0) return FirstWallQuad(model, c, rows);
  if (i + 1 == k) return LastWallQuad(model, c, rows);
  return {c[0], c[1], c[2], c[3]};
}

CString PairText(int a, int b) {
  CString text;
  text.Format(L"%d+%d", a, b);
  return text;
}

}  // namespace

void FeaInfoReader::ReadWallColumns(DataModel& model, const CPDataSS& store) {
  kvqRedlyr(0);
  model.m_vecWallColumnByFloor.assign(static_cast<std::size_t>(std::max(0, kvqGetNst())), {});

  for (const auto& [number, column] : store.wallColumns) {
    if (column.elements.empty() || column.topNodes.empty() || column.bottomNodes.empty()) continue;
    const NodeRows rows{column.topNodes, column.bottomNodes};
    const std::size_t k = column.wallPieces.size();
    DmWallColumnInfo info;
    info.name.Format(L"WC%d", number);
    info.columnNumber = number;
    const CPWA* first = nullptr;
    for (std::size_t i = 0; i < k; ++i) {
      const model::WallPiece& piece = column.wallPieces[i];
      const CPWA* wall = store.walls.Find(piece.wallId);
      if (wall == nullptr) continue;  // a wall the store lacks has no corners to take
      if (first == nullptr) first = wall;
      const Quad quad = ColumnQuad(model, *wall, i, k, rows);
      const CString name = L"WC" + PairText(number, piece.wallId);
      model.m_mapWallColumnSet[name] = {quad.begin(), quad.end()};
      for (const int node : quad) model.m_mapNodeWallColumn.try_emplace(node, name);
      model.m_mapWallSetIndex[name] = WallKey(*wall);
      const CString wallSlot = PairText(WallKey(*wall), piece.pieceCode);
      const CString columnSlot = PairText(number, static_cast<int>(i));
      model.m_mapWallToColumnSlot[wallSlot] = columnSlot;
      model.m_mapColumnSlotToWall[columnSlot] = wallSlot;
      model.m_mapFloorWallColumnNames[wall->floor].push_back(name);
      info.names.push_back(name);
      info.walls.push_back(wall->hostEntityId);
      info.walls.push_back(piece.pieceCode);
    }
    if (first == nullptr) continue;
    info.tower = first->tower;
    info.floor = first->floor;
    const std::size_t slot = static_cast<std::size_t>(first->floor - 1);
    if (first->floor >= 1 && slot < model.m_vecWallColumnByFloor.size())
      model.m_vecWallColumnByFloor[slot].push_back(info);
    model.m_mapWallColumnByName[info.name] = info;
    model.m_mapWallColumnWallCount[number] = static_cast<int>(k);
  }
}

}  // namespace kvq::abaqus

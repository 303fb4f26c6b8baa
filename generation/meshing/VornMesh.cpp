/*
 * Runs the wall mesher and keeps the registry of mesh nodes that its steps share. RunWallMesher
 * orders the walls, places nodes on plates and walls, merges and numbers those nodes, then builds
 * the elements. Nodes are known by mesher numbers until the numbering step gives each its model
 * node in nId, so nId is read only after that. Shapes, grid-line ends and plates are looked up
 * once per id and answered from caches afterwards. CollectGridLineNodes must be called before
 * ReleaseRunRecords, which empties the registries it reads.
 */
#include "generation/meshing/VornMesh.h"

#include "building/Parameters.h"
#include "model/Bar.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/FloorIdSet.h"
#include "model/PlateMesh.h"
#include "model/PlateStoreAccess.h"
#include "model/Wall.h"
#include "services/DesignControlKeys.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <tuple>
#include <utility>

namespace {

constexpr int kWallMeshSizeParameter = 605;     // m
constexpr int kRefineShortParameter = 640;  // non-zero: refine short end stretches
constexpr float kSlopedBar = 200.0f;
constexpr char kTraceFile[] = "wallmesh.txt";

// Text that does not begin with a number becomes 0, the value the constructor also sets for an
// export transfer run.
int32_t IntegerKey(const wchar_t* key) {
  CString value;
  ReadDesignControlKey(value, key, L"1", 1);
  return static_cast<int32_t>(std::wcstol(value.GetString(), nullptr, 10));
}

// The wall-column records, fewest opening ends first: 1 when the wall of the first piece has an
// opening, 1 more when a record of several pieces ends at a wall with an opening. Ties keep the
// order of the record ids.
std::vector<const WallColumnRecord*> ColumnsByOpeningEnds(const CPDataSS& store) {
  // A piece whose wall is not in the store counts as having no opening.
  auto hasOpening = [&store](const kvq::model::WallPiece& piece) {
    const CPWA* wall = store.walls.Find(piece.wallId);
    return wall != nullptr && wall->HasOpening();
  };
  std::vector<std::pair<int, const WallColumnRecord*>> counted;
  for (const auto& [id, pier] : store.wallColumns) {
    if (pier.wallPieces.empty()) continue;
    const int ends = (hasOpening(pier.wallPieces.front()) ? 1 : 0) +
                     (pier.wallPieces.size() > 1 && hasOpening(pier.wallPieces.back()) ? 1 : 0);
    counted.emplace_back(ends, &pier);
  }
  std::stable_sort(counted.begin(), counted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<const WallColumnRecord*> order;
  for (const auto& [ends, pier] : counted) order.push_back(pier);
  return order;
}

// How often each grid line occurs in the list, in ascending line id.
CPVornMesh::LineUse CountLines(std::vector<int32_t> lines) {
  // Sorting brings equal ids together, so comparing with the last entry is enough: 7, 3, 7 gives
  // (3, 1), (7, 2). WallsOnLine relies on the ascending order.
  std::sort(lines.begin(), lines.end());
  CPVornMesh::LineUse counts;
  for (int32_t line : lines) {
    if (counts.empty() || counts.back().first != line) counts.emplace_back(line, 0);
    ++counts.back().second;
  }
  return counts;
}

}  // namespace

CPVornMesh::CPVornMesh(CPDataSS* data, bool exportTransfer) : m_pData(data) {
  // The parameter is in metres and the mesher works in millimetres: 0.5 becomes 500.
  m_fMeshSize = kvqGetPvel(kWallMeshSizeParameter)->Float() * 1000.0f;
  m_nWallBeamRefineLong = IntegerKey(L"墙梁网格纵向加密");
  m_nWallBeamRefineTrans = IntegerKey(L"墙梁网格横向加密");
  if (exportTransfer) m_nWallBeamRefineLong = m_nWallBeamRefineTrans = 0;
  m_bRefineShortStretch = kvqGetPvel(kRefineShortParameter)->Int();
}

int32_t CPVornMesh::AddMeshJD(const SMeshOutJD& candidate) {
  int32_t found = 0;
  // A coinciding node keeps its number and its own eType; only its position may change. The kinds
  // on all its walls count here, so once a wall has recorded it as a corner (0), a later opening
  // corner (4) finds it fixed and does not move it.
  if (m_jdIndex.Find(candidate.Position(), found)) {
    SMeshOutJD& registered = m_mapMeshJD.at(found);
    if (!IsMovableType(candidate.eType) && IsMovableType(EffectiveType(registered))) {
      registered.x = candidate.x;
      registered.y = candidate.y;
      registered.z = candidate.z;
      // Without this the index would still answer for the old position, and later candidates at
      // the new one could miss the node.
      Reindex(registered);
    }
    return found;
  }
  // Numbers start at 1, which leaves 0 free to mean no node. They stay unique only while no entry
  // is erased from the table.
  const int32_t number = static_cast<int32_t>(m_mapMeshJD.size()) + 1;
  SMeshOutJD& node = m_mapMeshJD[number];
  node.nId = 0;
  node.nNo = number;
  node.x = candidate.x;
  node.y = candidate.y;
  node.z = candidate.z;
  node.eType = candidate.eType;
  node.fMove = 0.0f;
  // Each node gets its own map at once, because the edge filler writes the wall's kind through
  // this pointer without a null test.
  node.spWallType = NewWallKinds();
  m_jdIndex.Add(node.Position(), number);
  return number;
}

CPVornMesh::EJDType CPVornMesh::EffectiveType(const SMeshOutJD& node) {
  EJDType type = node.eType;
  if (node.spWallType)
    for (const auto& [wall, onWall] : *node.spWallType) type = std::min(type, onWall);
  return type;
}

CPVornMesh::EJDType CPVornMesh::TypeOnWall(const SMeshOutJD& node, int32_t wallId) {
  if (node.spWallType)
    if (auto at = node.spWallType->find(wallId); at != node.spWallType->end()) return at->second;
  return node.eType;
}

const CPVornMesh::WallShape& CPVornMesh::ShapeOf(const CPWA& wall) {
  auto [shape, added] = m_wallShapes.TryEmplace(wall.id);
  if (!added) return shape;
  // The grid lines of each edge in the boundary's order: a line lies on an edge when both its ends
  // are nodes of the edge.
  std::array<std::vector<int32_t>, 4>& edgeNodes = m_shapeEdgeNodes;
  const std::array<kvq::model::WallEdgeRequest, 4> requests{{{kTopEdge, &edgeNodes[kTopEdge]},
                                                             {kBottomEdge, &edgeNodes[kBottomEdge]},
                                                             {kStartSide, &edgeNodes[kStartSide]},
                                                             {kEndSide, &edgeNodes[kEndSide]}}};
  CollectWallEdgeNodes(wall, requests);
  auto holds = [](const std::vector<int32_t>& nodes, int32_t node) {
    return std::find(nodes.begin(), nodes.end(), node) != nodes.end();
  };
  shape.lines.reserve(wall.boundary.size());  // a line mostly lies on one edge
  // The edges' lines are stored one after another. With 1, 2, 1 and 1 lines the starts are 0, 1,
  // 3, 4 and 5, so edge 1 owns entries 1 and 2. Lines missing from the store are left out.
  for (std::size_t code = 0; code < 4; ++code) {
    shape.lineStarts[code] = static_cast<uint32_t>(shape.lines.size());
    for (int32_t lineId : wall.boundary) {
      const CPWG* line = EndsOf(lineId).line;
      if (line != nullptr && holds(edgeNodes[code], line->nodeI) && holds(edgeNodes[code], line->nodeJ))
        shape.lines.push_back(lineId);
    }
  }
  // The fifth start closes the last edge; EdgeLines(3) reads it as its end.
  shape.lineStarts[4] = static_cast<uint32_t>(shape.lines.size());
  // The arc centre is the first top-edge line's.
  if (const std::span<const int32_t> top = shape.EdgeLines(kTopEdge); !top.empty())
    if (const CPWG* line = EndsOf(top.front()).line) shape.arcCentre = line->arcCentre;
  kvq::model::WallCornerPoints own;
  // Two sets of coordinates are read: those kept in shape.corners give the plan length and the
  // edge ends, while the local ones decide only the height span and whether the top is sloped.
  for (std::size_t k = 0; k < 4; ++k) m_pData->GetOwnAndAdjustedCoord(wall.corners[k], own[k], shape.corners[k]);
  const Point3f centre = shape.arcCentre != 0 ? m_pData->GetNodeCoord(shape.arcCentre) : Point3f{};
  shape.planLength = kvq::model::WallPlanLength(shape.corners, shape.arcCentre != 0 ? &centre : nullptr);
  shape.heightSpan = kvq::model::WallHeightSpanOf(own);
  shape.topInclined = kvq::model::IsWallTopInclined(own, shape.heightSpan);
  return shape;
}

const CPVornMesh::LineEnds& CPVornMesh::EndsOf(int32_t lineId) const {
  auto [ends, added] = m_lineEnds.TryEmplace(lineId);
  if (!added) return ends;
  ends.line = m_pData->FindGridLine(lineId);
  // The entry stays cached with a null line, so the store is not searched again; callers must test
  // line before using a and b.
  if (ends.line == nullptr) return ends;
  ends.a = m_pData->GetNodeCoord(ends.line->nodeI);
  ends.b = m_pData->GetNodeCoord(ends.line->nodeJ);
  ends.centre = ends.line->IsArc() ? m_pData->FindNode(ends.line->arcCentre) : nullptr;
  return ends;
}

const CPWA* CPVornMesh::PlateOf(int32_t id) const {
  // A failed search is remembered as well. Id -12, when no wall has it, leads to beam 12.
  auto [plate, added] = m_plates.TryEmplace(id);
  if (!added) return plate;
  if (const CPWA* wall = m_pData->walls.Find(id))
    plate = wall;
  else if (const CPBE* beam = m_pData->beams.Find(-id))
    plate = beam->shellWall.get();
  return plate;
}

bool CPVornMesh::IsBarSloped(const CPBar& bar) const {
  // The bar's direction does not matter, and a difference of exactly 200 still counts as level.
  return std::fabs(m_pData->GetNodeCoord(bar.NodeI()).z - m_pData->GetNodeCoord(bar.NodeJ()).z) > kSlopedBar;
}

int32_t CPVornMesh::WallsOnLine(const LineUse& use, int32_t lineId) {
  const auto at = std::lower_bound(use.begin(), use.end(), lineId,
                                   [](const std::pair<int32_t, int32_t>& entry, int32_t id) { return entry.first < id; });
  // The search stops at the first id not below the one asked for, which may be another line: in
  // (3, 1), (7, 2), asking for 5 lands on 7 and must give 0.
  return at != use.end() && at->first == lineId ? at->second : 0;
}

std::vector<int32_t> CPVornMesh::WallOrder(LineUse& lineUse) const {
  const CPDataSS& store = *m_pData;
  std::vector<int32_t> lines, openingLines;
  for (const auto& [id, wall] : store.walls) {
    lines.insert(lines.end(), wall.boundary.begin(), wall.boundary.end());
    if (wall.HasOpening()) openingLines.insert(openingLines.end(), wall.boundary.begin(), wall.boundary.end());
  }
  lineUse = CountLines(std::move(lines));
  const LineUse openingUse = CountLines(std::move(openingLines));

  // This sequence matters only where the sort keys below are equal: walls of column records come
  // first, then the rest in table order.
  std::vector<int32_t> collected;
  collected.reserve(store.walls.Size());
  kvq::model::FloorIdSet taken;  // the walls collected
  for (const WallColumnRecord* pier : ColumnsByOpeningEnds(store))
    for (const kvq::model::WallPiece& piece : pier->wallPieces)
      if (store.walls.Contains(piece.wallId) && taken.Insert(piece.wallId)) collected.push_back(piece.wallId);
  for (const auto& [id, wall] : store.walls)
    if (taken.Insert(id)) collected.push_back(id);

  // From the top floor down; on a floor walls without an opening first, those whose grid lines
  // touch fewer openings earlier, then by number; walls with an opening follow by number.
  using Key = std::tuple<int32_t, int32_t, int32_t, int32_t>;
  auto keyOf = [&](int32_t id) {
    const CPWA& wall = *store.walls.Find(id);
    int32_t touched = 0;
    if (!wall.HasOpening()) {
      for (int32_t line : wall.boundary) touched += WallsOnLine(openingUse, line);
      // From nine upwards the counts rank alike, so 9 and 14 both leave the decision to the number
      // on the floor.
      touched = std::min(touched, 9);
    }
    // Keys compare from left to right. With 10 floors, a wall without an opening on floor 10 that
    // touches 2 openings and has number 5 gives (0, 0, 2, 5), ahead of an opening wall (0, 1, 0,
    // 1) on that floor; floor 1 starts with 9.
    return Key{store.floorCount - wall.floor, wall.HasOpening() ? 1 : 0, touched, wall.numberOnFloor};
  };
  std::vector<std::pair<Key, int32_t>> keyed;
  keyed.reserve(collected.size());
  for (int32_t id : collected) keyed.emplace_back(keyOf(id), id);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<int32_t> order;
  order.reserve(keyed.size());
  for (const auto& [key, id] : keyed) order.push_back(id);
  return order;
}

std::vector<int32_t> CPVornMesh::MeshWallsInOrder(const std::vector<int32_t>& order) {
  std::vector<int32_t> deferred;
  // The trace names each wall before it is meshed, so that after an abnormal end its last line
  // names the wall being meshed.
  std::FILE* trace = std::fopen(kTraceFile, "w");
  // The trace is optional: if it cannot be opened, meshing goes on without it.
  if (trace == nullptr) LogWarning(LoadResString(kStrWallMeshTraceNotWritten), L"wallmesh.txt");
  for (int32_t id : order) {
    CPWA& wall = *m_pData->walls.Find(id);
    if (wall.numberOnFloor < 0) continue;
    if (trace != nullptr) {
      std::fprintf(trace, "%d_%d_%d\n", wall.id, wall.floor, wall.numberOnFloor);
      // Flushing after every line gets it out of the stdio buffer, which would be lost if the
      // process ended abnormally.
      std::fflush(trace);
    }
    // Inclined walls and sloped-top arc walls are put off; straight walls with a sloped top are
    // meshed here, in their turn among the level-topped ones.
    if (wall.InclineKind() != 0)
      deferred.push_back(id);
    else if (!ShapeOf(wall).topInclined)
      MeshWallEdges(wall);
    else if (ShapeOf(wall).arcCentre != 0)
      deferred.push_back(id);
    else
      MeshTopSlopedWall(wall);
  }
  if (trace != nullptr) std::fclose(trace);
  return deferred;
}

// Until this call nodeId holds a mesher number: a point with 17 takes the nId of registered node
// 17. It must run once per wall, after the ids are assigned, since a second call would read a
// model id as a mesher number.
void CPVornMesh::TakeRegisteredNodeIds(CPWA& wall) const {
  if (!wall.mesh) return;
  for (kvq::model::MeshPoint& point : wall.mesh->points) {
    if (point.nodeId <= 0) continue;
    if (const SMeshOutJD* node = m_mapMeshJD.Find(point.nodeId)) point.nodeId = node->nId;
  }
}

void CPVornMesh::RunWallMesher() {
  LineUse lineUse;
  const std::vector<int32_t> order = WallOrder(lineUse);

  // The beam plates, in beam order; the beam table does not change while the mesher runs.
  std::vector<CPWA*> plates;
  for (auto& [id, beam] : m_pData->beams)
    if (beam.shellWall) plates.push_back(beam.shellWall.get());
  // Plates go before the walls, so walls without openings that adapt to nodes already on a shared
  // grid line can pick up those of the plates.
  for (CPWA* plate : plates) MeshWallEdges(*plate);

  // The call is evaluated once, before the loop starts, so every wall that is not put off has been
  // meshed by then.
  for (int32_t id : MeshWallsInOrder(order)) MeshInclinedWall(*m_pData->walls.Find(id));

  // Merging and alignment come before the ids are assigned, and the later steps that read nId
  // depend on that order.
  MergeGridLineJD();
  AlignBeamPlateJD();
  AssignGridLineJDIds();
  CollectWallLinks();
  ResolveWallLinks(lineUse);
  ConformLevelEdges();

  for (auto& [id, wall] : m_pData->walls) {
    if (wall.numberOnFloor < 0) continue;
    // This condition must select the same walls as the edge-node branch in MeshWallsInOrder,
    // because the other walls already carry mesh points that only need their ids replaced.
    if (wall.InclineKind() == 0 && !ShapeOf(wall).topInclined)
      BuildWallSuperElement(wall);
    else
      TakeRegisteredNodeIds(wall);
  }
  for (CPWA* plate : plates) BuildWallSuperElement(*plate);
  // The last panel is built, so this working room is given up here; ReleaseRunRecords does not
  // touch it.
  m_panelLoops = {};
  m_panelWork = {};

  CopyToLinkedGridLines();
}

void CPVornMesh::ReleaseRunRecords() {
  // The nodes must go before the pool is released: their kind maps live in its memory, and
  // destroying them afterwards would touch freed blocks.
  m_mapMeshJD = {};
  m_wallKindsPool.release();
  m_mapWGMeshJD = {};
  m_mapWallJD = {};
  // The fresh index takes over the old tolerance, so coinciding nodes would still be judged by the
  // same distance.
  m_jdIndex = kvq::gen::MeshNodeIndex(m_jdIndex.Tolerance());
  m_wallShapes = {};
  m_lineEnds = {};
  m_plates = {};
}

void CPVornMesh::CollectGridLineNodes(std::map<int, std::vector<int>>& lists) const {
  for (const auto& [lineId, onLine] : m_mapWGMeshJD) {
    // The entry is made before any node is tested, so a line whose nodes are all at its ends still
    // appears, with an empty list.
    std::vector<int>& list = lists[lineId];
    const CPWG* line = m_pData->FindGridLine(lineId);
    for (int32_t number : onLine.nodes) {
      const SMeshOutJD* node = m_mapMeshJD.Find(number);
      if (node == nullptr) continue;
      const int32_t id = node->nId;
      // When the store does not hold the line its ends are unknown, and no node is left out on
      // that account.
      if (line != nullptr && (id == line->nodeI || id == line->nodeJ)) continue;
      // Compared by model id, not by mesher number: if numbers 4 and 9 both became node 120, it is
      // listed once.
      if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
    }
  }
}

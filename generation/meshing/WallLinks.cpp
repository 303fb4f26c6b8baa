// Links between wall meshes whose nodes still differ on a shared grid line after merging. One wall
// edge per grid line is the master; every node of another wall that lies between two neighbouring
// master nodes is linked to them (or, for a grid line's end node, tied to the nearer one). Then as
// many links as possible are resolved by inserting the linked nodes into the side edges of ordinary
// walls, carried across the wall to its other side where that side is free. The links that remain
// stay in the store's coupling table for the data file.
#include "generation/meshing/EdgeGeometry.h"
#include "generation/meshing/EdgeNodeRecords.h"
#include "generation/meshing/VornMesh.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <tuple>

using SMeshOutJD = CPVornMesh::SMeshOutJD;
using EJDType = CPVornMesh::EJDType;

namespace {

constexpr float kBetween = 50.0f;

bool InRange(EJDType kind, EJDType low, EJDType high) { return kind >= low && kind <= high; }

// True when the stretch between master nodes of kinds n and p spans the master wall's opening (on a
// horizontal edge) or lies beside it (on a side edge): no link is made across it.
bool AcrossOpening(EJDType n, EJDType p) {
  using M = CPVornMesh;
  return (InRange(n, M::JD_HOLE_BOTTOM, M::JD_HOLE_END) && InRange(p, M::JD_HOLE_BOTTOM, M::JD_HOLE_END)) ||
         (n == M::JD_CORNER && p == M::JD_HOLE_END) || p == M::JD_HOLE_TOP || p == M::JD_HOLE_BOTTOM ||
         (p == M::JD_CORNER && n == M::JD_HOLE_START);
}

bool BelongsTo(const SMeshOutJD& node, int32_t wallId) {
  return node.spWallType && node.spWallType->count(wallId) != 0;
}

}  // namespace

const CPVornMesh::SWallEdgeJD* CPVornMesh::MasterEdgeOf(const SWGMeshJD& onLine, int32_t& wallId,
                                                         int32_t& code) const {
  // Lowest floor, then most grid lines, then fewest nodes, then smallest wall id.
  std::tuple<int64_t, int32_t> bestKey{0, 0};
  const SWallEdgeJD* master = nullptr;
  for (const auto& [id, edgeCode] : onLine.walls) {
    const CPWA* wall = PlateOf(id);
    const auto* edges = m_mapWallJD.Find(id);
    if (wall == nullptr || edges == nullptr) continue;
    const auto edge = edges->find(edgeCode);
    if (edge == edges->end()) continue;
    const std::tuple<int64_t, int32_t> key{static_cast<int64_t>(wall->floor) * 10000 - edge->second.nGridLine * 100 +
                                               static_cast<int64_t>(edge->second.vJD.size()),
                                           id};
    if (master == nullptr || key < bestKey) {
      bestKey = key;
      master = &edge->second;
      wallId = id;
      code = edgeCode;
    }
  }
  return master;
}

void CPVornMesh::CollectWallLinks() {
  CPDataSS& store = *m_pData;
  // Working lists of one line, kept from line to line so that their room is reused.
  std::vector<int32_t> lineWalls;
  std::vector<const SMeshOutJD*> masterNodes;
  std::vector<float> stretches, reach;
  for (const auto& [lineId, onLine] : m_mapWGMeshJD) {
    if (onLine.walls.empty()) continue;
    // The walls of the line, ascending (a line holds the edges of a few walls).
    lineWalls.clear();
    for (const auto& [wall, code] : onLine.walls)
      if (lineWalls.empty() || lineWalls.back() != wall) lineWalls.push_back(wall);
    const bool matching = std::all_of(onLine.nodes.begin(), onLine.nodes.end(), [&, &onLine = onLine](int32_t number) {
      const SMeshOutJD& node = m_mapMeshJD.at(number);
      if (!node.spWallType || node.spWallType->size() != onLine.walls.size()) return false;
      return std::all_of(node.spWallType->begin(), node.spWallType->end(), [&](const auto& entry) {
        return std::binary_search(lineWalls.begin(), lineWalls.end(), entry.first);
      });
    });
    if (matching) continue;

    int32_t masterWall = 0, masterCode = 0;
    const SWallEdgeJD* master = MasterEdgeOf(onLine, masterWall, masterCode);
    if (master == nullptr || master->vJD.size() < 2) continue;
    const CPWA* masterPlate = PlateOf(masterWall);
    const int32_t centreId = masterCode < 2 ? ShapeOf(*masterPlate).arcCentre : 0;
    const CPJD* centre = centreId != 0 ? store.FindNode(centreId) : nullptr;
    auto distance = [&](const SMeshOutJD& a, const SMeshOutJD& b) { return EdgeLength(a, b, centre); };
    // The master's nodes and the lengths of its stretches, read once for all nodes of the line.
    masterNodes.clear();
    for (int32_t number : master->vJD) masterNodes.push_back(&m_mapMeshJD.at(number));
    stretches.clear();
    reach.assign(masterNodes.size(), 0.0f);
    for (std::size_t i = 0; i + 1 < masterNodes.size(); ++i)
      stretches.push_back(distance(*masterNodes[i], *masterNodes[i + 1]));

    for (int32_t number : onLine.nodes) {
      const SMeshOutJD& q = m_mapMeshJD.at(number);
      if (BelongsTo(q, masterWall) || q.nId == 0 || store.nodeCouplings.count(q.nId) != 0) continue;
      for (std::size_t i = 0; i < masterNodes.size(); ++i) reach[i] = distance(q, *masterNodes[i]);
      for (std::size_t i = 0; i + 1 < masterNodes.size(); ++i) {
        const SMeshOutJD& k = *masterNodes[i];
        const SMeshOutJD& l = *masterNodes[i + 1];
        const float a = reach[i], c = reach[i + 1], e = stretches[i];
        if (std::fabs(a + c - e) > kBetween) continue;
        // A node that is itself one of the pair's nodes lies on the master edge already.
        if (q.nId == k.nId || q.nId == l.nId || k.nId == 0 || l.nId == 0) continue;
        if (EffectiveType(q) == JD_FIXED) {
          store.nodeCouplings[q.nId] = {a <= c ? k.nId : l.nId, 0};
          continue;
        }
        if (AcrossOpening(TypeOnWall(k, masterWall), TypeOnWall(l, masterWall))) continue;
        store.nodeCouplings[q.nId] = {k.nId, l.nId};
      }
    }
  }
}

namespace {

// Resolves the links of one data store along the side edges of its ordinary walls.
class LinkResolver {
 public:
  LinkResolver(CPVornMesh& mesher, const CPVornMesh::LineUse& lineUse)
      : mesher_(mesher),
        store_(*mesher.m_pData),
        lineUse_(lineUse),
        records_(mesher) {
    for (const auto& [node, coupling] : store_.nodeCouplings)
      if (coupling.flags != 0) byPair_.insert({{coupling.partnerNode, coupling.flags}, node});
  }

  void Run();

 private:
  // The links between two nodes, listed under (a, b) or else (b, a): the smallest linked node and
  // how many there are; 0 and 0 for none.
  std::pair<int32_t, int> LinksBetween(int32_t a, int32_t b) const {
    auto range = byPair_.equal_range({a, b});
    if (range.first == range.second) range = byPair_.equal_range({b, a});
    const int count = static_cast<int>(std::distance(range.first, range.second));
    return {count > 0 ? range.first->second : 0, count};
  }
  int32_t RecordOf(int32_t node) const { return records_.RecordOf(node); }
  SMeshOutJD& Node(int32_t number) { return mesher_.m_mapMeshJD.at(number); }
  float Distance(int32_t a, int32_t b) { return EdgeLength(Node(a), Node(b), static_cast<const CPJD*>(nullptr)); }
  void JoinWall(int32_t node, int32_t wallId) { records_.JoinWall(node, wallId); }
  void Side(const CPWA& wall, int32_t code);
  // A new node on a free side at fraction t from k to l; its mesher number, or 0 when no boundary
  // grid line of the side holds it.
  int32_t NewSideNode(const CPWA& wall, int32_t code, int32_t k, int32_t l, float t);
  bool SideIsFree(const CPWA& wall, int32_t code) const {
    std::vector<int32_t> lines;
    wall.EdgeGridLines(code, lines);
    return std::all_of(lines.begin(), lines.end(),
                       [this](int32_t line) { return CPVornMesh::WallsOnLine(lineUse_, line) <= 1; });
  }
  void CleanUp();

  CPVornMesh& mesher_;
  CPDataSS& store_;
  const CPVornMesh::LineUse& lineUse_;
  kvq::gen::EdgeNodeRecords records_;
  std::multimap<std::pair<int32_t, int32_t>, int32_t> byPair_;  // (a, b) → linked node, ascending
};

void LinkResolver::Run() {
  std::vector<int32_t> walls;
  for (const auto& [key, edges] : mesher_.m_mapWallJD)
    if (key >= 0) walls.push_back(key);
  for (int32_t id : walls) {
    const CPWA* wall = store_.walls.Find(id);
    if (wall == nullptr || wall->IsTopInclined() || wall->InclineKind() != 0 || mesher_.m_mapWallSeam.count(id) != 0)
      continue;
    Side(*wall, CPVornMesh::kStartSide);
    Side(*wall, CPVornMesh::kEndSide);
  }
  CleanUp();
}

void LinkResolver::Side(const CPWA& wall, int32_t code) {
  CPVornMesh::WallEdges& edges = mesher_.m_mapWallJD[wall.id];
  const auto own = edges.find(code);
  const auto opposite = edges.find(code == CPVornMesh::kStartSide ? CPVornMesh::kEndSide : CPVornMesh::kStartSide);
  if (own == edges.end() || opposite == edges.end()) return;
  std::vector<int32_t>& list = own->second.vJD;
  std::vector<int32_t>& other = opposite->second.vJD;
  const bool reached = wall.HasOpening() && (code == CPVornMesh::kStartSide
                                                 ? wall.openingStart < 1
                                                 : wall.openingStart + wall.openingWidth > wall.PlanLength() - 1.0f);
  const float limit = mesher_.m_fMeshSize * 0.25f;
  int state = wall.HasOpening() && wall.openingSill < 1 ? 1 : 0;

  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    const int32_t k = list[i], l = list[i + 1];
    const EJDType kind = CPVornMesh::TypeOnWall(Node(k), wall.id);
    if (kind == CPVornMesh::JD_PROJ_BOTTOM || kind == CPVornMesh::JD_HOLE_BOTTOM) state = 1;
    if (kind == CPVornMesh::JD_PROJ_TOP || kind == CPVornMesh::JD_HOLE_TOP) state = 2;
    if (state == 1 && reached) continue;
    const auto [linked, count] = LinksBetween(Node(k).nId, Node(l).nId);
    const int32_t q = RecordOf(linked);
    if (count == 0 || q == 0) continue;
    if (Distance(q, k) < limit || Distance(q, l) < limit) continue;
    const float f = Distance(q, k), h = Distance(q, l);

    if (state == 1) {
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(i + 1), q);
      JoinWall(linked, wall.id);
      continue;
    }
    const std::ptrdiff_t j =
        state == 0 ? static_cast<std::ptrdiff_t>(i)
                   : static_cast<std::ptrdiff_t>(i + other.size()) - static_cast<std::ptrdiff_t>(list.size());
    // A position the opposite side does not have: the link stays.
    if (j < 0 || static_cast<std::size_t>(j) + 1 >= other.size()) continue;
    const int32_t k2 = other[static_cast<std::size_t>(j)], l2 = other[static_cast<std::size_t>(j) + 1];
    const auto [otherLinked, otherCount] = LinksBetween(Node(k2).nId, Node(l2).nId);
    if (otherCount != 0 && otherCount == count) {
      const int32_t z = RecordOf(otherLinked);
      if (z == 0 || Distance(z, k2) < limit || Distance(z, l2) < limit) continue;
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(i + 1), q);
      other.insert(other.begin() + j + 1, z);
      JoinWall(linked, wall.id);
      JoinWall(otherLinked, wall.id);
      continue;
    }
    if (!SideIsFree(wall, opposite->first)) continue;
    const int32_t made = NewSideNode(wall, opposite->first, k2, l2, f / (f + h));
    if (made == 0) continue;
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(i + 1), q);
    other.insert(other.begin() + j + 1, made);
    JoinWall(linked, wall.id);
  }
}

int32_t LinkResolver::NewSideNode(const CPWA& wall, int32_t code, int32_t k, int32_t l, float t) {
  SMeshOutJD candidate;
  EdgePointAt(Node(k), Node(l), t, static_cast<const CPJD*>(nullptr), candidate);
  candidate.eType = CPVornMesh::JD_EDGE;
  std::vector<int32_t> lines;
  wall.EdgeGridLines(code, lines);
  return records_.NewEdgeNode(wall, candidate, FindEdgeGridLine(mesher_, Node(k), t * Distance(k, l), lines));
}

void LinkResolver::CleanUp() {
  for (auto at = store_.nodeCouplings.begin(); at != store_.nodeCouplings.end();) {
    const auto& [node, coupling] = *at;
    const int32_t self = RecordOf(node), a = RecordOf(coupling.partnerNode), b = RecordOf(coupling.flags);
    bool resolved = false;
    if (coupling.flags != 0 && self != 0 && a != 0 && b != 0) {
      const SMeshOutJD& mine = Node(self);
      auto within = [&](int32_t partner) {
        const SMeshOutJD& other = Node(partner);
        if (!mine.spWallType || !other.spWallType || mine.spWallType->size() != other.spWallType->size()) return false;
        return std::all_of(mine.spWallType->begin(), mine.spWallType->end(),
                           [&](const auto& entry) { return other.spWallType->count(entry.first) != 0; });
      };
      resolved = within(a) || within(b);
    }
    at = resolved ? store_.nodeCouplings.erase(at) : std::next(at);
  }
}

}  // namespace

void CPVornMesh::ResolveWallLinks(const LineUse& lineUse) {
  if (m_pData->nodeCouplings.empty()) return;
  LinkResolver(*this, lineUse).Run();
}

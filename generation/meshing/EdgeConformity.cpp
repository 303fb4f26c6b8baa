// Top and bottom edges that conform along shared grid lines. The links tie the nodes of other walls
// to a line's master edge; where the master edge has nodes another wall's top or bottom edge lacks
// (walls one above another whose openings lie in different places), those nodes would hang inside
// that wall's element edges. Each such master node is put into the other wall's edge. The element
// builder joins a node beside the opening (or anywhere on a wall without one) to the node of the
// opposite edge at the same position in its list, so the node is carried across the wall: the
// stretch of the opposite edge joined to the one the master node fell in gets a node at the same
// share of its length, a registered node found there or a new one. The opposite edge is the master
// of the line above, so the walls above take the new node in turn, round after round until no edge
// changes.
#include "generation/meshing/EdgeGeometry.h"
#include "generation/meshing/EdgeNodeRecords.h"
#include "generation/meshing/VornMesh.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using SMeshOutJD = CPVornMesh::SMeshOutJD;
using EJDType = CPVornMesh::EJDType;
using kvq::gen::SortedIdSet;

namespace {

constexpr float kOnStretch = 50.0f;  // how far a node may stray from a stretch it lies in, as for links
constexpr float kApart = 1.0f;       // a node closer than this to a stretch's end is that end
constexpr int kRoundLimit = 64;      // a chain of walls one above another is never this tall

// Where a stretch of a top or bottom edge lies against the wall's opening.
enum class Stretch {
  kBefore,   // before the opening, or on a wall without one: joined across to the opposite edge
  kAfter,    // after the opening: so joined too
  kFacing,   // over or under the opening: joined to its head or sill
  kOpening,  // the opening itself (a door's bottom, an opening up to the top): no element edge
};

class EdgeConformer {
 public:
  explicit EdgeConformer(CPVornMesh& mesher) : mesher_(mesher), store_(*mesher.m_pData), records_(mesher) {}

  // Conforms the edges on the given grid lines; the lines whose nodes changed on their master edge.
  SortedIdSet Round(const SortedIdSet& lines);

 private:
  SMeshOutJD& Node(int32_t number) { return mesher_.m_mapMeshJD.at(number); }
  const CPJD* CentreOf(const CPWA& wall) {
    const int32_t centre = mesher_.ShapeOf(wall).arcCentre;
    return centre != 0 ? store_.FindNode(centre) : nullptr;
  }
  bool Conformable(const CPWA* wall) {
    return wall != nullptr && wall->id > 0 && wall->numberOnFloor >= 0 && wall->InclineKind() == 0 &&
           !mesher_.ShapeOf(*wall).topInclined && mesher_.m_mapWallSeam.count(wall->id) == 0;
  }
  // The index of the stretch of the list that the node lies inside, off both ends; -1 for none.
  std::ptrdiff_t StretchHolding(const std::vector<int32_t>& list, const SMeshOutJD& node, const CPJD* centre);
  Stretch StretchKind(const CPWA& wall, int32_t code, const std::vector<int32_t>& list, std::size_t i);
  void Conform(const CPWA& wall, int32_t code, const std::vector<int32_t>& master, SortedIdSet& changed);
  // Puts the node across from the master node into the opposite edge at the place that matches
  // stretch i of the edge; false when that place cannot be matched.
  bool CarryAcross(const CPWA& wall, int32_t code, std::size_t i, Stretch side, const SMeshOutJD& across,
                   SortedIdSet& changed);
  // The links tied between k and l of a master edge into which z was put between them: each is tied
  // between z and the end on its side; z itself is tied no more.
  void Relink(int32_t k, int32_t l, int32_t z);

  CPVornMesh& mesher_;
  CPDataSS& store_;
  kvq::gen::EdgeNodeRecords records_;
  // A line's master nodes and wall edges as a round found them, kept from line to line for their room.
  std::vector<int32_t> masterNodes_;
  std::vector<std::pair<int32_t, int32_t>> lineEdges_;
};

std::ptrdiff_t EdgeConformer::StretchHolding(const std::vector<int32_t>& list, const SMeshOutJD& node,
                                             const CPJD* centre) {
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    const SMeshOutJD& k = Node(list[i]);
    const SMeshOutJD& l = Node(list[i + 1]);
    const float f = EdgeLength(k, node, centre), h = EdgeLength(node, l, centre);
    if (f > kApart && h > kApart && std::fabs(f + h - EdgeLength(k, l, centre)) <= kOnStretch)
      return static_cast<std::ptrdiff_t>(i);
  }
  return -1;
}

Stretch EdgeConformer::StretchKind(const CPWA& wall, int32_t code, const std::vector<int32_t>& list, std::size_t i) {
  if (!wall.HasOpening()) return Stretch::kBefore;
  // The opening's ends on this edge: its projections, or its own corners where it reaches the edge;
  // an opening that reaches the wall's start or end has no node there.
  std::size_t start = list.size(), end = list.size();
  bool reached = false;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const EJDType kind = CPVornMesh::TypeOnWall(Node(list[k]), wall.id);
    if (kind == CPVornMesh::JD_PROJ_START || kind == CPVornMesh::JD_HOLE_START) start = k;
    if (kind == CPVornMesh::JD_PROJ_END || kind == CPVornMesh::JD_HOLE_END) end = k;
    reached = reached || kind == CPVornMesh::JD_HOLE_START || kind == CPVornMesh::JD_HOLE_END;
  }
  const float length = mesher_.ShapeOf(wall).planLength;
  if (start == list.size() && wall.openingStart < 1) start = 0;
  if (end == list.size() && static_cast<float>(wall.openingStart + wall.openingWidth) > length - 1.0f)
    end = list.size() - 1;
  if (start == list.size() || end == list.size()) return Stretch::kOpening;  // no telling where it lies
  if (i < start) return Stretch::kBefore;
  if (i >= end) return Stretch::kAfter;
  const float height = mesher_.ShapeOf(wall).heightSpan;
  const bool touched = code == kvq::model::kBottomEdge
                           ? wall.openingSill < 1
                           : static_cast<float>(wall.openingSill + wall.openingHeight) > height - 1.0f;
  return reached || touched ? Stretch::kOpening : Stretch::kFacing;
}

SortedIdSet EdgeConformer::Round(const SortedIdSet& lines) {
  SortedIdSet changed;
  for (int32_t lineId : lines) {
    const CPVornMesh::SWGMeshJD* onLine = mesher_.m_mapWGMeshJD.Find(lineId);
    if (onLine == nullptr || onLine->walls.size() < 2) continue;
    int32_t masterWall = 0, masterCode = 0;
    const CPVornMesh::SWallEdgeJD* master = mesher_.MasterEdgeOf(*onLine, masterWall, masterCode);
    if (master == nullptr || masterCode >= kvq::model::kSideIEdge) continue;
    // The master's nodes and the line's edges are copied: carrying a node across may add to the
    // master's own list, and a line to the grid-line records, which may move them.
    masterNodes_.assign(master->vJD.begin(), master->vJD.end());
    lineEdges_.assign(onLine->walls.begin(), onLine->walls.end());
    for (const auto& [wallId, code] : lineEdges_) {
      if ((wallId == masterWall && code == masterCode) || code >= kvq::model::kSideIEdge) continue;
      const CPWA* wall = store_.walls.Find(wallId);
      if (Conformable(wall)) Conform(*wall, code, masterNodes_, changed);
    }
  }
  return changed;
}

void EdgeConformer::Conform(const CPWA& wall, int32_t code, const std::vector<int32_t>& master,
                            SortedIdSet& changed) {
  const CPJD* centre = CentreOf(wall);
  for (int32_t number : master) {
    // A copy: a node made on the opposite edge may grow the registry.
    const SMeshOutJD node = Node(number);
    if (node.nId == 0) continue;
    std::vector<int32_t>& list = mesher_.m_mapWallJD[wall.id][code].vJD;
    if (std::any_of(list.begin(), list.end(), [&](int32_t own) { return Node(own).nId == node.nId; })) continue;
    const std::ptrdiff_t at = StretchHolding(list, node, centre);
    if (at < 0) continue;
    const auto i = static_cast<std::size_t>(at);
    const Stretch kind = StretchKind(wall, code, list, i);
    if (kind == Stretch::kOpening) continue;
    if (kind != Stretch::kFacing && !CarryAcross(wall, code, i, kind, node, changed)) continue;
    list.insert(list.begin() + at + 1, number);
    records_.JoinWall(node.nId, wall.id);
  }
}

bool EdgeConformer::CarryAcross(const CPWA& wall, int32_t code, std::size_t i, Stretch side,
                                const SMeshOutJD& across, SortedIdSet& changed) {
  using namespace kvq::model;
  const int32_t otherCode = code == kTopEdge ? kBottomEdge : kTopEdge;
  auto& edges = mesher_.m_mapWallJD[wall.id];
  const auto own = edges.find(code), opposite = edges.find(otherCode);
  if (own == edges.end() || opposite == edges.end()) return false;
  const std::size_t ownSize = own->second.vJD.size();
  const std::vector<int32_t>& other = opposite->second.vJD;

  // The builder joins the nodes before the opening counted from the edges' starts, after it counted
  // from their ends: the stretch of the opposite edge joined to stretch i gets the node, at the
  // share of that stretch at which the master node lies in stretch i.
  const std::ptrdiff_t j = side == Stretch::kBefore ? static_cast<std::ptrdiff_t>(i)
                                                    : static_cast<std::ptrdiff_t>(other.size() + i) -
                                                          static_cast<std::ptrdiff_t>(ownSize);
  if (j < 0 || static_cast<std::size_t>(j) + 1 >= other.size()) return false;
  const CPJD* centre = CentreOf(wall);
  const std::vector<int32_t>& ownList = own->second.vJD;
  const float f = EdgeLength(Node(ownList[i]), across, centre), h = EdgeLength(across, Node(ownList[i + 1]), centre);
  const SMeshOutJD& k2 = Node(other[static_cast<std::size_t>(j)]);
  const SMeshOutJD& l2 = Node(other[static_cast<std::size_t>(j) + 1]);
  SMeshOutJD candidate;
  EdgePointAt(k2, l2, f / (f + h), centre, candidate);
  candidate.eType = CPVornMesh::JD_EDGE;
  if (EdgeLength(k2, candidate, centre) <= kApart || EdgeLength(candidate, l2, centre) <= kApart) return false;

  // The line of the opposite edge that holds the point, and a node on it: one registered there, or
  // a new one.
  const CPVornMesh::WallShape& shape = mesher_.ShapeOf(wall);
  const Point3f& start = shape.corners[otherCode == kTopEdge ? kTopI : kBottomI];
  const int32_t lineId = FindEdgeGridLine(mesher_, start, EdgeLength(start, candidate, centre),
                                          shape.EdgeLines(otherCode));
  if (lineId == 0) return false;
  if (const CPVornMesh::SWGMeshJD* onLine = mesher_.m_mapWGMeshJD.Find(lineId); onLine != nullptr) {
    int32_t masterWall = 0, masterCode = 0;
    // A node put into an edge that is not the master of its line would hang inside the master's.
    if (mesher_.MasterEdgeOf(*onLine, masterWall, masterCode) != nullptr &&
        (masterWall != wall.id || masterCode != otherCode))
      return false;
  }
  int32_t z = 0;
  if (int32_t found = 0; mesher_.m_jdIndex.Find(candidate.Position(), found) && Node(found).nId != 0)
    z = found;
  else
    z = records_.NewEdgeNode(wall, candidate, lineId);
  if (z == 0) return false;
  const int32_t k = Node(other[static_cast<std::size_t>(j)]).nId;
  const int32_t l = Node(other[static_cast<std::size_t>(j) + 1]).nId;
  if (Node(z).nId == k || Node(z).nId == l) return false;

  std::vector<int32_t>& list = opposite->second.vJD;
  list.insert(list.begin() + j + 1, z);
  records_.JoinWall(Node(z).nId, wall.id);
  mesher_.m_mapWGMeshJD[lineId].nodes.insert(z);
  Relink(k, l, Node(z).nId);
  changed.insert(lineId);
  return true;
}

void EdgeConformer::Relink(int32_t k, int32_t l, int32_t z) {
  const Point3f at = store_.GetNodeCoord(z), from = store_.GetNodeCoord(k);
  const auto apart = [](const Point3f& p, const Point3f& q) {
    return std::hypot(p.x - q.x, p.y - q.y, p.z - q.z);
  };
  for (auto link = store_.nodeCouplings.begin(); link != store_.nodeCouplings.end();) {
    auto& [node, coupling] = *link;
    const bool between = (coupling.partnerNode == k && coupling.flags == l) ||
                         (coupling.partnerNode == l && coupling.flags == k);
    if (!between) {
      ++link;
      continue;
    }
    if (node == z) {
      link = store_.nodeCouplings.erase(link);
      continue;
    }
    const bool nearK = apart(store_.GetNodeCoord(node), from) < apart(at, from);
    coupling = nearK ? kvq::model::NodeCoupling{k, z} : kvq::model::NodeCoupling{z, l};
    ++link;
  }
}

}  // namespace

void CPVornMesh::ConformLevelEdges() {
  SortedIdSet lines;
  for (const auto& [lineId, onLine] : m_mapWGMeshJD)
    if (onLine.walls.size() > 1) lines.insert(lineId);
  if (lines.empty()) return;
  EdgeConformer conformer(*this);
  for (int round = 0; round < kRoundLimit && !lines.empty(); ++round) lines = conformer.Round(lines);
}

// Merging the edge nodes of neighbouring walls along the grid lines they share, so that their meshes
// meet: every grid line gets nodes at its ends, and close nodes of different walls are merged, the
// node of the less important kind moving onto the other. Then the bottom edges of transfer-beam plates
// are lined up under their top edges.
#include "generation/meshing/EdgeGeometry.h"
#include "generation/meshing/VornMesh.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "services/StableSort.h"

#include <algorithm>
#include <cmath>

using SMeshOutJD = CPVornMesh::SMeshOutJD;
using EJDType = CPVornMesh::EJDType;

namespace {

constexpr float kAtLineEnd = 1.0f;
constexpr float kCloseNodes = 50.0f;
constexpr float kCloseNeighbour = 50.1f;
constexpr float kSameSpot = 0.1f;
constexpr int32_t kWallSupportingTransfer = 1;

bool ShareAWall(const SMeshOutJD& a, const SMeshOutJD& b) {
  if (!a.spWallType || !b.spWallType) return false;
  return std::any_of(a.spWallType->begin(), a.spWallType->end(),
                     [&](const auto& entry) { return b.spWallType->count(entry.first) != 0; });
}

void AddWallKinds(const SMeshOutJD& from, SMeshOutJD& to) {
  if (!from.spWallType || from.spWallType == to.spWallType) return;
  if (!to.spWallType) to.spWallType = std::make_shared<CPVornMesh::WallKinds>();
  for (const auto& [wall, kind] : *from.spWallType) to.spWallType->insert({wall, kind});
}

bool IsOpeningProjection(EJDType type) { return type == CPVornMesh::JD_PROJ_START || type == CPVornMesh::JD_PROJ_END; }
bool IsFreeKind(EJDType type) { return type >= CPVornMesh::JD_PROJ_BOTTOM; }

void MoveTo(SMeshOutJD& node, const SMeshOutJD& onto) {
  node.x = onto.x;
  node.y = onto.y;
  node.z = onto.z;
}

// The nodes of one grid line by their distance from its node i.
struct LineNode {
  float distance = 0.0f;
  int32_t number = 0;
};

class GridLineMerger {
 public:
  // list: the room the line's nodes are sorted in, emptied here.
  GridLineMerger(CPVornMesh& mesher, int32_t lineId, std::vector<LineNode>& list)
      : mesher_(mesher), onLine_(mesher.m_mapWGMeshJD.at(lineId)), list_(list) {
    list_.clear();
    const CPVornMesh::LineEnds& ends = mesher.EndsOf(lineId);
    if (ends.line == nullptr) return;
    valid_ = true;
    a_ = ends.a;
    b_ = ends.b;
    centre_ = ends.centre;
    SMeshOutJD end;
    end.x = b_.x;
    end.y = b_.y;
    end.z = b_.z;
    length_ = EdgeLength(a_, end, centre_);
    threshold_ = (mesher.m_fMeshSize + 500.0f) / 3.0f * 1.5f;
  }

  void Run();

 private:
  SMeshOutJD& Node(int32_t number) { return mesher_.m_mapMeshJD.at(number); }
  float Between(int32_t a, int32_t b) { return EdgeLength(Node(a), Node(b), centre_); }
  void AddFixedEnd(const Point3f& at);
  // False when the pair must not be merged now.
  bool MayMerge(std::size_t i, EJDType u, EJDType k, float d);

  CPVornMesh& mesher_;
  CPVornMesh::SWGMeshJD& onLine_;
  bool valid_ = false;
  Point3f a_, b_;
  const CPJD* centre_ = nullptr;
  float length_ = 0.0f;
  float threshold_ = 0.0f;
  std::vector<LineNode>& list_;
};

void GridLineMerger::AddFixedEnd(const Point3f& at) {
  SMeshOutJD candidate;
  candidate.x = at.x;
  candidate.y = at.y;
  candidate.z = at.z;
  candidate.eType = CPVornMesh::JD_FIXED;
  const int32_t number = mesher_.AddMeshJD(candidate);
  Node(number).eType = CPVornMesh::JD_FIXED;
  onLine_.nodes.insert(number);
}

void GridLineMerger::Run() {
  if (!valid_) return;
  bool atA = false, atB = false;
  for (int32_t number : onLine_.nodes) {
    const float distance = EdgeLength(a_, Node(number), centre_);
    atA = atA || distance < kAtLineEnd;
    atB = atB || std::fabs(length_ - distance) < kAtLineEnd;
  }
  if (!atA) AddFixedEnd(a_);
  if (!atB) AddFixedEnd(b_);
  for (int32_t number : onLine_.nodes) list_.push_back({EdgeLength(a_, Node(number), centre_), number});
  kvq::services::StableSort(list_.begin(), list_.end(),
                            [](const LineNode& x, const LineNode& y) { return x.distance < y.distance; });

  std::multimap<int32_t, int32_t> groups;
  for (std::size_t i = 0; i + 1 < list_.size(); ++i) {
    const int32_t t = list_[i].number, w = list_[i + 1].number;
    const EJDType u = CPVornMesh::EffectiveType(Node(t)), k = CPVornMesh::EffectiveType(Node(w));
    const float d = Between(t, w);
    if (d > threshold_) continue;
    if (!CPVornMesh::IsMovableType(u) && !CPVornMesh::IsMovableType(k)) {
      if (d <= kCloseNodes) AddWallKinds(Node(t), Node(w));
      continue;
    }
    if (!MayMerge(i, u, k, d)) continue;
    mesher_.MergeMeshJD(t, w, u, k, d, groups);
  }

  for (std::size_t i = list_.size(); i-- > 1;) {
    SMeshOutJD& later = Node(list_[i].number);
    SMeshOutJD& earlier = Node(list_[i - 1].number);
    if (Between(list_[i - 1].number, list_[i].number) < kAtLineEnd) earlier.spWallType = later.spWallType;
  }
}

bool GridLineMerger::MayMerge(std::size_t i, EJDType u, EJDType k, float d) {
  const int32_t t = list_[i].number, w = list_[i + 1].number;
  if (i > 0) {
    const float before = Between(list_[i - 1].number, t);
    if (before > kSameSpot && before <= kCloseNeighbour) return false;
  }
  if (ShareAWall(Node(t), Node(w))) return false;

  if (i + 2 == list_.size()) {
    // w is the line's last node: it stays when a node of a wall on this line lies nearer to it.
    for (const auto& [wall, code] : onLine_.walls) {
      const auto* edges = mesher_.m_mapWallJD.Find(wall);
      if (edges == nullptr) continue;
      const auto edge = edges->find(code);
      if (edge == edges->end()) continue;
      for (int32_t j : edge->second.vJD) {
        if (j == t) continue;
        const float a = Between(w, j);
        if (a < kAtLineEnd) continue;
        if ((CPVornMesh::IsMovableType(CPVornMesh::EffectiveType(Node(j))) && a < d) || a < kCloseNeighbour)
          return false;
      }
    }
    return true;
  }

  // w is left for the node after it when that one is nearer to it.
  const int32_t p = list_[i + 2].number;
  const SMeshOutJD &wNode = Node(w), &pNode = Node(p);
  const float g = Between(w, p);
  bool close = g <= threshold_;
  if (!CPVornMesh::IsMovableType(k) && !CPVornMesh::IsMovableType(CPVornMesh::EffectiveType(pNode)))
    close = close && std::fabs(wNode.x - pNode.x) <= kCloseNodes && std::fabs(wNode.y - pNode.y) <= kCloseNodes &&
            std::fabs(wNode.z - pNode.z) <= kCloseNodes;
  if (u == CPVornMesh::JD_FIXED && CPVornMesh::IsMovableType(k)) close = false;
  return !(!ShareAWall(wNode, pNode) && close && g <= d && d > mesher_.m_fMeshSize / 5.0f);
}

}  // namespace

void CPVornMesh::MergeGridLineJD() {
  std::vector<int32_t> lines;
  for (const auto& [id, onLine] : m_mapWGMeshJD) lines.push_back(id);
  std::vector<LineNode> list;  // one room for the nodes of every line in turn
  for (int32_t id : lines) GridLineMerger(*this, id, list).Run();
}

void CPVornMesh::MergeMeshJD(int32_t t, int32_t w, EJDType kindT, EJDType kindW, float distance,
                             std::multimap<int32_t, int32_t>& groups) {
  if (distance >= kCloseNodes) {
    const bool projT = IsOpeningProjection(kindT), projW = IsOpeningProjection(kindW);
    if (projT && projW) return;
    if ((projT && !IsFreeKind(kindW)) || (projW && !IsFreeKind(kindT))) return;
  }
  SMeshOutJD& tNode = m_mapMeshJD.at(t);
  SMeshOutJD& wNode = m_mapMeshJD.at(w);
  const std::size_t tWalls = tNode.spWallType ? tNode.spWallType->size() : 0;
  const std::size_t wWalls = wNode.spWallType ? wNode.spWallType->size() : 0;
  if (kindT == JD_EDGE && kindW == JD_EDGE) {
    tNode.x = wNode.x = (tNode.x + wNode.x) / 2.0f;
    tNode.y = wNode.y = (tNode.y + wNode.y) / 2.0f;
    tNode.z = wNode.z = (tNode.z + wNode.z) / 2.0f;
    tNode.fMove = wNode.fMove = distance / 2.0f;
  } else if (kindW < kindT || (kindW == kindT && wWalls >= tWalls)) {
    MoveTo(tNode, wNode);
    tNode.eType = wNode.eType;
    tNode.fMove = distance;
  } else {
    MoveTo(wNode, tNode);
    wNode.eType = tNode.eType;
    wNode.fMove = distance;
  }
  Reindex(tNode);
  Reindex(wNode);
  AddWallKinds(tNode, wNode);
  tNode.spWallType = wNode.spWallType;

  std::vector<int32_t> merged;
  for (auto [at, end] = groups.equal_range(t); at != end; ++at) merged.push_back(at->second);
  for (int32_t h : merged) {
    SMeshOutJD& hNode = m_mapMeshJD.at(h);
    if (hNode.eType == JD_FIXED) continue;
    hNode.fMove += tNode.fMove;
    MoveTo(hNode, tNode);
    Reindex(hNode);
    AddWallKinds(tNode, hNode);
    tNode.spWallType = wNode.spWallType = hNode.spWallType;
    groups.insert({w, h});
  }
  groups.insert({w, t});
}

void CPVornMesh::AlignBeamPlateJD() {
  // Beam plates are keyed by their beam's negated id: they come first, before the walls.
  for (auto& [key, edges] : m_mapWallJD) {
    if (key > 0) break;
    const CPBE* beam = m_pData->beams.Find(-key);
    if (beam == nullptr || beam->specialKind != kWallSupportingTransfer || !beam->shellWall) continue;
    const auto top = edges.find(kTopEdge), bottom = edges.find(kBottomEdge);
    if (top == edges.end() || bottom == edges.end()) continue;
    const std::vector<int32_t>& over = top->second.vJD;
    const std::vector<int32_t>& under = bottom->second.vJD;
    for (std::size_t i = 0; i < under.size() && i < over.size(); ++i) {
      SMeshOutJD& node = m_mapMeshJD.at(under[i]);
      if (EffectiveType(node) != JD_EDGE) continue;
      const SMeshOutJD& above = m_mapMeshJD.at(over[i]);
      node.x = above.x;
      node.y = above.y;
      Reindex(node);
    }
  }
}

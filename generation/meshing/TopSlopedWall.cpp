// A straight upright wall whose top slopes strongly is meshed at once as a structured grid: nodes on
// its four edges (the opening's heights and ends projected onto them), rows across it and columns
// down from its top, and the grid's closed loops of three or four points as its elements (u along
// the wall from bottom-i in plan, v above bottom-i). Arc walls and walls whose top corners differ by
// no more than the design-control key are meshed as plane polygons instead.
#include "generation/meshing/EdgeGeometry.h"
#include "generation/meshing/SlopedTopGrid.h"
#include "generation/meshing/VornMesh.h"
#include "model/DataStore.h"
#include "model/PlateStoreAccess.h"
#include "model/Wall.h"
#include "services/DesignControlKeys.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <utility>

using kvq::model::Length;
using kvq::model::operator-;
using SMeshOutJD = CPVornMesh::SMeshOutJD;
using EJDType = CPVornMesh::EJDType;

namespace {

constexpr wchar_t kPolygonTopDifferenceKey[] = L"墙单元使用板元划分方式的两端高差最大值";
constexpr float kSlopedStretchRounding = 0.7001f;
constexpr float kDivideFrom = 1.5f;       // a stretch this many mesh sizes long is divided
constexpr float kSideGivesNodes = 50.0f;  // mm, a side or knee lower than this gets no nodes
constexpr float kSmallTopDifference = 500.0f;
constexpr float kSmallSlope = 0.5f;
constexpr float kNearEnd = 100.0f;      // mm, a matched node keeps this far inside a stretch
constexpr float kMatchGapShare = 0.3f;  // of the mesh size, and at least kMatchGap mm
constexpr float kMatchGap = 200.0f;
constexpr float kOnSide = 0.999f;                  // an opening height above this share of a side is not placed
constexpr double kSteepTop = 0.36397023426620234;  // tan 20°

struct SlopedListNode {
  float key = 0.0f;
  SMeshOutJD node;
};

// The number of parts a stretch of length d is divided into: 0 (not divided) below 1.5 sizes.
int32_t Parts(float d, float size) {
  if (d < kDivideFrom * size) return 0;
  return std::max(2, static_cast<int32_t>(std::floor(d / size + kSlopedStretchRounding)));
}

int32_t EvenParts(float d, float size) {
  return std::max(1, static_cast<int32_t>(std::floor(d / size + kSlopedStretchRounding)));
}

SMeshOutJD NodeAt(const Point3f& p, EJDType kind) {
  SMeshOutJD node;
  node.x = p.x;
  node.y = p.y;
  node.z = p.z;
  node.eType = kind;
  return node;
}

Point3f Between(const Point3f& a, const Point3f& b, float t) {
  return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

void SortSlopedByKey(std::vector<SlopedListNode>& list) {
  std::stable_sort(list.begin(), list.end(), [](const SlopedListNode& a, const SlopedListNode& b) { return a.key < b.key; });
}

// The edge nodes, lines and mesh of one wall.
class SlopedTopMesher {
 public:
  SlopedTopMesher(CPVornMesh& mesher, CPWA& wall) : mesher_(mesher), wall_(wall), size_(mesher.m_fMeshSize) {
    using namespace kvq::model;
    const CPDataSS& store = *mesher.m_pData;
    bottomI_ = store.GetNodeCoord(wall.corners[kBottomI]);
    bottomJ_ = store.GetNodeCoord(wall.corners[kBottomJ]);
    topI_ = store.GetNodeCoord(wall.corners[kTopI]);
    topJ_ = store.GetNodeCoord(wall.corners[kTopJ]);
    z0_ = bottomI_.z;
    length_ = wall.PlanLength();
    topDifference_ = std::fabs(topI_.z - topJ_.z);
    startIsLower_ = topI_.z <= topJ_.z + 10.0f;
    knee_ = std::min(topI_.z, topJ_.z) - z0_;
    opening_ = wall.HasOpening();
    start_ = wall.openingStart;
    sill_ = wall.openingSill;
    end_ = static_cast<float>(wall.openingStart + wall.openingWidth);
    head_ = static_cast<float>(wall.openingSill + wall.openingHeight);
    touchesStart_ = opening_ && wall.openingStart == 0;
    touchesBottom_ = opening_ && wall.openingSill == 0;
    touchesEnd_ = opening_ && end_ > length_ - 1.0f;
    const float height = WallHeightSpan(wall);
    ag_ = std::min({static_cast<float>(wall.openingHeight / 2), (size_ + 500.0f) / 3.0f,
                    touchesBottom_ ? height / 2.0f : height / 3.0f});
  }

  void Run() {
    PlaceTop();
    PlaceBottom();
    PlaceSides();
    kvq::gen::SlopedTopOpening opening;
    opening.present = opening_;
    opening.start = start_;
    opening.sill = sill_;
    opening.end = end_;
    opening.head = head_;
    opening.length = length_;
    opening.touchesStart = touchesStart_;
    opening.touchesBottom = touchesBottom_;
    opening.touchesEnd = touchesEnd_;
    kvq::gen::BuildSlopedTopGrid(mesher_, wall_, rows_, columns_, opening);
  }

 private:
  float PlanFromBottomI(const SMeshOutJD& node) const { return std::hypot(node.x - bottomI_.x, node.y - bottomI_.y); }
  float V(const SMeshOutJD& node) const { return node.z - z0_; }
  void Row(float u1, float v1, float u2, float v2) { rows_.push_back({{u1, v1}, {u2, v2}}); }
  void Column(float u1, float v1, float u2, float v2) { columns_.push_back({{u1, v1}, {u2, v2}}); }
  // The point of the top at fraction t from top-i, keyed by plan distance or (with an opening) height.
  SlopedListNode TopNode(float t, EJDType kind) const {
    const Point3f p = Between(topI_, topJ_, t);
    return {opening_ ? p.z : t * length_, NodeAt(p, kind)};
  }
  float TopHeightAt(float t) const { return topI_.z + (topJ_.z - topI_.z) * t - z0_; }

  // Registers an edge's list in key order.
  std::vector<int32_t> Register(int32_t code, std::vector<SlopedListNode> list, const Point3f& start) {
    SortSlopedByKey(list);
    std::vector<int32_t> lines;
    wall_.EdgeGridLines(code, lines);
    std::vector<int32_t> numbers;
    for (const SlopedListNode& entry : list) {
      const int32_t number = mesher_.AddMeshJD(entry.node);
      (*mesher_.m_mapMeshJD.at(number).spWallType)[wall_.id] = entry.node.eType;
      CPVornMesh::SWallEdgeJD& edge = mesher_.m_mapWallJD[wall_.id][code];
      edge.nGridLine = static_cast<int32_t>(lines.size());
      edge.vJD.push_back(number);
      const int32_t line = FindEdgeGridLine(mesher_, start, Length(entry.node.Position() - start), lines);
      if (line != 0) {
        mesher_.m_mapWGMeshJD[line].walls.insert({wall_.id, code});
        mesher_.m_mapWGMeshJD[line].nodes.insert(number);
      }
      numbers.push_back(number);
    }
    return numbers;
  }

  void PlaceTop() {
    std::vector<SlopedListNode> top{TopNode(0.0f, CPVornMesh::JD_CORNER), TopNode(1.0f, CPVornMesh::JD_CORNER)};
    if (!opening_) {
      const int32_t parts = Parts(std::max(length_, topDifference_), size_);
      for (int32_t k = 1; k < parts; ++k)
        top.push_back(TopNode(static_cast<float>(k) / static_cast<float>(parts), CPVornMesh::JD_EDGE));
    } else {
      // Where the sill and the head cross the sloped top, rows to the opening; above its ends, columns.
      auto crossing = [&](float v, EJDType kind) {
        const float t = (v + z0_ - topI_.z) / (topJ_.z - topI_.z);
        if (!(t > 0.0f && t < 1.0f)) return;
        const SlopedListNode node = TopNode(t, kind);
        top.push_back(node);
        const float d = PlanFromBottomI(node.node);
        Row(d, v, d >= start_ ? end_ : start_, v);
      };
      if (!touchesBottom_ && knee_ + ag_ < sill_) crossing(sill_, CPVornMesh::JD_PROJ_BOTTOM);
      if (head_ > knee_ + ag_) crossing(head_, CPVornMesh::JD_PROJ_TOP);
      auto above = [&](float u, EJDType kind) {
        const float t = length_ > 0.0f ? u / length_ : 0.0f;
        top.push_back(TopNode(t, kind));
        Column(u, TopHeightAt(t), u, head_);
      };
      if (!touchesStart_) above(start_, CPVornMesh::JD_PROJ_START);
      if (!touchesEnd_) above(end_, CPVornMesh::JD_PROJ_END);
      SortSlopedByKey(top);
      std::vector<SlopedListNode> divided;
      for (std::size_t k = 0; k + 1 < top.size(); ++k) {
        const SMeshOutJD &a = top[k].node, &b = top[k + 1].node;
        const int32_t parts =
            Parts(std::max(std::fabs(PlanFromBottomI(b) - PlanFromBottomI(a)), std::fabs(b.z - a.z)), size_);
        for (int32_t j = 1; j < parts; ++j) {
          const Point3f p = Between(a.Position(), b.Position(), static_cast<float>(j) / static_cast<float>(parts));
          divided.push_back({p.z, NodeAt(p, CPVornMesh::JD_EDGE)});
        }
      }
      top.insert(top.end(), divided.begin(), divided.end());
    }
    const std::vector<int32_t> numbers = Register(CPVornMesh::kTopEdge, top, topI_);
    topStretches_ = static_cast<int32_t>(numbers.size()) - 1;
    for (int32_t number : numbers) topNodes_.push_back(mesher_.m_mapMeshJD.at(number));
    std::stable_sort(topNodes_.begin(), topNodes_.end(),
                     [&](const SMeshOutJD& a, const SMeshOutJD& b) { return PlanFromBottomI(a) < PlanFromBottomI(b); });
  }

  SlopedListNode BottomNode(float c, EJDType kind) const {
    return {c, NodeAt(Between(bottomI_, bottomJ_, length_ > 0.0f ? c / length_ : 0.0f), kind)};
  }

  void PlaceBottom() {
    std::vector<SlopedListNode> bottom{BottomNode(0.0f, CPVornMesh::JD_CORNER), BottomNode(length_, CPVornMesh::JD_CORNER)};
    std::vector<const SMeshOutJD*> inner;
    for (std::size_t k = 1; k + 1 < topNodes_.size(); ++k) inner.push_back(&topNodes_[k]);
    if (!opening_) {
      if (length_ >= kDivideFrom * size_ && !inner.empty()) {
        const int32_t m =
            std::min(std::max(2, static_cast<int32_t>(std::floor(length_ / size_ + kSlopedStretchRounding))), topStretches_);
        for (int32_t k = 1; k < m; ++k) {
          const float target = static_cast<float>(k) * length_ / static_cast<float>(m);
          const SMeshOutJD* best = inner.front();
          for (const SMeshOutJD* node : inner)
            if (std::fabs(PlanFromBottomI(*node) - target) < std::fabs(PlanFromBottomI(*best) - target)) best = node;
          bottom.push_back(BottomNode(PlanFromBottomI(*best), CPVornMesh::JD_EDGE));
          Column(PlanFromBottomI(*best), V(*best), PlanFromBottomI(*best), 0.0f);
        }
      }
    } else {
      auto end = [&](float u, EJDType touching, EJDType projected) {
        bottom.push_back(BottomNode(u, touchesBottom_ ? touching : projected));
        if (!touchesBottom_) Column(u, 0.0f, u, sill_);
      };
      if (!touchesStart_) end(start_, CPVornMesh::JD_HOLE_START, CPVornMesh::JD_PROJ_START);
      if (!touchesEnd_) end(end_, CPVornMesh::JD_HOLE_END, CPVornMesh::JD_PROJ_END);
      SortSlopedByKey(bottom);
      const float gap = std::max(kMatchGapShare * size_, kMatchGap);
      std::vector<SlopedListNode> added;
      for (std::size_t k = 0; k + 1 < bottom.size(); ++k) {
        const float a = bottom[k].key, b = bottom[k + 1].key;
        for (const SMeshOutJD& t : topNodes_) {
          const float c = PlanFromBottomI(t);
          if (a + kNearEnd <= c && c <= b - kNearEnd && c - a >= gap && b - c >= gap) {
            added.push_back(BottomNode(c, CPVornMesh::JD_EDGE));
            Column(c, 0.0f, c, V(t));
          }
        }
      }
      bottom.insert(bottom.end(), added.begin(), added.end());
    }
    Register(CPVornMesh::kBottomEdge, bottom, bottomI_);
  }

  // A side's list: its corners, and nodes at heights above z0 placed between them.
  struct Side {
    int32_t code;
    Point3f foot;
    Point3f head;
    float u;       // the side's u
    float near;    // the u of the opening's edge on this side
    bool touched;  // the opening reaches this side
    std::vector<SlopedListNode> list;

    float Height(float z0) const { return head.z - z0; }
    void Add(float v, float z0, EJDType kind) {
      const float t = head.z != foot.z ? (z0 + v - foot.z) / (head.z - foot.z) : 0.0f;
      list.push_back({z0 + v, NodeAt(Between(foot, head, t), kind)});
    }
  };

  Side MakeSide(int32_t code) const {
    const bool isStart = code == CPVornMesh::kStartSide;
    Side side{code,
              isStart ? bottomI_ : bottomJ_,
              isStart ? topI_ : topJ_,
              isStart ? 0.0f : length_,
              isStart ? start_ : end_,
              isStart ? touchesStart_ : touchesEnd_,
              {}};
    side.list = {{side.foot.z, NodeAt(side.foot, CPVornMesh::JD_CORNER)},
                 {side.head.z, NodeAt(side.head, CPVornMesh::JD_CORNER)}};
    return side;
  }

  // The sill and the head on a side: opening corners where the opening reaches it, else projections
  // with rows to the opening.
  void OpeningHeight(Side& side, float v, bool isSill) {
    if (side.touched) {
      side.Add(v, z0_, isSill ? CPVornMesh::JD_HOLE_BOTTOM : CPVornMesh::JD_HOLE_TOP);
      return;
    }
    side.Add(v, z0_, isSill ? CPVornMesh::JD_PROJ_BOTTOM : CPVornMesh::JD_PROJ_TOP);
    Row(side.u, v, side.near, v);
  }

  void PlaceLowerSideWithOpening(Side& side) {
    const float h = side.Height(z0_);
    if (!touchesBottom_ && sill_ <= h - ag_ && sill_ <= kOnSide * h) OpeningHeight(side, sill_, true);
    if ((head_ <= h - ag_ || (side.touched && head_ <= h)) && head_ <= kOnSide * h) OpeningHeight(side, head_, false);
    if (!side.touched) {
      if (!touchesBottom_ && std::fabs(h - sill_) <= ag_)
        Row(side.u, h, side.near, sill_);
      else if (std::fabs(h - head_) <= ag_)
        Row(side.u, h, side.near, head_);
      else if (head_ >= h + ag_ && (sill_ <= h - ag_ || touchesBottom_))
        Row(side.u, h, side.near, h);
    }
    SortSlopedByKey(side.list);
    std::vector<float> heights;
    for (std::size_t k = 0; k + 1 < side.list.size(); ++k) {
      const float a = side.list[k].key - z0_, b = side.list[k + 1].key - z0_;
      const int32_t parts = Parts(b - a, size_);
      for (int32_t j = 1; j < parts; ++j)
        heights.push_back(a + (b - a) * static_cast<float>(j) / static_cast<float>(parts));
    }
    for (float v : heights) side.Add(v, z0_, CPVornMesh::JD_EDGE);
    SortSlopedByKey(side.list);
  }

  void PlaceTallerSideWithOpening(Side& side, const Side& lower) {
    if (!touchesBottom_) OpeningHeight(side, sill_, true);
    OpeningHeight(side, head_, false);
    if ((knee_ > kSideGivesNodes && sill_ >= knee_ + ag_) || head_ <= knee_ - ag_) {
      side.Add(knee_, z0_, CPVornMesh::JD_FIXED);
      Row(0.0f, knee_, length_, knee_);
    }
    SortSlopedByKey(side.list);
    // Rows at the heights of the lower side's nodes, and of the top's when the top is steep.
    std::vector<std::pair<float, float>> references;  // (v, u of the reference node)
    for (std::size_t k = 0; k + 1 < lower.list.size(); ++k) references.push_back({lower.list[k].key - z0_, lower.u});
    if (length_ > 0.0f && topDifference_ / length_ > kSteepTop)
      for (std::size_t k = 1; k < topNodes_.size(); ++k)
        references.push_back({V(topNodes_[k]), PlanFromBottomI(topNodes_[k])});
    const float gap = std::max(kMatchGapShare * size_, kMatchGap);
    std::vector<std::pair<float, float>> matched;
    for (std::size_t k = 0; k + 1 < side.list.size(); ++k) {
      const float a = side.list[k].key - z0_, b = side.list[k + 1].key - z0_;
      for (const auto& [v, u] : references)
        if (a + kNearEnd <= v && v <= b - kNearEnd && v - a >= gap && b - v >= gap) matched.push_back({v, u});
    }
    for (const auto& [v, u] : matched) {
      side.Add(v, z0_, CPVornMesh::JD_EDGE);
      Row(u, v, side.u, v);
    }
  }

  void PlaceSidesWithoutOpening(Side& side, bool lower) {
    if (lower && side.Height(z0_) > kSideGivesNodes) {
      const int32_t n = EvenParts(side.Height(z0_), size_);
      for (int32_t k = 1; k < n; ++k)
        side.Add(side.Height(z0_) * static_cast<float>(k) / static_cast<float>(n), z0_, CPVornMesh::JD_EDGE);
      return;
    }
    if (lower || knee_ <= kSideGivesNodes) return;
    const int32_t n = EvenParts(knee_, size_);
    const bool kneeNode = !(topDifference_ < kSmallTopDifference && topDifference_ / length_ < kSmallSlope);
    for (int32_t k = 1; k < n || (k == n && kneeNode); ++k) {
      const float v = knee_ * static_cast<float>(k) / static_cast<float>(n);
      side.Add(v, z0_, k == n ? CPVornMesh::JD_FIXED : CPVornMesh::JD_EDGE);
      Row(0.0f, v, length_, v);
    }
    const float above = side.Height(z0_) - knee_;
    if (above < kDivideFrom * size_ || !kneeNode || topNodes_.size() <= 2) return;
    const int32_t n2 = std::max(2, static_cast<int32_t>(std::floor(above / size_ + kSlopedStretchRounding)));
    for (int32_t k = 1; k < n2; ++k) {
      const float target = static_cast<float>(k) * above / static_cast<float>(n2) + knee_;
      const SMeshOutJD* best = &topNodes_[1];
      for (std::size_t j = 1; j + 1 < topNodes_.size(); ++j)
        if (std::fabs(V(topNodes_[j]) - target) < std::fabs(V(*best) - target)) best = &topNodes_[j];
      side.Add(V(*best), z0_, CPVornMesh::JD_EDGE);
      Row(side.u, V(*best), PlanFromBottomI(*best), V(*best));
    }
  }

  void PlaceSides() {
    Side start = MakeSide(CPVornMesh::kStartSide), end = MakeSide(CPVornMesh::kEndSide);
    Side& lower = startIsLower_ ? start : end;
    Side& taller = startIsLower_ ? end : start;
    if (!opening_) {
      PlaceSidesWithoutOpening(lower, true);
      PlaceSidesWithoutOpening(taller, false);
    } else {
      PlaceLowerSideWithOpening(lower);
      PlaceTallerSideWithOpening(taller, lower);
    }
    Register(CPVornMesh::kStartSide, start.list, start.foot);
    Register(CPVornMesh::kEndSide, end.list, end.foot);
  }

  CPVornMesh& mesher_;
  CPWA& wall_;
  float size_;
  Point3f bottomI_, bottomJ_, topI_, topJ_;
  float z0_ = 0.0f, length_ = 0.0f, topDifference_ = 0.0f, knee_ = 0.0f;
  bool startIsLower_ = true;
  bool opening_ = false, touchesStart_ = false, touchesBottom_ = false, touchesEnd_ = false;
  float start_ = 0.0f, sill_ = 0.0f, end_ = 0.0f, head_ = 0.0f, ag_ = 0.0f;
  // Copies of the top's nodes by plan distance from bottom-i: the node table grows, and moves its
  // records, while the wall is meshed.
  std::vector<SMeshOutJD> topNodes_;
  int32_t topStretches_ = 0;
  std::vector<kvq::gen::SlopedTopLine> rows_, columns_;
};

}  // namespace

void CPVornMesh::MeshTopSlopedWall(CPWA& wall) {
  using namespace kvq::model;
  if (wall.ArcCentreNode() != 0) {
    MeshWallPolygon(wall);
    return;
  }
  CString keyValue;
  ReadDesignControlKey(keyValue, kPolygonTopDifferenceKey, L"300", 1);
  const int32_t polygonDifference = static_cast<int32_t>(std::wcstol(keyValue.GetString(), nullptr, 10));
  const float topDifference =
      std::fabs(m_pData->GetNodeCoord(wall.corners[kTopI]).z - m_pData->GetNodeCoord(wall.corners[kTopJ]).z);
  if (topDifference <= static_cast<float>(polygonDifference)) {
    MeshWallPolygon(wall);
    return;
  }
  if (!MeshSizeUsable()) return;
  SlopedTopMesher(*this, wall).Run();
}

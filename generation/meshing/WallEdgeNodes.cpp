// Edge nodes of a level-topped wall or a beam plate: how many divisions each of its four edges gets,
// where the corners of its opening and their projections fall, how the nodes line up with those that
// neighbouring walls already put on shared grid lines, and where the coupling-beam seams lie. The
// bottom and top edges are filled in one pass, the two sides in another; the second edge of a pass
// reuses the counts found on the first, so that opposite edges get the same divisions.
#include "generation/loading/PipelineGeometry.h"
#include "generation/meshing/EdgeGeometry.h"
#include "generation/meshing/VornMesh.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "services/LogManager.h"
#include "services/StableSort.h"
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"

#include <algorithm>
#include <cmath>

using SMeshOutJD = CPVornMesh::SMeshOutJD;
using EJDType = CPVornMesh::EJDType;

namespace {

constexpr float kRounding = 0.7001f;
constexpr float kEqualEdges = 200.0f;
constexpr float kShortEndStretch = 200.0f;
constexpr int kWallSubdivisionCheck = 1020;
constexpr std::size_t kListRoom = 16;     // the nodes of most edges, reserved at once
constexpr std::size_t kLineWallRoom = 4;  // the wall edges of most grid lines, reserved at once
constexpr std::size_t kLineNodeRoom = 4;  // the mesh nodes of most grid lines (three or four), so too

int Divisions(float length, float size) { return static_cast<int>(std::floor(length / size + kRounding)); }

using ListNode = CPVornMesh::EdgeListNode;

ListNode MakeNode(float key, const Point3f& p, EJDType kind) {
  ListNode entry;
  entry.key = key;
  entry.node.x = p.x;
  entry.node.y = p.y;
  entry.node.z = p.z;
  entry.node.eType = kind;
  return entry;
}

void SortByKey(std::vector<ListNode>& list) {
  kvq::services::StableSort(list.begin(), list.end(),
                            [](const ListNode& a, const ListNode& b) { return a.key < b.key; });
}

// One wall edge in the mesher's direction: top-i → top-j, bottom-i → bottom-j, bottom → top.
struct Edge {
  int32_t code = 0;
  Point3f start;
  Point3f end;
  int32_t startCorner = 0;
  int32_t endCorner = 0;
  std::span<const int32_t> lines;  // the wall's boundary grid lines on the edge
  const CPJD* centre = nullptr;
  float Length() const {
    SMeshOutJD to;
    to.x = end.x;
    to.y = end.y;
    to.z = end.z;
    return EdgeLength(start, to, centre);
  }
  Point3f At(float t) const {
    SMeshOutJD out;
    EdgePointAt(start, end, t, centre, out);
    return out.Position();
  }
  Point3f Between(const SMeshOutJD& from, const SMeshOutJD& to, float t) const {
    SMeshOutJD out;
    EdgePointAt(from, to, t, centre, out);
    return out.Position();
  }
  float From(const Point3f& origin, const SMeshOutJD& p) const { return EdgeLength(origin, p, centre); }
};

// Fills the edges of one wall.
class EdgeFiller {
 public:
  // list: the room the candidate nodes of each edge are gathered in.
  EdgeFiller(CPVornMesh& mesher, const CPWA& wall, std::vector<ListNode>& list)
      : mesher_(mesher), store_(*mesher.m_pData), wall_(wall), list_(list) {
    using namespace kvq::model;
    const std::array<int32_t, 4>& c = wall.corners;
    const CPVornMesh::WallShape& shape = mesher.ShapeOf(wall);
    const int32_t centreNode = shape.arcCentre;
    const CPJD* centre = centreNode != 0 ? store_.FindNode(centreNode) : nullptr;
    // Every edge runs between two corners.
    const std::array<Point3f, 4>& at = shape.corners;
    const int ends[4][2] = {{kTopI, kTopJ}, {kBottomI, kBottomJ}, {kBottomI, kTopI}, {kBottomJ, kTopJ}};
    for (int32_t code = 0; code < 4; ++code) {
      Edge& edge = edges_[static_cast<std::size_t>(code)];
      const auto from = static_cast<std::size_t>(ends[code][0]), to = static_cast<std::size_t>(ends[code][1]);
      edge.code = code;
      edge.startCorner = c[from];
      edge.endCorner = c[to];
      edge.start = at[from];
      edge.end = at[to];
      edge.centre = code < 2 ? centre : nullptr;
      edge.lines = shape.EdgeLines(code);
    }
    length_ = shape.planLength;
    height_ = shape.heightSpan;
    size_ = mesher.m_fMeshSize;
  }

  void Run();

 private:
  bool IsArc() const { return edges_[0].centre != nullptr; }
  bool IsBeamPlate() const {
    const CPBE* beam = store_.beams.Find(-wall_.id);
    return beam != nullptr && beam->shellWall.get() == &wall_;
  }
  CPVornMesh::SWallSeam* Seam() {
    const auto at = mesher_.m_mapWallSeam.find(wall_.id);
    return at == mesher_.m_mapWallSeam.end() ? nullptr : &at->second;
  }

  void OpeningPass(int pass);
  void UniformPass(int pass);
  void ConformingPass(int pass);
  void DivideFacingStretch(int pass, const Edge& edge, std::vector<ListNode>& list) const;
  void PlaceSeamNodes(const Edge& edge, const ListNode& opening, bool above, int n, std::vector<ListNode>& list) const;
  // Registers one node of the edge in the mesher's tables; gridDistance is where along the edge its
  // grid line is searched, position its 1-based place in the edge's list.
  void Register(const Edge& edge, const ListNode& entry, float gridDistance, int32_t gridLine, int position);
  void RegisterList(const Edge& edge, const std::vector<ListNode>& list);
  // The edge's node list in the mesher's tables, made on first use.
  CPVornMesh::SWallEdgeJD& EdgeNodes(const Edge& edge);
  // Room in the edge's node list for count more nodes about to be registered (no list made for none).
  void ExpectNodes(const Edge& edge, std::size_t count) {
    if (count == 0) return;
    std::vector<int32_t>& nodes = EdgeNodes(edge).vJD;
    nodes.reserve(nodes.size() + count);
  }

  CPVornMesh& mesher_;
  const CPDataSS& store_;
  const CPWA& wall_;
  std::vector<ListNode>& list_;
  std::array<Edge, 4> edges_;
  float length_ = 0.0f;
  float height_ = 0.0f;
  float size_ = 0.0f;
  bool touchesStart_ = false, touchesEnd_ = false, touchesBottom_ = false, touchesTop_ = false;
  bool unequalReported_ = false;
  // One wall's non-corner nodes on a grid line, gathered by the conforming pass.
  struct WallGroup {
    int32_t wall = 0;
    std::vector<int32_t> nodes;
  };
  static constexpr std::size_t kNoGroup = static_cast<std::size_t>(-1);
  std::vector<WallGroup> groups_;
  // The registry records last written: the nodes of each edge, and the grid line last met.
  std::array<CPVornMesh::SWallEdgeJD*, 4> edgeNodes_{};
  int32_t lastLine_ = 0;
  CPVornMesh::SWGMeshJD* lastLineNodes_ = nullptr;
  int32_t lastLineCode_ = -1;  // the edge last entered among the walls of that line
};

void EdgeFiller::Run() {
  if (wall_.HasOpening()) {
    touchesStart_ = wall_.openingStart == 0;
    touchesBottom_ = wall_.openingSill == 0;
    touchesEnd_ = static_cast<float>(wall_.openingStart + wall_.openingWidth) > length_ - 1.0f;
    touchesTop_ = static_cast<float>(wall_.openingSill + wall_.openingHeight) > height_ - 1.0f;
    if (touchesStart_ && touchesEnd_ && touchesBottom_ && touchesTop_) return;
  }
  if (wall_.id > 0) mesher_.BuildWallSeams(wall_);
  for (int pass = 0; pass < 2; ++pass) {
    if (wall_.HasOpening())
      OpeningPass(pass);
    else if (wall_.id <= 0 || (pass == 0 && IsArc()))
      UniformPass(pass);
    else
      ConformingPass(pass);
  }
}

void EdgeFiller::OpeningPass(int pass) {
  const Edge& first = edges_[pass == 0 ? 1 : 2];
  const Edge& second = edges_[pass == 0 ? 0 : 3];
  float topShift = 0.0f;
  if (pass == 0) {
    const Point3f& a = edges_[1].start;
    const Point3f& b = edges_[1].end;
    const Point3f& topI = edges_[0].start;
    const float bx = b.x - a.x, by = b.y - a.y, bz = b.z - a.z;
    const float squared = bx * bx + by * by + bz * bz;
    if (squared > 0.0f) {
      const float t = ((topI.x - a.x) * bx + (topI.y - a.y) * by + (topI.z - a.z) * bz) / squared;
      topShift = -t * std::sqrt(squared);
    }
  }
  const float sill = wall_.openingSill, top = static_cast<float>(wall_.openingSill + wall_.openingHeight);
  const float start = wall_.openingStart, end = static_cast<float>(wall_.openingStart + wall_.openingWidth);
  const bool skipFirstPosition = pass == 0 ? touchesStart_ : touchesBottom_;
  const bool skipSecondPosition = pass == 0 ? touchesEnd_ : touchesTop_;
  CPVornMesh::SWallSeam* seam = pass == 1 ? Seam() : nullptr;
  std::array<int, 2> counts{};

  for (const Edge* edge : {&first, &second}) {
    const bool isFirst = edge == &first;
    const bool touchesThis =
        pass == 0 ? (edge->code == 1 ? touchesBottom_ : touchesTop_) : (edge->code == 2 ? touchesStart_ : touchesEnd_);
    if (skipFirstPosition && skipSecondPosition && touchesThis) continue;

    std::vector<ListNode>& list = list_;
    list.clear();
    list.reserve(kListRoom);
    list.push_back(MakeNode(pass == 0 ? 0.0f : edge->start.z, edge->start, CPVornMesh::JD_CORNER));
    list.push_back(MakeNode(pass == 0 ? length_ : edge->end.z, edge->end, CPVornMesh::JD_CORNER));
    const ListNode startNode = list[0];
    const ListNode endNode = list[1];

    for (int position = 0; position < 2; ++position) {
      if (position == 0 ? skipFirstPosition : skipSecondPosition) continue;
      float fraction = 0.0f;
      EJDType kind;
      if (pass == 0) {
        const float shift = edge->code == 0 ? topShift : 0.0f;
        fraction = ((position == 0 ? start : end) + shift) / length_;
        if (touchesThis)
          kind = position == 0 ? CPVornMesh::JD_HOLE_START : CPVornMesh::JD_HOLE_END;
        else
          kind = position == 0 ? CPVornMesh::JD_PROJ_START : CPVornMesh::JD_PROJ_END;
      } else {
        fraction = (position == 0 ? sill : top) / height_;
        if (touchesThis)
          kind = position == 0 ? CPVornMesh::JD_HOLE_BOTTOM : CPVornMesh::JD_HOLE_TOP;
        else
          kind = position == 0 ? CPVornMesh::JD_PROJ_BOTTOM : CPVornMesh::JD_PROJ_TOP;
      }
      const Point3f at = edge->At(fraction);
      const ListNode opening = MakeNode(pass == 0 ? fraction * length_ : at.z, at, kind);
      list.push_back(opening);

      const ListNode& nearEnd = position == 0 ? startNode : endNode;
      const float stretch = position == 0 ? edge->From(edge->start, opening.node) : edge->From(edge->end, opening.node);
      int& n = counts[static_cast<std::size_t>(position)];
      if (isFirst) {
        n = 0;
        if (stretch >= 1.5f * size_)
          n = std::max(2, Divisions(stretch, size_));
        else if (pass == 0 && mesher_.m_bRefineShortStretch != 0 && stretch >= std::max(0.6f * size_, 0.2f))
          n = 2;
        if (seam != nullptr) n = std::max(n, (position == 1 ? seam->nUpSeam : seam->nDownSeam) + 1);
      }
      if (seam != nullptr) {
        PlaceSeamNodes(*edge, opening, position == 1, n, list);
      } else {
        for (int k = 1; k < n; ++k) {
          const Point3f p = edge->Between(nearEnd.node, opening.node, static_cast<float>(k) / static_cast<float>(n));
          ListNode inner = MakeNode(0.0f, p, CPVornMesh::JD_EDGE);
          inner.key = pass == 0 ? edge->From(edge->start, inner.node) : p.z;
          list.push_back(inner);
        }
      }
    }
    SortByKey(list);
    DivideFacingStretch(pass, *edge, list);
    SortByKey(list);
    RegisterList(*edge, list);
  }
}

// The nodes between the opening's sill or head and the side's end, some of them on the seams.
void EdgeFiller::PlaceSeamNodes(const Edge& edge, const ListNode& opening, bool above, int n,
                                std::vector<ListNode>& list) const {
  const CPVornMesh::SWallSeam& seam = mesher_.m_mapWallSeam.at(wall_.id);
  const Point3f& towards = above ? edge.end : edge.start;
  SMeshOutJD endNode;
  endNode.x = towards.x;
  endNode.y = towards.y;
  endNode.z = towards.z;
  const float z0 = edge.start.z;
  const std::size_t first = list.size();
  for (int k = 1; k < n; ++k) {
    const Point3f p = edge.Between(opening.node, endNode, static_cast<float>(k) / static_cast<float>(n));
    list.push_back(MakeNode(p.z, p, CPVornMesh::JD_EDGE));
  }
  const int seams = above ? seam.nUpSeam : seam.nDownSeam;
  const std::array<float, 3>& heights = above ? seam.fUpSeam : seam.fDownSeam;
  auto setSeam = [](ListNode& entry, float z) {
    entry.node.z = z;
    entry.key = z;
    entry.node.eType = CPVornMesh::JD_SEAM;
  };
  if (n == seams + 1 || !above) {
    // One node per seam, in order from the opening outwards.
    for (int k = 1; k < n && k <= seams; ++k)
      setSeam(list[first + static_cast<std::size_t>(k - 1)], z0 + heights[static_cast<std::size_t>(k - 1)]);
    return;
  }
  for (int s = 0; s < seams; ++s) {
    const float target = z0 + heights[static_cast<std::size_t>(s)];
    int best = 9999;
    std::size_t nearest = list.size();
    for (std::size_t k = first; k < list.size(); ++k) {
      const int distance = static_cast<int>(std::fabs(list[k].node.z - target));
      if (distance < best) {
        best = distance;
        nearest = k;
      }
    }
    if (nearest < list.size()) setSeam(list[nearest], target);
  }
}

// The stretch of the edge facing the opening gets its own divisions.
void EdgeFiller::DivideFacingStretch(int pass, const Edge& edge, std::vector<ListNode>& list) const {
  const EJDType lower = pass == 0 ? CPVornMesh::JD_PROJ_START : CPVornMesh::JD_PROJ_BOTTOM;
  const EJDType upper = pass == 0 ? CPVornMesh::JD_PROJ_END : CPVornMesh::JD_PROJ_TOP;
  for (std::size_t k = 0; k + 1 < list.size(); ++k) {
    const EJDType a = list[k].node.eType, b = list[k + 1].node.eType;
    if (!((a == lower || a == CPVornMesh::JD_CORNER) && (b == upper || b == CPVornMesh::JD_CORNER))) continue;
    const ListNode from = list[k], to = list[k + 1];
    const float stretch = EdgeLength(from.node, to.node, edge.centre);
    int n = 0;
    if (pass == 0 && stretch >= 0.75f * size_)
      n = std::max(2, Divisions(stretch, mesher_.m_nWallBeamRefineTrans != 0 ? size_ / 2.0f : size_));
    else if (pass == 1 && stretch >= 1.5f * size_)
      n = std::max(2, Divisions(stretch, size_));
    for (int i = 1; i < n; ++i) {
      const float t = static_cast<float>(i) / static_cast<float>(n);
      list.push_back(
          MakeNode(from.key + (to.key - from.key) * t, edge.Between(from.node, to.node, t), CPVornMesh::JD_EDGE));
    }
    return;
  }
}

void EdgeFiller::UniformPass(int pass) {
  const Edge& first = edges_[pass == 0 ? 1 : 2];
  const Edge& second = edges_[pass == 0 ? 0 : 3];
  const float a = first.Length(), b = second.Length();
  const int q = static_cast<int>(std::floor((a + b) / 2.0f / size_ + kRounding));
  int n = q + (pass == 1 ? 1 : 0);
  if (IsBeamPlate()) n = mesher_.m_nWallBeamRefineTrans != 0 ? q * (2 - pass) : q;
  const int divisions = std::max(1, n);
  if (std::fabs(a - b) > kEqualEdges) {
    // The panel would get no nodes on these edges and so no elements: say so rather than leave it
    // out of the model silently.
    if (!unequalReported_) {
      CString text;
      wall_.Describe(text);
      LogWarning(LoadResString(kStrWallEdgesUnequal), text.GetString());
      AddWallCheckError(kWallSubdivisionCheck, wall_);
      unequalReported_ = true;
    }
    return;
  }
  for (const Edge* edge : {&first, &second}) {
    ExpectNodes(*edge, static_cast<std::size_t>(divisions) + 1);
    for (int l = 0; l <= divisions; ++l) {
      const bool end = l == 0 || l == divisions;
      const float t = static_cast<float>(l) / static_cast<float>(divisions);
      const ListNode entry = MakeNode(0.0f, edge->At(t), end ? CPVornMesh::JD_CORNER : CPVornMesh::JD_EDGE);
      int32_t line = 0;
      if (end) {
        const int32_t corner = l == 0 ? edge->startCorner : edge->endCorner;
        for (int32_t id : edge->lines) {
          const CPWG* grid = mesher_.EndsOf(id).line;
          if (grid != nullptr && (grid->nodeI == corner || grid->nodeJ == corner)) {
            line = id;
            break;
          }
        }
      } else {
        line = FindEdgeGridLine(mesher_, edge->start, a * t, edge->lines);
      }
      Register(*edge, entry, 0.0f, line, l + 1);
    }
  }
}

void EdgeFiller::ConformingPass(int pass) {
  const std::array<const Edge*, 2> pair{&edges_[pass == 0 ? 1 : 2], &edges_[pass == 0 ? 0 : 3]};
  // The nodes that neighbours put on each edge: per grid line, the largest group of one wall's
  // non-corner nodes.
  std::array<std::vector<int32_t>, 2> collected;
  collected[0].reserve(kListRoom);
  collected[1].reserve(kListRoom);
  for (std::size_t e = 0; e < 2; ++e) {
    for (int32_t lineId : pair[e]->lines) {
      const CPVornMesh::SWGMeshJD* onLine = mesher_.m_mapWGMeshJD.Find(lineId);
      if (onLine == nullptr) continue;
      // A line holds the nodes of a few walls: the groups are found by a scan.
      groups_.clear();
      std::size_t largest = kNoGroup;
      for (int32_t number : onLine->nodes) {
        const SMeshOutJD& node = mesher_.m_mapMeshJD.at(number);
        if (!node.spWallType) continue;
        for (const auto& [wallId, kind] : *node.spWallType) {
          if (kind == CPVornMesh::JD_CORNER) continue;
          const auto held = std::find_if(groups_.begin(), groups_.end(),
                                         [wallId = wallId](const WallGroup& group) { return group.wall == wallId; });
          const std::size_t at =
              held != groups_.end() ? static_cast<std::size_t>(held - groups_.begin()) : groups_.size();
          if (at == groups_.size()) groups_.push_back({wallId, {}});
          std::vector<int32_t>& group = groups_[at].nodes;
          group.push_back(number);
          if (largest == kNoGroup || group.size() > groups_[largest].nodes.size()) largest = at;
        }
      }
      if (largest == kNoGroup) continue;
      for (int32_t number : groups_[largest].nodes)
        if (std::find(collected[e].begin(), collected[e].end(), number) == collected[e].end())
          collected[e].push_back(number);
    }
  }
  const std::size_t masterIndex = collected[1].size() > collected[0].size() ? 1 : 0;
  const Edge& master = *pair[masterIndex];
  std::vector<float> found;
  found.reserve(collected[masterIndex].size());
  for (int32_t number : collected[masterIndex])
    found.push_back(master.From(master.start, mesher_.m_mapMeshJD.at(number)));
  kvq::services::StableSort(found.begin(), found.end());

  // The sequence of inner points, by distance from the master's start.
  const float masterLength = master.Length();
  std::vector<float> stops;
  stops.reserve(found.size() + 2);
  stops.push_back(0.0f);
  stops.insert(stops.end(), found.begin(), found.end());
  stops.push_back(masterLength);
  std::vector<float> sequence;
  sequence.reserve(kListRoom);
  std::vector<bool> keep(found.size(), true);
  for (std::size_t s = 0; s + 1 < stops.size(); ++s) {
    const float from = stops[s], stretch = stops[s + 1] - stops[s];
    int n = Divisions(stretch, size_);
    if (pass == 0 && mesher_.m_bRefineShortStretch != 0 && found.empty() && stretch >= std::max(0.6f * size_, 0.4f))
      n = std::max(n, 2);
    for (int k = 1; k < n; ++k) sequence.push_back(from + stretch * static_cast<float>(k) / static_cast<float>(n));
    if (s + 2 < stops.size()) sequence.push_back(stops[s + 1]);
    if (stretch < kShortEndStretch && !found.empty()) {
      if (s == 0) keep.front() = false;
      if (s + 2 == stops.size()) keep.back() = false;
    }
  }
  std::vector<float> points;
  points.reserve(sequence.size());
  for (float d : sequence) {
    const auto at = std::find(found.begin(), found.end(), d);
    if (at != found.end() && !keep[static_cast<std::size_t>(at - found.begin())]) continue;
    points.push_back(d);
  }
  kvq::services::StableSort(points.begin(), points.end());

  for (const Edge* edge : {&master, pair[1 - masterIndex]}) {
    const float edgeLength = edge->Length();
    int position = 1;
    ExpectNodes(*edge, points.size() + 2);
    Register(*edge, MakeNode(0.0f, edge->start, CPVornMesh::JD_CORNER), 0.0f, -1, position++);
    for (float d : points)
      Register(*edge, MakeNode(d, edge->At(d / edgeLength), CPVornMesh::JD_EDGE), d, -1, position++);
    Register(*edge, MakeNode(edgeLength, edge->end, CPVornMesh::JD_CORNER), edgeLength, -1, position);
  }
}

void EdgeFiller::RegisterList(const Edge& edge, const std::vector<ListNode>& list) {
  ExpectNodes(edge, list.size());
  int position = 1;
  for (const ListNode& entry : list) Register(edge, entry, -1.0f, -1, position++);
}

CPVornMesh::SWallEdgeJD& EdgeFiller::EdgeNodes(const Edge& edge) {
  CPVornMesh::SWallEdgeJD*& edgeNodes = edgeNodes_[static_cast<std::size_t>(edge.code)];
  if (edgeNodes == nullptr) edgeNodes = &mesher_.m_mapWallJD[wall_.id][edge.code];
  return *edgeNodes;
}

void EdgeFiller::Register(const Edge& edge, const ListNode& entry, float gridDistance, int32_t gridLine, int position) {
  const int32_t number = mesher_.AddMeshJD(entry.node);
  SMeshOutJD& node = mesher_.m_mapMeshJD.at(number);
  (*node.spWallType)[wall_.id] = entry.node.eType;
  CPVornMesh::SWallEdgeJD& edgeNodes = EdgeNodes(edge);
  edgeNodes.nGridLine = static_cast<int32_t>(edge.lines.size());
  edgeNodes.vJD.push_back(number);

  // gridLine -1: search at gridDistance, or at the node's own distance when that is negative too.
  if (gridLine < 0) {
    const float distance = gridDistance >= 0.0f ? gridDistance : edge.From(edge.start, node);
    gridLine = FindEdgeGridLine(mesher_, edge.start, distance, edge.lines);
  }
  if (gridLine != 0) {
    if (gridLine != lastLine_) {
      lastLine_ = gridLine;
      auto [onLine, made] = mesher_.m_mapWGMeshJD.TryEmplace(gridLine);
      if (made) {
        onLine.walls.reserve(kLineWallRoom);
        onLine.nodes.reserve(kLineNodeRoom);
      }
      lastLineNodes_ = &onLine;
      lastLineCode_ = -1;
    }
    if (edge.code != lastLineCode_) {
      lastLineNodes_->walls.insert({wall_.id, edge.code});
      lastLineCode_ = edge.code;
    }
    lastLineNodes_->nodes.insert(number);
  }

  if (entry.node.eType != CPVornMesh::JD_SEAM || edge.code < 2) return;
  CPVornMesh::SWallSeam* seam = Seam();
  if (seam == nullptr) return;
  const bool upper = node.z - edge.start.z > static_cast<float>(wall_.openingSill + wall_.openingHeight);
  std::array<int32_t, 3>& slots = upper ? (edge.code == 2 ? seam->nUpSeamJD2 : seam->nUpSeamJD3)
                                        : (edge.code == 2 ? seam->nDownSeamJD2 : seam->nDownSeamJD3);
  for (int32_t& slot : slots)
    if (slot == 0) {
      slot = position;
      return;
    }
}

}  // namespace

void CPVornMesh::MeshWallEdges(CPWA& wall) {
  using namespace kvq::model;
  // Without a usable size every division count would be infinite: the wall gets no nodes.
  if (!MeshSizeUsable()) return;
  if (wall.corners[kTopI] == wall.corners[kTopJ] || wall.corners[kBottomI] == wall.corners[kBottomJ]) {
    m_mapWallSeam.erase(wall.id);
    return;
  }
  EdgeFiller(*this, wall, m_edgeList).Run();
}

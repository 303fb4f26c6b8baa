// The super-element of a level-topped wall or beam plate: its edge nodes are the exit nodes that join
// it to the model; inside, in the panel's own plane (u along the wall from its bottom-i corner, v up),
// lines drawn between exit nodes, the opening's edges and optional refinement lines cut the panel
// into quadrilaterals, traced as the faces these lines enclose. The coupling-beam seams become lines
// of mesh points recorded for the wall-beam steps.
#include "generation/loading/PipelineGeometry.h"
#include "generation/meshing/PanelLines.h"
#include "generation/meshing/VornMesh.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/PlanGeometry.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "services/FloorGraph.h"
#include "services/GeometryHelpers.h"
#include "services/LogManager.h"
#include "services/ModelCheckErrors.h"
#include "services/StableSort.h"
#include "resources/StringTable.h"
#include "resources/strings/CalcInfoStringIds.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include "building/MemberKinds.h"

using namespace kvq::services;

namespace {

constexpr std::size_t kExitNodeLimit = 170;
constexpr int kWallTooLongCheck = 1019;
constexpr int kWallSubdivisionCheck = 1020;
constexpr float kCornerReach = 80.0f;
constexpr float kCornerFound = 65.0f;
constexpr float kRefinementOverhang = 60.0f;
constexpr float kMarkedShift = 3.0f;
constexpr double kCrossingTolerance = 1.0;
constexpr int kFirstRefinementLine = 10001;

enum Corner { kBottomLeft = 0, kBottomRight = 1, kTopLeft = 2, kTopRight = 3 };

using kvq::gen::MeshLine;
using kvq::gen::MeshLineList;
using UV = kvq::gen::PanelUV;
using enum MeshLine::Role;

class SuperElement {
 public:
  // The panel is built in the work lists, which it clears first.
  SuperElement(CPVornMesh& mesher, CPWA& wall, kvq::gen::PanelFaceLoops& faceLoops, kvq::gen::PanelWorkLists& work)
      : mesher_(mesher),
        store_(*mesher.m_pData),
        wall_(wall),
        edges_(mesher.m_mapWallJD.at(wall.id)),
        faceLoops_(faceLoops),
        work_(work),
        points_(work.points),
        positionOf_(work.positionOf),
        segments_(work.segments),
        horizontal_(work.horizontal),
        vertical_(work.vertical),
        marked_(work.marked) {
    work.Clear();
    using namespace kvq::model;
    const CPVornMesh::WallShape& shape = mesher.ShapeOf(wall);
    height_ = shape.heightSpan;
    length_ = shape.planLength;
    size_ = mesher.m_fMeshSize;
    origin_ = shape.corners[kBottomI];
    const auto seam = mesher.m_mapWallSeam.find(wall.id);
    seam_ = seam == mesher.m_mapWallSeam.end() ? nullptr : &seam->second;
    PreparePlane();
  }

  void Run();

 private:
  void PreparePlane();
  UV Plane(const Point3f& p) const;
  CString Description() const {
    CString text;
    wall_.Describe(text);
    return text;
  }
  int32_t AddPoint(int32_t nodeId, UV at) {
    kvq::model::MeshPoint point;
    point.nodeId = nodeId;
    point.x = at.u;
    point.y = at.v;
    points_.push_back(point);
    return static_cast<int32_t>(points_.size());
  }
  UV At(int32_t position) const {
    const kvq::model::MeshPoint& p = points_.at(static_cast<std::size_t>(position - 1));
    return {p.x, p.y};
  }
  void AddSegment(int32_t a, int32_t b) {
    if (a != b && a > 0 && b > 0) segments_.push_back({a, b});
  }
  const CPVornMesh::SMeshOutJD& Node(int32_t number) const { return mesher_.m_mapMeshJD.at(number); }
  CPVornMesh::EJDType Kind(int32_t number) const { return CPVornMesh::TypeOnWall(Node(number), wall_.id); }
  const std::vector<int32_t>& EdgeList(int32_t code) {
    static const std::vector<int32_t> none;
    const auto at = edges_.find(code);
    return at == edges_.end() ? none : at->second.vJD;
  }

  void ExitNodes();
  void MarkCorner(int32_t number, int32_t position, UV at);
  void SideLines(int32_t code);
  void EdgeLines(int32_t code);
  void OpeningEdgeLines();
  void PlainLines();
  void RefinementLines();
  bool KeepOffSides(MeshLine& line);
  float SideAt(int32_t code, float v) const;
  void CrossRefinementLines();
  void CrossLines();
  void MarkRefinementEnds();
  void WriteSeamLines();
  void LinesToSegments();
  void Faces();
  int32_t CornerPoint(Corner corner, UV at) {
    int32_t& known = corners_[corner];
    if (known == 0) known = AddPoint(0, at);
    return known;
  }
  int32_t PointNear(UV at) const {
    for (std::size_t k = 0; k < points_.size(); ++k)
      if (std::fabs(points_[k].x - at.u) < kCornerFound && std::fabs(points_[k].y - at.v) < kCornerFound)
        return static_cast<int32_t>(k + 1);
    return 0;
  }
  bool IsBeamPlate() const {
    const CPBE* beam = store_.beams.Find(-wall_.id);
    return beam != nullptr && beam->shellWall.get() == &wall_;
  }
  bool IsSlopedPlate() const {
    const CPBE* beam = store_.beams.Find(-wall_.id);
    return IsBeamPlate() && mesher_.IsBarSloped(*beam);
  }

  CPVornMesh& mesher_;
  const CPDataSS& store_;
  CPWA& wall_;
  CPVornMesh::WallEdges& edges_;
  kvq::gen::PanelFaceLoops& faceLoops_;
  kvq::gen::PanelWorkLists& work_;
  // The mesh's points, made in the work lists and copied into the mesh at the end.
  std::vector<kvq::model::MeshPoint>& points_;
  kvq::gen::SmallSortedMap<int32_t, int32_t>& positionOf_;  // mesher number → point position
  std::vector<GraphSegment>& segments_;
  MeshLineList &horizontal_, &vertical_;
  kvq::gen::SortedIdSet& marked_;  // refinement-line ends moved off the line they end on
  CPVornMesh::SWallSeam* seam_ = nullptr;
  std::shared_ptr<CPSup> mesh_;
  float height_ = 0.0f, length_ = 0.0f, size_ = 0.0f;
  float x0_ = 0.0f, x1_ = 0.0f, y0_ = 0.0f, y1_ = 0.0f;
  Point3f origin_;
  // Plane mapping: arc, local axes, or the dominant plan axis.
  const CPJD* centre_ = nullptr;
  bool byAxes_ = false;
  kvq::model::Axis3f axisX_{}, axisY_{};
  bool alongY_ = false;
  float sense_ = 1.0f;

  std::array<int32_t, 4> corners_{};
};

void SuperElement::PreparePlane() {
  using namespace kvq::model;
  if (const int32_t centre = mesher_.ShapeOf(wall_).arcCentre; centre != 0) {
    centre_ = store_.FindNode(centre);
    if (centre_ != nullptr) return;
  }
  Axis3f x{}, y{}, normal{};
  float deviation = 0.0f;
  wall_.CPPlate::LocalAxes(x, y, normal, deviation);
  if (std::fabs(normal[2]) > 0.001f) {
    byAxes_ = true;
    wall_.LocalAxes(axisX_, axisY_, normal, deviation);
    return;
  }
  const std::array<Point3f, 4>& corners = mesher_.ShapeOf(wall_).corners;
  const Point3f topI = corners[kTopI], topJ = corners[kTopJ];
  alongY_ = std::fabs(topJ.y - topI.y) > std::fabs(topJ.x - topI.x);
  const float change = alongY_ ? topJ.y - topI.y : topJ.x - topI.x;
  sense_ = change < 0.0f ? -1.0f : 1.0f;
}

UV SuperElement::Plane(const Point3f& p) const {
  const float dx = p.x - origin_.x, dy = p.y - origin_.y, dz = p.z - origin_.z;
  if (centre_ != nullptr) return {ArcLength2d(origin_.x, origin_.y, p.x, p.y, centre_->x, centre_->y), dz};
  if (byAxes_)
    return {dx * axisX_[0] + dy * axisX_[1] + dz * axisX_[2], dx * axisY_[0] + dy * axisY_[1] + dz * axisY_[2]};
  const float offset = alongY_ ? dy : dx;
  const float sign = offset < 0.0f ? -1.0f : 1.0f;
  return {sense_ * sign * std::sqrt(dx * dx + dy * dy), dz};
}

void SuperElement::Run() {
  std::size_t total = 0;
  for (const auto& [code, edge] : edges_) total += edge.vJD.size();
  if (total >= kExitNodeLimit) {
    LogError(LoadResString(kStrWallExitNodesBeyondLimit), Description().GetString());
    AddModelCheckError(kWallTooLongCheck, kWallKind, wall_.floor, wall_.numberOnFloor, wall_.id);
  }
  mesh_ = std::make_shared<CPSup>();
  wall_.mesh = mesh_;
  if (wall_.HasOpening()) {
    x0_ = wall_.openingStart;
    x1_ = static_cast<float>(wall_.openingStart + wall_.openingWidth);
    y0_ = wall_.openingSill;
    y1_ = static_cast<float>(wall_.openingSill + wall_.openingHeight);
  }
  ExitNodes();
  if (wall_.HasOpening()) {
    SideLines(kvq::model::kSideIEdge);
    SideLines(kvq::model::kSideJEdge);
    EdgeLines(kvq::model::kBottomEdge);
    EdgeLines(kvq::model::kTopEdge);
    OpeningEdgeLines();
  } else {
    PlainLines();
  }
  if (mesher_.m_nWallBeamRefineLong != 0 && (wall_.HasOpening() || (IsBeamPlate() && !IsSlopedPlate()))) {
    RefinementLines();
    CrossRefinementLines();
  }
  CrossLines();
  MarkRefinementEnds();
  if (seam_ != nullptr) WriteSeamLines();
  LinesToSegments();
  Faces();
  // The mesh stays with the wall for the whole run: it takes its points and faces at their size.
  mesh_->points.assign(points_.begin(), points_.end());
  mesh_->faces.assign(work_.faces.begin(), work_.faces.end());
}

void SuperElement::ExitNodes() {
  for (auto& [code, edge] : edges_) {
    std::vector<int32_t>& list = edge.vJD;
    for (std::size_t k = 0; k + 1 < list.size();) {
      const int32_t a = list[k], b = list[k + 1];
      if (a == b || (Node(a).nId != 0 && Node(a).nId == Node(b).nId)) {
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(Kind(b) > Kind(a) ? k + 1 : k));
        LogInfo(LoadResString(kStrWallExitNodesCoincide), Description().GetString());
        continue;
      }
      ++k;
    }
    int32_t previous = 0;
    for (int32_t number : list) {
      auto [at, added] = positionOf_.insert({number, 0});
      if (added) {
        const UV uv = Plane(Node(number).Position());
        at->second = AddPoint(Node(number).nId, uv);
        if (wall_.HasOpening()) MarkCorner(number, at->second, uv);
      }
      AddSegment(previous, at->second);
      previous = at->second;
    }
  }
}

void SuperElement::MarkCorner(int32_t number, int32_t position, UV at) {
  const bool sillAtBottom = wall_.openingSill == 0;
  switch (Kind(number)) {
    case CPVornMesh::JD_CORNER:
      if (at.u < kCornerReach && at.v < kCornerReach && wall_.openingStart == 0 && sillAtBottom)
        corners_[kBottomLeft] = position;
      else if (at.u > 100.0f && at.v < kCornerReach && x1_ > length_ - 60.0f && sillAtBottom)
        corners_[kBottomRight] = position;
      break;
    case CPVornMesh::JD_HOLE_BOTTOM:
      corners_[std::fabs(at.u) < kCornerReach ? kBottomLeft : kBottomRight] = position;
      break;
    case CPVornMesh::JD_HOLE_TOP: corners_[std::fabs(at.u) < kCornerReach ? kTopLeft : kTopRight] = position; break;
    case CPVornMesh::JD_HOLE_START: corners_[std::fabs(at.v) < kCornerReach ? kBottomLeft : kTopLeft] = position; break;
    case CPVornMesh::JD_HOLE_END: corners_[std::fabs(at.v) < kCornerReach ? kBottomRight : kTopRight] = position; break;
    default: break;
  }
}

// Horizontal lines from the inner exit nodes of a side.
void SuperElement::SideLines(int32_t code) {
  const std::vector<int32_t>& side = EdgeList(code);
  const std::vector<int32_t>& other = EdgeList(kvq::model::kSideJEdge);
  if (side.size() < 3) return;
  const bool start = code == kvq::model::kSideIEdge;
  const float x = start ? x0_ : x1_;
  const float g = (size_ + 500.0f) / 3.0f;
  int c = wall_.openingSill == 0 ? 1 : 0;
  for (std::size_t i = 1; i + 1 < side.size(); ++i) {
    const int32_t number = side[i];
    const int32_t position = positionOf_.at(number);
    const UV from = At(position);
    MeshLine& line = work_.draft;
    line.Reset();
    line.number = static_cast<int>(i) + (start ? 0 : 100);
    line.from = from;
    line.points.push_back(position);
    switch (Kind(number)) {
      case CPVornMesh::JD_PROJ_BOTTOM: {
        c = 1;
        line.to = {x, y0_};
        line.points.push_back(CornerPoint(start ? kBottomLeft : kBottomRight, line.to));
        break;
      }
      case CPVornMesh::JD_PROJ_TOP: {
        c = 0;
        line.to = {x, y1_};
        line.points.push_back(CornerPoint(start ? kTopLeft : kTopRight, line.to));
        break;
      }
      case CPVornMesh::JD_HOLE_START:
      case CPVornMesh::JD_HOLE_BOTTOM:
      case CPVornMesh::JD_HOLE_END: continue;
      case CPVornMesh::JD_HOLE_TOP: c = 0; continue;
      default:
        if (c < 1) {
          if (!start) continue;
          const bool below = from.v < y0_;
          std::size_t partnerIndex = 0;
          if (below)
            partnerIndex = i;
          else if (from.v > y1_)
            partnerIndex = other.size() >= side.size() - i ? other.size() - (side.size() - i) : other.size();
          if (partnerIndex >= other.size()) continue;
          const int32_t partner = other[partnerIndex];
          const UV to = At(positionOf_.at(partner));
          line.to = {to.u, from.v};
          if (Node(partner).fMove < Node(number).fMove) line.from.v = line.to.v = to.v;
          line.points.push_back(positionOf_.at(partner));
          if (seam_ != nullptr) {
            const int32_t place = static_cast<int32_t>(i) + 1;
            const auto& slots = below ? seam_->nDownSeamJD2 : seam_->nUpSeamJD2;
            if ((below || from.v > y1_) && std::find(slots.begin(), slots.end(), place) != slots.end())
              line.role = below ? kLowerSeam : kUpperSeam;
          }
        } else {
          float v = from.v;
          const float reach = static_cast<float>(c) * g / 2.0f;
          if (v - y0_ < reach) v = y0_ + reach;
          if (v - y0_ > 1.5f * static_cast<float>(c) * size_)
            v = std::min(y0_ + 1.5f * static_cast<float>(c) * size_, y1_ - g / 2.0f);
          line.to = {x, v};
          ++c;
          line.points.push_back(0);
        }
    }
    horizontal_.Append(line);
  }
}

// Vertical lines from the inner exit nodes of the bottom or top edge.
void SuperElement::EdgeLines(int32_t code) {
  const std::vector<int32_t>& edge = EdgeList(code);
  const std::vector<int32_t>& top = EdgeList(kvq::model::kTopEdge);
  if (edge.size() < 3) return;
  const bool bottom = code == kvq::model::kBottomEdge;
  const float y = bottom ? y0_ : y1_;
  int c = wall_.openingStart == 0 ? 1 : 0;
  for (std::size_t i = 1; i + 1 < edge.size(); ++i) {
    const int32_t number = edge[i];
    const int32_t position = positionOf_.at(number);
    const UV from = At(position);
    MeshLine& line = work_.draft;
    line.Reset();
    line.number = static_cast<int>(i) + (bottom ? 0 : 100);
    line.from = from;
    line.points.push_back(position);
    switch (Kind(number)) {
      case CPVornMesh::JD_PROJ_START: {
        c = 1;
        const int32_t corner = CornerPoint(bottom ? kBottomLeft : kTopLeft, {x0_, y});
        line.to = At(corner);
        line.points.push_back(corner);
        line.role = bottom ? kBottomToBottomLeft : kTopToTopLeft;
        if (seam_ != nullptr) seam_->nHoleEnd[bottom ? 0 : 2] = position;
        break;
      }
      case CPVornMesh::JD_PROJ_END: {
        c = 0;
        const int32_t corner = CornerPoint(bottom ? kBottomRight : kTopRight, {x1_, y});
        line.to = At(corner);
        line.points.push_back(corner);
        line.role = bottom ? kBottomToBottomRight : kTopToTopRight;
        if (seam_ != nullptr) seam_->nHoleEnd[bottom ? 1 : 3] = position;
        break;
      }
      case CPVornMesh::JD_HOLE_BOTTOM:
      case CPVornMesh::JD_HOLE_TOP:
      case CPVornMesh::JD_HOLE_START: continue;
      case CPVornMesh::JD_HOLE_END: c = 0; continue;
      default:
        if (c < 1) {
          if (!bottom) continue;
          std::size_t partnerIndex = 0;
          if (from.u < x0_)
            partnerIndex = i;
          else if (from.u > x1_)
            partnerIndex = top.size() >= edge.size() - i ? top.size() - (edge.size() - i) : top.size();
          if (partnerIndex >= top.size()) continue;
          const int32_t partner = top[partnerIndex];
          const UV to = At(positionOf_.at(partner));
          line.to = {from.u, to.v};
          if (Node(partner).fMove < Node(number).fMove) line.from.u = line.to.u = to.u;
          line.points.push_back(positionOf_.at(partner));
        } else {
          line.to = {from.u, y};
          ++c;
          line.points.push_back(0);
          line.role = bottom ? kEndsAtSill : kEndsAtHead;
        }
    }
    vertical_.Append(line);
  }
}

void SuperElement::OpeningEdgeLines() {
  auto known = [this](Corner corner, UV at) { return corners_[corner] != 0 ? corners_[corner] : PointNear(at); };
  auto add = [&](MeshLineList& family, int number, Corner a, UV from, Corner b, UV to) {
    MeshLine& line = work_.draft;
    line.Reset();
    line.number = number;
    line.from = from;
    line.to = to;
    line.points = {known(a, from), known(b, to)};
    family.Append(line);
  };
  if (wall_.openingSill != 0) add(horizontal_, 1000, kBottomLeft, {x0_, y0_}, kBottomRight, {x1_, y0_});
  if (std::fabs(y1_ - height_) >= 5.0f) add(horizontal_, 1001, kTopLeft, {x0_, y1_}, kTopRight, {x1_, y1_});
  if (wall_.openingStart != 0) add(vertical_, 1002, kBottomLeft, {x0_, y0_}, kTopLeft, {x0_, y1_});
  if (std::fabs(x1_ - length_) >= 5.0f) add(vertical_, 1003, kBottomRight, {x1_, y0_}, kTopRight, {x1_, y1_});

  mesh_->openingCorners = corners_;
  if (seam_ == nullptr) return;
  seam_->nHoleCorner = corners_;
  auto exitOf = [this](int32_t nodeId) {
    for (const auto& [number, position] : positionOf_)
      if (Node(number).nId == nodeId && nodeId != 0) return position;
    return 0;
  };
  using namespace kvq::model;
  if (x0_ < 1.0f) {
    seam_->nHoleEnd[0] = exitOf(wall_.corners[kBottomI]);
    seam_->nHoleEnd[2] = exitOf(wall_.corners[kTopI]);
  }
  if (x1_ > length_ - 1.0f) {
    seam_->nHoleEnd[1] = exitOf(wall_.corners[kBottomJ]);
    seam_->nHoleEnd[3] = exitOf(wall_.corners[kTopJ]);
  }
}

void SuperElement::PlainLines() {
  const bool sloped = IsSlopedPlate();
  auto pair = [&](int32_t firstCode, int32_t secondCode, bool horizontalLines) {
    const std::vector<int32_t>& first = EdgeList(firstCode);
    const std::vector<int32_t>& second = EdgeList(secondCode);
    if (first.size() < 3) return;
    auto distance = [](UV a, UV b) { return std::hypot(b.u - a.u, b.v - a.v); };
    const UV firstStart = At(positionOf_.at(first.front()));
    const float span = distance(firstStart, At(positionOf_.at(first.back())));
    for (std::size_t k = 1; k + 1 < first.size(); ++k) {
      if (k >= second.size()) break;
      const float expected = static_cast<float>(k) * span / static_cast<float>(first.size() - 1);
      const UV a = At(positionOf_.at(first[k])), b = At(positionOf_.at(second[k]));
      const float da = std::fabs(distance(firstStart, a) - expected);
      const float db = std::fabs(distance(At(positionOf_.at(second.front())), b) - expected);
      const UV chosen = db < da ? b : a;
      MeshLine& line = work_.draft;
      line.Reset();
      line.number = static_cast<int>(k);
      if (horizontalLines) {
        // first: the start side, second: the end side.
        line.from = {0.0f, chosen.v};
        line.to = sloped ? b : UV{b.u, chosen.v};
      } else {
        // first: the top edge, second: the bottom edge.
        line.from = {chosen.u, sloped ? b.v : 0.0f};
        line.to = {chosen.u, a.v};
      }
      line.points = {positionOf_.at(first[k]), positionOf_.at(second[k])};
      (horizontalLines ? horizontal_ : vertical_).Append(line);
    }
  };
  pair(kvq::model::kSideIEdge, kvq::model::kSideJEdge, true);
  pair(kvq::model::kTopEdge, kvq::model::kBottomEdge, false);
}

void SuperElement::RefinementLines() {
  const bool opening = wall_.HasOpening();
  std::vector<float>& upper = work_.upperBand;
  std::vector<float>& lower = work_.lowerBand;
  if (height_ - 1.0f > y1_) upper = {y1_, height_};
  if (y0_ > 1.0f) lower = {0.0f, y0_};
  auto fullWidth = [this](const MeshLine& line) {
    return std::fabs(std::fabs(line.to.u - line.from.u) - length_) <= 200.0f;
  };
  for (const MeshLine& line : horizontal_) {
    if (!fullWidth(line)) continue;
    const float mid = (line.from.v + line.to.v) / 2.0f;
    if (!upper.empty() && mid > y1_) upper.push_back(mid);
    if (!lower.empty() && mid < y0_) lower.push_back(mid);
  }
  std::sort(upper.begin(), upper.end());
  std::sort(lower.begin(), lower.end());
  const float from = (opening ? x0_ : static_cast<float>(wall_.openingStart)) - kRefinementOverhang;
  const float to = (opening ? x1_ : length_) + kRefinementOverhang;
  int number = kFirstRefinementLine;
  MeshLineList& added = work_.refinement;
  for (const std::vector<float>* band : {&upper, &lower}) {
    const bool above = band == &upper;
    for (std::size_t k = 0; k + 1 < band->size(); ++k) {
      const float a = (*band)[k], b = (*band)[k + 1];
      if (b - a < 0.6f * size_ - 1.0f) continue;
      MeshLine& line = work_.draft;
      line.Reset();
      line.from = {from, (a + b) / 2.0f};
      line.to = {to, (a + b) / 2.0f};
      line.refinement = true;
      const float proposed[4] = {line.from.u, line.from.v, line.to.u, line.to.v};
      const bool blocked = std::any_of(horizontal_.begin(), horizontal_.end(), [&](const MeshLine& other) {
        const float mid = (other.from.v + other.to.v) / 2.0f;
        if (other.points.size() != 2 || !fullWidth(other) || std::fabs(other.to.v - other.from.v) <= 100.0f ||
            !(above ? mid > y1_ : mid < y0_))
          return false;
        const float existing[4] = {other.from.u, other.from.v, other.to.u, other.to.v};
        float x = 0.0f, y = 0.0f;
        int32_t c1 = 0, c2 = 0;
        LineLineIntersect(proposed, existing, x, y, c1, c2, kCrossingTolerance);
        return c1 == 1 || c1 == 3 || c2 == 1 || c2 == 3;
      });
      if (blocked || !KeepOffSides(line)) continue;
      line.number = number++;
      added.Append(line);
    }
  }
  for (const MeshLine& line : added) horizontal_.Append(line);
}

// Where a side of the panel lies at height v: u on the straight line between its end nodes.
float SuperElement::SideAt(int32_t code, float v) const {
  const auto at = edges_.find(code);
  const bool start = code == kvq::model::kSideIEdge;
  if (at == edges_.end() || at->second.vJD.size() < 2) return start ? 0.0f : length_;
  const UV a = At(positionOf_.at(at->second.vJD.front())), b = At(positionOf_.at(at->second.vJD.back()));
  return std::fabs(b.v - a.v) > 0.0f ? a.u + (v - a.v) / (b.v - a.v) * (b.u - a.u) : a.u;
}

// A refinement line that would reach a side of the panel stops at the last vertical line before
// that side instead. The nodes of the sides are exit nodes, shared with the wall, column or beam
// plate beyond and fixed before the panels are cut up: a point added on a side would hang on the
// neighbour's edge. False when fewer than two vertical lines are left to carry the line.
bool SuperElement::KeepOffSides(MeshLine& line) {
  const float v = line.from.v;
  const float start = SideAt(kvq::model::kSideIEdge, v), end = SideAt(kvq::model::kSideJEdge, v);
  line.stoppedBeforeStart = line.from.u <= start + kCrossingTolerance;
  line.stoppedBeforeEnd = line.to.u >= end - kCrossingTolerance;
  if (!line.stoppedBeforeStart && !line.stoppedBeforeEnd) return true;
  std::vector<float>& crossings = work_.crossings;
  crossings.clear();
  for (const MeshLine& up : vertical_) {
    const float low = std::min(up.from.v, up.to.v), high = std::max(up.from.v, up.to.v);
    if (v < low || v > high) continue;
    const float t = high > low ? (v - up.from.v) / (up.to.v - up.from.v) : 0.0f;
    const float u = up.from.u + t * (up.to.u - up.from.u);
    if (u > start + kCrossingTolerance && u < end - kCrossingTolerance && u >= line.from.u && u <= line.to.u)
      crossings.push_back(u);
  }
  if (crossings.size() < 2) return false;
  const auto [first, last] = std::minmax_element(crossings.begin(), crossings.end());
  if (line.stoppedBeforeStart) line.from.u = *first;
  if (line.stoppedBeforeEnd) line.to.u = *last;
  return line.to.u - line.from.u > kCrossingTolerance;
}

void SuperElement::CrossRefinementLines() {
  for (MeshLine& line : horizontal_) {
    if (!line.refinement) continue;
    const float cut[4] = {line.from.u, line.from.v, line.to.u, line.to.v};
    std::vector<GraphSegment>& result = work_.crossedSegments;
    result.clear();
    for (const GraphSegment& segment : segments_) {
      const UV a = At(segment.a), b = At(segment.b);
      const float edge[4] = {a.u, a.v, b.u, b.v};
      float x = 0.0f, y = 0.0f;
      int32_t c1 = 0, c2 = 0;
      LineLineIntersect(cut, edge, x, y, c1, c2, kCrossingTolerance);
      if (c1 == -1 || c1 == 0 || c2 == -1 || c2 == 0 || (c1 == 1 && c2 == 1)) {
        result.push_back(segment);
        continue;
      }
      const int32_t point = AddPoint(0, {x, y});
      line.points.push_back(point);
      result.push_back({segment.a, point});
      result.push_back({point, segment.b});
    }
    segments_.swap(result);
  }
}

void SuperElement::CrossLines() {
  for (MeshLine& across : horizontal_) {
    for (MeshLine& up : vertical_) {
      const float h[4] = {across.from.u, across.from.v, across.to.u, across.to.v};
      const float v[4] = {up.from.u, up.from.v, up.to.u, up.to.v};
      float x = 0.0f, y = 0.0f;
      int32_t c1 = 0, c2 = 0;
      LineLineIntersect(h, v, x, y, c1, c2, kCrossingTolerance);
      if (c1 == 0 || c2 == 0 || (c1 == 1 && c2 == 1)) continue;
      const int32_t point = AddPoint(0, {x, y});
      for (MeshLine* line : {&across, &up}) {
        if (line->refinement || line->points.empty())
          line->points.push_back(point);
        else
          line->points.insert(line->points.end() - 1, point);
      }
      if ((across.role == kUpperSeam &&
           (up.role == kEndsAtHead || up.role == kTopToTopLeft || up.role == kTopToTopRight)) ||
          (across.role == kLowerSeam &&
           (up.role == kEndsAtSill || up.role == kBottomToBottomLeft || up.role == kBottomToBottomRight)))
        across.seamPoints.push_back(point);
    }
  }
}

void SuperElement::MarkRefinementEnds() {
  for (MeshLine& line : horizontal_) {
    if (!line.refinement || line.points.empty()) continue;
    kvq::services::StableSort(line.points.begin(), line.points.end(),
                              [this](int32_t a, int32_t b) { return At(a).u < At(b).u; });
    kvq::model::MeshPoint& first = points_[static_cast<std::size_t>(line.points.front() - 1)];
    // An end inside the panel lies on the vertical line it stops at: moved off it, that line
    // keeps its own segments (the thin triangle beside it is no face).
    if (first.x > 50.0f || line.stoppedBeforeStart) {
      first.x += kMarkedShift;
      marked_.insert(line.points.front());
    }
    kvq::model::MeshPoint& last = points_[static_cast<std::size_t>(line.points.back() - 1)];
    if (last.x < length_ - 50.0f || line.stoppedBeforeEnd) {
      last.x -= kMarkedShift;
      marked_.insert(line.points.back());
    }
  }
}

void SuperElement::WriteSeamLines() {
  std::vector<const MeshLine*> upper, lower;
  for (const MeshLine& line : horizontal_) {
    if (line.role == kUpperSeam) upper.push_back(&line);
    if (line.role == kLowerSeam) lower.push_back(&line);
  }
  auto byNumber = [](const MeshLine* a, const MeshLine* b) { return a->number < b->number; };
  kvq::services::StableSort(upper.begin(), upper.end(), byNumber);
  kvq::services::StableSort(lower.begin(), lower.end(), byNumber);
  auto write = [this](const std::vector<const MeshLine*>& lines, std::array<std::vector<int32_t>, 3>& out) {
    for (std::size_t k = 0; k < out.size(); ++k) {
      out[k].clear();
      if (k >= lines.size()) continue;
      const MeshLine& line = *lines[k];
      std::vector<int32_t> points = line.seamPoints;
      kvq::services::StableSort(points.begin(), points.end(),
                                [this](int32_t a, int32_t b) { return At(a).u < At(b).u; });
      const int32_t first = line.points.empty() ? 0 : line.points.front();
      const int32_t last = line.points.size() < 2 || line.points.back() == 0 ? 0 : line.points.back();
      if (x0_ < 1.0f && first != 0) points.insert(points.begin(), first);
      if (x1_ > length_ - 1.0f && last != 0) points.push_back(last);
      out[k] = std::move(points);
    }
  };
  write(upper, seam_->nUpSeamLine);
  write(lower, seam_->nDownSeamLine);
}

void SuperElement::LinesToSegments() {
  for (MeshLineList* family : {&horizontal_, &vertical_}) {
    const bool vertical = family == &vertical_;
    for (MeshLine& line : *family) {
      std::vector<int32_t>& points = line.points;
      if (!points.empty() && points.back() == 0) points.pop_back();
      points.erase(std::remove(points.begin(), points.end(), 0), points.end());
      if (points.empty()) continue;
      if (points.size() > 2 || !line.refinement) {
        const UV start = At(points.front());
        kvq::services::StableSort(points.begin(), points.end(), [&](int32_t a, int32_t b) {
          const UV pa = At(a), pb = At(b);
          return std::hypot(pa.u - start.u, pa.v - start.v) < std::hypot(pb.u - start.u, pb.v - start.v);
        });
      }
      for (std::size_t k = 0; k + 1 < points.size(); ++k) AddSegment(points[k], points[k + 1]);
      if (!vertical) continue;
      for (std::size_t k = 1; k + 1 < points.size(); ++k)
        if (marked_.count(points[k]) != 0) AddSegment(points[k - 1], points[k + 1]);
    }
  }
}

void SuperElement::Faces() {
  if (points_.size() > static_cast<std::size_t>(std::numeric_limits<int16_t>::max())) {
    // Faces name their points in 16 bits: a panel of more points cannot be stored.
    LogError(LoadResString(kStrWallSubdivisionWrong), Description().GetString());
    AddWallCheckError(kWallSubdivisionCheck, wall_);
    return;
  }
  std::vector<GraphPoint>& graph = work_.graph;
  for (const kvq::model::MeshPoint& point : points_) graph.push_back({point.x, point.y});
  // One segment per pair of points, the first given.
  auto& keyed = work_.keyedSegments;
  for (std::size_t k = 0; k < segments_.size(); ++k)
    keyed.push_back({{std::min(segments_[k].a, segments_[k].b), std::max(segments_[k].a, segments_[k].b)}, k});
  std::sort(keyed.begin(), keyed.end());
  std::vector<bool>& first = work_.firstOfPair;
  first.assign(segments_.size(), false);
  for (std::size_t k = 0; k < keyed.size(); ++k)
    if (k == 0 || keyed[k].first != keyed[k - 1].first) first[keyed[k].second] = true;
  std::vector<GraphSegment>& unique = work_.uniqueSegments;
  for (std::size_t k = 0; k < segments_.size(); ++k)
    if (first[k]) unique.push_back(segments_[k]);
  const std::vector<SegmentLoop>& loops = faceLoops_.Trace(graph, unique);
  bool openingFound = !wall_.HasOpening();
  std::vector<int32_t>& chain = work_.chain;
  for (const SegmentLoop& loop : loops) {
    chain.clear();
    SegmentLoopToNodes(unique, loop, chain);
    if (chain.size() <= 3) continue;
    if (!openingFound) {
      float minU = graph[chain[0] - 1].x, maxU = minU, minV = graph[chain[0] - 1].y, maxV = minV;
      for (int32_t p : chain) {
        minU = std::min(minU, graph[p - 1].x);
        maxU = std::max(maxU, graph[p - 1].x);
        minV = std::min(minV, graph[p - 1].y);
        maxV = std::max(maxV, graph[p - 1].y);
      }
      const float cu = (minU + maxU) / 2.0f, cv = (minV + maxV) / 2.0f;
      if (chain.size() > 4 || (x0_ < cu && cu < x1_ && y0_ < cv && cv < y1_)) {
        openingFound = true;
        continue;
      }
    }
    if (chain.size() == 4) {
      kvq::model::MeshFace face;
      face.pointCount = 4;
      for (std::size_t k = 0; k < 4; ++k) face.points[k] = static_cast<int16_t>(chain[k]);
      work_.faces.push_back(face);
      continue;
    }
    LogError(LoadResString(kStrWallSubdivisionWrong), Description().GetString());
    AddWallCheckError(kWallSubdivisionCheck, wall_);
  }
}

}  // namespace

void CPVornMesh::BuildWallSuperElement(CPWA& wall) {
  if (m_mapWallJD.count(wall.id) == 0) return;
  SuperElement(*this, wall, m_panelLoops, m_panelWork).Run();
}

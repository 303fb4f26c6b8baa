// A straight wall with an opening, cut into quadrilateral pieces around it: piers at the wall
// columns, spandrels at the wall beams above and below it, plain pieces where there is no wall beam
// below, and edge strips between the wall's ends and the opening. Which pieces a wall gets follows
// from which of its two wall columns and two wall beams it has.
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsWalls.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "win/Format.h"

#include <cmath>
#include <optional>
#include <vector>

namespace kvq::etabs {

namespace {

// A piece's corner as the case table names it.
enum class At {
  kC1, kC2, kC3, kC4,          // the wall's corners
  kBa, kBb, kTa, kTb,          // plane nodes at the opening's sides on the bottom and top edges
  kOBL, kOBR, kOTR, kOTL,      // the opening's corners; where not a node, the node made there
  kSa, kSb, kUa, kUb,          // nodes made on the opening's left and right edge lines at sill and head
  kC1OrEBL, kC2OrEBR,          // the corner when the opening's bottom corner on its side is a node, else
  kC3OrETR, kC4OrETL,          // the edge point (the top corner and edge point above the opening)
  kSillRight, kSillLeft,       // plane nodes at (width, sill) and (0, sill)
};

enum class Kind { kLeftPier, kRightPier, kUpperSpandrel, kLowerSpandrel, kPlain, kLeftEdge, kRightEdge };
// Above the opening (made when the head is more than 1 mm below the wall's top), below it (when the
// sill is above 1 mm), or always.
enum class Region { kAlways, kUpper, kLower };

struct PieceStep {
  Region region;
  Kind kind;
  std::array<At, 4> corners;  // bottom-left, bottom-right, top-right, top-left
};

using Case = std::vector<PieceStep>;
using enum At;

constexpr std::array<At, 4> kNoCorners{};  // edge strips take their own corners

PieceStep LeftEdge(Region r) { return {r, Kind::kLeftEdge, kNoCorners}; }
PieceStep RightEdge(Region r) { return {r, Kind::kRightEdge, kNoCorners}; }
PieceStep LeftPier(At top) { return {Region::kAlways, Kind::kLeftPier, {kC1, kBa, top, kC4}}; }
PieceStep RightPier(At top) { return {Region::kAlways, Kind::kRightPier, {kBb, kC2, kC3, top}}; }

// The pieces of each combination, indexed by WC1 × 8 + WC2 × 4 + WB1 × 2 + WB2 (1 = present).
const std::array<Case, 16>& Cases() {
  constexpr Region kU = Region::kUpper, kL = Region::kLower, kA = Region::kAlways;
  static const std::array<Case, 16> cases{{
      {{kL, Kind::kPlain, {kC1, kC2, kSillRight, kSillLeft}}},
      {LeftEdge(kL), RightEdge(kL), {kL, Kind::kLowerSpandrel, {kC1OrEBL, kC2OrEBR, kOBR, kOBL}}},
      {LeftEdge(kA), RightEdge(kA), {kA, Kind::kUpperSpandrel, {kOTL, kOTR, kC3OrETR, kC4OrETL}},
       {kL, Kind::kPlain, {kC1OrEBL, kC2OrEBR, kOBR, kOBL}}},
      {LeftEdge(kU), RightEdge(kU), {kU, Kind::kUpperSpandrel, {kOTL, kOTR, kC3OrETR, kC4OrETL}},
       {kL, Kind::kLowerSpandrel, {kC1OrEBL, kC2OrEBR, kOBR, kOBL}}},
      {RightPier(kOTR), {kL, Kind::kPlain, {kC1, kBb, kSb, kOBL}}},
      {LeftEdge(kL), {kL, Kind::kLowerSpandrel, {kC1OrEBL, kBb, kSb, kOBL}}, RightPier(kOTR)},
      {LeftEdge(kU), {kU, Kind::kUpperSpandrel, {kOTL, kUb, kTb, kC4OrETL}}, RightPier(kTb),
       {kL, Kind::kPlain, {kC1OrEBL, kBb, kSb, kOBL}}},
      {LeftEdge(kU), {kU, Kind::kUpperSpandrel, {kOTL, kUb, kTb, kC4OrETL}},
       {kL, Kind::kLowerSpandrel, {kC1OrEBL, kBb, kSb, kOBL}}, RightPier(kTb)},
      {LeftPier(kOTL), {kL, Kind::kPlain, {kBa, kC2, kOBR, kSa}}},
      {LeftPier(kOTL), RightEdge(kL), {kL, Kind::kLowerSpandrel, {kBa, kC2OrEBR, kOBR, kSa}}},
      {LeftPier(kTa), RightEdge(kU), {kU, Kind::kUpperSpandrel, {kUa, kOTR, kC3OrETR, kTa}},
       {kL, Kind::kPlain, {kBa, kC2OrEBR, kOBR, kSa}}},
      {LeftPier(kTa), RightEdge(kL), {kL, Kind::kLowerSpandrel, {kBa, kC2OrEBR, kOBR, kSa}},
       {kU, Kind::kUpperSpandrel, {kUa, kOTR, kC3OrETR, kTa}}},
      {LeftPier(kOTL), RightPier(kOTR), {kL, Kind::kPlain, {kBa, kBb, kSb, kSa}}},
      {LeftPier(kOTL), {kL, Kind::kLowerSpandrel, {kBa, kBb, kSb, kSa}}, RightPier(kOTR)},
      {LeftPier(kTa), {kU, Kind::kUpperSpandrel, {kUa, kUb, kTb, kTa}}, RightPier(kTb),
       {kL, Kind::kPlain, {kBa, kBb, kSb, kSa}}},
      {LeftPier(kTa), {kU, Kind::kUpperSpandrel, {kUa, kUb, kTb, kTa}}, {kL, Kind::kLowerSpandrel, {kBa, kBb, kSb, kSa}},
       RightPier(kTb)},
  }};
  return cases;
}

// A point of the wall's mesh that a piece may stand on: its index (0-based) and its node (0 none).
struct MeshCorner {
  int index = -1;
  int node = 0;
};

// The nodes the pieces of one wall stand on, each found or made once.
class OpeningCorners {
 public:
  OpeningCorners(EtabsModel& model, const CPDataSS& store, const CPWA& wall) : model_(model), store_(store), wall_(wall) {
    a_ = wall.openingStart;
    s_ = wall.openingSill;
    w_ = wall.openingWidth;
    h_ = wall.openingHeight;
    length_ = wall.PlanLength();
    height_ = WallHeightSpan(wall);
    // The mesh records the opening's corners as bottom-left, bottom-right, top-left, top-right.
    const std::array<std::array<float, 2>, 4> at{{{a_, s_}, {a_ + w_, s_}, {a_ + w_, s_ + h_}, {a_, s_ + h_}}};
    constexpr std::array<std::size_t, 4> recorded{0, 1, 3, 2};
    for (std::size_t k = 0; k < 4; ++k) opening_[k] = OpeningPoint(recorded[k], at[k][0], at[k][1]);
    for (const MeshCorner& corner : opening_)
      if (corner.node != 0) model_.usedNodes.try_emplace(corner.node, model_.allNodes[corner.node]);
  }

  float SpaceAbove() const { return height_ - (s_ + h_); }
  float Sill() const { return s_; }
  // Whether the opening's corner (0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left) is a node.
  bool IsNode(std::size_t corner) const { return opening_[corner].node != 0; }

  int Node(At at) {
    const std::size_t k = static_cast<std::size_t>(at);
    if (!made_[k]) {
      made_[k] = Make(at);
      model_.usedNodes.try_emplace(*made_[k], model_.allNodes[*made_[k]]);
    }
    return *made_[k];
  }

 private:
  // The mesh point the mesh records for the corner, else the first within 60 mm in both plane
  // coordinates, else the first point.
  MeshCorner OpeningPoint(std::size_t recorded, float u, float v) const {
    if (!wall_.mesh || wall_.mesh->points.empty()) return {};
    const std::vector<kvq::model::MeshPoint>& points = wall_.mesh->points;
    const int given = wall_.mesh->openingCorners[recorded];
    int index = 0;
    if (given >= 1 && given <= static_cast<int>(points.size())) {
      index = given - 1;
    } else {
      for (std::size_t p = 0; p < points.size(); ++p)
        if (std::fabs(points[p].x - u) < 60 && std::fabs(points[p].y - v) < 60) {
          index = static_cast<int>(p);
          break;
        }
    }
    return {index, points[static_cast<std::size_t>(index)].nodeId};
  }

  // The mesh point nearest (a, edge) by the sum of the two differences, the best sum kept in whole
  // millimetres from 10000; the first point, or one that is no node, gives way to a node made on the
  // edge.
  MeshCorner EdgePoint(float a, bool top) {
    const float v = top ? height_ : 0.0f;
    int best = 0;
    if (wall_.mesh) {
      float kept = 10000;
      const std::vector<kvq::model::MeshPoint>& points = wall_.mesh->points;
      for (std::size_t p = 0; p < points.size(); ++p) {
        const float sum = std::fabs(points[p].x - a) + std::fabs(points[p].y - v);
        if (sum < kept) {
          best = static_cast<int>(p);
          kept = std::trunc(sum);
        }
      }
      if (best != 0 && points[static_cast<std::size_t>(best)].nodeId != 0)
        return {best, points[static_cast<std::size_t>(best)].nodeId};
    }
    const int node = WallEdgeNode(model_, wall_, length_ > 0 ? a / length_ : 0.0f, top);
    return {-1, node};
  }

  // The node on the line through two edge points at the sill (or the head).
  int OnEdgeLine(At bottomEdge, At topEdge, bool head) {
    const MeshCorner& bottom = Edge(bottomEdge);
    const MeshCorner& top = Edge(topEdge);
    const auto [x, y] = PointAtHeight(model_, store_, wall_, Reference(bottom), Reference(top), head);
    NodeRec rec;
    rec.x = x;
    rec.y = y;
    rec.z = model_.allNodes[wall_.corners[kvq::model::kBottomI]].z + s_ + (head ? h_ : 0.0f);
    rec.floor = model_.StoryOfFloor(wall_.floor);
    rec.storyOffset = model_.StoryElevation(rec.floor) - rec.z;
    return AddWallNode(model_, rec);
  }
  static int Reference(const MeshCorner& corner) { return corner.index >= 0 ? corner.index : corner.node; }

  const MeshCorner& Edge(At at) {
    const std::size_t k = static_cast<std::size_t>(at);
    if (!edges_[k]) {
      const bool right = at == kC2OrEBR || at == kC3OrETR;
      const bool top = at == kC3OrETR || at == kC4OrETL;
      edges_[k] = EdgePoint(right ? a_ + w_ : a_, top);
    }
    return *edges_[k];
  }

  int Make(At at) {
    const int* c = wall_.corners.data();
    // The opening's right side, where the right pier starts, with or without a first wall column.
    const float b = a_ + w_;
    switch (at) {
      case kC1: return c[kvq::model::kBottomI];
      case kC2: return c[kvq::model::kBottomJ];
      case kC3: return c[kvq::model::kTopJ];
      case kC4: return c[kvq::model::kTopI];
      case kBa: return WallPlaneNode(model_, wall_, a_, 0);
      case kBb: return WallPlaneNode(model_, wall_, b, 0);
      case kTa: return WallPlaneNode(model_, wall_, a_, height_);
      case kTb: return WallPlaneNode(model_, wall_, b, height_);
      case kOBL: return IsNode(0) ? opening_[0].node : Node(kSa);
      case kOBR: return IsNode(1) ? opening_[1].node : Node(kSb);
      case kOTR: return IsNode(2) ? opening_[2].node : Node(kUb);
      case kOTL: return IsNode(3) ? opening_[3].node : Node(kUa);
      case kSa: return OnEdgeLine(kC1OrEBL, kC4OrETL, false);
      case kSb: return OnEdgeLine(kC2OrEBR, kC3OrETR, false);
      case kUa: return OnEdgeLine(kC1OrEBL, kC4OrETL, true);
      case kUb: return OnEdgeLine(kC2OrEBR, kC3OrETR, true);
      case kC1OrEBL: return IsNode(0) ? c[kvq::model::kBottomI] : Edge(at).node;
      case kC2OrEBR: return IsNode(1) ? c[kvq::model::kBottomJ] : Edge(at).node;
      case kC3OrETR: return IsNode(2) ? c[kvq::model::kTopJ] : Edge(at).node;
      case kC4OrETL: return IsNode(3) ? c[kvq::model::kTopI] : Edge(at).node;
      case kSillRight: return WallPlaneNode(model_, wall_, w_, s_);
      case kSillLeft: return WallPlaneNode(model_, wall_, 0, s_);
    }
    return 0;
  }

 public:
  // The edge points themselves, for the edge pieces.
  int EdgeNode(At at) {
    const int node = Edge(at).node;
    model_.usedNodes.try_emplace(node, model_.allNodes[node]);
    return node;
  }

 private:
  EtabsModel& model_;
  const CPDataSS& store_;
  const CPWA& wall_;
  float a_ = 0, s_ = 0, w_ = 0, h_ = 0, length_ = 0, height_ = 0;
  std::array<MeshCorner, 4> opening_{};  // bottom-left, bottom-right, top-right, top-left
  std::array<std::optional<int>, 24> made_{};
  std::array<std::optional<MeshCorner>, 24> edges_{};
};

float CouplingFactor(const CPDataSS& store, int key) {
  const auto found = store.wallBeams.find(key);
  return found == store.wallBeams.end() ? 1.0f : std::fabs(found->second.factor);
}

}  // namespace

void ReadWallOpeningPieces(EtabsModel& model, const CPDataSS& store, const CPWA& wall, const EtabsArea& record,
                           EtabsAreaList& pieces) {
  const int wc1 = wall.wallColumnKeys[0], wc2 = wall.wallColumnKeys[1];
  const int wb1 = wall.wallBeamKeys1[0], wb2 = wall.wallBeamKeys2[0];
  const std::size_t index = (wc1 != 0 ? 8u : 0u) + (wc2 != 0 ? 4u : 0u) + (wb1 != 0 ? 2u : 0u) + (wb2 != 0 ? 1u : 0u);
  OpeningCorners corners(model, store, wall);
  const bool upper = corners.SpaceAbove() > 1, lower = corners.Sill() > 1;
  int letter = 0;
  for (const PieceStep& step : Cases()[index]) {
    if ((step.region == Region::kUpper && !upper) || (step.region == Region::kLower && !lower)) continue;
    EtabsArea piece = record;
    std::array<At, 4> at = step.corners;
    switch (step.kind) {
      case Kind::kLeftEdge:
      case Kind::kRightEdge: {
        const bool left = step.kind == Kind::kLeftEdge;
        // Below the opening the edge strip stands where its bottom corner is no node, else above it.
        const std::size_t side = step.region == Region::kLower ? (left ? 0u : 1u) : (left ? 3u : 2u);
        if (corners.IsNode(side)) continue;
        piece.readingName = kvq::FormatWide(left ? L"W%dEC" : L"W%dEC2", wall.id);
        piece.pierSpandrel.clear();
        piece.wallPart = 1;
        piece.nodes = left ? std::array{corners.Node(kC1), corners.EdgeNode(kC1OrEBL),
                                        corners.EdgeNode(kC4OrETL), corners.Node(kC4)}
                           : std::array{corners.EdgeNode(kC2OrEBR), corners.Node(kC2),
                                        corners.Node(kC3), corners.EdgeNode(kC3OrETR)};
        pieces.push_back(piece);
        continue;
      }
      case Kind::kLeftPier:
        piece.pierSpandrel = kvq::FormatWide(L"WC%d", wc1);
        piece.wallPart = 1;
        break;
      case Kind::kRightPier:
        piece.pierSpandrel = kvq::FormatWide(L"WC%d", wc2);
        piece.wallPart = 1;
        break;
      case Kind::kUpperSpandrel:
        piece.pierSpandrel = kvq::FormatWide(L"WB%d", wb1);
        piece.couplingFactor = CouplingFactor(store, wb1);
        piece.wallPart = 2;
        break;
      case Kind::kLowerSpandrel:
        piece.pierSpandrel = kvq::FormatWide(L"WB%d", wb2);
        piece.couplingFactor = CouplingFactor(store, wb2);
        piece.wallPart = 2;
        break;
      case Kind::kPlain:
        piece.pierSpandrel.clear();
        piece.wallPart = 3;
        break;
    }
    // The lower spandrel of a wall with nothing else takes the wall's own name.
    piece.readingName = index == 1 ? kvq::FormatWide(L"W%d", wall.id)
                                   : kvq::FormatWide(L"W%d%c", wall.id, static_cast<wchar_t>(L'A' + letter++));
    for (std::size_t k = 0; k < 4; ++k) piece.nodes[k] = corners.Node(at[k]);
    pieces.push_back(piece);
  }
}

}  // namespace kvq::etabs

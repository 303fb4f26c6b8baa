// The slabs of one run of a stair flight: up to three quadrilateral elastic slabs between eight
// points a0 … a7 (a flat bottom strip, an inclined strip, a flat top strip), the tie of a flight's
// foot to the top of the stair below, and the stair top node of the last flight.
#include "generation/loading/StairBuildContext.h"

#include "generation/loading/StairRecord.h"
#include "generation/loading/StairSlabOverlap.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Node.h"
#include "model/Slab.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadingStringIds.h"

#include <array>
#include <cmath>

using namespace kvq::gen;

namespace {

constexpr int kFirstFlight = 1;
constexpr int kLastFlightNumber = 4;
constexpr int kFlightWithMiddleLanding = 4;
constexpr int kKindPlace = 0, kBottomFlatPlace = 3, kMiddleLandingPlace = 4, kTopFlatPlace = 5;
constexpr int kLowerSharePlace = 6, kUpperSharePlace = 7;
constexpr double kShortestStrip = 50.0;  // mm: a flat strip this short or shorter is left out
constexpr double kTieReach = 300.0;      // mm: a flight's foot is tied to a stair top node this near
constexpr int kPieceCount = 3;

struct FlightPoint {
  StairPoint plan;
  double z = 0.0;
};

// The eight points of a run and whether its bottom and top strips are made.
struct FlightOutline {
  std::array<FlightPoint, 8> a;
  bool bottomStrip = true;
  bool topStrip = true;
};

// Lengths of the bottom and top strips and the level of the middle strip's ends; false when a
// flight with a middle landing has run shares that cannot divide it.
struct StripLengths {
  double bottom = 0.0, top = 0.0;
  double bottomLevel = 0.0, topLevel = 0.0;
};

bool FlightStrips(const StairRecord& stair, int flight, const FlightCorners& corners, StripLengths& strips) {
  strips.bottom = stair.FlightValue(flight, kBottomFlatPlace);
  strips.top = stair.FlightValue(flight, kTopFlatPlace);
  strips.bottomLevel = corners.z1;
  strips.topLevel = corners.z2;
  if (stair.FlightValue(flight, kKindPlace) != kFlightWithMiddleLanding) return true;
  const double lower = stair.FlightValue(flight, kLowerSharePlace);
  const double upper = stair.FlightValue(flight, kUpperSharePlace);
  if (lower + upper <= 0.0) return false;
  const double run = Distance(corners.p[1], corners.p[2]);
  const double share = (run - stair.FlightValue(flight, kMiddleLandingPlace)) / (lower + upper);
  strips.bottom = lower * share;
  strips.top = upper * share;
  strips.bottomLevel = strips.topLevel = corners.z1 + lower * (corners.z2 - corners.z1) / (lower + upper);
  return true;
}

FlightOutline OutlineOf(const FlightCorners& corners, const StripLengths& strips, double width) {
  const StairPoint p0 = corners.p[0], p1 = corners.p[1], p2 = corners.p[2], p3 = corners.p[3];
  const double roomWidth = Distance(p0, p1);
  // Across the flight at its foot and at its head, both scaled by the width at the foot.
  const StairPoint acrossFoot = (p0 - p1) * (width / roomWidth);
  const StairPoint acrossHead = (p3 - p2) * (width / roomWidth);
  const StairPoint along = Direction(p1, p2);
  FlightOutline outline;
  auto& a = outline.a;
  a[0] = {p1, corners.z1};
  a[1] = {p1 + acrossFoot, corners.z1};
  a[2] = {p1 + along * strips.bottom, strips.bottomLevel};
  a[3] = {a[2].plan + acrossFoot, strips.bottomLevel};
  a[4] = {p2 - along * strips.top, strips.topLevel};
  a[5] = {a[4].plan + acrossHead, strips.topLevel};
  a[6] = {p2, corners.z2};
  a[7] = {p2 + acrossHead, corners.z2};
  outline.bottomStrip = strips.bottom > kShortestStrip;
  outline.topStrip = strips.top > kShortestStrip;
  return outline;
}

class FlightSlabBuilder {
 public:
  FlightSlabBuilder(StairBuildContext& context, const StairRecord& stair, int flight, int lowerFloor, int32_t room,
                    int32_t tower)
      : context_(context), stair_(stair), flight_(flight), lowerFloor_(lowerFloor), room_(room), tower_(tower) {}

  void Build(const FlightOutline& outline) {
    for (int piece = 0; piece < kPieceCount; ++piece) {
      if ((piece == 0 && !outline.bottomStrip) || (piece == 2 && !outline.topStrip)) continue;
      BuildPiece(outline, piece);
    }
  }

 private:
  // The foot corners a flight stands on: a0 and a1, or a2 and a3 without a bottom strip.
  static bool IsFoot(const FlightOutline& outline, int point) {
    return outline.bottomStrip ? point <= 1 : point == 2 || point == 3;
  }
  static bool IsOuterFoot(const FlightOutline& outline, int point) { return point == (outline.bottomStrip ? 1 : 3); }
  static bool IsOuterHead(const FlightOutline& outline, int point) { return point == (outline.topStrip ? 7 : 5); }

  void BuildPiece(const FlightOutline& outline, int piece) {
    std::array<int32_t, 4> nodes{};
    for (int k = 0; k < 4; ++k) {
      const int point = 2 * piece + k;
      nodes[k] = PointNode(outline, point);
      if (nodes[k] == kUnsetId) return;
    }
    // Edges (m0, m1), (m1, m3), (m0, m2), (m2, m3); a piece whose corners coincide makes no slab.
    static constexpr int kEdges[4][2] = {{0, 1}, {1, 3}, {0, 2}, {2, 3}};
    CPSB slab;
    for (const auto& edge : kEdges) {
      const int32_t i = nodes[edge[0]], j = nodes[edge[1]];
      if (i == j) return;
    }
    for (const auto& edge : kEdges) {
      const int32_t i = nodes[edge[0]], j = nodes[edge[1]];
      const int higher = std::max(context_.store.FindNode(i)->floor, context_.store.FindNode(j)->floor);
      const int32_t line = context_.GridLineBetween(i, j, higher);
      if (line == kUnsetId) return;
      context_.store.gridLines.at(line).numberOnFloor = -1;
      slab.boundary.push_back(line);
    }
    slab.floor = context_.store.gridLines.at(slab.boundary.back()).floor;
    slab.tower = slab.floor == context_.floor ? tower_ : 0;
    slab.thickness = stair_.FlightThickness(flight_);
    const int32_t id = context_.StoreSlab(slab, room_);
    if (id != kUnsetId) ReportSlabsUnder(*context_.store.slabs.Find(id));
  }

  // A level strip lying on a slab at its level doubles the shell there and its loads; no rule
  // says which of the two to keep, so both stay and the report names them.
  void ReportSlabsUnder(const CPSB& strip) const {
    for (const int32_t id : SlabsUnderLevelStrip(context_.store, strip)) {
      CString text;
      context_.store.slabs.Find(id)->Describe(text);
      LogWarning(LoadResString(kStrStairStripOnSlab).GetString(), context_.floor, room_, flight_, text.GetString());
    }
  }

  int32_t PointNode(const FlightOutline& outline, int point) {
    const FlightPoint& at = outline.a[static_cast<std::size_t>(point)];
    const bool support = lowerFloor_ == 0 && flight_ == kFirstFlight && IsFoot(outline, point);
    const int32_t node = context_.NodeAt(at.plan, at.z, tower_, support ? kSupportNode : kFreeNode);
    if (node == kUnsetId) return node;
    if (lowerFloor_ != 0 && IsOuterFoot(outline, point)) TieToStairBelow(node, at);
    if (flight_ == stair_.FlightCount() && IsOuterHead(outline, point))
      context_.topNodes.insert({context_.floor, room_, node});
    return node;
  }

  // The last stair top node of the floor below within reach (in their order) takes the node.
  void TieToStairBelow(int32_t node, const FlightPoint& at) {
    for (const StairTopNode& top : context_.topNodes) {
      if (top.floor != lowerFloor_ || top.node == node) continue;
      const CPJD* other = context_.store.FindNode(top.node);
      if (other == nullptr) continue;
      const double reach = std::sqrt(std::pow(other->x - at.plan.x, 2) + std::pow(other->y - at.plan.y, 2) +
                                     std::pow(other->z - at.z, 2));
      if (reach <= kTieReach) context_.store.nodeCouplings[node] = {top.node, 0};
    }
  }

  StairBuildContext& context_;
  const StairRecord& stair_;
  int flight_;
  int lowerFloor_;
  int32_t room_;
  int32_t tower_;
};

}  // namespace

void BuildFlightSlabs(StairBuildContext& context, const StairRecord& stair, int flight, const FlightCorners& corners,
                      int lowerFloor, int32_t room, int32_t tower) {
  // A flight the definition cannot hold has no thickness: it makes no slab.
  if (flight < kFirstFlight || flight > kLastFlightNumber) return;
  if (Distance(corners.p[0], corners.p[1]) <= 0.0 || Distance(corners.p[1], corners.p[2]) <= 0.0) return;
  StripLengths strips;
  if (!FlightStrips(stair, flight, corners, strips)) {
    LogWarning(LoadResString(kStrStairFlightSharesZero).GetString(), context.floor, room, flight);
    return;
  }
  FlightSlabBuilder(context, stair, flight, lowerFloor, room, tower)
      .Build(OutlineOf(corners, strips, stair.FlightWidth(flight)));
}

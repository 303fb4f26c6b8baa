#include "generation/adjust/MemberLines.h"

#include "geometry/WepGeo.h"
#include "model/Beam.h"
#include "model/DataStore.h"
#include "model/PlanGeometry.h"
#include "model/Wall.h"
#include "services/GeometryHelpers.h"

#include <cmath>
#include <cstdlib>
#include <utility>

using kvq::services::MemberLine;

namespace {

constexpr float kLeastOffset = 1.0f;        // mm: a smaller wall offset leaves the line in place
constexpr double kCrossingTolerance = 1.0;  // mm
constexpr float kSameCentre = 50.0f;        // mm: two arcs about centres this close run parallel
constexpr float kAxisAligned = 1.0f;        // mm: a line this straight in x or y is axis-aligned
constexpr int kParallelDegrees = 5;

Point3f OwnPosition(const CPDataSS& data, int32_t node) {
  const CPJD* stored = data.FindNode(node);
  return stored != nullptr ? stored->Position() : Point3f{};
}

}  // namespace

int WallOffsetLine(const CPDataSS& data, const CPWA& wall, int32_t& nodeA, int32_t& nodeB, MemberLine& line) {
  nodeA = wall.corners[kvq::model::kTopI];
  nodeB = wall.corners[kvq::model::kTopJ];
  const Point3f a = OwnPosition(data, nodeA);
  const Point3f b = OwnPosition(data, nodeB);
  line = MemberLine{a.x, a.y, b.x, b.y};
  if (const int32_t centre = wall.ArcCentreNode(); centre != 0) {
    const Point3f c = OwnPosition(data, centre);
    line.isArc = true;
    line.cx = c.x;
    line.cy = c.y;
  }
  const float offset = static_cast<float>(wall.offset);
  if (std::fabs(offset) < kLeastOffset) return line.isArc ? 1 : 0;
  if (line.isArc) {
    ExtendRadially(line.x1, line.y1, line.x2, line.y2, line.cx, line.cy, offset);
    return 1;
  }
  // Shifted on the line taken left to right, as the bottom corners were when the wall was loaded.
  if (RunsLeftToRight(a.x, a.y, b.x, b.y)) {
    OffsetLineF(&line.x1, &line.y1, &line.x2, &line.y2, -offset);
  } else {
    OffsetLineF(&line.x2, &line.y2, &line.x1, &line.y1, -offset);
  }
  return 0;
}

namespace kvq::gen {

MemberLine BeamOffsetLine(const CPBE& beam) {
  MemberLine line;
  line.isArc = beam.PlanEndPoints(line.x1, line.y1, line.x2, line.y2, line.cx, line.cy) == 2;
  return line;
}

PlanPoint2f LineEndAt(const MemberLine& line, bool secondEnd) {
  return secondEnd ? PlanPoint2f{line.x2, line.y2} : PlanPoint2f{line.x1, line.y1};
}

}  // namespace kvq::gen

int IntersectArcWithLine(const MemberLine& arc, float& lx1, float& ly1, float& lx2, float& ly2) {
  const double radius = std::hypot(arc.x1 - arc.cx, arc.y1 - arc.cy);
  double startDeg = LineAngleDeg(arc.cx, arc.cy, arc.x1, arc.y1);
  double endDeg = LineAngleDeg(arc.cx, arc.cy, arc.x2, arc.y2);
  // The crossing routine reads the arc counter-clockwise from its start: start at the end from
  // which the shorter way runs counter-clockwise.
  if (std::fmod(endDeg - startDeg + 360.0, 360.0) > 180.0) std::swap(startDeg, endDeg);
  double x1 = lx1, y1 = ly1, x2 = lx2, y2 = ly2;
  int status = -1;
  wepGeo::Cirxp(arc.cx, arc.cy, radius, startDeg, endDeg, x1, y1, x2, y2, kCrossingTolerance, status);
  if (status < 0) return status;
  lx1 = static_cast<float>(x1);
  ly1 = static_cast<float>(y1);
  lx2 = static_cast<float>(x2);
  ly2 = static_cast<float>(y2);
  return status;
}

int ParallelMemberLines(const MemberLine& line1, const MemberLine& line2) {
  if (line1.isArc && line2.isArc) return std::hypot(line1.cx - line2.cx, line1.cy - line2.cy) < kSameCentre ? 1 : 0;
  if (line1.isArc || line2.isArc) {
    const MemberLine& arc = line1.isArc ? line1 : line2;
    MemberLine straight = line1.isArc ? line2 : line1;
    const int status = IntersectArcWithLine(arc, straight.x1, straight.y1, straight.x2, straight.y2);
    return status == -1 || status == 1 ? 1 : 0;
  }
  const bool bothVertical =
      std::fabs(line1.x1 - line1.x2) < kAxisAligned && std::fabs(line2.x1 - line2.x2) < kAxisAligned;
  const bool bothLevel = std::fabs(line1.y1 - line1.y2) < kAxisAligned && std::fabs(line2.y1 - line2.y2) < kAxisAligned;
  if (bothVertical || bothLevel) return 1;
  // The difference is taken in whole degrees (truncated) before it is compared.
  const int difference = static_cast<int>(std::fabs(LineAngleDeg(line1.x1, line1.y1, line1.x2, line1.y2) -
                                                    LineAngleDeg(line2.x1, line2.y1, line2.x2, line2.y2)));
  const int turn = difference % 180;
  return turn < kParallelDegrees || std::abs(turn - 180) < kParallelDegrees ? 1 : 0;
}

#include "generation/adjust/JointPosition.h"

#include "generation/adjust/MemberLines.h"
#include "geometry/WepGeo.h"
#include "model/Beam.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <optional>

using kvq::gen::JointMember;
using kvq::gen::PlanPoint2f;
using kvq::services::MemberLine;

namespace {

constexpr float kEccentric = 1.0f;      // mm: a larger offset makes a member eccentric
constexpr double kJointFootTolerance = 1.0;  // mm
constexpr double kHalf = 0.5;

bool IsWallLikeBeam(const JointMember& entry) { return entry.kind == kvq::gen::kJointWall && entry.reference < 0; }

bool BeamIsEccentric(const CPBE& beam) {
  return std::fabs(beam.offset2) > kEccentric || std::fabs(beam.offset3) > kEccentric;
}

// What the joint's list holds, and whether one of its members is eccentric.
struct ListFacts {
  bool walls = false;
  bool columns = false;
  bool beams = false;
  bool eccentric = false;
  bool wallLikeBeam = false;
};

ListFacts ScanList(const CPDataSS& data, const std::vector<JointMember>& list) {
  ListFacts facts;
  for (const JointMember& entry : list) {
    facts.walls |= entry.kind == kvq::gen::kJointWall;
    facts.columns |= entry.kind == kvq::gen::kJointColumn;
    facts.beams |= entry.kind == kvq::gen::kJointBeam;
    if (facts.eccentric) continue;  // members are tested up to the first eccentric one
    if (IsWallLikeBeam(entry)) {
      facts.wallLikeBeam = true;
      const CPBE* beam = data.beams.Find(-entry.reference);
      facts.eccentric = beam != nullptr && BeamIsEccentric(*beam);
    } else if (entry.kind == kvq::gen::kJointWall) {
      const CPWA* wall = data.walls.Find(entry.reference);
      facts.eccentric = wall != nullptr && std::abs(wall->offset) > static_cast<int32_t>(kEccentric);
    } else if (entry.kind == kvq::gen::kJointColumn) {
      const CPCL* column = data.columns.Find(entry.reference);
      facts.eccentric =
          column != nullptr && (std::fabs(column->offset2) > kEccentric || std::fabs(column->offset3) > kEccentric);
    } else if (entry.kind == kvq::gen::kJointBeam) {
      const CPBE* beam = data.beams.Find(entry.reference);
      facts.eccentric = beam != nullptr && BeamIsEccentric(*beam);
    }
  }
  return facts;
}

// A member's offset line and the end of it that lies at the joint.
struct JointLine {
  MemberLine line;
  PlanPoint2f end;
};

std::optional<JointLine> LineOf(const CPDataSS& data, const JointMember& entry, int32_t node) {
  if (entry.kind == kvq::gen::kJointWall && entry.reference > 0) {
    const CPWA* wall = data.walls.Find(entry.reference);
    if (wall == nullptr) return std::nullopt;
    JointLine joint;
    int32_t nodeA = 0, nodeB = 0;
    WallOffsetLine(data, *wall, nodeA, nodeB, joint.line);
    joint.end = kvq::gen::LineEndAt(joint.line, node != nodeA);
    return joint;
  }
  const CPBE* beam = data.beams.Find(entry.reference < 0 ? -entry.reference : entry.reference);
  if (beam == nullptr) return std::nullopt;
  JointLine joint;
  joint.line = kvq::gen::BeamOffsetLine(*beam);
  joint.end = kvq::gen::LineEndAt(joint.line, node != beam->NodeI());
  return joint;
}

std::optional<PlanPoint2f> SectionCentreOf(const CPDataSS& data, const JointMember& entry) {
  const CPCL* column = data.columns.Find(entry.reference);
  if (column == nullptr) return std::nullopt;
  PlanPoint2f centre;
  column->SectionCentreXY(centre.x, centre.y);
  return centre;
}

PlanPoint2f Mean(const PlanPoint2f& a, const PlanPoint2f& b) {
  return {static_cast<float>(a.x * kHalf + b.x * kHalf), static_cast<float>(a.y * kHalf + b.y * kHalf)};
}

float PlanDistance(const PlanPoint2f& a, float x, float y) { return std::hypot(a.x - x, a.y - y); }

// The column's section centre put onto the wall line: radially onto an arc (the crossing nearer to
// the centre, its end when the radial line misses it), square onto a straight line.
PlanPoint2f CentreOntoLine(const JointLine& wall, const PlanPoint2f& centre) {
  const MemberLine& line = wall.line;
  if (line.isArc) {
    float x1 = centre.x, y1 = centre.y, x2 = line.cx, y2 = line.cy;
    if (IntersectArcWithLine(line, x1, y1, x2, y2) == -1) return wall.end;
    const bool second = PlanDistance(centre, x2, y2) < PlanDistance(centre, x1, y1);
    return second ? PlanPoint2f{x2, y2} : PlanPoint2f{x1, y1};
  }
  double u = 0.0, v = 0.0, parameter = 0.0;
  wepGeo::Linvp(line.x1, line.y1, line.x2, line.y2, centre.x, centre.y, kJointFootTolerance, u, v, parameter);
  return {static_cast<float>(u), static_cast<float>(v)};
}

std::optional<PlanPoint2f> Crossing(const JointLine& a, const JointLine& b, float x, float y) {
  PlanPoint2f point;
  if (IntersectLineOrArc(a.line, b.line, point.x, point.y, x, y) != 1) return std::nullopt;
  return point;
}

PlanPoint2f TwoWalls(const JointLine& first, const JointLine& second, float x, float y) {
  if (ParallelMemberLines(first.line, second.line)) {
    if (first.line.isArc) return first.end;
    if (second.line.isArc) return second.end;
    return Mean(first.end, second.end);
  }
  return Crossing(first, second, x, y).value_or(Mean(first.end, second.end));
}

PlanPoint2f ManyWalls(const std::vector<JointLine>& lines, float x, float y) {
  double sumX = 0.0, sumY = 0.0;
  int count = 0;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    for (std::size_t m = l + 1; m < lines.size(); ++m) {
      if (ParallelMemberLines(lines[l].line, lines[m].line)) continue;
      if (const auto point = Crossing(lines[l], lines[m], x, y)) {
        sumX += point->x;
        sumY += point->y;
        ++count;
      }
    }
  }
  if (count == 0) return lines.back().end;
  return {static_cast<float>(sumX / count), static_cast<float>(sumY / count)};
}

PlanPoint2f BeamsOnly(const std::vector<JointLine>& lines, float x, float y) {
  for (std::size_t l = 0; l < lines.size(); ++l)
    for (std::size_t m = l + 1; m < lines.size(); ++m)
      if (!ParallelMemberLines(lines[l].line, lines[m].line))
        if (const auto point = Crossing(lines[l], lines[m], x, y)) return *point;
  return lines.front().end;
}

}  // namespace

int CalcAdjustedJointPos(const CPDataSS& data, int32_t node, std::vector<JointMember>& list, int underWall, float* x,
                         float* y) {
  if (list.empty()) return 0;
  ListFacts facts = ScanList(data, list);
  if (!facts.eccentric) return 0;
  if (facts.wallLikeBeam) {
    const auto column = std::find_if(list.begin(), list.end(),
                                     [](const JointMember& entry) { return entry.kind == kvq::gen::kJointColumn; });
    if (column != list.end()) list.erase(column);
    facts.columns = false;
  }

  std::vector<JointLine> lines;
  std::vector<PlanPoint2f> centres;
  for (const JointMember& entry : list) {
    if (entry.kind == kvq::gen::kJointColumn) {
      if (const auto centre = SectionCentreOf(data, entry)) centres.push_back(*centre);
    } else if (const auto line = LineOf(data, entry, node)) {
      lines.push_back(*line);
    }
  }
  const bool column = facts.columns && !centres.empty();

  std::optional<PlanPoint2f> position;
  if (facts.walls && !lines.empty()) {
    if (column) {
      position = CentreOntoLine(lines.back(), centres.back());
    } else if (lines.size() == 1) {
      position = lines.front().end;
    } else if (lines.size() == 2) {
      position = TwoWalls(lines[0], lines[1], *x, *y);
    } else {
      position = ManyWalls(lines, *x, *y);
    }
  } else if (underWall == 0) {
    if (column) {
      position = centres.front();
    } else if (facts.beams && !lines.empty()) {
      position = BeamsOnly(lines, *x, *y);
    }
  }
  if (position) {
    *x = position->x;
    *y = position->y;
  }
  return 1;
}

// The loads of one portal axis: the zone coefficients of each frame under the four wind positions,
// the wall loads of the edge columns, the roof loads of the rafters and, on the first and last
// axis, the in-plane loads of the gable frames.
#include "building/ModelRelationData.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "wind/FloorWind.h"
#include "wind/PortalFrame.h"
#include "wind/PortalFrameCoef.h"
#include "wind/WindGeometry.h"
#include "wind/WindLog.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace kvq::wind {

namespace {

using Triple = std::array<float, 3>;
using ZoneTriples = std::array<Triple, 7>;  // zones 1 … 6 at their own index

constexpr double kLoadFactor = 1.1;
constexpr double kSkippedLoad = 0.001;  // below it (kN/m) the third case is not written
constexpr int kWindTransverse = 1;
constexpr int kWindLongitudinal = 2;
// The direction of a zone's positive load, turned from the wind (degrees).
constexpr double kZoneTurn[7] = {0, 0, 0, 0, 180, -90, 90};
// The zones of the start edge's and the end edge's wall by position.
constexpr int kStartWallZone[4] = {1, 5, 4, 6};
constexpr int kEndWallZone[4] = {4, 6, 1, 5};

bool Transverse(int p) { return p % 2 == 0; }

// The position's case k: 1 wind at 0°, 2 at 180°, 3 at 90°, 4 at 270°.
int PositionCase(const PortalFloorRun& run, int p) {
  constexpr int kAlongX[4] = {1, 3, 2, 4};
  constexpr int kAlongY[4] = {3, 2, 4, 1};
  return run.transverseX ? kAlongX[p] : kAlongY[p];
}

// The cases of the first, second and third coefficient.
std::array<int, 3> PositionCases(const PortalFloorRun& run, int p) {
  const int k = PositionCase(run, p);
  return {100 + k, 600 + k, 700 + k};
}

double WindAngle(const PortalFloorRun& run, int p) { return run.transverseAngle + 90.0 * p; }

float PositionShielding(const PortalFloorRun& run, int p) {
  const bool alongX = run.transverseX == Transverse(p);
  return alongX ? run.shieldingX : run.shieldingY;
}

// A unit load at the angle (degrees) in the axes of a column turned by its angle, each rounded to
// single precision: x′ and y′.
std::array<float, 2> InColumnAxes(double angle, double columnAngle) {
  const double x = std::cos(Radians(angle)), y = std::sin(Radians(angle));
  const double c = std::cos(Radians(columnAngle)), s = std::sin(Radians(columnAngle));
  return {static_cast<float>(c * x + s * y), static_cast<float>(c * y - s * x)};
}

// The angle (degrees, -180 … 180] from direction `from` to direction `to`.
double AngleDifference(double to, double from) {
  double d = std::fmod(to - from, 360.0);
  if (d > 180.0) d -= 360.0;
  if (d <= -180.0) d += 360.0;
  return d;
}

// Writes the loads of one member into the three cases of a position.
class CaseWriter {
 public:
  CaseWriter(PortalFloorRun& run, int p) : run_(run), cases_(PositionCases(run, p)) {}

  // Column loads v (per case) at the angle: assigned (add = false) or added, and added to the
  // columns below it. The third case is left when `third` is below 0.001 in size.
  void Column(const kvqhost::HostColumn& column, const Triple& v, double angle, bool add, double third) {
    const std::array<float, 2> axes = InColumnAxes(angle, column.angle);
    for (std::size_t c = 0; c < 3; ++c) {
      if (c == 2 && std::fabs(third) < kSkippedLoad) continue;
      auto* loads = FloorMemberLoads(run_.data, cases_[c], run_.floor);
      if (loads == nullptr) continue;
      const float q3 = static_cast<float>(v[c] * axes[0]), q2 = static_cast<float>(v[c] * axes[1]);
      MemberLoad& load = (*loads)[column.id];
      load[2] = add ? load[2] + q3 : q3;
      load[1] = add ? load[1] + q2 : q2;
      SpecialWindData::AccumulateFloorLoad(run_.lowerColumns, cases_[c], column.id, q3, q2, run_.data.MemberLoads);
    }
  }

  // A rafter's component (1 or 2), assigned or added.
  void Rafter(std::int32_t id, std::size_t component, const Triple& v, bool add, double third) {
    for (std::size_t c = 0; c < 3; ++c) {
      if (c == 2 && std::fabs(third) < kSkippedLoad) continue;
      auto* loads = FloorMemberLoads(run_.data, cases_[c], run_.floor);
      if (loads == nullptr) continue;
      float& value = (*loads)[id][component];
      value = add ? value + v[c] : v[c];
    }
  }

 private:
  PortalFloorRun& run_;
  std::array<int, 3> cases_;
};

Triple Scaled(const Triple& c, double factor) {
  return {static_cast<float>(c[0] * factor), static_cast<float>(c[1] * factor), static_cast<float>(c[2] * factor)};
}

Triple Mixed(const Triple& a, double share, const Triple& b) {
  Triple m{};
  for (std::size_t c = 0; c < 3; ++c) m[c] = static_cast<float>(share * a[c] + (1 - share) * b[c]);
  return m;
}

ZoneTriples ZoneCoefficients(const PortalFloorRun& run, double roofAngle, int endZone, int windKind) {
  ZoneTriples zones{};
  for (int z = 1; z <= 6; ++z) zones[z] = PortalFrameCoef(run.enclosure, roofAngle, endZone, z, windKind);
  return zones;
}

// The share Z of the axis' own coefficients in the transverse blend of zones 1 … 4.
double OwnShare(const PortalFloorRun& run, const PortalLayout& layout, std::size_t i, double e) {
  const std::size_t n = layout.axes.size();
  const double twoA = 2 * run.endZoneWidth;
  if (i == 0 || i + 1 == n) return e > twoA ? twoA / e : 1.0;
  if (i != 1 && i + 2 != n) return 1.0;
  const std::size_t endAxis = i == 1 ? 0 : n - 1;
  const double s = std::fabs(layout.axes[i].position - layout.axes[endAxis].position) / 2;
  return twoA > s && e > 0 ? (e - (twoA - s)) / e : 1.0;
}

void LogZoneRows(int enclosure, const ZoneTriples& zones) {
  WriteWindLogText(LoadResString(kStrWindLogPortalZoneFactors));
  auto row = [&](const wchar_t* name, std::size_t c) {
    WriteWindLog(L"  %-8s : %-5g, %-5g, %-5g, %-5g", name, zones[1][c], zones[2][c], zones[3][c], zones[4][c]);
  };
  if (enclosure == 3) {
    row(LoadResString(kStrWindLogPortalBalanced), 0);
    row(LoadResString(kStrWindLogPortalUnbalanced1), 1);
    row(LoadResString(kStrWindSubCaseUnbalanced), 2);
  } else {
    WriteWindLog(L"  +i : %-5g, %-5g, %-5g, %-5g", zones[1][0], zones[2][0], zones[3][0], zones[4][0]);
    WriteWindLog(L"  -i : %-5g, %-5g, %-5g, %-5g", zones[1][1], zones[2][1], zones[3][1], zones[4][1]);
  }
}

// One axis of the run with its tributary width e.
struct AxisContext {
  PortalFloorRun& run;
  const PortalLayout& layout;
  std::size_t i = 0;
  double e = 0;
  bool endAxis = false;

  const PortalAxis& axis() const { return layout.axes[i]; }
  bool First() const { return i == 0; }
  bool Last() const { return i + 1 == layout.axes.size(); }
};

const kvqhost::HostColumn& ColumnRecord(int column) { return Get()->columns[static_cast<std::size_t>(column) - 1]; }

// The group's span: between its start and end columns' joints, else the rafters' plan lengths.
double GroupSpan(const PortalGroup& group) {
  if (group.startColumn != 0 && group.endColumn != 0) return JointDistance(group.startJoint, group.endJoint);
  double span = 0;
  for (const PortalRafter& r : group.rafters) span += r.planLength;
  return span;
}

// The share of a rafter's strip that lies past the middle of the building, and the share before.
std::array<double, 2> StripShares(double d, double e, double middle) {
  const double low = d - e / 2, high = d + e / 2;
  if (low >= middle) return {1, 0};
  if (high <= middle) return {0, 1};
  return {(high - middle) / e, (middle - low) / e};
}

// The roof coefficients of a rafter under longitudinal wind.
Triple LongitudinalRoof(const AxisContext& x, const PortalGroup& group, const PortalRafter& rafter, int p,
                        const ZoneTriples& own, const ZoneTriples& other) {
  const PortalLayout& layout = x.layout;
  const double from = p == 1 ? layout.axes.back().position : layout.axes.front().position;
  const double d = std::fabs(layout.Position(rafter.midX, rafter.midY) - from);
  const auto [beyond, before] = StripShares(d, x.e, x.run.longitudinalWidth / 2);
  const ZoneTriples& middle = x.endAxis ? other : own;
  const ZoneTriples& end = x.endAxis ? own : other;
  auto split = [beyond = beyond, before = before](const ZoneTriples& set) {
    Triple c{};
    for (std::size_t k = 0; k < 3; ++k) c[k] = static_cast<float>(beyond * set[3][k] + before * set[2][k]);
    return c;
  };
  const Triple middleValue = split(middle);
  const bool atEdge = (group.startJoint == x.axis().firstColumnJoint && rafter.Touches(x.axis().firstColumnJoint)) ||
                      (group.endJoint == x.axis().lastColumnJoint && rafter.Touches(x.axis().lastColumnJoint));
  if (!atEdge) return middleValue;
  const double r = rafter.planLength > x.run.endZoneWidth ? x.run.endZoneWidth / rafter.planLength : 1.0;
  return Mixed(split(end), r, middleValue);
}

void RoofLoads(const AxisContext& x, const PortalGroup& group, int p, const ZoneTriples& own,
               const ZoneTriples& other, CaseWriter& writer) {
  const double span = GroupSpan(group);
  const kvqhost::HostJoint& start = JointRecord(group.startJoint);
  for (const PortalRafter& rafter : group.rafters) {
    Triple c{};
    if (Transverse(p)) {
      const bool leeward = std::hypot(rafter.midX - start.x, rafter.midY - start.y) > span / 2;
      const int zone = p == 0 ? (leeward ? 3 : 2) : (leeward ? 2 : 3);
      c = own[static_cast<std::size_t>(zone)];
    } else {
      c = LongitudinalRoof(x, group, rafter, p, own, other);
    }
    const Triple v = Scaled(c, -kLoadFactor * x.run.mu * x.run.w0 * x.e * 0.001);
    writer.Rafter(rafter.id, 1, v, false, v[2]);
  }
}

void WallLoads(const AxisContext& x, const PortalGroup& group, int p, const ZoneTriples& own, CaseWriter& writer) {
  const double unit = kLoadFactor * x.run.mu * x.run.w0 * x.e * 0.001 * PositionShielding(x.run, p);
  auto wall = [&](int column, int zone) {
    const Triple v = Scaled(own[static_cast<std::size_t>(zone)], unit);
    writer.Column(ColumnRecord(column), v, WindAngle(x.run, p) + kZoneTurn[zone], false, v[2]);
  };
  if (group.startColumn != 0 && group.startColumn == x.axis().firstColumn) wall(group.startColumn, kStartWallZone[p]);
  if (group.endColumn != 0 && group.endColumn == x.axis().lastColumn) wall(group.endColumn, kEndWallZone[p]);
}

// The equivalent width (mm) that spreads the gable's wind over the frame's members.
double GableWidth(const PortalFloorRun& run, const PortalGroup& group) {
  const double hf = run.storeyHeight;
  const double below = run.withFloorsBelow ? run.lowestBelowHeight : 0;
  const double g = JointRecord(group.startJoint).dz + hf;
  double ridge = g;
  double members = 0;
  for (const PortalRafter& r : group.rafters) {
    ridge = std::max(ridge, std::max(r.nearHeight, r.farHeight) + hf);
    members += r.SpaceLength();
  }
  for (int column : group.columns) {
    const kvqhost::HostColumn& record = ColumnRecord(column);
    const double length = JointRecord(record.joint).dz + hf - record.bottom + below;
    members += (column == group.startColumn || column == group.endColumn) ? length : 2 * length;
  }
  if (members <= 0) return 0;
  const double area = run.withFloorsBelow ? 2 * below + std::max(g, ridge) + g : std::max(g, ridge) + g;
  return area * 0.5 * GroupSpan(group) / members;
}

int GableZone(const AxisContext& x, int p) {
  constexpr int kFirst[4] = {5, 4, 6, 1};
  constexpr int kLast[4] = {6, 1, 5, 4};
  return x.First() ? kFirst[p] : kLast[p];
}

void GableLoads(const AxisContext& x, const PortalGroup& group, int p, const ZoneTriples& own,
                const ZoneTriples& other, CaseWriter& writer) {
  const int zone = GableZone(x, p);
  const bool sideWall = zone == 5 || zone == 6;
  const Triple& a = sideWall ? own[5] : own[static_cast<std::size_t>(zone)];
  const Triple& b = sideWall ? own[5] : other[static_cast<std::size_t>(zone)];
  const double unit = kLoadFactor * x.run.mu * x.run.w0 * GableWidth(x.run, group) * 0.001 * PositionShielding(x.run, p);
  const Triple va = Scaled(a, unit), vb = Scaled(b, unit);
  const double angle = WindAngle(x.run, p) + kZoneTurn[zone];
  for (int column : group.columns) {
    const bool edge = column == x.axis().firstColumn || column == x.axis().lastColumn;
    writer.Column(ColumnRecord(column), !Transverse(p) && edge ? va : vb, angle, true, vb[2]);
    if (column != group.startColumn && column != group.endColumn)
      writer.Column(ColumnRecord(column), vb, angle, true, vb[2]);
  }
  for (const PortalRafter& rafter : group.rafters) {
    Triple v = vb;
    if (!Transverse(p) && (rafter.Touches(group.startJoint) || rafter.Touches(group.endJoint))) {
      const double r = rafter.planLength > x.run.endZoneWidth ? x.run.endZoneWidth / rafter.planLength : 1.0;
      v = Mixed(va, r, vb);
    }
    const double sign = AngleDifference(angle, rafter.direction) < 0 ? 1.0 : -1.0;
    writer.Rafter(rafter.id, 2, Scaled(v, sign), true, vb[2]);
  }
}

void GroupLoads(const AxisContext& x, const PortalGroup& group, std::size_t number) {
  WriteWindLog(LoadResString(kStrWindLogPortalGroup), static_cast<int>(number));
  WriteWindLog(LoadResString(kStrWindLogPortalFirstColumn), group.startColumn);
  WriteWindLog(LoadResString(kStrWindLogPortalLastColumn), group.endColumn);
  const double roofAngle = group.rafters.front().angle;
  WriteWindLog(LoadResString(kStrWindLogPortalRoofSlope), roofAngle);
  const int ownZone = x.endAxis ? 1 : 0;
  const double z = OwnShare(x.run, x.layout, x.i, x.e);
  for (int p = 0; p < 4; ++p) {
    const int kind = Transverse(p) ? kWindTransverse : kWindLongitudinal;
    ZoneTriples own = ZoneCoefficients(x.run, roofAngle, ownZone, kind);
    const ZoneTriples other = ZoneCoefficients(x.run, roofAngle, 1 - ownZone, kind);
    if (Transverse(p))
      for (std::size_t zone = 1; zone <= 4; ++zone) own[zone] = Mixed(own[zone], z, other[zone]);
    if (p == 0) LogZoneRows(x.run.enclosure, own);
    CaseWriter writer(x.run, p);
    WallLoads(x, group, p, own, writer);
    RoofLoads(x, group, p, own, other, writer);
    if (x.First() || x.Last()) GableLoads(x, group, p, own, other, writer);
  }
}

}  // namespace

void PortalAxisLoads(PortalFloorRun& run, const PortalLayout& layout, std::size_t i) {
  const std::vector<PortalAxis>& axes = layout.axes;
  AxisContext x{run, layout, i};
  x.endAxis = i == 0 || i + 1 == axes.size();
  if (i > 0) x.e += (axes[i].position - axes[i - 1].position) / 2;
  if (i + 1 < axes.size()) x.e += (axes[i + 1].position - axes[i].position) / 2;
  const PortalAxis& axis = axes[i];
  WriteWindLog(LoadResString(kStrWindLogPortalAxis), axis.axis, std::to_wstring(Get()->axes[static_cast<std::size_t>(axis.axis) - 1].id));
  WriteWindLogText(x.endAxis ? LoadResString(kStrWindLogPortalEndZone) : LoadResString(kStrWindLogPortalMiddleZone));
  WriteWindLog(LoadResString(kStrWindLogPortalWidth), x.e);
  const std::vector<PortalGroup> groups = PortalGroups(run.floor, axis);
  for (std::size_t g = 0; g < groups.size(); ++g) GroupLoads(x, groups[g], g + 1);
}

}  // namespace kvq::wind

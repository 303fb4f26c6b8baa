// Arc wall panels replaced by straight chord panels, each with its share of the wall's loads and of
// its opening.
#include "export/common/ExportAreaGeometry.h"

#include "export/common/ExportGeometry.h"
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace kvq::exporter {

namespace {

// Below this radius an arc wall is tried at a fixed number of points.
constexpr int kLargeRadius = 5000;
constexpr int kSmallArcTrials = 24;
constexpr int kShortestWallChord = 50;
constexpr int kPointLoad = 0, kSpreadLoad = 2;

PlanPoint PlanCorner(const ExportArea& area, std::size_t k) { return {area.cornerXyz[3 * k], area.cornerXyz[3 * k + 1]}; }

// The angle in degrees swept from `from` to `to` about the centre in the arc's own sense, in [0, 360).
struct ArcSense {
  PlanPoint centre;
  bool counterClockwise = true;
  double Sweep(const PlanPoint& from, const PlanPoint& to) const {
    return counterClockwise ? PlanAngleBetween(centre, from, to) : PlanAngleBetween(centre, to, from);
  }
};

// Where the chord a-b meets the ray from the centre through `through`, when it does within 50 of
// the chord.
std::optional<PlanPoint> ChordCrossing(const PlanPoint& a, const PlanPoint& b, const PlanPoint& centre,
                                       const PlanPoint& through) {
  const geLine2d chord({a.x, a.y}, {b.x, b.y}), ray({centre.x, centre.y}, {through.x, through.y});
  gePoint2d crossing;
  double alongChord = 0, alongRay = 0;
  if (!chord.IntersectWithLine(ray, crossing, alongChord, alongRay)) return std::nullopt;
  const double slack = 50.0 / std::max(chord.Length(), 1.0);
  if (alongRay < 0 || alongChord < -slack || alongChord > 1 + slack) return std::nullopt;
  return PlanPoint{static_cast<float>(crossing.x), static_cast<float>(crossing.y)};
}

// The chord's share of the wall's opening: the parts of the opening's angular span that the chord
// covers, as the opening of the chord panel.
void ChordOpening(const ExportArea& wall, const ArcSense& sense, const PlanPoint& a, const PlanPoint& b,
                  ExportArea& chord) {
  chord.hasOpening = 1;
  chord.openingSill = wall.openingSill;
  chord.openingHeight = wall.openingHeight;
  const PlanPoint& o = wall.openingStartPoint;
  const PlanPoint& oEnd = wall.openingEndPoint;
  const double lc = sense.Sweep(o, a), mc = sense.Sweep(o, b), n = sense.Sweep(o, oEnd);
  if (lc >= n && mc > n) {
    // Both ends beyond the opening's span: the chord holds all of it when it runs across it.
    if (sense.Sweep(a, b) > 360 - lc) {
      chord.openingStartPoint = o;
      chord.openingEndPoint = oEnd;
      chord.openingStart = PointPlanDistance(a, o);
      chord.openingWidth = PointPlanDistance(o, oEnd);
    } else {
      chord.hasOpening = 0;
    }
  } else if (lc <= n && mc <= n) {
    chord.openingStartPoint = a;
    chord.openingEndPoint = b;
    chord.openingStart = 0;
    chord.openingWidth = chord.planLength;
  } else if (lc > n) {
    const PlanPoint p = ChordCrossing(a, b, sense.centre, o).value_or(a);
    chord.openingStartPoint = p;
    chord.openingEndPoint = b;
    chord.openingStart = PointPlanDistance(a, p);
    chord.openingWidth = chord.planLength - chord.openingStart;
  } else {
    const PlanPoint p = ChordCrossing(a, b, sense.centre, oEnd).value_or(b);
    chord.openingStartPoint = a;
    chord.openingEndPoint = p;
    chord.openingStart = 0;
    chord.openingWidth = PointPlanDistance(a, p);
  }
}

}  // namespace

int ArcWallTrialCount(int radius, double halfChord) {
  if (radius < kLargeRadius) return kSmallArcTrials;
  if (!(halfChord > 0)) return 0;
  return static_cast<int>(std::numbers::pi / std::atan2(halfChord, radius));
}

void DiscretiseArcWall(const ExportModel& model, const ExportArea& wall, std::vector<ExportArea>& chords,
                       double halfChord) {
  const ExportNode* centreNode = FindExportRecord(model.nodes, wall.arcCentreNode, L"nodes");
  if (centreNode == nullptr) return;
  const PlanPoint start = PlanCorner(wall, 0), end = PlanCorner(wall, 1), centre{centreNode->x, centreNode->y};
  const int radius = PointPlanDistance(start, centre);
  const int trials = ArcWallTrialCount(radius, halfChord);
  if (trials == 0) {
    kvq::services::ReportProblem(kStrExportArcChordLength, wall.id, halfChord);
    return;
  }
  const std::vector<PlanPoint> vertices = ArcChordVertices(start, end, centre, radius, trials, kShortestWallChord);
  const geArc2d arc({start.x, start.y}, {end.x, end.y}, {centre.x, centre.y}, geArc2d::kMinorArc);
  const ArcSense sense{centre, arc.Sweep() >= 0};
  const float zb = wall.cornerXyz[5], zt = wall.cornerXyz[8];

  for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
    const PlanPoint& a = vertices[k];
    const PlanPoint& b = vertices[k + 1];
    ExportArea chord;
    chord.id = wall.id;
    chord.areaKind = wall.areaKind;
    chord.thickness = wall.thickness;
    chord.materialId = wall.materialId;
    chord.fromArc = 1;
    chord.planLength = PointPlanDistance(a, b);
    chord.cornerXyz = {a.x, a.y, zb, b.x, b.y, zb, b.x, b.y, zt, a.x, a.y, zt};
    const double fromAngle = sense.Sweep(start, a);
    const double toAngle = sense.Sweep(start, b);
    for (ExportMemberLoad load : wall.memberLoads) {
      if (load.distribution == kSpreadLoad) {
        load.points[0].position = 0;
        load.points[1].position = static_cast<float>(chord.planLength);
      } else if (load.distribution == kPointLoad) {
        // A point load's position is its length along the arc from the start.
        // The chord whose angular span holds the point takes it (the first chord also what lies
        // before the start, the last what lies beyond the end).
        const double angle = radius > 0 ? load.points[0].position / radius * 180 / std::numbers::pi : 0;
        const bool first = k == 0, last = k + 2 == vertices.size();
        if (!((first || angle >= fromAngle) && (last || angle < toAngle))) continue;
        const PlanPoint turned = RotatePointClockwise(centre, start, sense.counterClockwise ? -angle * std::numbers::pi / 180
                                                                                          : angle * std::numbers::pi / 180);
        const PlanPoint at = ChordCrossing(a, b, centre, turned).value_or(a);
        load.points[0].position = static_cast<float>(PointPlanDistance(a, at));
      }
      chord.memberLoads.push_back(load);
    }
    if (wall.hasOpening != 0) ChordOpening(wall, sense, a, b, chord);
    chords.push_back(std::move(chord));
  }
}

}  // namespace kvq::exporter

// Wall panels cut around their openings and arc bars replaced by chords.
#include "export/common/ExportAreaGeometry.h"

#include "export/common/ExportGeometry.h"
#include "geometry/GeArc.h"
#include "geometry/PolygonSplitter.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kvq::exporter {

namespace {

// How far a trial point may lie from the arc and still count as on it.
constexpr double kOnArcTolerance = 50.0;
// Half the chord length that sets an arc bar's trial points.
constexpr double kBarHalfChord = 500.0;
constexpr int kShortestBarChord = 50;

// Corners lie as x, y, z triples, so corner 2 (top end) starts at index 6. k must be 0 to 3.
SpacePoint Corner(const ExportArea& area, int k) {
  const auto at = static_cast<std::size_t>(3 * k);
  return {area.cornerXyz[at], area.cornerXyz[at + 1], area.cornerXyz[at + 2]};
}

// A piece of a panel: its thickness and material, its corners in the panel's order.
ExportArea Piece(const ExportArea& panel, const std::array<SpacePoint, 4>& corners) {
  // Only thickness, material and corners are taken over; the panel's id, loads and opening fields
  // are not, so a caller that needs them has to set them on the piece.
  ExportArea piece;
  piece.thickness = panel.thickness;
  piece.materialId = panel.materialId;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    piece.cornerXyz[3 * k] = corners[k].x;
    piece.cornerXyz[3 * k + 1] = corners[k].y;
    piece.cornerXyz[3 * k + 2] = corners[k].z;
  }
  return piece;
}

gePoint2d ToGe(const PlanPoint& p) { return {p.x, p.y}; }

}  // namespace

void SplitAroundOpening(const ExportArea& panel, std::vector<ExportArea>& piers, std::vector<ExportArea>& spandrels) {
  piers.clear();
  spandrels.clear();
  if (panel.hasOpening == 0 || panel.openingWidth < kNarrowestOpening) {
    piers.push_back(panel);
    return;
  }
  const SpacePoint c1 = Corner(panel, 0), c2 = Corner(panel, 1), c3 = Corner(panel, 2), c4 = Corner(panel, 3);
  // The bottom and top levels come from the start side's corners and serve all cut edges; the end
  // side's corners keep their own z in the right pier.
  const float zb = c1.z, zt = c4.z;
  const int length = panel.planLength;
  int start = panel.openingStart, width = panel.openingWidth, sill = panel.openingSill;
  const int height = panel.openingHeight;
  // Strips narrower than a piece are taken into the opening.
  if (start < kNarrowestStrip) start = 0;
  // Width is stretched to the panel's end, which makes the remainder zero, so the right pier's
  // test below fails.
  if (length - start - width < kNarrowestStrip) width = length - start;
  const float aboveOpening = zt - zb - static_cast<float>(height);
  // The thin strip above goes to the sill: the opening keeps its height and moves up against the
  // panel's top. With a panel 3000 high, an opening 2000 high and a sill of 900, the strip is 100,
  // so the sill becomes 1000 and no upper spandrel is made.
  if (aboveOpening - static_cast<float>(sill) < kNarrowestStrip) sill = static_cast<int>(aboveOpening);

  const float x1 = panel.openingStartPoint.x, y1 = panel.openingStartPoint.y;
  const float x2 = panel.openingEndPoint.x, y2 = panel.openingEndPoint.y;
  const float sillTop = zb + static_cast<float>(sill);
  const float openingTop = sillTop + static_cast<float>(height);
  if (start != 0) piers.push_back(Piece(panel, {{c1, {x1, y1, zb}, {x1, y1, zt}, c4}}));
  if (sill != 0) spandrels.push_back(Piece(panel, {{{x1, y1, zb}, {x2, y2, zb}, {x2, y2, sillTop}, {x1, y1, sillTop}}}));
  if (length - start - width >= kNarrowestStrip) piers.push_back(Piece(panel, {{{x2, y2, zb}, c2, c3, {x2, y2, zt}}}));
  // Truncating the sill to a whole number can leave a fraction of a millimetre here; comparing
  // with the strip limit, not with zero, keeps that from becoming a spandrel.
  if (zt - zb - static_cast<float>(height + sill) >= kNarrowestStrip)
    spandrels.push_back(Piece(panel, {{{x1, y1, openingTop}, {x2, y2, openingTop}, {x2, y2, zt}, {x1, y1, zt}}}));
}

std::vector<PlanPoint> ArcChordVertices(const PlanPoint& start, const PlanPoint& end, const PlanPoint& centre,
                                        int radius, int trialCount, int shortest) {
  const geArc2d arc(ToGe(start), ToGe(end), ToGe(centre), geArc2d::kMinorArc);
  const xTol tolerance(kOnArcTolerance, 1e-6);
  struct OnArc {
    double along;
    PlanPoint point;
  };
  std::vector<OnArc> onArc;
  if (trialCount > 0) {
    // 24 trials give a step of 15 degrees. With no trials the step is not computed and the result
    // is the single chord from start to end.
    const auto step = static_cast<float>(2.0 * std::numbers::pi / trialCount);
    float angle = 0.0f;
    for (int i = 0; i < trialCount; ++i, angle += step) {
      const PlanPoint trial{static_cast<float>(centre.x + radius * std::cos(double{angle})),
                            static_cast<float>(centre.y + radius * std::sin(double{angle}))};
      double along = 0.0;
      if (arc.PtOn(ToGe(trial), along, tolerance)) onArc.push_back({along, trial});
    }
  }
  // Trials run from angle 0 counter-clockwise, not from the arc's start. For an arc from 330 to 30
  // degrees at 15-degree steps they are found as 0, 15, 30, 330, 345; sorting by distance along
  // the arc puts 330 and 345 first.
  std::stable_sort(onArc.begin(), onArc.end(), [](const OnArc& a, const OnArc& b) { return a.along < b.along; });

  std::vector<PlanPoint> vertices{start};
  for (const OnArc& trial : onArc)
    if (PointPlanDistance(vertices.back(), trial.point) >= shortest) vertices.push_back(trial.point);
  // The size check protects the start: when it is the only vertex kept, the end is appended even
  // if it is close. The result therefore has at least two vertices.
  if (vertices.size() > 1 && PointPlanDistance(vertices.back(), end) < shortest) vertices.back() = end;
  else vertices.push_back(end);
  return vertices;
}

// The arctangent is half the angle of a chord about 1000 long, so π over it counts such chords in
// a full circle: radius 3000 gives 19.02, hence 19. Radius 0 gives 2, with no division by zero.
int ArcBarTrialCount(int radius) { return static_cast<int>(std::numbers::pi / std::atan2(kBarHalfChord, radius)); }

void DiscretiseArcBar(const ExportBar& bar, std::vector<ExportBar>& chords) {
  const PlanPoint start{bar.nodeIXyz[0], bar.nodeIXyz[1]}, end{bar.nodeJXyz[0], bar.nodeJXyz[1]};
  const PlanPoint centre{bar.arcCentreXyz[0], bar.arcCentreXyz[1]};
  // The radius is cut to a whole number, which puts the trial points slightly inside the true arc;
  // the tolerance of the on-arc test absorbs this.
  const int radius = PointPlanDistance(start, centre);
  const std::vector<PlanPoint> vertices =
      ArcChordVertices(start, end, centre, radius, ArcBarTrialCount(radius), kShortestBarChord);
  for (std::size_t k = 0; k + 1 < vertices.size(); ++k) {
    ExportBar chord = bar;
    chord.nodeIXyz[0] = vertices[k].x;
    chord.nodeIXyz[1] = vertices[k].y;
    chord.nodeJXyz[0] = vertices[k + 1].x;
    chord.nodeJXyz[1] = vertices[k + 1].y;
    chord.fromArc = 1;
    chords.push_back(std::move(chord));
  }
}

bool SubdivideAreaPolygon(const ExportModel& model, const std::vector<int>& nodeIds,
                          std::vector<std::vector<int>>& elements) {
  elements.clear();
  std::vector<double> x, y;
  // Coordinates are gathered in the order of nodeIds, so a corner index from the splitter is also
  // an index into nodeIds.
  for (int id : nodeIds) {
    const ExportNode* node = FindExportRecord(model.nodes, id, L"nodes");
    if (node == nullptr) return false;
    x.push_back(node->x);
    y.push_back(node->y);
  }
  std::vector<std::vector<int>> corners;
  if (geSplit::SplitPolygon(x, y, corners) != geSplit::SplitStatus::kDone) {
    kvq::services::ReportProblem(kStrExportPolygonNotSplit, static_cast<int>(nodeIds.size()),
                                 nodeIds.empty() ? 0 : nodeIds.front());
    return false;
  }
  for (const auto& element : corners) {
    std::vector<int> ids;
    // Elements reuse the outline's own nodes, so the model needs no new ones.
    for (int corner : element) ids.push_back(nodeIds[static_cast<std::size_t>(corner)]);
    elements.push_back(std::move(ids));
  }
  return true;
}

}  // namespace kvq::exporter

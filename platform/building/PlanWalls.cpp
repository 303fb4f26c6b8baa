// Walls in the plan: the outline of the wall's thickness about its centre line, cut at its
// openings. A wall without openings is one entity, part 0; a wall with openings is drawn as the
// pieces beside them: the piece from end I to the first opening is part 1, every later piece part 2.
#include "building/HostState.h"
#include "building/PlanEntities.h"
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"
#include "host/GraphicFunc.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kvqhost::plan {

namespace {

using Span = std::pair<double, double>;  // from, to: distances from end I along the wall, mm

// The solid stretches of a wall of length L between its openings.
std::vector<Span> SolidSpans(std::vector<Span> openings, double length) {
  std::sort(openings.begin(), openings.end());
  std::vector<Span> solid;
  double from = 0;
  for (auto [start, end] : openings) {
    start = std::clamp(start, 0.0, length);
    end = std::clamp(end, 0.0, length);
    if (start > from) solid.emplace_back(from, start);
    from = std::max(from, end);
  }
  if (length > from) solid.emplace_back(from, length);
  return solid;
}

// The outline of one stretch of a wall: a straight wall's rectangle, or an arc wall's ring piece.
class WallShape {
 public:
  WallShape(const StandardFloor& floor, const HostWall& wall, double thickness) : half_(thickness / 2) {
    const HostGrid* grid = RecordAt(floor.grids, wall.grid);
    line_ = geLine2d(JointPoint(floor, grid->jointI), JointPoint(floor, grid->jointJ));
    gePoint2d centre;
    arc_ = ArcCentre(floor, *grid, centre);
    if (arc_)
      arcLine_ = geArc2d(line_.Point1(), line_.Point2(), centre);
    else
      line_.OffsetBy(wall.eccentricity);
  }

  double Length() const { return arc_ ? arcLine_.Length() : line_.Length(); }

  // Draws the stretch as a closed poly-curve; false when nothing was drawn.
  bool Draw(const Span& span, hoxEntityId& id) const {
    return arc_ ? DrawRingPiece(span, id) : DrawRectangle(span, id);
  }

 private:
  bool DrawRectangle(const Span& span, hoxEntityId& id) const {
    const double length = line_.Length();
    geVector2d side = (line_.Point2() - line_.Point1()).Perpendicular();
    side.Normalize();
    const gePoint2d a = line_.PointAt(span.first / length), b = line_.PointAt(span.second / length);
    const geVector2d h = side * half_;
    return GraphicFunc::AddPolyCurve2d({a + h, b + h, b - h, a - h}, {}, true, &id) == 0;
  }

  bool DrawRingPiece(const Span& span, hoxEntityId& id) const {
    const double length = arcLine_.Length();
    const double from = arcLine_.StartAngle() + arcLine_.Sweep() * span.first / length;
    const double to = arcLine_.StartAngle() + arcLine_.Sweep() * span.second / length;
    const double outer = arcLine_.Radius() + half_, inner = std::max(arcLine_.Radius() - half_, 0.0);
    auto at = [&](double radius, double angle) {
      return arcLine_.Centre() + geVector2d(std::cos(angle), std::sin(angle)) * radius;
    };
    const double bulge = std::tan((to - from) / 4);
    return GraphicFunc::AddPolyCurve2d({at(outer, from), at(outer, to), at(inner, to), at(inner, from)},
                                       {bulge, 0, -bulge, 0}, true, &id) == 0;
  }

  double half_;
  bool arc_ = false;
  geLine2d line_;
  geArc2d arcLine_;
};

std::vector<Span> OpeningsOf(const BuildingModel& model, const StandardFloor& floor, int wallNumber) {
  std::vector<Span> openings;
  for (const HostOpening& opening : floor.openings) {
    if (opening.wall != wallNumber) continue;
    const HostOpeningSect* section = RecordAt(model.openingSections, opening.sect);
    openings.emplace_back(opening.position, opening.position + (section ? section->width : 0));
  }
  return openings;
}

}  // namespace

void DrawPlanWalls(const BuildingModel& model, const StandardFloor& floor) {
  UseLayer(kWallLayer);
  for (size_t w = 0; w < floor.walls.size(); ++w) {
    const HostWall& wall = floor.walls[w];
    if (!RecordAt(floor.grids, wall.grid)) continue;
    const HostWallSect* section = RecordAt(model.wallSections, wall.sect);
    const WallShape shape(floor, wall, SizeOrDefault(section ? section->thickness : 0));
    const std::vector<Span> openings = OpeningsOf(model, floor, static_cast<int>(w + 1));
    for (const Span& span : SolidSpans(openings, shape.Length())) {
      hoxEntityId id = 0;
      if (!shape.Draw(span, id)) continue;
      const int part = openings.empty() ? 0 : span.first == 0 ? 1 : 2;
      TagMember(id, kKindWall, wall.id, part);
    }
  }
}

}  // namespace kvqhost::plan

/*
 * Draws one floor of the open building model as tagged plan entities in the current drawing. Both
 * entry points record their call, then resolve the natural floor to its standard floor and let a
 * short-lived FloorPlan run the passes whose option bits are set. A pass makes its layer current,
 * adds the entity and tags the id it gets back with the member's kind and host id. The current
 * layer is state shared by the passes and the labels, so it is chosen again wherever a label may
 * have changed it, and put back at the end.
 */
#include "building/PlanDrawing.h"

#include "building/HostModel.h"
#include "building/HostState.h"
#include "building/PlanEntities.h"
#include "core/HostRecord.h"
#include "geometry/GeLine.h"
#include "host/GraphicFunc.h"

#include <cmath>

using namespace kvqhost;
using namespace kvqhost::plan;

qotPlanDrawMode::qotPlanDrawMode(int predefined) : predefined_(predefined) {
  // These bits add up to 0x803E, and mode 8 adds the joints for 0x803F. The label bit is the top
  // one of the 16, so the options must stay unsigned.
  settings_.options = kPlanColumns | kPlanBeams | kPlanBraces | kPlanWalls | kPlanRooms | kPlanLabels;
  if (predefined == 8) settings_.options |= kPlanJoints;
}

namespace {

constexpr double kBraceEndRadius = 100;
constexpr double kLabelHeight = 200;
constexpr int kBottomCentre = 17, kMiddleCentre = 33;

std::wstring SectionLabel(const HostSection* section) {
  if (!section) return L"";
  if (section->type == 3) return L"D" + std::to_wstring(section->b);
  return std::to_wstring(section->b) + L"x" + std::to_wstring(section->h);
}

// A text's direction that reads from the left or from below: degrees in (-90, 90].
double ReadableAngle(double radians) {
  // remainder brings the angle into [-180, 180], so one half turn at most is left to make: 135
  // becomes -45, 180 becomes 0, and -90 becomes 90, the end that the range includes.
  double degrees = std::remainder(radians * xAngle::DEGREE, 360.0);
  if (degrees > 90) degrees -= 180;
  if (degrees <= -90) degrees += 180;
  return degrees;
}

// Holds references to the model and the floor, so it must not outlive them; it is used as a
// temporary within one call.
class FloorPlan {
 public:
  FloorPlan(const BuildingModel& model, const StandardFloor& floor, std::uint16_t options)
      : model_(model), floor_(floor), options_(options) {}

  void Draw() {
    if (Has(qotPlanDrawMode::kPlanRooms)) DrawRooms();
    if (Has(qotPlanDrawMode::kPlanWalls)) DrawPlanWalls(model_, floor_);
    if (Has(qotPlanDrawMode::kPlanBeams)) DrawBeams();
    if (Has(qotPlanDrawMode::kPlanColumns)) DrawColumns();
    if (Has(qotPlanDrawMode::kPlanBraces)) DrawBraces();
    if (Has(qotPlanDrawMode::kPlanJoints)) DrawJoints();
  }

 private:
  bool Has(std::uint16_t option) const { return (options_ & option) != 0; }

  void DrawOutline(const std::vector<Point3>& outline, int hostId) {
    std::vector<gePoint2d> points;
    for (const Point3& p : outline) points.emplace_back(p.x, p.y);
    hoxEntityId id = 0;
    // The id is only meaningful when the entity was added, so a refused outline is left untagged.
    // Rooms and mid slabs share the slab kind.
    if (GraphicFunc::AddPolyCurve2d(points, {}, true, &id) == 0) TagMember(id, kKindSlab, hostId);
  }

  void DrawRooms() {
    UseLayer(kRoomLayer);
    for (const Room& room : floor_.rooms) DrawOutline(room.outline, room.id);
    for (const MidSlab& slab : floor_.midSlabs) DrawOutline(slab.outline, slab.id);
  }

  void DrawBeams() {
    for (const HostBeam& beam : floor_.beams) {
      const HostGrid* grid = RecordAt(floor_.grids, beam.grid);
      if (!grid) continue;
      geLine2d line(JointPoint(floor_, grid->jointI), JointPoint(floor_, grid->jointJ));
      gePoint2d centre;
      hoxEntityId id = 0;
      // Label makes the text layer current, so the beam layer has to be chosen again for each
      // beam.
      UseLayer(kBeamLayer);
      if (ArcCentre(floor_, *grid, centre)) {
        GraphicFunc::AddArc3d(geArc2d(line.Point1(), line.Point2(), centre), 0, &id);
      } else {
        // The offset is applied to straight beams only. It moves the line itself, so the label
        // placed at its middle follows the shifted beam.
        line.OffsetBy(beam.offset);
        GraphicFunc::AddLine2d(line.X1(), line.Y1(), line.X2(), line.Y2(), &id);
      }
      TagMember(id, kKindBeam, beam.id);
      Label(RecordAt(model_.beamSections, beam.sect), line.PointAt(0.5), ReadableAngle(line.Direction1()),
            kBottomCentre);
    }
  }

  void DrawColumns() {
    for (const HostColumn& column : floor_.columns) {
      const HostSection* section = RecordAt(model_.columnSections, column.sect);
      // The column's angle is in degrees; dividing by the degrees in a radian gives what cos and
      // sin take.
      const double a = column.angle / xAngle::DEGREE, c = std::cos(a), s = std::sin(a);
      gePoint2d joint = JointPoint(floor_, column.joint);
      // The offsets are measured along the column's own turned axes. At 90 degrees an offsetX of
      // 100 moves the centre by 100 in plan y, not x.
      gePoint2d centre(joint.x + column.offsetX * c - column.offsetY * s,
                       joint.y + column.offsetX * s + column.offsetY * c);
      hoxEntityId id = 0;
      UseLayer(kColumnLayer);
      if (section && section->type == 3) {
        // For a round section b is the diameter: 600 gives a radius of 300 and the label D600.
        GraphicFunc::AddCircle2d(centre.x, centre.y, SizeOrDefault(section->b) / 2, &id);
      } else {
        const double hb = SizeOrDefault(section ? section->b : 0) / 2, hh = SizeOrDefault(section ? section->h : 0) / 2;
        std::vector<gePoint2d> corners;
        // Corners run around the rectangle in the column's axes, b along the first and h along the
        // second, and are then turned about the centre. With no section both sizes fall back to
        // 100, so the column still shows, but without a label.
        for (auto [u, v] : {std::pair{-hb, -hh}, {hb, -hh}, {hb, hh}, {-hb, hh}})
          corners.emplace_back(centre.x + u * c - v * s, centre.y + u * s + v * c);
        GraphicFunc::AddPolyCurve2d(corners, {}, true, &id);
      }
      TagMember(id, kKindColumn, column.id);
      Label(section, centre, 0, kMiddleCentre);
    }
  }

  void DrawBraces() {
    for (const HostBrace& brace : floor_.braces) {
      gePoint2d i = JointPoint(floor_, brace.jointI), j = JointPoint(floor_, brace.jointJ);
      i = {i.x + brace.offsetXI, i.y + brace.offsetYI};
      j = {j.x + brace.offsetXJ, j.y + brace.offsetYJ};
      hoxEntityId id = 0;
      UseLayer(kBraceLayer);
      GraphicFunc::AddLine2d(i.x, i.y, j.x, j.y, &id);
      TagMember(id, kKindBrace, brace.id);
      UseLayer(kBraceEndLayer);
      // Each end circle carries the same tag as the line, so picking any of the three entities
      // leads to the same brace.
      for (const gePoint2d& end : {i, j}) {
        GraphicFunc::AddCircle2d(end.x, end.y, kBraceEndRadius, &id);
        TagMember(id, kKindBrace, brace.id);
      }
    }
  }

  void DrawJoints() {
    UseLayer(kJointLayer);
    for (const HostJoint& joint : floor_.joints) {
      hoxEntityId id = 0;
      GraphicFunc::AddPoint3d(joint.x, joint.y, 0, &id);
      TagMember(id, kKindJoint, joint.id);
    }
  }

  void Label(const HostSection* section, const gePoint2d& at, double degrees, int alignment) {
    if (!Has(qotPlanDrawMode::kPlanLabels) || !section) return;
    UseLayer(kLabelLayer);
    GraphicFunc::AddText(SectionLabel(section).c_str(), at, nullptr, alignment, kLabelHeight, degrees);
  }

  const BuildingModel& model_;
  const StandardFloor& floor_;
  std::uint16_t options_;
};

int DrawFloorPlan(int naturalFloor, std::uint16_t options) {
  const BuildingModel& model = OpenModel();
  const NaturalFloor* natural = RecordAt(model.naturalFloors, naturalFloor);
  const StandardFloor* floor = natural ? RecordAt(model.standardFloors, natural->standardFloor) : nullptr;
  if (!floor) return -1;
  // A copy, because drawing changes the current layer. It is taken after the floor is found, so an
  // unknown floor leaves the drawing untouched.
  const std::wstring before = CurrentDrawing().currentLayer;
  FloorPlan(model, *floor, options).Draw();
  CurrentDrawing().currentLayer = before;
  return 0;
}

}  // namespace

int DrawPlan(int naturalFloor, const qotPlanDrawMode& mode, int flags) {
  // Recorded before the floor is looked up, so a call for an unknown floor is recorded too; flags
  // has no effect on what is drawn.
  RecordCall(L"DrawPlan " + std::to_wstring(naturalFloor) + L" " + std::to_wstring(mode.Settings().options) + L" " +
             std::to_wstring(flags));
  return DrawFloorPlan(naturalFloor, mode.Settings().options);
}

int DrawPlanRaw(int naturalFloor) {
  RecordCall(L"DrawPlanRaw " + std::to_wstring(naturalFloor));
  return DrawFloorPlan(naturalFloor, qotPlanDrawMode(8).Settings().options);
}

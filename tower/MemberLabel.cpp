// A short text on one member of the current floor, beside it and turned along it, in the plan view
// or in the 3D floor drawing: the envelope and construction-order views label members with it.
#include "tower/MemberLabel.h"

#include "building/ModelRelationData.h"
#include "geometry/GeLine.h"
#include "host/GraphicFunc.h"
#include "services/GeometryHelpers.h"
#include "services/Pi.h"
#include "specdef/SpecDef.h"

#include <cmath>
#include <vector>

namespace kvq::tower {

namespace {

constexpr double kTextHeight = 400;
constexpr double kWidthFactor3d = 0.7;
constexpr double kSideGap = 30;             // mm between a member's line and its label
constexpr double kShortBraceInPlan = 100;   // mm: a brace this short in plan is labelled at its first joint
constexpr int kAlongLeft = 17;
constexpr int kAlongRight = 49;
constexpr int kWallFace = 4;
constexpr int kSelectorCurrentFloor = 0;

// Record n (1-based) of a table; null out of range.
template <class T>
const T* At(const std::vector<T>& table, int n) {
  return n >= 1 && static_cast<std::size_t>(n) <= table.size() ? &table[static_cast<std::size_t>(n) - 1] : nullptr;
}

// The third value of a section record (its first size), 0 without the section.
double SectionSize(const kvqhost::HostSection* sections, int count, int n) {
  return n >= 1 && n <= count ? sections[n - 1].b : 0;
}

bool JointPoint(const ModelRelationData& host, int joint, gePoint2d& point) {
  const kvqhost::HostJoint* j = At(host.joints, joint);
  if (j == nullptr) return false;
  point = gePoint2d(j->x, j->y);
  return true;
}

// At the middle of the line between the joints shifted sideways, turned along it.
void LabelAlongLine(const ModelRelationData& host, int jointI, int jointJ, double offset, const wchar_t* text) {
  gePoint2d a, b;
  if (!JointPoint(host, jointI, a) || !JointPoint(host, jointJ, b)) return;
  geLine2d line(a, b);
  line.OffsetBy(offset);
  const gePoint2d middle((line.X1() + line.X2()) / 2, (line.Y1() + line.Y2()) / 2);
  GraphicFunc::AddText(text, middle, nullptr, kAlongLeft, kTextHeight,
                       LineAngleDegD(line.X1(), line.Y1(), line.X2(), line.Y2()));
}

void LabelGridMember(const ModelRelationData& host, int grid, double offset, const wchar_t* text) {
  const kvqhost::HostGrid* g = At(host.grids, grid);
  if (g != nullptr) LabelAlongLine(host, g->jointI, g->jointJ, offset, text);
}

// The column's angle within (-90, 90] (at most one half turn taken off, as the host turns it),
// with the label on the side the turn leaves it.
void LabelColumn(const ModelRelationData& host, const kvqhost::HostColumn& column, const wchar_t* text) {
  gePoint2d joint;
  if (!JointPoint(host, column.joint, joint)) return;
  int angle = static_cast<int>(column.angle) % 360;
  int alignment = kAlongLeft;
  if (angle > 90) {
    angle -= 180;
    alignment = kAlongRight;
  }
  if (angle < -90) {
    angle += 180;
    alignment = kAlongRight;
  }
  const double d = SectionSize(host.columnSections, host.columnSectionCount, column.sect);
  const double r = alignment == kAlongLeft ? d : -d;
  const double theta = angle * kvq::kPi / 180;
  const double a = column.offsetX, side = r / 1.5 + column.offsetY;
  const gePoint2d at(joint.x + a * std::cos(theta) - side * std::sin(theta),
                     joint.y + a * std::sin(theta) + side * std::cos(theta));
  GraphicFunc::AddText(text, at, nullptr, alignment, kTextHeight, angle);
}

void LabelBrace(const ModelRelationData& host, const kvqhost::HostBrace& brace, const wchar_t* text) {
  gePoint2d a, b;
  if (!JointPoint(host, brace.jointI, a) || !JointPoint(host, brace.jointJ, b)) return;
  if (std::hypot(b.x - a.x, b.y - a.y) > kShortBraceInPlan) {
    LabelAlongLine(host, brace.jointI, brace.jointJ, kSideGap, text);
    return;
  }
  const double s = SectionSize(host.braceSections, host.braceSectionCount, brace.sect);
  GraphicFunc::AddText(text, gePoint2d(a.x + s / 1.5, a.y + s / 1.5), nullptr, kAlongLeft, kTextHeight, 0);
}

void DrawPlanLabel(int kind, int index, const wchar_t* text) {
  const ModelRelationData& host = *Get();
  switch (kind) {
    case kMemberBeam:
      if (const kvqhost::HostBeam* beam = At(host.beams, index)) LabelGridMember(host, beam->grid, beam->offset + kSideGap, text);
      return;
    case kMemberWall:
      if (const kvqhost::HostWall* wall = At(host.walls, index))
        LabelGridMember(host, wall->grid, wall->eccentricity + kSideGap, text);
      return;
    case kMemberColumn:
      if (const kvqhost::HostColumn* column = At(host.columns, index)) LabelColumn(host, *column, text);
      return;
    case kMemberBrace:
      if (const kvqhost::HostBrace* brace = At(host.braces, index)) LabelBrace(host, *brace, text);
      return;
    default:
      return;
  }
}

void Add3dText(const wchar_t* text, float x, float y, float z, int alignment, const float* first, const float* second) {
  GraphicFunc::AddText(text, gePoint3d(x, y, z), nullptr, alignment, kTextHeight, 0, kWidthFactor3d,
                       geVector3d(first[0], first[1], first[2]), geVector3d(second[0], second[1], second[2]));
}

// At the middle of a bar, in the plane of its second and first local axes.
void LabelBar3d(const wchar_t* text, float x1, float y1, float z1, float x2, float y2, float z2, int arcCentre,
                float cx, float cy, float cz) {
  MemberFrame frame;
  MemberLocalFrame(x1, y1, z1, x2, y2, z2, arcCentre, cx, cy, cz, frame, 0);
  Add3dText(text, (x1 + x2) / 2, (y1 + y2) / 2, (z1 + z2) / 2, kAlongLeft, frame.Axis(2), frame.Axis(1));
}

void Draw3dLabel(int kind, int index, const wchar_t* text) {
  float x1, y1, z1, x2, y2, z2;
  switch (kind) {
    case kMemberBeam: {
      float cx, cy, cz;
      int centre = 0;
      if (GetBeamEnds3D(kSelectorCurrentFloor, index, x1, y1, z1, x2, y2, z2, cx, cy, cz, centre))
        LabelBar3d(text, x1, y1, z1, x2, y2, z2, centre, cx, cy, cz);
      return;
    }
    case kMemberColumn:
      if (GetColumnEnds3D(kSelectorCurrentFloor, index, x1, y1, z1, x2, y2, z2))
        LabelBar3d(text, x1, y1, z1, x2, y2, z2, 0, 0, 0, 0);
      return;
    case kMemberBrace:
      if (GetBraceEnds3D(kSelectorCurrentFloor, index, x1, y1, z1, x2, y2, z2))
        LabelBar3d(text, x1, y1, z1, x2, y2, z2, 0, 0, 0, 0);
      return;
    case kMemberWall: {
      WallQuad3D quad, opening;
      int centre = 0, hasOpening = 0;
      float cx, cy, topI;
      if (!GetWallQuad3D(kSelectorCurrentFloor, index, quad, centre, cx, cy, topI, hasOpening, opening)) return;
      float x, y, z;
      quad.Centre(x, y, z);
      MemberFrame frame;
      quad.LocalFrame(frame);
      Add3dText(text, x, y, z, kWallFace, frame.Axis(3), frame.Axis(1));
      return;
    }
    default:
      return;
  }
}

}  // namespace

void DrawMemberLabel(int kind, int index, int mode, const wchar_t* text) {
  if (mode == kLabelPlan)
    DrawPlanLabel(kind, index, text);
  else if (mode == kLabel3d)
    Draw3dLabel(kind, index, text);
}

}  // namespace kvq::tower

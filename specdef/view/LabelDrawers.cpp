// The labels of bar members, nodes and walls: the text of a label operation placed at its member
// for the draw mode, on the layer of user-set or of default values, and registered under the
// member's host id.
#include "specdef/view/ViewSupport.h"

#include "building/MemberKinds.h"
#include "geometry/GeArc.h"
#include "host/GraphicFunc.h"

#include <cmath>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

constexpr double kLabelHeight = 300;
constexpr double kLabelShift = 30;    // from the member's line
constexpr double kShortBrace = 100;   // plan length up to which a brace's label stands beside joint I
constexpr float kBesideJoint = 1.5f;  // a label beside a joint stands d / 1.5 away
constexpr int kAlignStanding = 17;
constexpr int kAlignTurned = 49;
constexpr int kAlignLink = 16;
constexpr int kAlignWallSpatial = 4;
constexpr double kSpatialWidth = 0.7;

// How a label is placed: a single-line or multi-line text, in plan or on two orientation vectors.
struct Placement {
  bool multiLine = true;
  gePoint3d at;
  int alignment = kAlignStanding;
  double height = kLabelHeight;
  double rotation = 0;  // degrees
  double widthFactor = 0;
  bool oriented = false;
  geVector3d first, second;
};

// The label's text when the operation gives one; userSet receives its result.
template <class Record>
bool LabelOf(const SpecLabelOp<Record>& op, Record& record, CString& text, int& userSet) {
  if (!op) return false;
  userSet = op(record, text);
  return !text.IsEmpty();
}

// Makes the label layer current and answers the draw mode.
int BeginLabel(int userSet) {
  GraphicFunc::SetCurrentLayer(userSet ? kLayerInfo : kLayerInfoDefault);
  return CurrentSpecDrawMode();
}

void Emit(int hostId, const CString& text, const Placement& p) {
  hoxEntityId id = 0;
  int added = -1;
  if (p.oriented && p.multiLine)
    added = GraphicFunc::AddMText(text, p.at, &id, p.alignment, 0, p.height, 0, p.first, p.second);
  else if (p.oriented)
    added = GraphicFunc::AddText(text, p.at, &id, p.alignment, p.height, p.rotation, p.widthFactor, p.first, p.second);
  else if (p.multiLine)
    added =
        GraphicFunc::AddMText(text, gePoint2d(p.at.x, p.at.y), &id, p.alignment, p.height, p.rotation, p.widthFactor);
  else
    added =
        GraphicFunc::AddText(text, gePoint2d(p.at.x, p.at.y), &id, p.alignment, p.height, p.rotation, p.widthFactor);
  RegisterLabel(hostId, added, id);
}

geVector3d VectorOf(Vec3 v) { return geVector3d(v.x, v.y, v.z); }
gePoint3d MiddleOf(Vec3 a, Vec3 b) { return gePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2); }

// A label at the middle of a bar from a to b, on the frame's second and first axes.
Placement OnBar(Vec3 a, Vec3 b, int centreJoint, Vec3 centre, bool multiLine, int alignment, double widthFactor) {
  MemberFrame frame;
  MemberLocalFrame(a.x, a.y, a.z, b.x, b.y, b.z, centreJoint, centre.x, centre.y, centre.z, frame, 0);
  Placement p;
  p.multiLine = multiLine;
  p.at = MiddleOf(a, b);
  p.alignment = alignment;
  p.widthFactor = widthFactor;
  p.oriented = true;
  p.first = VectorOf(AxisOf(frame, 2));
  p.second = VectorOf(AxisOf(frame, 1));
  return p;
}

// A label at the middle of a plan line, along it.
Placement AlongLine(const geLine2d& line, bool multiLine, int alignment) {
  Placement p;
  p.multiLine = multiLine;
  const gePoint2d middle = line.PointAt(0.5);
  p.at = gePoint3d(middle.x, middle.y, 0);
  p.alignment = alignment;
  p.rotation = DegreesOf(line.Direction1());
  return p;
}

// Plan places. A beam's label stands at the middle of its grid line moved sideways by its offset
// plus 30, along the line.
bool BeamPlan(const kvqhost::HostBeam& host, Placement& p) {
  geLine2d line;
  if (!GridLine(host.grid, host.offset + kLabelShift, line)) return false;
  p = AlongLine(line, true, kAlignStanding);
  return true;
}

// A brace longer than 100 in plan: along its line, run from its lower end (a link's ends are never
// swapped), moved sideways by 30; a shorter one beside its first joint, unturned.
bool BracePlan(const ModelRelationData& floor, const kvqhost::HostBrace& host, bool link, Placement& p) {
  const kvqhost::HostJoint* i = RecordOf(floor.joints, host.jointI);
  const kvqhost::HostJoint* j = RecordOf(floor.joints, host.jointJ);
  if (!i || !j) return false;
  const int alignment = link ? kAlignLink : kAlignStanding;
  geLine2d line(i->x, i->y, j->x, j->y);
  if (line.Length() > kShortBrace) {
    if (!link && host.heightJ < host.heightI) line = geLine2d(j->x, j->y, i->x, i->y);
    line.OffsetBy(kLabelShift);
    p = AlongLine(line, link, alignment);
    return true;
  }
  const float d = static_cast<float>(SectionDimension(floor.braceSections, floor.braceSectionCount, host.sect));
  p = Placement{};
  p.multiLine = link;
  p.at = gePoint3d(i->x + d / kBesideJoint, i->y + d / kBesideJoint, 0);
  p.alignment = alignment;
  return true;
}

// The text angle of a column's label and whether the column counts as turned: the rotation folded
// so that the text never reads upside down.
struct ColumnTextAngle {
  int degrees;
  bool turned;
};
ColumnTextAngle ColumnAngle(double rotation) {
  const int a = static_cast<int>(rotation) % 360;
  const int h = a > 90 ? a - 180 : a;
  return {h < -90 ? h + 180 : h, a > 90 || h < -90};
}

// A column's label beside its joint in the column's turned frame, the section dimension / 1.5 off
// (mirrored for a folded angle) plus the column's offsets.
bool ColumnPlan(const ModelRelationData& floor, const kvqhost::HostColumn& host, Placement& p) {
  const kvqhost::HostJoint* joint = RecordOf(floor.joints, host.joint);
  if (!joint) return false;
  const ColumnTextAngle angle = ColumnAngle(host.angle);
  float d = static_cast<float>(SectionDimension(floor.columnSections, floor.columnSectionCount, host.sect));
  if (angle.turned) d = -d;
  const float radians = static_cast<float>(angle.degrees) * 3.1415926535898f / 180.0f;
  const float c = std::cos(radians), s = std::sin(radians);
  const float ox = static_cast<float>(host.offsetX), oy = static_cast<float>(host.offsetY) + d / kBesideJoint;
  p = Placement{};
  p.at = gePoint3d(static_cast<float>(joint->x) + ox * c - oy * s, static_cast<float>(joint->y) + ox * s + oy * c, 0);
  p.alignment = angle.turned ? kAlignTurned : kAlignStanding;
  p.rotation = angle.degrees;
  return true;
}

// A wall's label at the middle of its grid line moved sideways by shift (on an arc axis, halfway
// along the arc), single-line, along the line.
bool WallPlan(const ModelRelationData& floor, const kvqhost::HostWall& host, double shift, int alignment,
              Placement& p) {
  geLine2d line;
  const kvqhost::HostGrid* grid = RecordOf(floor.grids, host.grid);
  if (!grid || !GridLine(host.grid, shift, line)) return false;
  p = AlongLine(line, false, alignment);
  if (const int centre = ArcCentreJoint(*grid)) {
    const kvqhost::HostJoint* c = RecordOf(floor.joints, centre);
    const gePoint2d middle = geArc2d(line.Point1(), line.Point2(), gePoint2d(c->x, c->y)).PointAt(0.5);
    p.at = gePoint3d(middle.x, middle.y, 0);
  }
  return true;
}

// Beams and their composite data share the placement.
template <class Record>
void DrawBeamLabel(const SpecLabelOp<Record>& op, Record& record, int beam) {
  const kvqhost::HostBeam* host = RecordOf(ViewFloor().beams, beam);
  CString text;
  int userSet = 0;
  if (!host || !LabelOf(op, record, text, userSet)) return;
  const int mode = BeginLabel(userSet);
  if (mode == kPlanMode) {
    Placement p;
    if (BeamPlan(*host, p)) Emit(host->id, text, p);
  } else if (mode == kSpatialMode) {
    Vec3 i, j, c;
    int centre = 0;
    if (GetBeamEnds3D(0, beam, i.x, i.y, i.z, j.x, j.y, j.z, c.x, c.y, c.z, centre))
      Emit(host->id, text, OnBar(i, j, centre, c, true, kAlignStanding, 0));
  }
}

// Braces and their links share the placement; a link's ends are never swapped.
template <class Record>
void DrawBraceLabel(const SpecLabelOp<Record>& op, Record& record, int brace, bool link) {
  const ModelRelationData& floor = ViewFloor();
  const kvqhost::HostBrace* host = RecordOf(floor.braces, brace);
  CString text;
  int userSet = 0;
  if (!host || !LabelOf(op, record, text, userSet)) return;
  const int mode = BeginLabel(userSet);
  const bool multiLine = link;
  const int alignment = link ? kAlignLink : kAlignStanding;
  if (mode == kPlanMode) {
    Placement p;
    if (BracePlan(floor, *host, link, p)) Emit(host->id, text, p);
  } else if (mode == kSpatialMode) {
    Vec3 i, j;
    if (GetBraceEnds3D(0, brace, i.x, i.y, i.z, j.x, j.y, j.z))
      Emit(host->id, text, OnBar(i, j, 0, {}, multiLine, alignment, link ? 0 : kSpatialWidth));
  }
}

void ExposedWallShift(const SpecLabelOp<SWall>& op, const SWall& wall, double& shift, int& alignment) {
  using WallLabel = int (SWall::*)(CString&);
  const WallLabel* label = op.target<WallLabel>();
  if (label && *label == &SWall::ExposedWallLoadText && wall.exposedWallLoad > 0) {
    shift = -shift;
    alignment = kAlignTurned;
  }
}

}  // namespace

void DrawBeamDefs(const SpecLabelOp<SBeam>& op, SBeam& record, int beam) { DrawBeamLabel(op, record, beam); }

void DrawCombBeamDefs(const SpecLabelOp<SCombBeam>& op, SCombBeam& record, int beam) {
  DrawBeamLabel(op, record, beam);
}

void DrawBraceDefs(const SpecLabelOp<SBrace>& op, SBrace& record, int brace) {
  DrawBraceLabel(op, record, brace, false);
}

void DrawLinkDefs(const SpecLabelOp<SNLProp>& op, SNLProp& record, int brace) {
  DrawBraceLabel(op, record, brace, true);
}

void DrawColumnDefs(const SpecLabelOp<SColumn>& op, SColumn& record, int column) {
  const ModelRelationData& floor = ViewFloor();
  const kvqhost::HostColumn* host = RecordOf(floor.columns, column);
  CString text;
  int userSet = 0;
  if (!host || !LabelOf(op, record, text, userSet)) return;
  const int mode = BeginLabel(userSet);
  if (mode == kPlanMode) {
    Placement p;
    if (ColumnPlan(floor, *host, p)) Emit(host->id, text, p);
  } else if (mode == kSpatialMode) {
    Vec3 top, bottom;
    if (GetColumnEnds3D(0, column, top.x, top.y, top.z, bottom.x, bottom.y, bottom.z))
      Emit(host->id, text, OnBar(top, bottom, 0, {}, true, kAlignStanding, 0));
  }
}

void DrawNodeDefs(const SpecLabelOp<SNode>& op, SNode& record, int joint) {
  const ModelRelationData& floor = ViewFloor();
  const kvqhost::HostJoint* host = RecordOf(floor.joints, joint);
  CString text;
  int userSet = 0;
  if (!host || !LabelOf(op, record, text, userSet)) return;
  const int mode = BeginLabel(userSet);
  Placement p;
  p.alignment = kAlignLink;
  if (mode == kPlanMode) {
    p.at = gePoint3d(host->x + kLabelShift, host->y + kLabelShift, 0);
    p.height = 120;
  } else if (mode == kSpatialMode) {
    Vec3 at;
    if (!GetNodePos3D(0, joint, at.x, at.y, at.z)) return;
    const int current = floor.currentFloor ? *floor.currentFloor : 0;
    const bool slave = record.constraintPartner != 0 && record.constraintPartner != host->id;
    p.at = gePoint3d(at.x, at.y, floor.IsSpatialFloor(-current) || slave ? at.z : 0);
    p.height = 140;
    p.oriented = true;
    p.first = geVector3d(0, 0, 1);
    p.second = geVector3d(1, 0, 0);
  } else {
    return;
  }
  Emit(host->id, text, p);
}

void DrawWallDefs(const SpecLabelOp<SWall>& op, SWall& record, int wall) {
  const ModelRelationData& floor = ViewFloor();
  const kvqhost::HostWall* host = RecordOf(floor.walls, wall);
  CString text;
  int userSet = 0;
  if (!host || !LabelOf(op, record, text, userSet)) return;
  const int mode = BeginLabel(userSet);
  if (mode == kPlanMode) {
    double shift = host->eccentricity + kLabelShift;
    int alignment = kAlignStanding;
    ExposedWallShift(op, record, shift, alignment);
    Placement p;
    if (WallPlan(floor, *host, shift, alignment, p)) Emit(host->id, text, p);
  } else if (mode == kSpatialMode) {
    WallQuad3D panel, opening;
    int centre = 0, hasOpening = 0;
    float xC = 0, yC = 0, topI = 0;
    if (!GetWallQuad3D(0, wall, panel, centre, xC, yC, topI, hasOpening, opening)) return;
    MemberFrame frame;
    panel.LocalFrame(frame);
    Vec3 at;
    panel.Centre(at.x, at.y, at.z);
    Placement p;
    p.multiLine = false;
    p.at = gePoint3d(at.x, at.y, at.z);
    p.alignment = kAlignWallSpatial;
    p.widthFactor = kSpatialWidth;
    p.oriented = true;
    p.first = VectorOf(AxisOf(frame, 3));
    p.second = VectorOf(AxisOf(frame, 1));
    Emit(host->id, text, p);
  }
}

namespace kvq::specdef {

bool MemberPlanLabelPlace(int kind, int n, MemberLabelPlace& place) {
  const ModelRelationData& floor = ViewFloor();
  Placement p;
  bool placed = false;
  if (kind == kBeamKind) {
    const kvqhost::HostBeam* host = RecordOf(floor.beams, n);
    placed = host && BeamPlan(*host, p);
  } else if (kind == kColumnKind) {
    const kvqhost::HostColumn* host = RecordOf(floor.columns, n);
    placed = host && ColumnPlan(floor, *host, p);
  } else if (kind == kBraceKind) {
    const kvqhost::HostBrace* host = RecordOf(floor.braces, n);
    placed = host && BracePlan(floor, *host, false, p);
  } else if (kind == kWallKind) {
    const kvqhost::HostWall* host = RecordOf(floor.walls, n);
    placed = host && WallPlan(floor, *host, host->eccentricity + kLabelShift, kAlignStanding, p);
  }
  if (!placed) return false;
  place.at = gePoint2d(p.at.x, p.at.y);
  place.alignment = p.alignment;
  place.rotation = p.rotation;
  return true;
}

}  // namespace kvq::specdef

// The places of the temperature view's texts at members of the current floor, in plan and in 3D.
#include "coefficients/PageViewCodes.h"
#include "coefficients/TempLabelPlace.h"

#include "building/MemberKinds.h"
#include "geometry/GeArc.h"
#include "geometry/GeLine.h"
#include "host/GraphicFunc.h"
#include "services/GeometryHelpers.h"
#include "specdef/SpecDef.h"

#include <cmath>

namespace kvq::coefficients {

namespace {

// Which of these two codes applies is fixed by the caller below: the joint code for labels at a
// joint, the other for walls in plan and columns in space, whatever the style says.
constexpr int kAlignJoint = 16;
constexpr int kAlignStanding = 17;
constexpr double kBraceShift = 30;  // a brace's label line from its plan line
constexpr double kSpatialWidth = 0.7;
constexpr double kShortBrace = 100;  // plan length up to which a brace is labelled beside its first joint
constexpr double kBesideJoint = 1.5;  // a label stands section size / 1.5 from the joint
constexpr double kPi = 3.1415926535898;

// Looks up a record by its number from 1. Number 0, a negative number or one past the end gives
// null, so callers test the result instead of the number. The pointer points into the vector and
// holds only while the vector is unchanged.
template <class Record>
const Record* RecordOf(const std::vector<Record>& records, int number) {
  // The test for at least 1 comes before the cast, since a negative number turned into size_t
  // would become a huge index.
  return number >= 1 && static_cast<std::size_t>(number) <= records.size() ? &records[static_cast<std::size_t>(number) - 1]
                                                                            : nullptr;
}

// The size is the section's b, found by a number from 1. Without a table, or with a number outside
// it, the size is 0 and the label moves no distance for the section.
int SectionSize(const kvqhost::HostSection* sections, int count, int sect) {
  return sections && sect >= 1 && sect <= count ? sections[sect - 1].b : 0;
}

// An unknown joint gives the origin, which a caller cannot tell from a joint that really lies
// there. PlaceJoint therefore checks the joint itself first.
gePoint2d JointPoint(const ModelRelationData& host, int joint) {
  const kvqhost::HostJoint* record = RecordOf(host.joints, joint);
  return record ? gePoint2d(record->x, record->y) : gePoint2d(0, 0);
}

// A text in plan; a line break makes it a multi-line text. Rotation in radians.
void PlanText(const std::wstring& text, const gePoint2d& at, int alignment, double height, double rotation) {
  // The angle arrives in radians and is handed on in degrees, so a caller that has degrees must
  // convert them first, as PlaceWall does.
  const double degrees = rotation * 180.0 / kPi;
  if (text.find(L"\\P") != std::wstring::npos)
    GraphicFunc::AddMText(text.c_str(), at, nullptr, alignment, height, degrees);
  else
    GraphicFunc::AddText(text.c_str(), at, nullptr, alignment, height, degrees);
}

// A text in space in the plane of two directions.
void SpatialText(const std::wstring& text, const gePoint3d& at, int alignment, double height, double widthFactor,
                 const geVector3d& first, const geVector3d& second) {
  // The two calls order their numbers differently: the multi-line one has a zero before the height
  // and takes no width factor, so widthFactor affects single-line texts only.
  if (text.find(L"\\P") != std::wstring::npos)
    GraphicFunc::AddMText(text.c_str(), at, nullptr, alignment, 0, height, 0, first, second);
  else
    GraphicFunc::AddText(text.c_str(), at, nullptr, alignment, height, 0, widthFactor, first, second);
}

geVector3d AxisVector(const MemberFrame& frame, int k) {
  const float* a = frame.Axis(k);
  return geVector3d(a[0], a[1], a[2]);
}

// At the middle of a bar from a to b, in the plane of its frame's axes 1 and 2.
void OnBar(const std::wstring& text, const float a[3], const float b[3], int alignment, double height,
           double widthFactor) {
  // The frame is computed from the two end points alone, so the text follows the bar's slope in
  // space.
  MemberFrame frame;
  MemberLocalFrame(a[0], a[1], a[2], b[0], b[1], b[2], 0, 0, 0, 0, frame, 0);
  SpatialText(text, gePoint3d((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2), alignment, height, widthFactor,
              AxisVector(frame, 1), AxisVector(frame, 2));
}

void AtLineMiddle(const std::wstring& text, const geLine2d& line, int alignment, double height) {
  PlanText(text, line.PointAt(0.5), alignment, height, line.Direction1());
}

void PlaceWall(const ModelRelationData& host, int index, int mode, const std::wstring& text,
               const MemberLabelStyle& style) {
  const kvqhost::HostWall* wall = RecordOf(host.walls, index);
  if (!wall) return;
  if (mode == kPlanMode) {
    // A wall has no end points of its own here: its grid line gives the two joints, and a wall
    // without a valid grid gets no label.
    const kvqhost::HostGrid* grid = RecordOf(host.grids, wall->grid);
    if (!grid) return;
    const gePoint2d i = JointPoint(host, grid->jointI), j = JointPoint(host, grid->jointJ);
    gePoint2d at = geLine2d(i, j).PointAt(0.5);
    const kvqhost::HostAxis* axis = RecordOf(host.axes, grid->axis);
    // On an arc axis the middle of the chord would lie off the wall, so the arc's middle is used.
    // The axis's first number is negated to get the third point's joint: -7 means joint 7. The
    // text still takes the chord's direction.
    if (axis && axis->IsArc()) at = geArc2d(i, j, JointPoint(host, -axis->first)).PointAt(0.5);
    PlanText(text, at, kAlignStanding, style.wallHeight,
             LineAngleDegD(i.x, i.y, j.x, j.y) * kPi / 180.0);
  } else if (mode == kSpatialMode) {
    WallQuad3D quad, opening;
    int centre = 0, hasOpening = 0;
    float xC = 0, yC = 0, zTop = 0;
    // Without a quad there is no centre or frame to place the text by, so the wall is skipped. The
    // other outputs are required by the call and not used afterwards.
    if (!GetWallQuad3D(0, index, quad, centre, xC, yC, zTop, hasOpening, opening)) return;
    float x = 0, y = 0, z = 0;
    quad.Centre(x, y, z);
    MemberFrame frame;
    quad.LocalFrame(frame);
    SpatialText(text, gePoint3d(x, y, z), style.wallSpatialAlign, style.wallHeight, kSpatialWidth,
                AxisVector(frame, 1), AxisVector(frame, 2));
  }
}

void PlaceColumn(const ModelRelationData& host, int index, int mode, const std::wstring& text,
                 const MemberLabelStyle& style) {
  const kvqhost::HostColumn* column = RecordOf(host.columns, index);
  if (!column) return;
  if (mode == kPlanMode) {
    // The cast drops any fraction of a degree, and the remainder keeps its sign, so negative
    // angles stay negative and need the second branch below.
    int a = static_cast<int>(column->angle) % 360;
    bool flipped = false;
    if (a > 90) {
      a -= 180;
      flipped = true;
    } else if (a < -90) {
      a += 180;
      flipped = true;
    }
    const double s = SectionSize(host.columnSections, host.columnSectionCount, column->sect);
    // Turning the text by 180 degrees also reverses the second axis, so the side changes sign to
    // keep the section's distance on the same side of the column. An angle of 120 becomes -60 and
    // side 1 becomes -1.
    const int side = flipped ? -style.columnSide : style.columnSide;
    // With side 1, a section size of 600 and no offset, t is 600 / 1.5 = 400.
    const double t = side * s / kBesideJoint + column->offsetY, o1 = column->offsetX;
    const double radians = a * kPi / 180.0, c = std::cos(radians), sn = std::sin(radians);
    const gePoint2d joint = JointPoint(host, column->joint);
    // This rotates the local point (o1, t) by the text's angle and adds the joint. At 90 degrees
    // the cosine is 0 and the sine 1, so (0, 400) lands 400 to the left of the joint.
    PlanText(text, gePoint2d(joint.x + o1 * c - t * sn, joint.y + o1 * sn + t * c),
             flipped ? style.columnFlippedAlign : style.columnAlign, style.height, radians);
  } else if (mode == kSpatialMode) {
    float a[3], b[3];
    if (GetColumnEnds3D(0, index, a[0], a[1], a[2], b[0], b[1], b[2])) OnBar(text, a, b, kAlignStanding, style.height, 0);
  }
}

void PlaceBeam(const ModelRelationData& host, int index, int mode, const std::wstring& text,
               const MemberLabelStyle& style) {
  const kvqhost::HostBeam* beam = RecordOf(host.beams, index);
  if (!beam) return;
  if (mode == kPlanMode) {
    const kvqhost::HostGrid* grid = RecordOf(host.grids, beam->grid);
    if (!grid) return;
    geLine2d line(JointPoint(host, grid->jointI), JointPoint(host, grid->jointJ));
    // Both shifts are measured along the same normal, so the sign of beamShift picks the side. A
    // beam offset of 100 puts the label line at 130 with a shift of 30, and at 70 with -30.
    line.OffsetBy(beam->offset + style.beamShift);
    AtLineMiddle(text, line, style.lineAlign, style.height);
  } else if (mode == kSpatialMode) {
    float a[3], b[3], c[3];
    int centre = 0;
    if (GetBeamEnds3D(0, index, a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2], centre))
      OnBar(text, a, b, style.beamSpatialAlign, style.height, 0);
  }
}

void PlaceBrace(const ModelRelationData& host, int index, int mode, const std::wstring& text,
                const MemberLabelStyle& style) {
  const kvqhost::HostBrace* brace = RecordOf(host.braces, index);
  if (!brace) return;
  if (mode == kPlanMode) {
    const gePoint2d i = JointPoint(host, brace->jointI), j = JointPoint(host, brace->jointJ);
    geLine2d line(i, j);
    // A steep brace is almost a point in plan, and its short line gives no useful direction for a
    // text. A plan length of exactly 100 still counts as short.
    if (line.Length() > kShortBrace) {
      // The line is made to run from the lower end to the higher one, because its direction
      // decides both the text's angle and the side of the shift. With equal heights the stored
      // order of the joints stays.
      if (brace->heightJ < brace->heightI) line = geLine2d(j, i);
      line.OffsetBy(kBraceShift);
      AtLineMiddle(text, line, style.lineAlign, style.height);
      return;
    }
    // The short brace's text is not rotated and moves by the same amount in x and y: a section
    // size of 300 puts it 200 right of and 200 above the first joint.
    const double s = SectionSize(host.braceSections, host.braceSectionCount, brace->sect);
    PlanText(text, gePoint2d(i.x + s / kBesideJoint, i.y + s / kBesideJoint), style.lineAlign, style.height, 0);
  } else if (mode == kSpatialMode) {
    float a[3], b[3];
    if (GetBraceEnds3D(0, index, a[0], a[1], a[2], b[0], b[1], b[2]))
      OnBar(text, a, b, style.braceSpatialAlign, style.height, kSpatialWidth);
  }
}

void PlaceJoint(const ModelRelationData& host, int floor, int index, int mode, const std::wstring& text,
                const MemberLabelStyle& style) {
  if (!RecordOf(host.joints, index)) return;
  if (mode == kPlanMode) {
    PlanText(text, JointPoint(host, index), kAlignJoint, style.height, 0);
  } else if (mode == kSpatialMode) {
    float x = 0, y = 0, z = 0;
    // A joint is looked up with the negated natural floor, where the other kinds pass 0. Having no
    // bar to follow, its text stands in a fixed upright plane, along the z and x directions.
    if (GetNodePos3D(-floor, index, x, y, z))
      SpatialText(text, gePoint3d(x, y, z), kAlignJoint, style.height, kSpatialWidth, geVector3d(0, 0, 1),
                  geVector3d(1, 0, 0));
  }
}

}  // namespace

void PlaceStyledLabel(const ModelRelationData& host, int kind, int floor, int memberIndex, int drawMode,
                      const std::wstring& text, const MemberLabelStyle& style) {
  // Slabs are not placed here and fall to the default; DrawGradView labels them by room before it
  // would call this.
  switch (kind) {
    case kWallKind: PlaceWall(host, memberIndex, drawMode, text, style); break;
    case kColumnKind: PlaceColumn(host, memberIndex, drawMode, text, style); break;
    case kBeamKind: PlaceBeam(host, memberIndex, drawMode, text, style); break;
    case kBraceKind: PlaceBrace(host, memberIndex, drawMode, text, style); break;
    case kNodeKind: PlaceJoint(host, floor, memberIndex, drawMode, text, style); break;
    default: break;
  }
}

}  // namespace kvq::coefficients

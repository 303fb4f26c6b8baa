// The end marks of beams, braces and columns (hinge and slide circles) and the marks of nodes
// (master-slave line, support triangle, local axes), registered under the member's host id.
#include "specdef/view/ViewSupport.h"

#include "building/KvqMembers.h"
#include "host/GraphicFunc.h"
#include "specdef/SpecDefStore.h"
#include "specdef/view/BeamPlanCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <tuple>
#include <utility>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

constexpr double kBeamMarkRadius = 90;
constexpr double kBeamMarkInset = 120;  // from the beam's end
constexpr double kMarkTextHeight = 72;
constexpr int kAlignCentred = 33;
constexpr double kSpatialMarkRadius = 120;
constexpr double kSpatialMarkInset = 200;
// The two radii differ because both circles can share one centre; the larger one means the top
// end.
constexpr double kTopHingeRadius = 200;
constexpr double kBottomHingeRadius = 100;
constexpr double kBraceMarkRadius = 150;
constexpr double kSteepBraceSine = 0.34202014332566873;  // sin 20°: a steeper brace has its marks on a joint

// The number of a member of the current floor by its host id; none when it lives on another floor.
std::optional<int> MemberOnViewFloor(int hostId) {
  // Both start at 0, so a lookup that leaves them alone ends in "none"; member numbers count from
  // 1.
  int floor = 0, number = 0;
  GetSpecDefStore()->LocateMember(hostId, &floor, &number);
  const ModelRelationData& view = ViewFloor();
  if (number <= 0 || !view.currentFloor || floor != *view.currentFloor) return std::nullopt;
  return number;
}

void AddMarkCircle(int hostId, double x, double y, double radius) {
  hoxEntityId id = 0;
  // RegisterMark takes the id by reference and reads it in its body, after the add call has filled
  // it in, so the order in which the arguments are evaluated does not matter. The other
  // registrations below rely on this too.
  RegisterMark(hostId, GraphicFunc::AddCircle2d(x, y, radius, &id), id);
}

// The circle lies in the plane perpendicular to the normal.
void AddMarkCircle3d(int hostId, Vec3 at, double radius, Vec3 normal) {
  hoxEntityId id = 0;
  RegisterMark(
      hostId,
      GraphicFunc::AddCircle3d(gePoint3d(at.x, at.y, at.z), radius, geVector3d(normal.x, normal.y, normal.z), &id), id);
}

// The point `distance` from `from` towards `to`.
Vec3 Towards(Vec3 from, Vec3 to, double distance) {
  const Vec3 d = to - from;
  const double length = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
  // Coincident points have no direction, so the start point is returned instead of dividing by
  // zero. For a member 1000 long and a distance of 200 the factor is 0.2.
  return length > 0 ? from + static_cast<float>(distance / length) * d : from;
}

// Takes from the member's local frame the axis the 3D circles use as their normal. Straight
// members pass centre joint 0 and a zero centre.
Vec3 SecondAxis(Vec3 a, Vec3 b, int centreJoint, Vec3 centre) {
  MemberFrame frame;
  MemberLocalFrame(a.x, a.y, a.z, b.x, b.y, b.z, centreJoint, centre.x, centre.y, centre.z, frame, 0);
  return AxisOf(frame, 2);
}

// Whether an end restraint of a beam shows a mark: neither fixed (0) nor set to fixed (3).
bool BeamEndMarked(std::int32_t restraint) { return restraint != 0 && restraint != 3; }

// The hinge or slide circle of one beam end, with the hinge's number when it has one.
template <class Place>
void BeamEndMark(std::int32_t restraint, const Place& placeAt) {
  if (!BeamEndMarked(restraint)) return;
  // The last digit tells the kind: 1, -1 and 31 are hinges, any other marked value is a slide.
  // llabs widens the value first, so even the smallest 32-bit integer has an absolute value.
  const bool hinge = std::llabs(restraint) % 10 == 1;
  // Set before placeAt, because the circle and its number are drawn on the current layer.
  GraphicFunc::SetCurrentLayer(hinge ? kLayerHinge : kLayerSlide);
  CString number;
  // Only positive values carry a number: 31 shows "3", while -31 is a hinge without one.
  if (restraint > 10 && restraint % 10 == 1) number.Format(L"%d", restraint / 10);
  placeAt(number);
}

void PlanBeamMarks(const SBeam& record, int hostId, const kvqhost::HostBeam& beam) {
  const std::optional<BeamPlanCurve> curve = PlanCurveOf(beam);
  if (!curve || curve->Length() <= 0) return;
  // PointAt takes a fraction of the curve, so the distance is divided by the length: a beam of
  // 6000 has its marks at 0.02 and 0.98. The length check above keeps the divisor positive.
  const double inset = kBeamMarkInset / curve->Length();
  // The ends as plain pairs: a lambda does not capture a structured binding in every compiler.
  for (const auto& end : {std::pair{record.leftEndRestraint, inset}, {record.rightEndRestraint, 1 - inset}})
    BeamEndMark(end.first, [&](const CString& number) {
      const gePoint2d at = curve->PointAt(end.second);
      AddMarkCircle(hostId, at.x, at.y, kBeamMarkRadius);
      hoxEntityId id = 0;
      if (!number.IsEmpty())
        RegisterMark(hostId, GraphicFunc::AddText(number, at, &id, kAlignCentred, kMarkTextHeight), id);
    });
}

void SpatialBeamMarks(const SBeam& record, int hostId, int beam) {
  Vec3 i, j, c;
  int centre = 0;
  if (!GetBeamEnds3D(0, beam, i.x, i.y, i.z, j.x, j.y, j.z, c.x, c.y, c.z, centre)) return;
  const Vec3 normal = SecondAxis(i, j, centre, c);
  // Each tuple names its own end first and the opposite end second, so that Towards moves the mark
  // into the beam.
  for (const auto& end : {std::tuple{record.leftEndRestraint, i, j}, std::tuple{record.rightEndRestraint, j, i}})
    BeamEndMark(std::get<0>(end), [&](const CString& number) {
      // Measured on the straight line between the ends, also for an arc beam; the plan marks
      // follow the arc.
      const Vec3 at = Towards(std::get<1>(end), std::get<2>(end), kBeamMarkInset);
      AddMarkCircle3d(hostId, at, kBeamMarkRadius, normal);
      hoxEntityId id = 0;
      if (!number.IsEmpty())
        RegisterMark(hostId,
                     GraphicFunc::AddText(number, gePoint3d(at.x, at.y, at.z), &id, kAlignCentred, kMarkTextHeight, 0,
                                          0, geVector3d(0, 0, 1), geVector3d(1, 0, 0)),
                     id);
    });
}

// A brace end's height: the stored value, or for the plan level (1) the joint's height offset plus
// the height of the brace's floor.
double BraceEndHeight(std::int32_t stored, const kvqhost::HostJoint& joint, int floorHeight) {
  // With a joint offset of 50 and a floor height of 3300, a stored 1 becomes 3350; a stored -200
  // stays -200.
  return stored == 1 ? joint.dz + floorHeight : stored;
}

void PlanBraceMarks(const SBrace& record, int hostId, const kvqhost::HostBrace& brace) {
  const ModelRelationData& floor = ViewFloor();
  const kvqhost::HostJoint* i = RecordOf(floor.joints, brace.jointI);
  const kvqhost::HostJoint* j = RecordOf(floor.joints, brace.jointJ);
  if (!i || !j) return;
  int braceFloor = 0;
  // Asked again because the height comes from the brace's floor, which MemberOnViewFloor does not
  // return.
  GetSpecDefStore()->LocateMember(hostId, &braceFloor, nullptr);
  const int floorHeight = StandardFloorHeight(braceFloor);
  const double hI = BraceEndHeight(brace.heightI, *i, floorHeight), hJ = BraceEndHeight(brace.heightJ, *j, floorHeight);
  // Only exactly 1 is a hinge for a brace; a column accepts -1 as well.
  const bool top = record.topEndRestraint == 1, bottom = record.bottomEndRestraint == 1;
  const geLine2d plan(i->x, i->y, j->x, j->y);
  const double p = plan.Length(), s = std::sqrt(p * p + (hJ - hI) * (hJ - hI));
  // Plan length over true length is the sine of the angle from the vertical. A plan length of 3000
  // with a rise of 3000 gives 0.71 and is marked along the brace; 1000 with a rise of 3300 gives
  // 0.29 and is marked on the joint.
  if (s > 0 && p / s > kSteepBraceSine) {
    // 300 from each end as a fraction of the plan length, capped so that the two marks keep their
    // order: 3000 gives 0.1, while 500 would give 0.6 and gets 0.4.
    const double m = std::min(0.4, 300 / p);
    geLine2d part(plan.PointAt(m), plan.PointAt(1 - m));
    // The line is shifted by the circle's radius so that the marks stand beside the brace; the
    // sign depends on which end is higher.
    part.OffsetBy(hJ < hI ? -kBraceMarkRadius : kBraceMarkRadius);
    if ((top && hI >= hJ) || (bottom && hI < hJ)) AddMarkCircle(hostId, part.X1(), part.Y1(), kBraceMarkRadius);
    if ((top && hI < hJ) || (bottom && hI >= hJ)) AddMarkCircle(hostId, part.X2(), part.Y2(), kBraceMarkRadius);
    return;
  }
  // Seen from above the ends nearly coincide, so both hinges go on the upper end's joint as
  // concentric circles.
  const kvqhost::HostJoint& upper = hJ < hI ? *i : *j;
  if (top) AddMarkCircle(hostId, upper.x, upper.y, kTopHingeRadius);
  if (bottom) AddMarkCircle(hostId, upper.x, upper.y, kBottomHingeRadius);
}

void SpatialBraceMarks(const SBrace& record, int hostId, int brace) {
  Vec3 p1, p2;
  if (!GetBraceEnds3D(0, brace, p1.x, p1.y, p1.z, p2.x, p2.y, p2.z)) return;
  const Vec3 normal = SecondAxis(p1, p2, 0, {});
  const bool top = record.topEndRestraint == 1, bottom = record.bottomEndRestraint == 1;
  // The same assignment by height as in plan, with p1 taken as the top when both ends are level.
  if ((top && p2.z <= p1.z) || (bottom && p2.z > p1.z))
    AddMarkCircle3d(hostId, Towards(p1, p2, kSpatialMarkInset), kSpatialMarkRadius, normal);
  if ((top && p2.z > p1.z) || (bottom && p2.z <= p1.z))
    AddMarkCircle3d(hostId, Towards(p2, p1, kSpatialMarkInset), kSpatialMarkRadius, normal);
}

}  // namespace

void DrawBeamEndMarks(const SBeam& record, int hostId) {
  // Tested first, so that an unmarked beam costs no lookup in the store.
  if (!BeamEndMarked(record.leftEndRestraint) && !BeamEndMarked(record.rightEndRestraint)) return;
  const std::optional<int> beam = MemberOnViewFloor(hostId);
  const kvqhost::HostBeam* host = beam ? RecordOf(ViewFloor().beams, *beam) : nullptr;
  if (!host) return;
  const int mode = CurrentSpecDrawMode();
  if (mode == kPlanMode)
    PlanBeamMarks(record, hostId, *host);
  else if (mode == kSpatialMode)
    SpatialBeamMarks(record, hostId, *beam);
}

void DrawBraceEndMarks(const SBrace& record, int hostId) {
  // The test must accept the same values as the two drawing routines, which mark a restraint of 1
  // only.
  if (record.topEndRestraint != 1 && record.bottomEndRestraint != 1) return;
  const std::optional<int> brace = MemberOnViewFloor(hostId);
  const kvqhost::HostBrace* host = brace ? RecordOf(ViewFloor().braces, *brace) : nullptr;
  if (!host) return;
  // One layer serves both ends, as braces show hinges but no slides.
  GraphicFunc::SetCurrentLayer(kLayerHinge);
  const int mode = CurrentSpecDrawMode();
  if (mode == kPlanMode)
    PlanBraceMarks(record, hostId, *host);
  else if (mode == kSpatialMode)
    SpatialBraceMarks(record, hostId, *brace);
}

void DrawColumnEndMarks(const SColumn& record, int hostId) {
  // A hinged end is 1 or the default -1 alike, in plan and in 3D.
  const bool top = std::abs(record.topEndRestraint) == 1, bottom = std::abs(record.bottomEndRestraint) == 1;
  // Restraints other than 0, 1 and -1 pass this test but draw no circle.
  if (record.topEndRestraint == 0 && record.bottomEndRestraint == 0) return;
  const std::optional<int> column = MemberOnViewFloor(hostId);
  const ModelRelationData& floor = ViewFloor();
  const kvqhost::HostColumn* host = column ? RecordOf(floor.columns, *column) : nullptr;
  if (!host) return;
  GraphicFunc::SetCurrentLayer(kLayerHinge);
  const int mode = CurrentSpecDrawMode();
  if (mode == kPlanMode) {
    const kvqhost::HostJoint* joint = RecordOf(floor.joints, host->joint);
    if (!joint) return;
    const double a = host->angle * 3.1415926535898 / 180;
    // The offset is given in the column's own axes and turned by its angle: at 90 degrees an
    // offset of (100, 0) moves the centre by (0, 100) from the joint.
    const double x = joint->x + host->offsetX * std::cos(a) - host->offsetY * std::sin(a);
    const double y = joint->y + host->offsetX * std::sin(a) + host->offsetY * std::cos(a);
    if (top) AddMarkCircle(hostId, x, y, kTopHingeRadius);
    if (bottom) AddMarkCircle(hostId, x, y, kBottomHingeRadius);
  } else if (mode == kSpatialMode) {
    Vec3 upper, lower;
    if (!GetColumnEnds3D(0, *column, upper.x, upper.y, upper.z, lower.x, lower.y, lower.z)) return;
    const Vec3 normal = SecondAxis(upper, lower, 0, {});
    // Each circle is moved from its own end towards the other, so it sits on the column's axis
    // inside the member.
    if (bottom) AddMarkCircle3d(hostId, Towards(lower, upper, kSpatialMarkInset), kSpatialMarkRadius, normal);
    if (top) AddMarkCircle3d(hostId, Towards(upper, lower, kSpatialMarkInset), kSpatialMarkRadius, normal);
  }
}

void DrawNodeMarks(const SNode& record, int hostId) {
  const std::optional<int> node = MemberOnViewFloor(hostId);
  const ModelRelationData& floor = ViewFloor();
  const kvqhost::HostJoint* joint = node ? RecordOf(floor.joints, *node) : nullptr;
  if (!joint) return;
  const int mode = CurrentSpecDrawMode();
  hoxEntityId id = 0;
  if (record.constraintPartner > 0) {
    // The partner is a host id and needs its own lookup. A master on another floor yields no line,
    // but the support and axis marks still follow.
    const std::optional<int> master = MemberOnViewFloor(record.constraintPartner);
    const kvqhost::HostJoint* other = master ? RecordOf(floor.joints, *master) : nullptr;
    GraphicFunc::SetCurrentLayer(kLayerMasterSlaveLine);
    Vec3 a, b;
    // A non-null other implies that master has a value, which is why it can be dereferenced in
    // both branches.
    if (other && mode == kPlanMode)
      RegisterMark(hostId, GraphicFunc::AddLine2d(joint->x, joint->y, other->x, other->y, &id), id);
    else if (other && mode == kSpatialMode && GetNodePos3D(0, *node, a.x, a.y, a.z) &&
             GetNodePos3D(0, *master, b.x, b.y, b.z))
      RegisterMark(hostId, GraphicFunc::AddLine3d(a.x, a.y, a.z, b.x, b.y, b.z, &id), id);
  }
  // A node that names itself as its partner is marked as a support as well.
  if (kvqJDIsSupportById1(hostId) || record.constraintPartner == hostId) {
    GraphicFunc::SetCurrentLayer(kLayerSupport);
    // The triangle has a base of 200 and a height of 173.2, so it is equilateral, with its
    // centroid on the joint.
    const double x = joint->x, y = joint->y;
    RegisterMark(
        hostId,
        GraphicFunc::AddPolyCurve2d({{x - 100, y - 57.7333}, {x + 100, y - 57.7333}, {x, y + 115.4667}}, {}, true, &id),
        id);
  }
  if (record.localFrame != 0) {
    GraphicFunc::SetCurrentLayer(kLayerLocalAxes);
    const Vec3 ax{record.axisX[0], record.axisX[1], record.axisX[2]};
    const Vec3 ay{record.axisY[0], record.axisY[1], record.axisY[2]};
    MemberFrame frame;
    // The record stores two axes and the third is their cross product: (1,0,0) and (0,1,0) give
    // (0,0,1).
    SetFrame(frame, ax, ay, Cross(ax, ay));
    Vec3 at;
    // Leaves the whole routine, so a mark added after this block would be skipped for a node
    // without a position.
    if (!GetNodePos3D(0, *node, at.x, at.y, at.z)) return;
    std::vector<hoxEntityId> drawn;
    DrawAxisTriad(at.x, at.y, at.z, frame, mode, &drawn);
    // The triad consists of several entities, each registered on its own; the 0 is the success
    // code RegisterMark requires.
    for (const hoxEntityId& e : drawn) RegisterMark(hostId, 0, e);
  }
}

// Member local axes drawn as axis triads: coloured lines with the axis numbers.
#include "building/ModelRelationData.h"
#include "host/GraphicFunc.h"
#include "specdef/view3d/FloorGeometry.h"
#include "specdef/view3d/View3D.h"

using namespace kvq::specdef;

namespace {

enum TriadMode { kPlanTriad = 2, kSpatialTriad = 3 };

constexpr float kAxisLength = 250;
constexpr float kPlanOriginShift = 450;  // the plan triad starts below and left of its point
constexpr double kLabelHeight = 120;
constexpr int kAxisColour[3] = {12, 10, 9};  // entries of hoxColor::ColorCFG for axes 1, 2, 3
constexpr int kPlanAlignment[2] = {48, 18};
constexpr int kSpatialAlignment = 16;
constexpr float kLift = 100;  // the triad of a member stands this far off its middle
const wchar_t* const kAxisLabel[3] = {L"1", L"2", L"3"};

void Keep(std::vector<hoxEntityId>* ids, hoxEntityId id) {
  if (ids) ids->push_back(id);
}

void DrawPlanTriad(float x, float y, const MemberFrame& frame, std::vector<hoxEntityId>* ids) {
  const float ox = x - kPlanOriginShift, oy = y - kPlanOriginShift;
  for (int k = 1; k <= 2; ++k) {
    const Vec3 axis = AxisOf(frame, k);
    const float ex = ox + kAxisLength * axis.x, ey = oy + kAxisLength * axis.y;
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kAxisColour[k - 1]]);
    hoxEntityId id = 0;
    if (GraphicFunc::AddLine2d(ox, oy, ex, ey, &id) == 0) Keep(ids, id);
    if (GraphicFunc::AddText(kAxisLabel[k - 1], gePoint2d(ex, ey), &id, kPlanAlignment[k - 1], kLabelHeight) == 0)
      Keep(ids, id);
  }
}

void DrawSpatialTriad(Vec3 at, const MemberFrame& frame, std::vector<hoxEntityId>* ids) {
  const Vec3 a1 = AxisOf(frame, 1), a3 = AxisOf(frame, 3);
  for (int k = 1; k <= 3; ++k) {
    const Vec3 end = at + kAxisLength * AxisOf(frame, k);
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kAxisColour[k - 1]]);
    hoxEntityId id = 0;
    if (GraphicFunc::AddLine3d(at.x, at.y, at.z, end.x, end.y, end.z, &id) == 0) Keep(ids, id);
    if (GraphicFunc::AddMText(kAxisLabel[k - 1], gePoint3d(end.x, end.y, end.z), &id, kSpatialAlignment, 0,
                              kLabelHeight, 0.0, {a3.x, a3.y, a3.z}, {a1.x, a1.y, a1.z}) == 0)
      Keep(ids, id);
  }
}

Vec3 Middle(Vec3 a, Vec3 b) { return 0.5f * (a + b); }

bool Wants(int kind, int memberKind) { return kind == 0 || kind == memberKind; }

void BeamTriads(int selector, int mode) {
  const auto& beams = Get()->beams;
  for (int n = 1; n <= static_cast<int>(beams.size()); ++n) {
    Vec3 i, j, c;
    int centre = 0;
    if (!GetBeamEnds3D(selector, n, i.x, i.y, i.z, j.x, j.y, j.z, c.x, c.y, c.z, centre)) continue;
    MemberFrame frame;
    MemberLocalFrame(i.x, i.y, i.z, j.x, j.y, j.z, centre, c.x, c.y, c.z, frame,
                     static_cast<float>(beams[n - 1].rotation));
    const Vec3 at = Middle(i, j) + Vec3{0, 0, kLift};
    DrawAxisTriad(at.x, at.y, at.z, frame, mode);
  }
}

void ColumnTriads(int selector, int mode) {
  const auto& columns = Get()->columns;
  for (int n = 1; n <= static_cast<int>(columns.size()); ++n) {
    Vec3 top, bottom;
    if (!GetColumnEnds3D(selector, n, top.x, top.y, top.z, bottom.x, bottom.y, bottom.z)) continue;
    MemberFrame frame;
    MemberLocalFrame(top.x, top.y, top.z, bottom.x, bottom.y, bottom.z, 0, 0, 0, 0, frame,
                     static_cast<float>(columns[n - 1].angle));
    const Vec3 at = Middle(top, bottom) + Vec3{kLift, 0, kLift};
    DrawAxisTriad(at.x, at.y, at.z, frame, mode);
  }
}

void BraceTriads(int selector, int mode) {
  const auto& braces = Get()->braces;
  for (int n = 1; n <= static_cast<int>(braces.size()); ++n) {
    Vec3 i, j;
    if (!GetBraceEnds3D(selector, n, i.x, i.y, i.z, j.x, j.y, j.z)) continue;
    MemberFrame frame;
    MemberLocalFrame(i.x, i.y, i.z, j.x, j.y, j.z, 0, 0, 0, 0, frame, braces[n - 1].rotation);
    const Vec3 at = Middle(i, j) + Vec3{kLift, 0, 0};
    DrawAxisTriad(at.x, at.y, at.z, frame, mode);
  }
}

void WallTriads(int selector, int mode) {
  for (int n = 1; n <= static_cast<int>(Get()->walls.size()); ++n) {
    WallQuad3D panel, opening;
    int centreJoint = 0, hasOpening = 0;
    float xC = 0, yC = 0, topI = 0;
    if (!GetWallQuad3D(selector, n, panel, centreJoint, xC, yC, topI, hasOpening, opening)) continue;
    MemberFrame frame;
    panel.LocalFrame(frame);
    Vec3 at;
    panel.Centre(at.x, at.y, at.z);
    DrawAxisTriad(at.x, at.y, at.z, frame, mode);
  }
}

void SlabTriads(int selector, int mode) {
  for (int n = 1; n <= Get()->roomCount; ++n) {
    int count = 0;
    std::vector<float> points;
    MemberFrame frame;
    if (!GetSlabOutline3D(selector, n, count, points, frame)) continue;
    Vec3 at;
    PointsCentroid(count, points.data(), at.x, at.y, at.z);
    DrawAxisTriad(at.x, at.y, at.z + kLift, frame, mode);
  }
}

}  // namespace

void DrawAxisTriad(float x, float y, float z, const MemberFrame& frame, int mode, std::vector<hoxEntityId>* ids) {
  if (mode == kPlanTriad)
    DrawPlanTriad(x, y, frame, ids);
  else if (mode == kSpatialTriad)
    DrawSpatialTriad({x, y, z}, frame, ids);
  else
    return;
  GraphicFunc::ClearOverrideColor();
}

void DrawMemberLocalAxes(int floorSelector, int kind, int mode) {
  if (!ResolveFloorSelector(floorSelector)) return;
  // The triads stand on the members as DrawFloor3D places them: at the selector's height.
  if (Wants(kind, kBeamKind)) BeamTriads(floorSelector, mode);
  if (Wants(kind, kColumnKind)) ColumnTriads(floorSelector, mode);
  if (Wants(kind, kBraceKind)) BraceTriads(floorSelector, mode);
  if (Wants(kind, kWallKind)) WallTriads(floorSelector, mode);
  if (Wants(kind, kSlabKind)) SlabTriads(floorSelector, mode);
}

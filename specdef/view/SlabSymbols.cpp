// The symbol of a slab in the definition view: a circle with the slab's rigid-block number or its
// thickness on the layer of its kind, the hatch of its rigid-slab block, and its local axes.
#include "specdef/view/ViewSupport.h"

#include "building/KvqRooms.h"
#include "host/GraphicFunc.h"

#include <cstdlib>
#include <vector>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

constexpr double kCircleRadius = 400;
constexpr double kSlabAxisLength = 350;
constexpr double kAxisTextHeight = 200;
constexpr int kAlignCentred = 33;
constexpr int kHollowKindWithTopFlange = 3;
constexpr int kOutlineCapacity = 3000;
constexpr int kAxisColours[3] = {12, 10, 9};  // configured colours of the x, y and z axes
const wchar_t* const kAxisNames[3] = {L"X", L"Y", L"Z"};

// The thickness a slab's symbol shows, and its host id. A room laid as a hollow slab shows the
// hollow slab's depth.
int SlabThickness(const ModelRelationData& floor, int slab, std::int32_t& hostId) {
  if (floor.IsMidSlabNo(slab)) {
    MidSlabRec record;
    kvqGetMidSlabByNo(slab - floor.roomCount, &record, 1);
    hostId = record.id;
    return static_cast<int>(record.thickness);
  }
  int thickness = 0;
  kvqGetRoomThick(slab, &thickness);
  kvqGetRoomId(slab, &hostId);
  std::int32_t hollow[20] = {};
  kvqGetHollowSlabFromRoom(slab, hollow);
  if (hollow[0] > 0)
    thickness = hollow[6] + hollow[7] + (hollow[0] == kHollowKindWithTopFlange ? hollow[1] : hollow[3]);
  return thickness;
}

void DrawBlockHatch(const ModelRelationData& floor, int slab, int block, std::int32_t hostId) {
  std::vector<double> x(kOutlineCapacity), y(kOutlineCapacity);
  int count = 0;
  floor.RoomPolygon2D(slab, count, x.data(), y.data(), kOutlineCapacity);
  std::vector<gePoint2d> outline;
  for (int i = 0; i < count; ++i) outline.emplace_back(x[static_cast<size_t>(i)], y[static_cast<size_t>(i)]);
  GraphicFunc::SetCurrentLayer(block % 2 ? kLayerRigidBlockOdd : kLayerRigidBlockEven);
  hoxEntityId id = 0;
  RegisterLabel(hostId, GraphicFunc::AddHatch(L"SOLID", 0.25, 257, outline, &id), id);
}

hoxXDataDict SlabData(std::int32_t hostId) {
  hoxXDataDict data;
  data.SetXDataset(kQotarSet, hoxXDataArray{hoxXData(kSlabKind), hoxXData(static_cast<int>(hostId))});
  return data;
}

// A registered entity that also carries the slab's "QOTAR".
void RegisterTagged(std::int32_t hostId, int added, const hoxEntityId& id, const hoxXDataDict& data) {
  if (added == 0) GraphicFunc::SetXDataDictAt(id, data);
  RegisterLabel(hostId, added, id);
}

bool HasLocalAxes(const SSlab& record) {
  for (int i = 0; i < 6; ++i)
    if (record.values[static_cast<size_t>(i)] != 0) return true;
  return false;
}

Vec3 ScaledTo(Vec3 v, double length) { return static_cast<float>(length) * Normalized(v); }

void DrawPlanSymbol(const SSlab& record, std::int32_t hostId, double cx, double cy, const CString& text) {
  const hoxXDataDict data = SlabData(hostId);
  hoxEntityId id = 0;
  RegisterTagged(hostId, GraphicFunc::AddCircle2d(cx, cy, kCircleRadius, &id), id, data);
  RegisterLabel(hostId, GraphicFunc::AddText(text, gePoint2d(cx, cy), &id, kAlignCentred, 350, 0, 0), id);
  if (!HasLocalAxes(record)) return;
  GraphicFunc::SetCurrentLayer(kLayerLocalAxes);
  const auto& v = record.values;
  const Vec3 x{v[0], v[1], 0}, y{v[3], v[4], 0};
  const Vec3 z = Cross(Vec3{v[0], v[1], v[2]}, Vec3{v[3], v[4], v[5]});
  const Vec3 axes[3] = {ScaledTo(x, kSlabAxisLength), ScaledTo(y, kSlabAxisLength), ScaledTo({z.x, z.y, 0}, kSlabAxisLength)};
  constexpr int kPlanAlignments[3] = {48, 18, 50};
  const double ox = cx - 450, oy = cy - 450;
  for (int k = 0; k < 3; ++k) {
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kAxisColours[k]]);
    const double ex = ox + axes[k].x, ey = oy + axes[k].y;
    RegisterTagged(hostId, GraphicFunc::AddLine2d(ox, oy, ex, ey, &id), id, data);
    RegisterLabel(hostId,
                  GraphicFunc::AddText(kAxisNames[k], gePoint2d(ex, ey), &id, kPlanAlignments[k], kAxisTextHeight), id);
  }
  GraphicFunc::ClearOverrideColor();
}

void DrawSpatialSymbol(const SSlab& record, std::int32_t hostId, int slab, const CString& text) {
  int count = 0;
  std::vector<float> points;
  MemberFrame frame;
  if (!GetSlabOutline3D(0, slab, count, points, frame)) return;
  Vec3 c;
  PointsCentroid(count, points.data(), c.x, c.y, c.z);
  const hoxXDataDict data = SlabData(hostId);
  const Vec3 a1 = AxisOf(frame, 1), a3 = AxisOf(frame, 3);
  const gePoint3d centre(c.x, c.y, c.z);
  hoxEntityId id = 0;
  RegisterTagged(hostId, GraphicFunc::AddCircle3d(centre, kCircleRadius, geVector3d(a3.x, a3.y, a3.z), &id), id, data);
  RegisterTagged(hostId,
                 GraphicFunc::AddText(text, centre, &id, kAlignCentred, 250, 0, 0.7, geVector3d(a3.x, a3.y, a3.z),
                                      geVector3d(a1.x, a1.y, a1.z)),
                 id, data);
  if (!HasLocalAxes(record)) return;
  GraphicFunc::SetCurrentLayer(kLayerLocalAxes);
  const auto& v = record.values;
  const Vec3 x{v[0], v[1], v[2]}, y{v[3], v[4], v[5]};
  const Vec3 axes[3] = {ScaledTo(x, kSlabAxisLength), ScaledTo(y, kSlabAxisLength), ScaledTo(Cross(x, y), kSlabAxisLength)};
  const Vec3 origin = c + Vec3{0, 0, 150};
  const Vec3 zUnit = Normalized(Cross(x, y)), xUnit = Normalized(x);
  for (int k = 0; k < 3; ++k) {
    GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[kAxisColours[k]]);
    const Vec3 end = origin + axes[k];
    RegisterTagged(hostId, GraphicFunc::AddLine3d(origin.x, origin.y, origin.z, end.x, end.y, end.z, &id), id, data);
    RegisterLabel(hostId,
                  GraphicFunc::AddMText(kAxisNames[k], gePoint3d(end.x, end.y, end.z), &id, 16, 0, kAxisTextHeight, 0,
                                        geVector3d(zUnit.x, zUnit.y, zUnit.z), geVector3d(xUnit.x, xUnit.y, xUnit.z)),
                  id);
  }
  GraphicFunc::ClearOverrideColor();
}

}  // namespace

void DrawSlabDefs(const SpecLabelOp<SSlab>& op, SSlab& record, int slab) {
  const ModelRelationData& floor = ViewFloor();
  std::int32_t hostId = 0;
  const int thickness = SlabThickness(floor, slab, hostId);
  double cx = 0, cy = 0;
  floor.RoomCentre(slab, cx, cy);
  const int mode = CurrentSpecDrawMode();
  CString text;
  if (op) op(record, text);
  const int code = std::abs(static_cast<int>(record.slabKindCode));
  const int kind = code % 10, block = code / 10;
  const bool showBlocks = GetSpecText()->showRigidSlabBlocks != 0;
  const wchar_t* layer = kLayerSlabRigid;
  switch (kind) {
    case 1:
      if (text.IsEmpty()) text.Format(L"%d", block);
      if (showBlocks && mode == kPlanMode) DrawBlockHatch(floor, slab, block, hostId);
      break;
    case 2:
      layer = kLayerSlabElastic3;
      if (text.IsEmpty()) text.Format(L"%d", thickness);
      if (showBlocks) DrawBlockHatch(floor, slab, block, hostId);
      break;
    case 3:
    case 4:
    case 5:
      layer = kind == 3 ? kLayerSlabElastic6 : kind == 4 ? kLayerSlabMembrane : kLayerSlabSolid;
      if (text.IsEmpty()) text.Format(L"%d", thickness);
      break;
    default: text = L"0"; break;
  }
  GraphicFunc::SetCurrentLayer(layer);
  if (mode == kPlanMode && !floor.IsMidSlabNo(slab))
    DrawPlanSymbol(record, hostId, cx, cy, text);
  else if (mode == kSpatialMode)
    DrawSpatialSymbol(record, hostId, slab, text);
}

#include "wind/WindLabels.h"

#include "building/KvqMembers.h"
#include "building/MemberKinds.h"
#include "building/ModelRelationData.h"
#include "geometry/GeVector.h"
#include "host/GraphicFunc.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"

#include <optional>

namespace kvq::wind {

namespace {

constexpr double kTextHeight = 140;
constexpr int kAlignLeftMiddle = 16;
constexpr int kAlignCentred = 33;
constexpr int kAlignSpatialMember = 17;
constexpr double kSpatialWidthFactor = 0.7;
constexpr std::array<double, 6> kComponentRaise = {700, 560, 420, 280, 140, 0};
constexpr std::array<const wchar_t*, 6> kComponentFormats = {L"Fx:%.2f", L"Fy:%.2f", L"Fz:%.2f",
                                                             L"Mx:%.2f", L"My:%.2f", L"Mz:%.2f"};

const geVector3d kPlanX(1, 0, 0);
const geVector3d kPlanY(0, 1, 0);

template <class Record>
const Record* At(const std::vector<Record>& records, int n) {
  return n >= 1 && static_cast<std::size_t>(n) <= records.size() ? &records[static_cast<std::size_t>(n) - 1] : nullptr;
}

std::optional<gePoint2d> JointPoint(int joint) {
  const kvqhost::HostJoint* record = At(Get()->joints, joint);
  if (!record) return std::nullopt;
  return gePoint2d(record->x, record->y);
}

std::optional<gePoint2d> MidPoint(int jointI, int jointJ) {
  const auto i = JointPoint(jointI), j = JointPoint(jointJ);
  if (!i || !j) return std::nullopt;
  return gePoint2d((i->x + j->x) / 2, (i->y + j->y) / 2);
}

// A 3D label at the middle of a member from a to b, on the member's second and first axes.
void SpatialMemberText(const float a[3], const float b[3], int arcCentre, const float c[3], const CString& text) {
  MemberFrame frame;
  MemberLocalFrame(a[0], a[1], a[2], b[0], b[1], b[2], arcCentre, c[0], c[1], c[2], frame, 0);
  const float* second = frame.Axis(2);
  const float* first = frame.Axis(1);
  GraphicFunc::AddMText(text, gePoint3d((a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2), nullptr,
                        kAlignSpatialMember, 0, kTextHeight, 0, geVector3d(second[0], second[1], second[2]),
                        geVector3d(first[0], first[1], first[2]));
}

bool SpatialMemberLabel(int floor, int kind, int number, const CString& text) {
  float a[3] = {}, b[3] = {}, c[3] = {};
  int arcCentre = 0;
  const int selector = -floor;
  bool found = false;
  if (kind == kColumnKind)
    found = GetColumnEnds3D(selector, number, a[0], a[1], a[2], b[0], b[1], b[2]);
  else if (kind == kBeamKind)
    found = GetBeamEnds3D(selector, number, a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2], arcCentre);
  else if (kind == kBraceKind)
    found = GetBraceEnds3D(selector, number, a[0], a[1], a[2], b[0], b[1], b[2]);
  if (found) SpatialMemberText(a, b, arcCentre, c, text);
  return found;
}

bool PlanMemberLabel(int kind, int number, const CString& text) {
  const ModelRelationData& host = *Get();
  std::optional<gePoint2d> at;
  int alignment = kAlignCentred;
  if (kind == kColumnKind) {
    if (const kvqhost::HostColumn* column = At(host.columns, number)) at = JointPoint(column->joint);
    alignment = kAlignLeftMiddle;
  } else if (kind == kBeamKind) {
    const kvqhost::HostBeam* beam = At(host.beams, number);
    const kvqhost::HostGrid* grid = beam ? At(host.grids, beam->grid) : nullptr;
    if (grid) at = MidPoint(grid->jointI, grid->jointJ);
  } else if (kind == kBraceKind) {
    if (const kvqhost::HostBrace* brace = At(host.braces, number)) at = MidPoint(brace->jointI, brace->jointJ);
  }
  if (!at) return false;
  GraphicFunc::AddMText(text, *at, nullptr, alignment, kTextHeight);
  return true;
}

}  // namespace

void JointText(const WindCanvas& canvas, int joint, double raise, const CString& text) {
  if (!canvas.spatial) {
    if (const auto at = JointPoint(joint))
      GraphicFunc::AddText(text, gePoint2d(at->x, at->y + raise), nullptr, kAlignLeftMiddle, kTextHeight);
    return;
  }
  float x = 0, y = 0, z = 0;
  if (GetNodePos3D(-canvas.floor, joint, x, y, z))
    GraphicFunc::AddText(text, gePoint3d(x, y, z + raise), nullptr, kAlignLeftMiddle, kTextHeight, 0,
                         kSpatialWidthFactor, kPlanX, kPlanY);
}

void JointLoadTexts(const WindCanvas& canvas, int joint, const std::array<float, 6>& load) {
  for (std::size_t k = 0; k < load.size(); ++k) {
    CString text;
    text.Format(kComponentFormats[k], static_cast<double>(load[k]));
    JointText(canvas, joint, kComponentRaise[k], text);
  }
}

bool MemberText(const WindCanvas& canvas, int memberId, const CString& text) {
  int standard = 0, kind = 0, number = 0;
  const ModelRelationData& host = *Get();
  if (kvqGetGJById(memberId, &standard, &kind, &number) == 0 || !host.HoldsFloor(standard)) return false;
  return canvas.spatial ? SpatialMemberLabel(canvas.floor, kind, number, text) : PlanMemberLabel(kind, number, text);
}

void PointText(const WindCanvas& canvas, double x, double y, const CString& text) {
  if (!canvas.spatial) {
    GraphicFunc::AddText(text, gePoint2d(x, y), nullptr, kAlignCentred, kTextHeight);
    return;
  }
  GraphicFunc::AddText(text, gePoint3d(x, y, services::NaturalFloorHeight(canvas.floor)), nullptr, kAlignCentred,
                       kTextHeight, 0, kSpatialWidthFactor, kPlanX, kPlanY);
}

}  // namespace kvq::wind

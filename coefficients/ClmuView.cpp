// The effective-length page's view: the current natural floor drawn in plan or in 3D, with the
// stored values as labels beside its members, each member family on its own layers.
#include "coefficients/ClmuLabels.h"
#include "coefficients/ClmuPage.h"
#include "coefficients/Coefficients.h"
#include "coefficients/PageDrawing.h"
#include "coefficients/PageViewCodes.h"

#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "geometry/GeLine.h"
#include "geometry/GeSect.h"
#include "host/GraphicFunc.h"
#include "host/HostApp.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"

#include <cstdint>
#include <string>

using namespace ColumnCalcLengthCoef;

namespace kvq::coefficients {

namespace {

constexpr int kChainsOfHostWalls = 2;
constexpr double kLabelHeight = 270;
constexpr double kWallSpatialHeight = 300;
constexpr double kLineLabelShift = 30;
constexpr int kAlignStanding = 17;
constexpr int kFloorHeightCode = 1;  // a brace end height of 1 stands for the floor height
constexpr int kSectionKindSet0 = 5;

constexpr LayerSpec kColumnLayer{L"VORN_CLMU_CL", 6};
constexpr LayerSpec kColumnUserLayer{L"VORN_CLMU_CLUDEF", 14};
constexpr LayerSpec kBraceLayer{L"VORN_CLMU_BR", 5};
constexpr LayerSpec kBraceUserLayer{L"VORN_CLMU_BRUDEF", 13};
constexpr LayerSpec kBeamLayer{L"VORN_CLMU_BE", 11};
constexpr LayerSpec kWallLayer{L"VORN_CLMU_WA", 10};

bool IsUserDefined(const CColMuStore& store, std::int32_t key, std::int32_t id) {
  return store.userDefined.contains({key, id});
}

gePoint2d JointPoint(const ModelRelationData& floor, std::int32_t joint) {
  if (joint < 1 || static_cast<std::size_t>(joint) > floor.joints.size()) return gePoint2d(0, 0);
  const kvqhost::HostJoint& record = floor.joints[static_cast<std::size_t>(joint) - 1];
  return gePoint2d(record.x, record.y);
}

const kvqhost::HostSection* SectionRecord(const kvqhost::HostSection* sections, int count, int sect) {
  return sections && sect >= 1 && sect <= count ? &sections[sect - 1] : nullptr;
}

// Plan text; rotation in radians.
void PlanText(const std::wstring& text, const PlanLabelPlace& place) {
  GraphicFunc::AddText(text.c_str(), place.at, nullptr, place.alignment, kLabelHeight,
                       place.rotation * 180.0 / 3.1415926535898);
}

// A label along a member's grid line moved sideways by its offset plus 30.
void AlongGridLine(const ModelRelationData& floor, std::int32_t grid, double offset, const std::wstring& text) {
  if (grid < 1 || static_cast<std::size_t>(grid) > floor.grids.size()) return;
  const kvqhost::HostGrid& record = floor.grids[static_cast<std::size_t>(grid) - 1];
  geLine2d line(JointPoint(floor, record.jointI), JointPoint(floor, record.jointJ));
  line.OffsetBy(offset + kLineLabelShift);
  PlanText(text, {line.PointAt(0.5), kAlignStanding, line.Direction1()});
}

double CoefficientOf(const SegmentList* list) {
  wepColCalcLen segment;
  segment.coefficient = 1.0;
  if (list && !list->empty()) PickColCalcLenSeg(list, segment);
  return segment.coefficient;
}

// Whether a column shows its set-1 values in the set-0 view: a section of another kind than 5, no
// concrete-filled tube, and a code family other than 1 and 2.
bool TakesSet1(const ModelRelationData& floor, const kvqhost::HostColumn& column, int codeFamily) {
  if (codeFamily == 1 || codeFamily == 2) return false;
  const kvqhost::HostSection* record = SectionRecord(floor.columnSections, floor.columnSectionCount, column.sect);
  if (record && record->type == kSectionKindSet0) return false;
  const geSect* section = wepProjectInfo::Instance().ColSectAt(column.sect);
  return !(section && (section->IsRectCFT() || section->IsRingCFT()));
}

void DrawColumnLabels(const CColMuStore& store, const ModelRelationData& floor, std::int32_t key, int mode, int view) {
  const int codeFamily = QGetBuildingCodeType();
  RenewLayer(kColumnLayer);
  RenewLayer(kColumnUserLayer);
  for (std::size_t i = 0; i < floor.columns.size(); ++i) {
    const kvqhost::HostColumn& column = floor.columns[i];
    const SegmentList *set1X = nullptr, *set1Y = nullptr, *set0X = nullptr, *set0Y = nullptr;
    GetColCalcLenSets(key, column.id, set1X, set1Y, set0X, set0Y);
    const ColumnCoefficients coefficients{CoefficientOf(set1X), CoefficientOf(set1Y), CoefficientOf(set0X),
                                          CoefficientOf(set0Y)};
    const std::wstring text = ColumnLabelText(view, TakesSet1(floor, column, codeFamily), coefficients,
                                              (view & kClmuAHw) ? GetBeClAHw(key, column.id) : 0.0f);
    if (text.empty()) continue;
    GraphicFunc::SetCurrentLayer(IsUserDefined(store, key, column.id) ? kColumnUserLayer.name : kColumnLayer.name);
    if (mode == kPlanMode) {
      const kvqhost::HostSection* section =
          SectionRecord(floor.columnSections, floor.columnSectionCount, column.sect);
      PlanText(text, ColumnPlanLabel(JointPoint(floor, column.joint), column.angle, column.offsetX, column.offsetY,
                                     section ? section->b : 0));
    } else if (mode == kSpatialMode) {
      float a[3], b[3];
      if (GetColumnEnds3D(0, static_cast<int>(i) + 1, a[0], a[1], a[2], b[0], b[1], b[2]))
        SpatialBarText(text, a, b, kLabelHeight);
    }
  }
}

void DrawBraceLabels(const CColMuStore& store, const ModelRelationData& floor, int n, std::int32_t key, int mode) {
  RenewLayer(kBraceLayer);
  RenewLayer(kBraceUserLayer);
  const double floorHeight = kvq::services::NaturalFloorHeight(n);
  auto height = [floorHeight](std::int32_t code) { return code == kFloorHeightCode ? floorHeight : code; };
  for (std::size_t i = 0; i < floor.braces.size(); ++i) {
    const kvqhost::HostBrace& brace = floor.braces[i];
    double inPlane = 1, outOfPlane = 1;
    GetBraceMu(key, brace.id, inPlane, outOfPlane);
    CString text;
    text.Format(L"%.2f, %.2f", inPlane, outOfPlane);
    GraphicFunc::SetCurrentLayer(IsUserDefined(store, key, brace.id) ? kBraceUserLayer.name : kBraceLayer.name);
    if (mode == kPlanMode) {
      PlanText(text.GetString(), BracePlanLabel(JointPoint(floor, brace.jointI), JointPoint(floor, brace.jointJ),
                                                height(brace.heightI), height(brace.heightJ)));
    } else if (mode == kSpatialMode) {
      float a[3], b[3];
      if (GetBraceEnds3D(0, static_cast<int>(i) + 1, a[0], a[1], a[2], b[0], b[1], b[2]))
        SpatialBarText(text.GetString(), a, b, kLabelHeight);
    }
  }
}

void DrawBeamLabels(const ModelRelationData& floor, std::int32_t key, int mode, int view) {
  RenewLayer(kBeamLayer);
  GraphicFunc::SetCurrentLayer(kBeamLayer.name);
  for (std::size_t i = 0; i < floor.beams.size(); ++i) {
    const kvqhost::HostBeam& beam = floor.beams[i];
    const float value = (view & kClmuAHw) ? GetBeClAHw(key, beam.id) : GetBeamSideLen(key, beam.id);
    const std::wstring text = PositiveValueText(value);
    if (text.empty()) continue;
    if (mode == kPlanMode) {
      AlongGridLine(floor, beam.grid, beam.offset, text);
    } else if (mode == kSpatialMode) {
      float a[3], b[3], c[3];
      int centre = 0;
      if (GetBeamEnds3D(0, static_cast<int>(i) + 1, a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2], centre))
        SpatialBarText(text, a, b, kLabelHeight);
    }
  }
}

void DrawWallLabels(const CColMuStore& store, const ModelRelationData& floor, std::int32_t key, int mode) {
  RenewLayer(kWallLayer);
  GraphicFunc::SetCurrentLayer(kWallLayer.name);
  for (std::size_t i = 0; i < floor.walls.size(); ++i) {
    const kvqhost::HostWall& wall = floor.walls[i];
    const auto found = store.wallColHeights.find({key, wall.id});
    const std::wstring text = found == store.wallColHeights.end()
                                  ? std::wstring()
                                  : WallLabelText(found->second.first, found->second.second);
    if (text.empty()) continue;
    if (mode == kPlanMode) {
      AlongGridLine(floor, wall.grid, wall.eccentricity, text);
    } else if (mode == kSpatialMode) {
      SpatialWallText(text, static_cast<int>(i) + 1, kWallSpatialHeight);
    }
  }
}

// The store's chains of collinear walls of the current floor, rebuilt from the host's walls.
void RebuildWallChains(CColMuStore& store) {
  WallChainMap chains;
  chains.Build(nullptr, kChainsOfHostWalls);
  store.wallChains.clear();
  for (const auto& [number, chain] : chains.chains) {
    auto& entries = store.wallChains[number];
    for (const kvq::specdef::WallChainEntry& entry : chain.entries) entries.emplace_back(entry.wall, entry.endCode);
  }
}

}  // namespace

int& ClmuViewMode() {
  static int mode = kClmuColumnsSet1;
  return mode;
}

void EnterClmuPage() {
  if (CPModuleInterface::IsMode(kModeColumnMu)) return;
  CPModuleInterface::SetMode(kModeColumnMu);
  Get()->ReadModel();
  wepProjectInfo::Instance().LoadProjectInfo();
  CColMuStore* store = GetColMuStore();
  store->Clear();
  LoadClmu(store);
  ComputeColumnCalcLength(store);
  CPModuleInterface::FillFloorCombo(kNaturalFloorList);
  RedrawClmuView();
}

void RedrawClmuView() {
  const int n = CPModuleInterface::GetCurFloor();
  if (n == 0) return;
  DrawPageFloor(n, 0);
  RebuildWallChains(*GetColMuStore());
  GraphicFunc::CloseCurrentDB();
  DrawClmuLabels(n, kKeepClmuViewMode);
  CPModuleInterface::SetRedrawFunc(RedrawClmuView);
}

void DrawClmuLabels(int floor, int mode) {
  if (mode != kKeepClmuViewMode) ClmuViewMode() = mode;
  const int view = ClmuViewMode();
  const int n = floor == 0 ? CPModuleInterface::GetCurFloor() : floor;
  if (n == 0) return;
  ModelRelationData& host = *Get();
  host.ReadFlr(kvq::services::NaturalFloorStandard(n));
  GraphicFunc::OpenCurrentDB(1);
  const int drawMode = CurrentSpecDrawMode();
  const std::int32_t key = kvq::services::NaturalFloorKey(n);
  const CColMuStore& store = *GetColMuStore();
  if (view & (kClmuColumnsSet1 | kClmuColumnsSet0 | kClmuAHw)) DrawColumnLabels(store, host, key, drawMode, view);
  if (view & kClmuBraces) DrawBraceLabels(store, host, n, key, drawMode);
  if (view & (kClmuBeams | kClmuAHw)) DrawBeamLabels(host, key, drawMode, view);
  if (view & kClmuWalls) DrawWallLabels(store, host, key, drawMode);
  GraphicFunc::CloseCurrentDB();
}

}  // namespace kvq::coefficients

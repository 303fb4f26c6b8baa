// The live-load reduction page's view: the current natural floor drawn in plan or in 3D, with the
// coefficient of every member of the kind the page shows as a label beside it, placed where the
// definition view places its labels.
#include "coefficients/Coefficients.h"
#include "coefficients/LlcoPage.h"
#include "coefficients/PageDrawing.h"

#include "building/MemberKinds.h"
#include "building/ModelRelationData.h"
#include "host/GraphicFunc.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "specdef/SpecDef.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace kvq::coefficients {

namespace {

constexpr int kJoints3D = 1;
constexpr double kLabelHeight = 300;

constexpr LayerSpec kEngineerLayer{L"VORN_LIVEREDUCE", 15};
constexpr LayerSpec kAutomaticLayer{L"VORN_LIVEREDUCEDEF", 7};

// The value a label shows: the set's stored value, or what an unset one reads as (negative).
float LabelValue(const LiveLoadReduce::CVornLLReduce& store, int floor, std::int32_t id) {
  float value = -1.0f;
  if (store.curSet == 1)
    store.GetReduceCoef(floor, store.curKind, id, &value);
  else if (store.curSet == 2)
    store.GetGravCoef(floor, store.curKind, id, &value);
  else
    LiveLoadReduce::GetCaseCoef(&store, -store.curSet, floor, store.curKind, id, &value);
  return value;
}

// The host ids of the current floor's members of a kind, in their table's order.
std::vector<std::int32_t> MemberIds(const ModelRelationData& floor, int kind) {
  std::vector<std::int32_t> ids;
  auto collect = [&ids](const auto& records) {
    for (const auto& record : records) ids.push_back(record.id);
  };
  if (kind == kBeamKind) collect(floor.beams);
  if (kind == kColumnKind) collect(floor.columns);
  if (kind == kBraceKind) collect(floor.braces);
  if (kind == kWallKind) collect(floor.walls);
  return ids;
}

void PlanLabel(int kind, int n, const std::wstring& text) {
  kvq::specdef::MemberLabelPlace place;
  if (kvq::specdef::MemberPlanLabelPlace(kind, n, place))
    GraphicFunc::AddText(text.c_str(), place.at, nullptr, place.alignment, kLabelHeight, place.rotation);
}

void SpatialLabel(int kind, int n, const std::wstring& text) {
  float a[3], b[3], c[3];
  int centre = 0;
  bool ends = false;
  if (kind == kBeamKind) ends = GetBeamEnds3D(0, n, a[0], a[1], a[2], b[0], b[1], b[2], c[0], c[1], c[2], centre);
  if (kind == kColumnKind) ends = GetColumnEnds3D(0, n, a[0], a[1], a[2], b[0], b[1], b[2]);
  if (kind == kBraceKind) ends = GetBraceEnds3D(0, n, a[0], a[1], a[2], b[0], b[1], b[2]);
  if (ends) SpatialBarText(text, a, b, kLabelHeight);
  if (kind == kWallKind) SpatialWallText(text, n, kLabelHeight);
}

}  // namespace

std::wstring LiveCoefText(float value) {
  CString text;
  text.Format(L"%.2f", std::fabs(value));
  return text.GetString();
}

void EnterLlcoPage() {
  if (CPModuleInterface::IsMode(kModeLiveLoad)) return;
  CPModuleInterface::SetMode(kModeLiveLoad);
  Get()->ReadModel();
  CPModuleInterface::FillFloorCombo(kNaturalFloorList);
  LiveLoadReduce::CVornLLReduce* store = LiveLoadReduce::GetLLReduceStore();
  LiveLoadReduce::LoadLlco(store);
  LiveLoadReduce::ComputeLiveLoadReduction(store);
  RedrawLlcoView();
}

void RedrawLlcoView() {
  const int n = CPModuleInterface::GetCurFloor();
  if (n == 0) return;
  const int mode = DrawPageFloor(n, kJoints3D);
  LiveLoadReduce::DrawLabels(n, mode);
  GraphicFunc::CloseCurrentDB();
  CPModuleInterface::SetRedrawFunc(RedrawLlcoView);
}

}  // namespace kvq::coefficients

namespace LiveLoadReduce {

using namespace kvq::coefficients;

void DrawLabels(int floor, int mode) {
  if (floor == 0) return;
  const int drawMode = mode == 0 ? CurrentSpecDrawMode() : mode;
  ModelRelationData& host = *Get();
  host.ReadFlr(kvq::services::NaturalFloorStandard(floor));
  GraphicFunc::OpenCurrentDB(1);
  RenewLayer(kEngineerLayer);
  RenewLayer(kAutomaticLayer);
  const CVornLLReduce& store = *GetLLReduceStore();
  const std::vector<std::int32_t> ids = MemberIds(host, store.curKind);
  for (std::size_t i = 0; i < ids.size(); ++i) {
    const float value = LabelValue(store, floor, ids[i]);
    // Only a positive value is the engineer's: an unset gravity coefficient reads minus parameter
    // 309, which is -0 when the parameter is 0.
    GraphicFunc::SetCurrentLayer(value > 0 ? kEngineerLayer.name : kAutomaticLayer.name);
    const int n = static_cast<int>(i) + 1;
    if (drawMode == kPlanMode) PlanLabel(store.curKind, n, LiveCoefText(value));
    if (drawMode == kSpatialMode) SpatialLabel(store.curKind, n, LiveCoefText(value));
  }
  GraphicFunc::CloseCurrentDB();
}

void ShowCase(CVornLLReduce* store, int floor, int caseId) {
  store->curSet = caseId <= 0 ? 1 : -caseId;
  DrawLabels(floor, 0);
}

}  // namespace LiveLoadReduce

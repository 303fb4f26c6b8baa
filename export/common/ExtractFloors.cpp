// The natural floors of the export model, from the host's floor tables, and their covers and rebar
// grades, from the layer parameters of each floor's standard floor.
#include "building/LayerParameterPlaces.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "export/common/CoordinateRounding.h"
#include "export/common/ExportExtraction.h"
#include "export/common/ExportNaming.h"
#include "model/DataStore.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"

#include <optional>

namespace kvq::exporter {

namespace {

namespace layer = kvqhost::layerpara;

// A layer value above this one is not set.
constexpr int kLastSetLayerValue = 999;

// Whether the host's tables hold natural floor n.
bool HostHoldsFloor(const ModelRelationData& host, int n) {
  return host.naturalCount != nullptr && n <= *host.naturalCount && host.naturalHeights != nullptr &&
         host.baseElevations != nullptr;
}

// The current standard floor's layer value at a place; nothing when the list does not reach it.
std::optional<int> LayerValue(const ModelRelationData& host, int place) {
  if (host.layerPara == nullptr || place >= host.layerParaCount) return std::nullopt;
  return host.layerPara[place];
}

// A cover at a place; nothing when not set (above 999 read unsigned: negative values are not set
// either).
std::optional<int> LayerCover(const ModelRelationData& host, int place) {
  const std::optional<int> value = LayerValue(host, place);
  if (!value || *value < 0 || *value > kLastSetLayerValue) return std::nullopt;
  return value;
}

ExportFloorMaterial FloorMaterialOfCurrentFloor(const ModelRelationData& host, int floor) {
  // A rebar level keeps its sign for NormaliseRebarGrade, which reads its magnitude.
  const auto grade = [&host](int place) { return NormaliseRebarGrade(LayerValue(host, place).value_or(0)); };
  ExportFloorMaterial m;
  m.floorIndex = floor - 1;
  m.columnCover = LayerCover(host, layer::kColumnCover).value_or(kvqGetPvel(710)->Int());
  m.beamCover = LayerCover(host, layer::kBeamCover).value_or(kvqGetPvel(709)->Int());
  m.wallCover = LayerCover(host, layer::kWallCover).value_or(0);
  m.slabCover = LayerCover(host, layer::kSlabCover).value_or(0);
  m.braceCover = m.columnCover;
  m.columnRebar = grade(layer::kColumnBars);
  m.beamRebar = grade(layer::kBeamBars);
  m.wallRebar = grade(layer::kWallBars);
  m.slabRebar = grade(layer::kSlabBars);
  m.braceRebar = m.columnRebar;
  m.columnStirrupRebar = grade(layer::kColumnTies);
  m.beamStirrupRebar = grade(layer::kBeamStirrups);
  m.braceStirrupRebar = m.columnRebar;
  m.wallDistributionRebar = grade(layer::kWallHorizontalBars);
  m.rebarGrade15 = grade(layer::kFurtherBars1);
  m.rebarGrade16 = grade(layer::kFurtherBars2);
  return m;
}

}  // namespace

void ExtractFloorTable(const CPDataSS& store, ExportModel& model) {
  ModelRelationData& host = *Get();
  if (host.naturalCount == nullptr) host.ReadModel();
  const int hostFloors = host.naturalCount ? *host.naturalCount : 0;
  for (int n = store.floorCount; n >= 1; --n) {
    if (!HostHoldsFloor(host, n)) {
      kvq::services::ReportProblem(kStrExportFloorNotInHost, n, hostFloors);
      continue;
    }
    const auto at = static_cast<std::size_t>(n - 1);
    ExportFloor floor;
    floor.floorNo = n;
    floor.height = host.naturalHeights[at];
    floor.baseElevation = NearestMillimetreInt(host.baseElevations[at] * 1000.0);
    model.floors.try_emplace(n, floor);
  }
}

void ExtractFloorMaterials(const CPDataSS& store, ExportModel& model) {
  ModelRelationData& host = *Get();
  if (host.naturalCount == nullptr) host.ReadModel();
  for (int n = 1; n <= store.floorCount; ++n) {
    if (!HostHoldsFloor(host, n) || host.naturalToStandard == nullptr) continue;  // reported by the floor table
    host.ReadFlr(host.naturalToStandard[n - 1]);
    model.floorMaterials.try_emplace(n, FloorMaterialOfCurrentFloor(host, n));
  }
}

void ExtractFloors(const CPDataSS& store, ExportModel& model) {
  ExtractFloorTable(store, model);
  ExtractFloorMaterials(store, model);
}

}  // namespace kvq::exporter

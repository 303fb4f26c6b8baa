// Loads, temperatures and stiffness modifiers of one area of the SAP2000 model.
#include "export/sap2000/SapAreas.h"
#include "export/sap2000/SapStoredLoads.h"
#include "resources/strings/Sap2000StringIds.h"
#include "services/ProblemReport.h"

#include <cmath>

namespace kvq::sap2000 {

namespace {

constexpr double kKiloNewtonsPerCubicMetreInNewtonsPerCubicMm = 1e-6;
constexpr double kUnitFactor = 1e-6;

bool TakenAsAreaLoad(const ExportMemberLoad& load, const SapExportSettings& settings) {
  const int code = load.caseCode;
  if (!(code < 6 || code == 8 || code == 9)) return false;
  return TakenBySap(settings, load);
}

}  // namespace

void AddSlabLoadsToFrames(SapModel& model, const ExportArea& slab, int area) {
  const SapExportSettings& s = model.settings;
  if (s.floorLoadMode != 1) {
    // No floor-load transfer hands a stair slab's own loads to the members around it: they stay on
    // the slab (one on the base hands them straight to the ground).
    if (slab.ownLoads == 0 || slab.floor == 0) return;
    model.areaLoads.push_back({area, L"DEAD", static_cast<float>(slab.deadLoad * 0.001)});
    model.areaLoads.push_back({area, L"LIVE", static_cast<float>(slab.liveLoad * 0.001)});
    return;
  }
  double dead = slab.deadLoad * 0.001;
  // The materials carry no weight then: the slab's own weight joins its dead load, at the unit
  // weight the calculation model gives it.
  if (s.massSource == 0 && s.slabSelfWeight == 1)
    dead += slab.thickness * static_cast<double>(model.slabUnitWeight) * kKiloNewtonsPerCubicMetreInNewtonsPerCubicMm;
  model.areaLoadsToFrames.push_back({area, L"DEAD", static_cast<float>(dead)});
  model.areaLoadsToFrames.push_back({area, L"LIVE", static_cast<float>(slab.liveLoad * 0.001)});
}

void AddAreaGravityLoads(SapModel& model, const ExportArea& wall, int area) {
  bool reported = false;
  for (const ExportMemberLoad& load : wall.memberLoads) {
    if (!TakenAsAreaLoad(load, model.settings)) continue;
    if (!(wall.netArea > 0)) {
      // An opening that fills the panel leaves nothing to carry the load.
      if (!reported) kvq::services::ReportProblem(kStrSapAreaLoadWithoutNetArea, wall.id, area);
      reported = true;
      continue;
    }
    const float first = load.points[0].value;
    const float value = load.pointCount == 2 ? -(static_cast<float>(wall.planLength) * first / wall.netArea)
                                             : first * -1000.0f / wall.netArea;
    const std::optional<std::wstring> pattern = LoadPatternName(load.caseCode);
    if (pattern) model.areaLoads.push_back({area, *pattern, value});
  }
}

void AddAreaTemperature(SapModel& model, const ExportArea& source, int area) {
  std::vector<int> joints;
  if (source.areaKind == 0)
    joints.assign(source.cornerNodes.begin(), source.cornerNodes.end());
  else if (source.areaKind == 1)
    joints = source.nodeIds;
  else
    return;
  const std::vector<float>* last = nullptr;
  for (int joint : joints)
    if (auto found = model.jointTemperatures.find(joint); found != model.jointTemperatures.end()) last = &found->second;
  if (last && last->size() >= 2) model.areaTemperatures.try_emplace(area, std::array<float, 2>{(*last)[0], (*last)[1]});
}

void AddAreaModifier(SapModel& model, float factor, int area) {
  if (std::fabs(factor - 1.0) > kUnitFactor) model.areaModifiers.try_emplace(area, factor);
}

void AddPieceSurfaceLoads(SapModel& model, const ExportAreaPiece& piece, int area) {
  for (std::size_t i = 0; i < piece.loadCases.size() && i < piece.loadCaseValues.size(); ++i) {
    const std::vector<float>& values = piece.loadCaseValues[i];
    if (values.empty()) continue;
    float sum = 0;
    for (float v : values) sum += v;
    const float mean = sum / static_cast<float>(values.size()) * 0.001f;
    if (std::fabs(mean) <= kUnitFactor) continue;
    const std::optional<std::wstring> pattern = LoadPatternName(piece.loadCases[i] - 1);
    if (pattern) model.areaLocalLoads.push_back({area, *pattern, mean});
  }
}

}  // namespace kvq::sap2000

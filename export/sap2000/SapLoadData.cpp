// The load side of the SAP2000 model: seismic parameters, automatic wind patterns and the load
// patterns of the export load cases.
#include "export/sap2000/SapAreas.h"
#include "resources/strings/Sap2000StringIds.h"
#include "services/ProblemReport.h"

#include <algorithm>
#include <cmath>

namespace kvq::sap2000 {

namespace {

// The floor's base elevation and its top; 0 and 0 for a floor the export model lacks.
std::array<float, 2> FloorSpan(const ExportModel& exportModel, int floorNo) {
  auto found = exportModel.floors.find(floorNo);
  if (found == exportModel.floors.end()) return {0, 0};
  return {static_cast<float>(found->second.baseElevation),
          static_cast<float>(found->second.baseElevation + found->second.height)};
}

std::wstring EurocodeGroundType(int code) {
  static const wchar_t* const kTypes[] = {L"A", L"B", L"C", L"D", L"E"};
  return code >= 1 && code <= 5 ? kTypes[code - 1] : L"";
}

std::wstring EurocodeTerrainCategory(int code) {
  static const wchar_t* const kCategories[] = {L"0", L"I", L"II", L"III", L"IV"};
  return code >= 0 && code <= 4 ? kCategories[code] : L"";
}

std::wstring DesignTypeOfCaseKind(int kind) {
  switch (kind) {
    case 1:
    case 2: return L"LIVE";
    case 3:
    case 4:
    case 5:
    case 6: return L"WIND";
    case 7:
    case 8:
    case 10: return L"QUAKE";
    case 9: return L"OTHER";
    default: return L"DEAD";
  }
}

}  // namespace

std::wstring IntensityText(int code) {
  static const wchar_t* const kTexts[] = {L"6 (0.05g)", L"7 (0.10g)", L"7 (0.15g)",
                                          L"8 (0.20g)", L"8 (0.30g)", L"9 (0.40g)"};
  return code >= 0 && code <= 5 ? kTexts[code] : L"";
}

std::wstring TerrainCategoryLetter(int code) {
  switch (code) {
    case 20101: return L"A";
    case 20103: return L"C";
    case 20104: return L"D";
    default: return L"B";
  }
}

void BuildSeismicData(const ExportModel& exportModel, SapModel& model) {
  const kvq::exporter::ExportParameters& p = exportModel.parameters;
  SapSeismicData& s = model.seismic;
  s.alphaMax = p.param313.Float();
  s.intensity = IntensityText(p.param302);
  s.dampingRatios = {p.dampingRatios[0]};
  if (p.dampingMode != 0) {
    s.dampingRatios.push_back(p.dampingRatios[1]);
    s.dampingRatios.push_back(p.dampingRatios[2]);
  }
  s.tg = p.param312.Float();
  s.ptdf = p.param310.Float();
  s.enhanceFactor = p.param513.Float();
  s.ductilityClass = p.param347;
  s.euroAgHorizontal = p.param340.Float();
  s.euroAgVertical = p.param341.Float();
  s.euroBehaviourHorizontal = p.param343.Float();
  s.euroBehaviourVertical = p.param344.Float();
  s.euroSpectrumType = static_cast<int>(p.param339);
  s.euroGroundType = EurocodeGroundType(p.param338.Int());
}

void BuildWindPatterns(const ExportModel& exportModel, SapModel& model) {
  static const wchar_t* const kBaseNames[] = {L"WIND+X", L"WIND-X", L"WIND+Y", L"WIND-Y"};
  static const float kAngles[] = {0, 180, 90, 270};
  const kvq::exporter::ExportParameters& p = exportModel.parameters;
  const int groups = p.param212.Int();
  const std::array<float, 4>& extent = model.planExtent;
  const float widthAcrossX = std::max(extent[1] - extent[3], 200.0f);  // Y span, for wind along X
  const float widthAcrossY = std::max(extent[0] - extent[2], 200.0f);
  int firstFloor = 1;
  for (int g = 0; g < groups; ++g) {
    const std::size_t top = static_cast<std::size_t>(1 + g), coefficient = static_cast<std::size_t>(2 + 4 * g);
    if (top >= p.param213.ints.size() || coefficient + 1 >= p.param214.floats.size()) {
      kvq::services::ReportProblem(kStrSapWindGroupBeyondLists, g + 1, groups);
      return;
    }
    const int topFloor = p.param213.ints[top];
    const float shape = std::fabs(p.param214.floats[coefficient]) + std::fabs(p.param214.floats[coefficient + 1]);
    for (int k = 0; k < 4; ++k) {
      SapWindPattern w;
      w.name = kBaseNames[k] + std::to_wstring(g + 1);
      w.shapeCoefficient = shape;
      w.basicPressure = p.param202.Float();
      w.terrainCategory = TerrainCategoryLetter(p.param201.Int());
      w.angle = kAngles[k];
      w.dampingRatio = p.param205.Float() * 0.01f;
      w.buildingWidth = k < 2 ? widthAcrossX : widthAcrossY;
      w.maxZ = FloorSpan(exportModel, topFloor)[1];
      w.minZ = FloorSpan(exportModel, firstFloor)[0];
      w.euroWindSpeed = p.param233.Float();
      w.euroTerrainCategory = EurocodeTerrainCategory(p.param234.Int());
      w.euroTurbulenceFactor = p.param240.Float();
      w.euroAirDensity = p.param241.Float();
      w.euroWindwardCp = std::fabs(p.param236.Float());
      w.euroLeewardCp = std::fabs(p.param237.Float());
      model.windPatterns.push_back(std::move(w));
    }
    firstFloor = topFloor + 1;
  }
}

void BuildLoadPatterns(const ExportModel& exportModel, SapModel& model) {
  for (const auto& [caseNo, loadCase] : exportModel.loadCases)
    model.loadPatterns.insert_or_assign(caseNo, SapLoadPattern{DesignTypeOfCaseKind(loadCase.caseKind), loadCase.name});
}

void BuildLoadData(const ExportModel& exportModel, SapModel& model) {
  BuildSeismicData(exportModel, model);
  BuildWindPatterns(exportModel, model);
  BuildLoadPatterns(exportModel, model);
}

}  // namespace kvq::sap2000

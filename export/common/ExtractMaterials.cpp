// The material records of the export model: grades, elastic properties and damping ratio.
#include "building/Parameters.h"
#include "export/common/ExportExtraction.h"
#include "export/common/SteelGrades.h"
#include "model/DataStore.h"

#include <cstddef>

namespace kvq::exporter {

namespace {

constexpr int kEuropeanSteelCodes = 80251;
constexpr int kAmericanSteelCodes = 80271;

// The code of a material kind in the damping code list; 0 for a kind it cannot name.
int DampingCode(int materialKind) {
  switch (materialKind) {
    case CPMat::kConcrete: return 6;
    case CPMat::kSteel: return 5;
    case CPMat::kSteelConcrete: return 56;
    case CPMat::kFixedModulus: return 1;
    default: return 0;
  }
}

// With damping per material kind: the ratio of the last of entries 1 to n of the code list that
// names the kind (n the parameter's count, never beyond either list); 0 when none does.
float DampingRatio(int materialKind, const ExportParameters& parameters) {
  if (parameters.dampingMode == 0) return parameters.dampingRatios[0];
  if (parameters.dampingMode != 1) return 0.0f;
  const std::vector<std::int32_t>& codes = kvqGetPvelIntTable(329);
  const std::vector<float>& ratios = kvqGetPvelFloatTable(330);
  const int code = DampingCode(materialKind);
  float ratio = 0.0f;
  for (int i = 1; i <= parameters.param328; ++i) {
    const auto at = static_cast<std::size_t>(i);
    if (at >= codes.size() || at >= ratios.size()) break;
    if (code != 0 && codes[at] == code) ratio = ratios[at] * 0.01f;
  }
  return ratio;
}

}  // namespace

void ExtractMaterials(const CPDataSS& store, ExportModel& model) {
  for (const auto& [id, material] : store.materials) {
    ExportMaterial record;
    record.id = id;
    const int kind = material.Kind();
    record.kind = kind - 1;
    record.concreteGrade = static_cast<int>(material.concreteGrade);
    const int steelCode = static_cast<int>(material.steelGrade);
    record.steelStrength = SteelGradeFromCode(steelCode);
    record.gradePrefix = steelCode >= kAmericanSteelCodes ? L"A" : (steelCode >= kEuropeanSteelCodes ? L"S" : L"Q");
    record.poissonRatio = material.PoissonRatio();
    record.elasticModulus = material.ElasticModulus();
    record.unitWeight = material.UnitWeight();
    record.massDensity = material.MassDensity();
    record.thermalExpansion = material.ThermalExpansion();
    record.dampingRatio = DampingRatio(kind, model.parameters);
    model.materials.try_emplace(id, record);
  }
}

}  // namespace kvq::exporter

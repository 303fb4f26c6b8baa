// The materials of a MIDAS model: the store's concrete, steel and steel-concrete materials.
#include "building/Parameters.h"
#include "export/common/SteelGrades.h"
#include "export/midas/MidasBuild.h"
#include "model/CPMat.h"
#include "model/DataStore.h"

#include <cwchar>
#include <string>

namespace kvq::midas {

namespace {

// A steel grade at or above this is a grade code.
constexpr float kFirstGradeCode = 450.0f;
// The steel set of a steel-concrete material.
constexpr MidasElastic kEncasedSteel{206000.0f, 0.3f, 1.0e-5f, 0.0f};

std::wstring ConcreteName(float grade) {
  wchar_t text[64];
  std::swprintf(text, std::size(text), L"C%.0f", static_cast<double>(grade));
  return text;
}

std::wstring SteelName(float grade) { return L"Q" + std::to_wstring(MidasSteelNumber(grade)); }

}  // namespace

int MidasSteelNumber(float steelGrade) {
  if (steelGrade < kFirstGradeCode) return static_cast<int>(steelGrade);
  const int code = static_cast<int>(steelGrade);
  const int grade = kvq::exporter::SteelGradeFromCode(code);
  return grade == code ? 0 : grade;
}

void AddStoreMaterials(MidasBuildContext& context, MidasModel& model, const CPDataSS& store) {
  model.rigidBarMaterial = 0;
  model.rigidBarSection = 0;
  const float concreteWeight = kvqGetPvel(kParameterConcreteUnitWeight)->Float();
  const float steelWeight = kvqGetPvel(kParameterSteelUnitWeight)->Float();
  for (const auto& [key, material] : store.materials) {
    MidasMaterial record;
    record.number = context.materialCounter++;
    record.first = {material.ElasticModulus(), material.PoissonRatio(), material.ThermalExpansion(), 0.0f};
    switch (material.Kind()) {
      case CPMat::kConcrete:
        record.kind = MidasMaterialKind::kConcrete;
        record.name = ConcreteName(material.concreteGrade);
        record.first.unitWeight = concreteWeight;
        break;
      case CPMat::kSteel:
        record.kind = MidasMaterialKind::kSteel;
        record.name = SteelName(material.steelGrade);
        record.first.unitWeight = steelWeight;
        break;
      case CPMat::kSteelConcrete:
        record.kind = MidasMaterialKind::kSteelConcrete;
        record.name = ConcreteName(material.concreteGrade);
        record.secondName = SteelName(material.steelGrade);
        record.first.unitWeight = concreteWeight;
        record.second = kEncasedSteel;
        record.second.unitWeight = steelWeight;
        break;
      default: continue;  // its number stays taken
    }
    model.frameMaterials[key] = record;
  }
}

}  // namespace kvq::midas

// The materials of the ETABS model: the two placeholders, every material of the analysis model, the
// slab materials; and the steel grades by their code.
#include "building/KvqFloors.h"
#include "building/Parameters.h"
#include "export/common/SteelGrades.h"
#include "export/etabs/EtabsReading.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "win/Format.h"

#include <set>

namespace kvq::etabs {

namespace {

struct AmericanRow {
  int code;
  float fy, fu;
};
constexpr AmericanRow kAmericanStrengths[] = {
    {80271, 248.22f, 399.91f}, {80272, 241.33f, 413.7f},  {80273, 289.6f, 399.91f},  {80274, 317.17f, 399.91f},
    {80275, 317.17f, 427.0f},  {80276, 344.75f, 427.0f},  {80277, 344.75f, 448.18f}, {80278, 344.75f, 448.18f},
};

// A grade code below this is a yield stress given directly.
constexpr int kDirectYieldBelow = 450;

const AmericanRow* FindAmerican(int code) {
  for (const AmericanRow& row : kAmericanStrengths)
    if (row.code == code) return &row;
  return nullptr;
}

void SetSteel(EtabsMaterial& material, int code) {
  material.name = SteelGradeName(code);
  material.strength = static_cast<float>(SteelYield(code));
  const SteelStress stress = SteelStrengths(code);
  material.fy = stress.fy;
  material.fu = stress.fu;
}

}  // namespace

std::wstring ConcreteName(float grade, const wchar_t* suffix) {
  return kvq::FormatWide(L"C%.0f", static_cast<double>(grade)) + suffix;
}

// A yield stress given directly is named "Q" and its value, as the encased steel parts name it, so
// that the materials list defines the name its members and walls refer to.
std::wstring SteelGradeName(int code) {
  if (code > 0 && code < kDirectYieldBelow) return kvq::FormatWide(L"Q%d", code);
  const wchar_t* name = kvq::exporter::SteelGradeCodeName(code);
  return name != nullptr ? name : L"UNKNOWN";
}

// An American grade's yield stress comes from its own row of SteelStrengths, so its yield here is 0.
int SteelYield(int code) {
  if (code < kDirectYieldBelow) return code;
  if (kvq::exporter::SteelGradeCodeName(code) == nullptr || FindAmerican(code) != nullptr) return 0;
  return kvq::exporter::SteelGradeFromCode(code);
}

SteelStress SteelStrengths(int code) {
  if (const AmericanRow* row = FindAmerican(code)) return {row->fy, row->fu};
  const float fy = static_cast<float>(SteelYield(code));
  return {fy, fy * 1.6f};
}

void ReadMaterials(EtabsModel& model, const CPDataSS& store) {
  EtabsMaterial placeholder;
  placeholder.name = L"VBEAM";
  model.materials.push_back(placeholder);
  placeholder.name = L"RIGID";
  model.materials.push_back(placeholder);

  for (const auto& [number, m] : store.materials) {  // ascending material number
    EtabsMaterial material;
    material.e = m.ElasticModulus();
    material.density = m.MassDensity();
    material.nu = m.PoissonRatio();
    material.unitWeight = m.UnitWeight();
    const int kind = m.Kind();
    if (kind == CPMat::kConcrete || kind == CPMat::kSteelConcrete) {
      material.name = ConcreteName(m.concreteGrade, L"");
      material.strength = m.concreteGrade;
    }
    if (kind == CPMat::kSteelConcrete) {
      model.materials.push_back(material);
      const float unitWeight = kvqGetPvel(kParameterSteelUnitWeight)->Float();
      material.e = 206000.0f;
      material.unitWeight = unitWeight;
      material.density = unitWeight * 0.1f;
      material.nu = 0.3f;
    }
    if (kind == CPMat::kSteel || kind == CPMat::kSteelConcrete) SetSteel(material, m.SteelGrade());
    model.materials.push_back(material);
  }

  // The slabs' concrete weighs only where nothing else carries the slabs' weight: ETABS computes the
  // masses, the host counts slab self weight, and the floor loads stay on the slabs. With the floor
  // loads carried to the beams and walls those already hold the slabs' weight.
  int hostAddsSlabWeight = 0;
  kvqGetLbzz(&hostAddsSlabWeight);
  const bool withMass = model.options.massSource == 1 && hostAddsSlabWeight == 1 && model.options.floorLoadMode == 1;
  std::map<std::wstring, EtabsMaterial> slabMaterials;  // by name, the first of a name
  for (const auto& [id, slab] : store.slabs) {
    if (slab.material == nullptr) continue;
    const CPMat& m = *slab.material;
    EtabsMaterial material;
    material.e = m.ElasticModulus();
    material.nu = m.PoissonRatio();
    material.density = m.MassDensity();
    material.unitWeight = m.UnitWeight();
    if (m.Kind() == CPMat::kConcrete) {
      material.name = ConcreteName(m.concreteGrade, L"F");
      material.strength = m.concreteGrade;
    } else if (m.Kind() == CPMat::kSteel) {
      SetSteel(material, m.SteelGrade());
    }
    model.materialByName.try_emplace(material.name, material);
    if (!withMass) {
      material.density = 0;
      material.unitWeight = 0;
    }
    slabMaterials.try_emplace(material.name, material);
  }
  for (const auto& [name, material] : slabMaterials) model.materials.push_back(material);
}

}  // namespace kvq::etabs

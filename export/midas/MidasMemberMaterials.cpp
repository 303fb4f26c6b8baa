// The materials only some members and slabs need: the weightless concrete of slabs without a host
// number, the slab concrete, the materials of equivalent general sections, and the
// reduced-stiffness concretes of wall beams.
#include "building/Parameters.h"
#include "export/common/ExportText.h"
#include "export/midas/MidasBuild.h"
#include "export/midas/MidasMembers.h"
#include "model/CPMat.h"

#include <algorithm>

namespace kvq::midas {

namespace {

using kvq::exporter::FormatExportLine;

// Gives an element its MIDAS material on first use and the stored record on every later one. The
// Add functions share one pattern: look the store material up in the model's map for that use, and
// on a miss let Numbered take the next number and store the record. All draw on the context's one
// material counter, so numbers stay unique across the maps, while one store material can stand in
// several maps under different names. The pointers returned lead into the model's maps and stay
// valid while further materials are added.
double Grade(float grade) { return static_cast<double>(grade); }

// Takes a number from the counter on each call, so callers search their map first; a call for a
// known material would leave a gap in the numbering. Only the first elastic set is filled, and the
// second keeps its zeros.
MidasMaterial Numbered(MidasBuildContext& context, MidasMaterialKind kind, std::wstring name, const CPMat& material,
                       float unitWeight) {
  MidasMaterial record;
  record.number = context.materialCounter++;
  record.kind = kind;
  record.name = std::move(name);
  record.first = {material.ElasticModulus(), material.PoissonRatio(), material.ThermalExpansion(), unitWeight};
  return record;
}

}  // namespace

const MidasMaterial* AddSpecialMaterial(MidasBuildContext& context, const CPMat& material, MidasModel& model) {
  if (auto found = model.specialMaterials.find(material.id); found != model.specialMaterials.end())
    return &found->second;
  MidasMaterial record = Numbered(context, MidasMaterialKind::kConcrete,
                                  FormatExportLine({}, L"C%.0fS", Grade(material.concreteGrade)), material, 0.0f);
  return &model.specialMaterials.emplace(material.id, record).first->second;
}

const MidasMaterial* AddSlabConcrete(MidasBuildContext& context, const CPMat& material, MidasModel& model) {
  if (auto found = model.slabMaterials.find(material.id); found != model.slabMaterials.end()) return &found->second;
  MidasMaterial record =
      Numbered(context, MidasMaterialKind::kConcrete, FormatExportLine({}, L"C%.0fF", Grade(material.concreteGrade)),
               material, kvqGetPvel(kParameterConcreteUnitWeight)->Float());
  return &model.slabMaterials.emplace(material.id, record).first->second;
}

const MidasMaterial* AddGeneralMaterial(MidasBuildContext& context, const CPMat& material, MidasModel& model) {
  if (auto found = model.generalMaterials.find(material.id); found != model.generalMaterials.end())
    return &found->second;
  const float concreteWeight = kvqGetPvel(kParameterConcreteUnitWeight)->Float();
  const float steelWeight = kvqGetPvel(kParameterSteelUnitWeight)->Float();
  const int steel = MidasSteelNumber(material.steelGrade);
  MidasMaterial record;
  switch (material.Kind()) {
    case CPMat::kConcrete:
      record = Numbered(context, MidasMaterialKind::kConcrete,
                        FormatExportLine({}, L"C%.0fDX", Grade(material.concreteGrade)), material, concreteWeight);
      break;
    case CPMat::kSteel:
      record =
          Numbered(context, MidasMaterialKind::kSteel, FormatExportLine({}, L"Q%dDX", steel), material, steelWeight);
      break;
    case CPMat::kSteelConcrete:
      // The unit weight is mixed as 80 % concrete and 20 % steel: 25 and 78 kN/m³ give 20 + 15.6 =
      // 35.6. The elastic values are not mixed here but come from the store material itself.
      record = Numbered(context, MidasMaterialKind::kSteelConcrete,
                        FormatExportLine({}, L"C%.0f+Q%dDX", Grade(material.concreteGrade), steel), material,
                        0.8f * concreteWeight + 0.2f * steelWeight);
      break;
    // Returns before Numbered runs, so an unsupported kind uses up no number.
    default: return nullptr;
  }
  return &model.generalMaterials.emplace(material.id, record).first->second;
}

const MidasMaterial* AddWallBeamMaterial(MidasBuildContext& context, const CPMat& material, float factor,
                                         MidasModel& model) {
  // Factors are compared as exact floats, so two that differ only in the last digit become two
  // materials.
  const MidasWallMaterialKey key{material.id, factor};
  if (auto found = model.wallMaterials.find(key); found != model.wallMaterials.end()) return &found->second;
  // Counted before the new record goes in: the first factor finds 0 and keeps the plain name, the
  // second finds 1 and gets the suffix 2.
  const auto sameMaterial = std::ranges::count_if(
      model.wallMaterials, [&](const auto& entry) { return entry.first.material == material.id; });
  std::wstring name = FormatExportLine({}, L"C%.0fWBR", Grade(material.concreteGrade));
  if (sameMaterial > 0) name += std::to_wstring(sameMaterial + 1);
  MidasMaterial record = Numbered(context, MidasMaterialKind::kConcrete, std::move(name), material,
                                  kvqGetPvel(kParameterConcreteUnitWeight)->Float());
  // Only the modulus is reduced; a factor of 0.5 turns 30000 into 15000 N/mm², while Poisson's
  // ratio, thermal coefficient and unit weight stay those of the full concrete.
  record.first.modulus *= factor;
  return &model.wallMaterials.emplace(key, record).first->second;
}

}  // namespace kvq::midas

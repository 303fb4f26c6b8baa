// Materials and element-set names of the ABAQUS model converter.
#include "export/abaqus/model/FeaInfoReader.h"

#include "building/Parameters.h"
#include "export/abaqus/model/MaterialNames.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <vector>

namespace kvq::abaqus {

namespace {

// Analysis parameter: the unit weight of steel, kN/m³.
constexpr int kSteelUnitWeightParameter = 803;
constexpr float kSteelModulus = 206000.0f;
constexpr float kSteelPoissonRatio = 0.3f;
constexpr float kDensityPerUnitWeight = 0.1f;
constexpr int kNamedSetMode = 1;

// A material record with the analysis material's grades and properties, not named yet.
DmMaterial RecordOf(const CPMat& material, int id) {
  DmMaterial record;
  record.id = id;
  record.kind = material.Kind();
  record.concreteGrade = static_cast<int>(material.concreteGrade);
  record.steelStrength = material.SteelGrade();
  record.elasticModulus = material.ElasticModulus();
  record.poissonRatio = material.PoissonRatio();
  record.unitWeight = material.UnitWeight();
  record.massDensity = material.MassDensity();
  return record;
}

// A steel record of fixed properties: the steel part of a steel-concrete material, a plate, a
// steel of a thickness group.
DmMaterial SteelRecord(const CString& name, int id, int steelCode, int group) {
  DmMaterial record;
  record.id = id;
  record.name = name;
  record.kind = CPMat::kSteel;
  record.steelStrength = SteelYieldOfCode(steelCode);
  record.elasticModulus = kSteelModulus;
  record.poissonRatio = kSteelPoissonRatio;
  record.unitWeight = kvqGetPvel(kSteelUnitWeightParameter)->Float();
  record.massDensity = kDensityPerUnitWeight * record.unitWeight;
  record.thicknessGroup = group;
  return record;
}

void Insert(DataModel& model, DmMaterial record) { model.m_mapMaterial.emplace(record.name, std::move(record)); }

bool UsesElementKindNames(const DataModel& model) {
  return model.m_nAnalysisKind != 0 || model.m_bBarRebarAsSteel != 0;
}

// Element-kind name of a concrete: "UC30" / "C30" in named-set mode, else "C30-1DElem",
// "C30-2DElem_Plate" or "C30-2DElem".
CString ConcreteElementName(const DataModel& model, float grade, bool oneDimensional, bool plate) {
  const CString name = ConcreteName(grade);
  if (model.m_nBeamLoadMode == kNamedSetMode) return oneDimensional ? L"U" + name : name;
  if (oneDimensional) return name + L"-1DElem";
  return name + (plate ? L"-2DElem_Plate" : L"-2DElem");
}

// The element-kind records of an analysis material, in insertion order: a concrete, a steel (named
// for the element kind when withThickness), or the concrete and the steel part of a steel-concrete.
std::vector<DmMaterial> ElementKindRecords(const DataModel& model, const CPMat& material, bool oneDimensional,
                                           bool plate, bool withThickness) {
  DmMaterial record = RecordOf(material, 0);
  record.kind = material.kind;
  record.unitWeight = 0;
  record.massDensity = 0;
  switch (material.Kind()) {
    case CPMat::kConcrete:
      record.name = ConcreteElementName(model, material.concreteGrade, oneDimensional, plate);
      return {record};
    case CPMat::kSteel:
      record.name = SteelName(material);
      if (withThickness && model.m_nBeamLoadMode != kNamedSetMode)
        record.name += oneDimensional ? L" - 1DElem" : L" - 2DElem";
      record.steelStrength = SteelYieldOfCode(material.SteelGrade());
      return {record};
    case CPMat::kSteelConcrete: {
      record.name = ConcreteElementName(model, material.concreteGrade, oneDimensional, false);
      record.kind = CPMat::kConcrete;
      return {record, SteelRecord(SteelName(material) + L"_CONSTL", 0, material.SteelGrade(), 0)};
    }
    default: {
      // Materials of stored properties are named as their elements name them, in every mode.
      DmMaterial stored = RecordOf(material, 0);
      stored.name = StoredPropertiesMaterialName(material);
      if (stored.name.IsEmpty()) return {};
      return {stored};
    }
  }
}

}  // namespace

void FeaInfoReader::AddRebarMaterial(DataModel& model, int gradeCode) const {
  if (gradeCode == 0) return;
  DmMaterial record;
  record.name = RebarGradeName(gradeCode);
  record.kind = 3;
  record.steelStrength = gradeCode;
  Insert(model, record);
}

void FeaInfoReader::MakeSteelMaterial(DataModel& model, const CPMat& steel, int group, bool constant) const {
  const CString suffix = constant && steel.Kind() == CPMat::kSteelConcrete ? L"_CONSTL" : L"";
  CString name;
  if (group != 0)
    name.Format(L"Q%s%s_%d", SteelGradeName(steel.SteelGrade()).GetString(), suffix.GetString(), group);
  else
    name = SteelName(steel) + suffix;
  Insert(model, SteelRecord(name, 0, steel.SteelGrade(), group));
}

CString FeaInfoReader::MakeWallSteelMaterial(DataModel& model, const CPMat& steel, float plateThickness) const {
  CString groupText;
  const int group = SteelThicknessGroup(SteelYieldOfCode(steel.SteelGrade()), plateThickness, groupText);
  CString name = SteelName(steel) + L"_CONSTL" + groupText;
  if (UsesElementKindNames(model) && model.m_nBeamLoadMode == 0) name += L"-2DElem";
  Insert(model, SteelRecord(name, 0, steel.SteelGrade(), group));
  return name;
}

void FeaInfoReader::ApplySteelGradeSuffix(DataModel& model, const CPMat& steel, DmSection& section,
                                          bool constant) const {
  if (!UsesElementKindNames(model) || section.steelMaterial.IsEmpty()) return;
  CString groupText;
  const int group =
      SteelThicknessGroup(SteelYieldOfCode(steel.SteelGrade()), GoverningPlateThickness(section), groupText);
  MakeSteelMaterial(model, steel, group, constant);
  CString& name = section.steelMaterial;
  if (name.Right(2).Find(L'_') >= 0) name = name.Left(name.GetLength() - 2);
  name += groupText;
}

void FeaInfoReader::MakeMaterialName(DataModel& model, const CPMat& material, bool oneDimensional, bool plate) const {
  for (DmMaterial& record : ElementKindRecords(model, material, oneDimensional, plate, false))
    Insert(model, std::move(record));
}

void FeaInfoReader::MakeMaterialName(DataModel& model, const CPMat& material, float thickness, bool oneDimensional,
                                     bool plate) const {
  CString groupText;
  const int group = SteelThicknessGroup(SteelYieldOfCode(material.SteelGrade()), thickness, groupText);
  for (DmMaterial& record : ElementKindRecords(model, material, oneDimensional, plate, true)) {
    record.thicknessGroup = group;
    Insert(model, std::move(record));
  }
}

void FeaInfoReader::ReadMaterials(DataModel& model, const CPDataSS& store) const {
  for (const auto& [id, material] : store.materials) {
    DmMaterial record = RecordOf(material, id);
    switch (material.Kind()) {
      case CPMat::kConcrete: record.name = ConcreteName(material.concreteGrade); break;
      case CPMat::kSteel:
        record.name = SteelName(material);
        record.steelStrength = SteelYieldOfCode(material.SteelGrade());
        break;
      case CPMat::kSteelConcrete: {
        DmMaterial concrete = record;
        concrete.name = ConcreteName(material.concreteGrade);
        concrete.kind = CPMat::kConcrete;
        Insert(model, concrete);
        record = SteelRecord(SteelName(material) + L"_CONSTL", id, material.SteelGrade(), 0);
        break;
      }
      default: record.name = StoredPropertiesMaterialName(material);
    }
    // A material without grades names nothing, so no element uses it.
    if (!record.name.IsEmpty()) Insert(model, record);
  }
}

void FeaInfoReader::ReadMaterialsEP(DataModel& model, const CPDataSS& store) const {
  const auto members = [&](const auto& table) {
    for (const auto& [id, member] : table)
      if (member.material != nullptr) MakeMaterialName(model, *member.material, true, false);
  };
  members(store.beams);
  members(store.columns);
  members(store.braces);
  for (const auto& [id, wall] : store.walls)
    if (wall.material != nullptr)
      MakeMaterialName(model, *wall.material, static_cast<float>(wall.thickness), false, false);
  for (const auto& [id, slab] : store.slabs)
    if (slab.material != nullptr) MakeMaterialName(model, *slab.material, false, true);
}

CString FeaInfoReader::ElementSetName(DmSection& section, int hostSectionKind, int mode) {
  CString prefix;
  switch (section.elementKind) {
    case 0: prefix = L"B-"; break;
    case 1: prefix = L"C-"; break;
    case 2: prefix = L"BR-"; break;
    case 3: prefix = L"RIG-"; break;
    default: break;
  }
  if (mode == kNamedSetMode) {
    section.name = prefix + SectionShapeName(section.sectionType) + L"-" + section.name;
    section.elementSet = m_mapSectionSet.try_emplace(section.name, section.name).first->second;
    return section.elementSet;
  }
  auto found = m_mapSectionSet.find(section.name);
  if (found == m_mapSectionSet.end()) {
    CString name = prefix + SectionAbbreviation(hostSectionKind) + L"-";
    int& counter = m_mapSetCounter.try_emplace(section.sectionType, 1).first->second;
    name.AppendFormat(L"%d", counter++);
    found = m_mapSectionSet.emplace(section.name, name).first;
  }
  section.elementSet = found->second;
  return section.elementSet;
}

}  // namespace kvq::abaqus

// SAP2000 materials: the names of an export material by its use, their properties, and the rebar
// materials of the model's rebar grade codes.
#include "building/RebarGrades.h"
#include "export/common/SteelGrades.h"
#include "export/sap2000/SapSections.h"
#include "resources/StringTable.h"
#include "resources/strings/Sap2000StringIds.h"
#include "win/Format.h"

#include <set>

namespace kvq::sap2000 {

namespace {

enum MaterialKind { kConcrete = 0, kSteel = 1, kSteelAndConcrete = 2, kMasonry = 3, kRigidBarMaterial = 4, kRebar = 5 };
constexpr int kSlabUsage = 2;

std::vector<std::wstring> BaseNames(const ExportMaterial& material) {
  switch (material.kind) {
    case kConcrete: return {kvq::FormatWide(L"C%d", material.concreteGrade)};
    case kSteel: return {kvq::FormatWide(L"%s%d", material.gradePrefix.c_str(), material.steelStrength)};
    case kSteelAndConcrete: {
      std::vector<std::wstring> names{kvq::FormatWide(L"C%d", material.concreteGrade)};
      if (material.steelStrength != 0) names.push_back(kvq::FormatWide(L"Q%d", material.steelStrength));
      return names;
    }
    case kMasonry: return {L"MASONRY"};
    case kRigidBarMaterial: return {L"RIGIDBAR"};
    default: return {};
  }
}

void SetSteelStrengths(SapMaterial& record, int grade) {
  const kvq::exporter::SteelStrengths strengths = kvq::exporter::SteelGradeStrengths(grade);
  record.type = L"Steel";
  record.fy = grade;
  record.fu = strengths.tensile;
  record.effFy = strengths.expectedYield;
  record.effFu = strengths.expectedTensile;
}

SapMaterial MakeMaterial(const ExportModel& exportModel, const SapModel& model, const ExportMaterial& material,
                         const std::wstring& name, int usage) {
  static const wchar_t* const kColours[] = {L"Yellow", L"Red", L"Gray8Dark", L"White", L"Blue"};
  SapMaterial record;
  record.exportMaterialId = material.id;
  record.kind = material.kind;
  record.name = name;
  record.symType = L"Isotropic";
  record.colour = usage >= 0 && usage <= 4 ? kColours[usage] : L"";
  // The steel part of a steel-and-concrete material is a steel of its own.
  const bool steelPart = material.kind == kSteelAndConcrete && name.find(L'Q') != std::wstring::npos;
  if (material.kind == kConcrete || (material.kind == kSteelAndConcrete && !steelPart)) {
    record.kind = kConcrete;
    record.type = L"Concrete";
    record.fc = material.concreteGrade;
  } else if (material.kind == kSteel || steelPart) {
    record.kind = kSteel;
    SetSteelStrengths(record, material.steelStrength);
  } else {
    record.type = L"Other";
  }
  if (material.kind == kRigidBarMaterial) {
    record.elasticModulus = 2.8e13f;
  } else if (steelPart) {
    const float weight = exportModel.parameters.param803.Float();
    record.unitWeight = weight * 1e-6f;
    record.unitMass = weight * 1e-10f;
    record.elasticModulus = 206000;
    record.poisson = 0.3f;
    record.shearModulus = 79230.77f;
    record.thermalCoefficient = 1e-5f;
  } else {
    record.unitWeight = material.unitWeight * 1e-6f;
    record.unitMass = material.massDensity * 1e-9f;
    record.elasticModulus = material.elasticModulus;
    record.poisson = material.poissonRatio;
    record.shearModulus = material.elasticModulus / (2 * (1 + material.poissonRatio));
    record.thermalCoefficient = material.thermalExpansion;
  }
  const SapExportSettings& s = model.settings;
  const bool weightless = s.massSource == 0 ||
                          (s.massSource == 1 && usage == kSlabUsage && (s.slabSelfWeight == 0 || s.floorLoadMode == 0));
  if (weightless) record.unitWeight = record.unitMass = 0;
  return record;
}

}  // namespace

std::vector<std::wstring> AddMaterials(const ExportModel& exportModel, SapModel& model, const ExportMaterial& material,
                                       int usage) {
  static const wchar_t* const kSuffixes[] = {L"B", L"W", L"F", L"S", L""};
  std::vector<std::wstring> names = BaseNames(material);
  for (std::wstring& name : names) {
    if (material.kind != kRigidBarMaterial && usage >= 0 && usage <= 4) name += kSuffixes[usage];
    if (!model.materials.contains(name))
      model.materials.emplace(name, MakeMaterial(exportModel, model, material, name, usage));
  }
  for (int code : std::set<int>(model.rebarGradeCodes.begin(), model.rebarGradeCodes.end())) AddRebarMaterial(model, code);
  return names;
}

std::wstring SapRebarGradeName(const SapModel& model, int code) {
  if (model.settings.eurocode != 0) {
    switch (code) {
      case 4: return L"B500";
      case 7: return L"B600";
      default: return L"B400";
    }
  }
  switch (code) {
    case 0: return L"UNKNOW";
    case 2: return L"HRB335";
    case 3: return L"HRB400";
    case 4: return L"HRB500";
    case 5: return L"CRB550";
    case 6: return L"HPB235";
    case 7: return L"HTRB600";
    case 8: return L"HTRB630";
    default: return L"HPB300";
  }
}

std::wstring AddRebarMaterial(SapModel& model, int code) {
  const std::wstring name = SapRebarGradeName(model, code);
  if (model.materials.contains(name)) return name;
  const wepRebarGrade grade(code, 0, 0);
  if (!grade.Known()) {
    model.messages.insert(kvq::FormatWide(LoadResString(kStrSapUnknownRebarGrade).GetString(), name.c_str(), code));
    return name;
  }
  SapMaterial record;
  record.kind = kRebar;
  record.name = name;
  record.type = L"Rebar";
  record.symType = L"Uniaxial";
  record.colour = L"Blue";
  record.unitWeight = 7.85e-5f;
  record.unitMass = 8e-9f;
  record.elasticModulus = 200000;
  record.thermalCoefficient = 1.17e-5f;
  record.fy = static_cast<int>(grade.Fyk());
  record.fu = static_cast<int>(grade.Fy1());
  record.effFy = static_cast<int>(grade.Fd1());
  record.effFu = static_cast<int>(grade.Fyk());
  model.materials.emplace(name, record);
  return name;
}

}  // namespace kvq::sap2000

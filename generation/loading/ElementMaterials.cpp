// Element materials: custom material, the member's grade properties, or the tower's defaults by
// member kind and section kind.
#include "generation/loading/ElementMaterials.h"

#include "building/KvqDefinitions.h"
#include "building/KvqMembers.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "building/Properties.h"
#include "generation/driver/CPProcSS.h"
#include "model/Bar.h"
#include "model/Beam.h"
#include "model/CPMat.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/ElementTypeCode.h"
#include "specrecords/SpecialDefinitions.h"
#include "tower/Tower.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int32_t kCustomMaterialFrom = 1000;  // a material code above names a custom material
constexpr int32_t kSteelCode = 5;
constexpr int32_t kParameterListSection = 405;
constexpr int32_t kSteelSection = 26;
constexpr float kDefaultConcreteGrade = 25.0f;
// Grade properties whose magnitude does not exceed this count as not given, so a stored 0.0 leaves
// the grade in CPMat untouched.
constexpr float kGiven = 0.001f;
constexpr int kCouplingBeamGradeParameter = 119;
constexpr int kDefaultSteelGradeParameter = 802;

// What the material rules read of the element's host section.
struct HostMaterialSource {
  int32_t sectionKind = 0;
  int32_t materialCode = 0;
};

// The material code of a section given by a parameter list: the list's second-to-last value.
int32_t ParameterListCode(int32_t listId) {
  int count = 0;
  kvqGetDefParaExById(listId, &count, nullptr, 0);
  // A list of fewer than two values has no second-to-last one, and the subtraction below would
  // wrap around as std::size_t. With five values the code is read from index 3.
  if (count < 2) return 0;
  std::vector<double> values(static_cast<std::size_t>(count));
  kvqGetDefParaExById(listId, &count, values.data(), count);
  return static_cast<int32_t>(values[static_cast<std::size_t>(count) - 2]);
}

const kvqhost::HostSection* BarSection(const CPBar& bar) {
  // Section numbers count from 1 and the host tables from 0, so number 1 reads entry 0. A null
  // result leaves HostMaterialSource at its zeros, which lead on to the grade properties and tower
  // defaults.
  if (bar.section == nullptr || bar.section->number < 1) return nullptr;
  const ModelRelationData* host = Get();
  const int index = bar.section->number - 1;
  switch (bar.section->kind) {
    case CPSect::kColumn: return index < host->columnSectionCount ? &host->columnSections[index] : nullptr;
    case CPSect::kBeam: return index < host->beamSectionCount ? &host->beamSections[index] : nullptr;
    case CPSect::kBrace: return index < host->braceSectionCount ? &host->braceSections[index] : nullptr;
    default: return nullptr;
  }
}

// The section of a host wall, found by its entity id on whichever standard floor holds it.
const kvqhost::HostWallSect* WallSection(int32_t wallId) {
  int floor = 0, kind = 0, number = 0;
  const ModelRelationData* host = Get();
  // The entity id must resolve to a wall, since the number that comes with it is used as an index
  // into the walls of that floor. Floor and number both count from 1 and are checked against the
  // project's lists before use.
  if (!kvqGetGJById(wallId, &floor, &kind, &number) || kind != kWallTypeCode || host->project == nullptr)
    return nullptr;
  const auto& floors = host->project->standardFloors;
  if (floor < 1 || static_cast<std::size_t>(floor) > floors.size()) return nullptr;
  const auto& walls = floors[floor - 1].walls;
  if (number < 1 || static_cast<std::size_t>(number) > walls.size()) return nullptr;
  return host->WallSectObject(walls[number - 1].sect);
}

// Slabs have no section looked up here and keep both codes at 0, so they can never take a custom
// material through this path. Each kind other than wall and slab is cast to CPBar without a check,
// so a new kind that is not a bar needs its own branch.
HostMaterialSource SourceOf(const CPGJ& element, int32_t kind) {
  HostMaterialSource source;
  if (kind == kWallTypeCode) {
    if (const kvqhost::HostWallSect* section = WallSection(element.hostEntityId)) {
      source.sectionKind = section->type;
      source.materialCode = section->material;
      // The list's code replaces the section's own before the caller tests for a custom material,
      // so a parameter list can also name one.
      if (section->type == kParameterListSection) source.materialCode = ParameterListCode(section->paramList);
    }
  } else if (kind != kSlabTypeCode) {
    if (const kvqhost::HostSection* section = BarSection(static_cast<const CPBar&>(element))) {
      source.sectionKind = section->type;
      source.materialCode = section->material;
      if (section->type == kParameterListSection) source.materialCode = ParameterListCode(section->paramList);
    }
  }
  return source;
}

void FillCustomMaterial(CPMat& material, int32_t number) {
  material.kind = CPMat::kUserDefined;
  material.userMaterial = number;
  int type = 0, count = 0;
  // The first call passes no buffer and serves to learn the value count; the second fills the
  // array sized from it.
  kvqGetCustomMatherialById(number, nullptr, &type, &count, nullptr, 0);
  // Host types 0 to 2 are stored as 1 to 3, which leaves 0 for a type outside that range.
  material.userType = type >= 0 && type <= 2 ? type + 1 : 0;
  material.properties.assign(static_cast<std::size_t>(std::max(count, 0)), 0.0);
  kvqGetCustomMatherialById(number, nullptr, &type, &count, material.properties.data(), count);
}

// A grade property ("HNTDJ", "GANGH") stored as a double; 0 when absent.
double GradeProperty(int32_t id, const wchar_t* name) {
  int type = 0, intValue = 0, count = 0;
  double value = 0.0;
  // A property held in another type than double is treated as absent, the same as a failed read.
  if (!kvqGetLayerProperty(id, name, &type, &intValue, &value, &count) || type != kvqhost::kPropertyDouble) return 0.0;
  return value;
}

bool IsCompositeSection(int32_t kind) { return (kind >= 12 && kind <= 15) || (kind >= 101 && kind <= 105); }

// The grades of the member's tower floor; a grade the tower floor does not have (0: its floor
// settings gave none) is the default one, as for a member of no tower.
struct TowerGrades {
  const StructureTowerInfo::STow* tower = nullptr;
  // The member pointer lets all concrete grades share one fallback. The sign is dropped: a stored
  // -30 gives 30, while 0 or a missing tower gives 25.
  float Grade(float StructureTowerInfo::STow::*grade) const {
    const float given = tower ? std::fabs(tower->*grade) : 0.0f;
    return given > 0 ? given : kDefaultConcreteGrade;
  }
  float Steel() const {
    const int given = tower ? std::abs(tower->nSteel) : 0;
    // The default steel grade is read from the parameters at each call, unlike the concrete one,
    // which is a constant.
    return static_cast<float>(given > 0 ? given : kvqGetPvel(kDefaultSteelGradeParameter)->Int());
  }
};

// The defaults of a host member whose grade properties gave nothing.
void ApplyTowerDefaults(CPMat& material, const CPGJ& element, int32_t kind, const HostMaterialSource& source,
                        const TowerGrades& tower) {
  using StructureTowerInfo::STow;
  // Walls and slabs are settled first and return; what follows chooses by section kind for beams
  // and the remaining bars only.
  const int32_t c = source.materialCode;
  if (kind == kWallTypeCode) {
    if (c == 1 || c == 2 || c == 3 || c == 17) {
      material.kind = CPMat::kFixedModulus;
      // A fixed-modulus wall carries no grade, so any grade set before is cleared.
      material.concreteGrade = material.steelGrade = 0.0f;
    } else if (c == kSteelCode) {
      material.kind = CPMat::kSteel;
      material.concreteGrade = 0.0f;
      material.steelGrade = tower.Steel();
    } else {
      material.kind = CPMat::kConcrete;
      material.concreteGrade = tower.Grade(&STow::fWallC);
    }
    return;
  }
  if (kind == kSlabTypeCode) {
    material.kind = CPMat::kConcrete;
    material.concreteGrade = tower.Grade(&STow::fSlabC);
    return;
  }
  if (kind == kBeamTypeCode) {
    // Both conditions are needed: the beam is marked as a coupling beam and the parameter is
    // switched on. The cast is valid because the kind was tested just above.
    const bool couplingBeamOnWallGrade =
        static_cast<const CPBE&>(element).couplingBeam != 0 && kvqGetPvel(kCouplingBeamGradeParameter)->Int() != 0;
    material.concreteGrade = tower.Grade(couplingBeamOnWallGrade ? &STow::fWallC : &STow::fBeamC);
  } else {
    // Braces from the host come through here too and take the column grade; fBraceC is used only
    // for generated braces.
    material.concreteGrade = tower.Grade(&STow::fColumnC);
  }
  const int32_t g = source.sectionKind;
  // The composite test comes before the material code, so a composite section with code 5 still
  // becomes steel-concrete and keeps the concrete grade set above.
  if (IsCompositeSection(g)) {
    material.kind = CPMat::kSteelConcrete;
    material.steelGrade = tower.Steel();
  } else if (g == kParameterListSection) {
    // For a parameter list only the code read from the list decides: 5 gives steel with the
    // concrete grade cleared, anything else concrete.
    material.kind = c == kSteelCode ? CPMat::kSteel : CPMat::kConcrete;
    if (c == kSteelCode) {
      material.concreteGrade = 0.0f;
      material.steelGrade = tower.Steel();
    }
  } else if (c == kSteelCode || g == kSteelSection) {
    material.kind = CPMat::kSteel;
    material.steelGrade = tower.Steel();
  } else {
    material.kind = CPMat::kConcrete;
  }
}

// The material of a member read from the host model.
CPMat HostMemberMaterial(const CPGJ& element, int32_t kind) {
  CPMat material;
  const HostMaterialSource source = SourceOf(element, kind);
  // A custom material wins over grade properties and tower defaults. The comparison is strict:
  // code 1001 is custom, 1000 is not.
  if (source.materialCode > kCustomMaterialFrom) {
    FillCustomMaterial(material, source.materialCode);
    return material;
  }
  const double concrete = GradeProperty(element.hostEntityId, L"HNTDJ");
  const double steel = GradeProperty(element.hostEntityId, L"GANGH");
  if (std::fabs(concrete) > kGiven) material.concreteGrade = static_cast<float>(std::fabs(concrete));
  if (std::fabs(steel) > kGiven) material.steelGrade = static_cast<float>(std::abs(SteelGradeCodeFromValue(steel)));
  // One positive grade is enough to skip the tower defaults. With HNTDJ at 30 and GANGH absent,
  // the member becomes concrete of grade 30 and its section kind is never consulted.
  if (concrete > 0.0 || steel > 0.0) {
    // The kind follows from which grades exceed 1; if neither does, the kind stays as CPMat was
    // constructed.
    const bool hasConcrete = material.concreteGrade > 1.0f, hasSteel = material.steelGrade > 1.0f;
    if (hasConcrete && hasSteel) {
      material.kind = CPMat::kSteelConcrete;
    } else if (hasConcrete) {
      material.kind = CPMat::kConcrete;
    } else if (hasSteel) {
      material.kind = CPMat::kSteel;
    }
    return material;
  }
  ApplyTowerDefaults(material, element, kind, source, {StructureTowerInfo::GetSTow(element.floor, element.tower)});
  return material;
}

// The material of an element the generation made.
CPMat GeneratedElementMaterial(const CPGJ& element, int32_t kind) {
  using StructureTowerInfo::STow;
  CPMat material;
  material.kind = CPMat::kConcrete;
  // The tower pointer may be null; TowerGrades then answers with the defaults, and the last case
  // below tests it directly.
  const TowerGrades tower{StructureTowerInfo::GetSTow(element.floor, element.tower)};
  switch (kind) {
    case kBeamTypeCode: material.concreteGrade = tower.Grade(&STow::fBeamC); break;
    case kColumnTypeCode: material.concreteGrade = tower.Grade(&STow::fColumnC); break;
    case kBraceTypeCode: material.concreteGrade = tower.Grade(&STow::fBraceC); break;
    case kSlabTypeCode: material.concreteGrade = tower.Grade(&STow::fSlabC); break;
    default: material.concreteGrade = tower.tower ? 0.0f : kDefaultConcreteGrade; break;  // a wall of a tower: 0
  }
  return material;
}

}  // namespace

void AssignElementMaterial(CPProcSS& pipeline, CPGJ& element) {
  const int32_t kind = ElementTypeCode(element);
  // Leaving here keeps the element's previous material pointer, and the casts in the helpers rely
  // on a known kind.
  if (kind == kUnsetId) return;
  // A host entity id of 0 marks an element with no host member to look up, so only its kind and
  // tower decide.
  CPMat material =
      element.hostEntityId != 0 ? HostMemberMaterial(element, kind) : GeneratedElementMaterial(element, kind);
  const int32_t id = pipeline.data->AddMaterial(material);
  auto stored = pipeline.data->materials.find(id);
  // The element points into the store rather than owning a copy. The entry must stay in place
  // while elements refer to it, and a change made through one element shows in all that share the
  // material.
  element.material = stored == pipeline.data->materials.end() ? nullptr : &stored->second;
}

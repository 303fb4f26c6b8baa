#include "generation/adjust/AbsentParameters.h"

#include "building/Parameters.h"
#include "host/HostApp.h"
#include "model/Bar.h"
#include "model/BarStiffness.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CPMat.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/LoadsStringIds.h"
#include "services/LogManager.h"

#include <map>

namespace {

using kvq::model::StiffnessFactors;

constexpr int kConcreteUnitWeight = 801;
constexpr int kSteelUnitWeight = 803;
constexpr int kFixedModulusUnitWeight = 804;
constexpr int kBasementFloors = 106;
constexpr int kSoilUnitWeight = 1004;
constexpr int kEarthPressureCoefficient = 1006;
// The building codes' stiffness factors, read where a bar's own factor is unset.
constexpr int kColumnConcreteBending = 670;
constexpr int kColumnConcreteTorsion = 675;
constexpr int kBeamConcreteTorsion = 674;
constexpr int kBeamConcreteBending = 678;
constexpr int kSteelBending = 676;
constexpr int kSteelAxial = 677;

bool Absent(int parameter) {
  constexpr std::int32_t kAbsentKind = 0;
  return kvqGetPvel(parameter)->kind == kAbsentKind;
}

int MaterialKind(const CPMat* material) { return material != nullptr ? material->Kind() : 0; }

// How many members read each unit weight for their self-weight (and mass).
struct UnitWeightReaders {
  int concreteBars = 0, concreteWalls = 0, slabs = 0;
  int steelBars = 0, steelWalls = 0;
  int fixedModulusWalls = 0;
};

// A bar's weight reads the concrete unit weight for its concrete, the steel one for its steel; a
// user-defined material answers its own.
void CountBarWeight(const CPBar& bar, UnitWeightReaders& readers) {
  const int kind = MaterialKind(bar.material);
  if (kind == CPMat::kConcrete || kind == CPMat::kSteelConcrete) ++readers.concreteBars;
  if (kind == CPMat::kSteel || kind == CPMat::kSteelConcrete) ++readers.steelBars;
}

// A wall's weight reads the fixed-modulus or steel unit weight by its material, else the concrete
// one, and the steel one besides for its steel plates.
void CountWallWeight(const CPWA& wall, UnitWeightReaders& readers) {
  const int kind = MaterialKind(wall.material);
  if (kind == CPMat::kUserDefined) return;
  if (wall.steelPlate != 0) {
    ++readers.concreteWalls;
    ++readers.steelWalls;
  } else if (kind == CPMat::kFixedModulus) {
    ++readers.fixedModulusWalls;
  } else if (kind == CPMat::kSteel) {
    ++readers.steelWalls;
  } else {
    ++readers.concreteWalls;
  }
}

void ReportUnitWeights(const CPDataSS& store) {
  UnitWeightReaders readers;
  for (const auto& [id, beam] : store.beams) CountBarWeight(beam, readers);
  for (const auto& [id, column] : store.columns) CountBarWeight(column, readers);
  for (const auto& [id, brace] : store.braces) CountBarWeight(brace, readers);
  for (const auto& [id, wall] : store.walls) CountWallWeight(wall, readers);
  for (const auto& [id, slab] : store.slabs)
    if (slab.thickness > 0) ++readers.slabs;
  if (Absent(kConcreteUnitWeight) && readers.concreteBars + readers.concreteWalls + readers.slabs > 0)
    LogError(LoadResString(kStrConcreteUnitWeightAbsent).GetString(), readers.concreteBars, readers.concreteWalls,
             readers.slabs);
  if (Absent(kSteelUnitWeight) && readers.steelBars + readers.steelWalls > 0)
    LogError(LoadResString(kStrSteelUnitWeightAbsent).GetString(), readers.steelBars, readers.steelWalls);
  if (Absent(kFixedModulusUnitWeight) && readers.fixedModulusWalls > 0)
    LogError(LoadResString(kStrFixedModulusUnitWeightAbsent).GetString(), readers.fixedModulusWalls);
}

// The outer and exposed walls of the basement floors take the earth pressure, which the soil's
// unit weight and the earth-pressure coefficient scale.
void ReportBasementSoil(const CPDataSS& store) {
  const int basementFloors = kvqGetPvel(kBasementFloors)->Int();
  int walls = 0;
  for (const auto& [id, wall] : store.walls)
    if (wall.floor <= basementFloors && (wall.basementKind == 1 || wall.basementKind == 2)) ++walls;
  if (walls == 0) return;
  for (const int parameter : {kSoilUnitWeight, kEarthPressureCoefficient})
    if (Absent(parameter)) LogError(LoadResString(kStrBasementSoilParameterAbsent).GetString(), parameter, walls);
}

// Under a building code other than the host's own, a bar whose own factor is unset takes the code's
// factor from a parameter: per parameter, the bars that read it.
void CountCodeFactorReaders(const CPBar& bar, bool column, bool beam, std::map<int, int>& readers) {
  const StiffnessFactors own = kvq::model::BarRigidityFactors(bar);
  const auto unset = [&own](int factor) { return own[static_cast<std::size_t>(factor)] < 0.0f; };
  using namespace kvq::model;
  if (IsSteelBar(bar)) {
    if (unset(kAxialFactor)) ++readers[kSteelAxial];
    if (unset(kBending2Factor) || unset(kBending3Factor)) ++readers[kSteelBending];
  } else if (column) {
    if (unset(kBending2Factor) || unset(kBending3Factor)) ++readers[kColumnConcreteBending];
    if (unset(kTorsionFactor)) ++readers[kColumnConcreteTorsion];
  } else if (beam) {
    if (unset(kBending2Factor) || unset(kBending3Factor)) ++readers[kBeamConcreteBending];
    if (unset(kTorsionFactor)) ++readers[kBeamConcreteTorsion];
  }
}

void ReportCodeStiffnessFactors(const CPDataSS& store) {
  if (QGetBuildingCodeType() == 0) return;
  std::map<int, int> readers;
  for (const auto& [id, beam] : store.beams) CountCodeFactorReaders(beam, false, true, readers);
  for (const auto& [id, column] : store.columns) CountCodeFactorReaders(column, true, false, readers);
  for (const auto& [id, brace] : store.braces) CountCodeFactorReaders(brace, false, false, readers);
  for (const auto& [parameter, bars] : readers)
    if (Absent(parameter)) LogError(LoadResString(kStrCodeStiffnessFactorAbsent).GetString(), parameter, bars);
}

}  // namespace

namespace kvq::gen {

void ReportAbsentParameters(const CPDataSS& store) {
  ReportUnitWeights(store);
  ReportBasementSoil(store);
  ReportCodeStiffnessFactors(store);
}

}  // namespace kvq::gen

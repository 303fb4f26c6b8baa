// The default seismic grades of a tower floor's members and the constructional grades that follow
// from them: raised next to strengthened storeys and in the bottom strengthened region of walls,
// lowered below the embedding level. A grade the engineer set (positive) is kept.
#include "tower/Tower.h"

#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cstdlib>

using namespace StructureTowerInfo;
using kvq::specdef::IntParameter;

namespace {

// Places in the concrete grades (nKZ, nKZGZ) and the steel grades (nSteelKZ, nSteelKZGZ).
constexpr std::size_t kColumn = 0;
constexpr std::size_t kMainBeam = 1;
constexpr std::size_t kSecondaryBeam = 2;
constexpr std::size_t kWall = 3;
constexpr std::size_t kBrace = 4;
constexpr std::size_t kSteelBrace = 3;

constexpr std::int32_t kSpecialGradeOne = 70101;
constexpr std::int32_t kGradeFour = 70105;
constexpr std::int32_t kNonSeismic = 70106;

constexpr int kConcreteGradeParameter = 701;
constexpr int kSteelGradeParameter = 702;
constexpr int kWallGradeParameter = 703;
constexpr int kStructureSystemParameter = 101;
constexpr int kTransferFloorParameter = 105;
constexpr int kBasementFloorsParameter = 106;
constexpr int kLowerBelowEmbedParameter = 345;
constexpr int kFrameSupportedWallsParameter = 506;
// The structure system whose bottom strengthened walls are raised once more (with parameter 506).
constexpr int kRaisedWallsSystem = 10106;
// A transfer floor this many floors above the basement raises the bottom strengthened walls.
constexpr int kHighTransferFloors = 3;

// One level up: the code less 1, never above special grade one; the sign stays. A value that is
// no grade code is left as it is.
std::int32_t Raised(std::int32_t grade) {
  const std::int32_t magnitude = std::abs(grade);
  if (!IsSeismicGradeCode(magnitude) || magnitude == kSpecialGradeOne) return grade;
  return grade < 0 ? -(magnitude - 1) : magnitude - 1;
}

// The default goes where the engineer set nothing.
void Default(std::int32_t& grade, std::int32_t value) {
  if (grade <= 0) grade = value;
}

void DeriveConstructional(int floor, std::int32_t grade, std::int32_t& constructional) {
  AdjustDefaultSeismicGrade(floor, grade, &constructional);
}

bool AllStrengthened(const CPTowPre& data, const std::vector<kvq::tower::TowerLink>& links) {
  return !links.empty() && std::all_of(links.begin(), links.end(), [&](const kvq::tower::TowerLink& link) {
    const STow* other = data.FindSTow(link.floor, link.tower);
    return other != nullptr && other->bJQ == 1;
  });
}

}  // namespace

namespace StructureTowerInfo {

void CPTowPre::SetDefaultSeismicGrades(int floor, STow& tower) {
  const bool nextToStrengthened =
      tower.bJQ == 1 || AllStrengthened(*this, tower.vDownTow) || AllStrengthened(*this, tower.vUpTow);
  const std::int32_t concrete = -IntParameter(kConcreteGradeParameter);
  const std::int32_t steel = -IntParameter(kSteelGradeParameter);

  Default(tower.nKZ[kMainBeam], concrete);
  Default(tower.nSteelKZ[kMainBeam], steel);
  Default(tower.nKZ[kSecondaryBeam], -kNonSeismic);
  Default(tower.nSteelKZ[kSecondaryBeam], -kNonSeismic);
  for (std::size_t beam : {kMainBeam, kSecondaryBeam}) {
    DeriveConstructional(floor, tower.nKZ[beam], tower.nKZGZ[beam]);
    DeriveConstructional(floor, tower.nSteelKZ[beam], tower.nSteelKZGZ[beam]);
  }

  Default(tower.nKZ[kColumn], nextToStrengthened ? Raised(concrete) : concrete);
  Default(tower.nSteelKZ[kColumn], nextToStrengthened ? Raised(steel) : steel);
  DeriveConstructional(floor, tower.nKZ[kColumn], tower.nKZGZ[kColumn]);
  DeriveConstructional(floor, tower.nSteelKZ[kColumn], tower.nSteelKZGZ[kColumn]);

  // Braces take the grades unraised, and their constructional grades from the columns'.
  Default(tower.nKZ[kBrace], concrete);
  Default(tower.nSteelKZ[kSteelBrace], steel);
  DeriveConstructional(floor, tower.nKZ[kColumn], tower.nKZGZ[kBrace]);
  DeriveConstructional(floor, tower.nSteelKZ[kColumn], tower.nSteelKZGZ[kSteelBrace]);

  std::int32_t wall = -IntParameter(kWallGradeParameter);
  if (tower.bDBJQ == 1) {
    if (IntParameter(kTransferFloorParameter) - IntParameter(kBasementFloorsParameter) >= kHighTransferFloors)
      wall = Raised(wall);
    if (IntParameter(kStructureSystemParameter) == kRaisedWallsSystem && IntParameter(kFrameSupportedWallsParameter) != 0)
      wall = Raised(wall);
  }
  if (nextToStrengthened) wall = Raised(wall);
  Default(tower.nKZ[kWall], wall);
  DeriveConstructional(floor, tower.nKZ[kWall], tower.nKZGZ[kWall]);

  if (IntParameter(kLowerBelowEmbedParameter) != 0 && FloorsBelowEmbedLevel(floor) > 0) {
    for (std::int32_t& grade : tower.nKZ)
      if (grade <= 0) grade = -kGradeFour;
    for (std::int32_t& grade : tower.nSteelKZ)
      if (grade <= 0) grade = -kGradeFour;
  }
}

}  // namespace StructureTowerInfo

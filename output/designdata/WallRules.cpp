#include "output/designdata/WallRules.h"

#include "output/designdata/BuildContext.h"

#include "model/CPMat.h"
#include "model/Wall.h"

namespace kvq::output {

namespace {

constexpr int kWallGrade = 3;  // place of walls among the tower's concrete grades
constexpr int32_t kFixedModulusMaterial = 4;

}  // namespace

bool SkippedInQt3d(const BuildContext& context, const CPWA& wall) {
  return context.qt3dRun && wall.material != nullptr && wall.material->Kind() == kFixedModulusMaterial;
}

TemperatureLoads WallTemperatureLoads(const CPWA& wall) {
  TemperatureLoads temperature;
  for (const auto& [line, list] : wall.lineLoads) AddTemperatureLoads(list, temperature);
  return temperature;
}

SeismicGrades WallSeismicGrades(BuildContext& context, const SpecialDefine::SWall& definition,
                                const StructureTowerInfo::STow* tower, int floor) {
  GradeDefaults defaults = TowerGradeDefaults(tower, false, kWallGrade);
  defaults.project = ProjectGrade::kWall;
  return MemberSeismicGrades(context, definition.seismicGrade, definition.detailingSeismicGrade, defaults, floor);
}

}  // namespace kvq::output

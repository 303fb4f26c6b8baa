#include "output/designdata/WallRules.h"

#include "output/designdata/BuildContext.h"

#include "model/CPMat.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/WallEdgeLines.h"

namespace kvq::output {

namespace {

constexpr int kWallGrade = 3;  // place of walls among the tower's concrete grades
constexpr int32_t kFixedModulusMaterial = 4;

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

}  // namespace

bool SkippedInQt3d(const BuildContext& context, const CPWA& wall) {
  return context.qt3dRun && wall.material != nullptr && wall.material->Kind() == kFixedModulusMaterial;
}

WallFactsTable::WallFactsTable(BuildContext& context)
    : context_(context),
      properties_(kvq::specdef::DefinitionKind::kWall, true),
      anyArcLine_(AnyArcGridLine(CurrentAnalysisData)) {
  facts_.reserve(context.store.walls.Size());
}

const WallFacts& WallFactsTable::Of(const CPWA& wall) {
  const auto [at, added] = facts_.try_emplace(wall.id);
  WallFacts& facts = at->second;
  if (!added) return facts;
  const kvq::specdef::MemberProperties found = MemberPropertiesOf(properties_, wall);
  const std::size_t decodedBefore = lastDefinition_.Decoded();
  const SpecialDefine::SWall& definition = lastDefinition_.Of(found, GetSWall);
  // The last definition kept is the one the last wall took: only one decoded anew may differ.
  const bool decoded = lastDefinition_.Decoded() != decodedBefore;
  if (definitions_.empty() || (decoded && !(definitions_.back() == definition))) definitions_.push_back(definition);
  facts.definition = &definitions_.back();
  facts.tower = context_.Tower(wall.floor, wall.tower);
  facts.rebarLevel = kvq::specdef::StoredRebarLevel(found);
  facts.grades = WallSeismicGrades(context_, definition, facts.tower, wall.floor);
  facts.extras = MemberExtrasOf(context_, wall, WallTemperatureLoads(wall));
  facts.arcCentre = anyArcLine_ ? wall.ArcCentreNode() : 0;
  return facts;
}

}  // namespace kvq::output

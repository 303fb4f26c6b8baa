/*
 * Fills a wall's entry on the first request and returns that same entry afterwards. The stored
 * properties give the definition and rebar level; the definition and the tower then give the
 * seismic grades.
 */
#include "output/designdata/WallFacts.h"

#include "output/designdata/BuildContext.h"
#include "output/designdata/WallRules.h"

#include "model/DataStore.h"
#include "model/Wall.h"

namespace kvq::output {

WallFactsTable::WallFactsTable(BuildContext& context)
    : context_(context), properties_(kvq::specdef::DefinitionKind::kWall, true) {
  facts_.reserve(context.store.walls.Size());
}

const WallFacts& WallFactsTable::Of(const CPWA& wall) {
  const auto [at, added] = facts_.try_emplace(wall.id);
  WallFacts& facts = at->second;
  if (!added) return facts;
  const kvq::specdef::MemberProperties found = MemberPropertiesOf(properties_, wall);
  const SpecialDefine::SWall& definition = lastDefinition_.Of(found, GetSWall);
  // Only the last kept definition is compared, so walls with definitions A, A, B, A store three:
  // A, B, A.
  if (definitions_.empty() || !(definitions_.back() == definition)) definitions_.push_back(definition);
  facts.definition = &definitions_.back();
  facts.tower = context_.Tower(wall.floor, wall.tower);
  facts.rebarLevel = kvq::specdef::StoredRebarLevel(found);
  facts.grades = WallSeismicGrades(context_, definition, facts.tower, wall.floor);
  facts.extras = MemberExtrasOf(context_, wall, WallTemperatureLoads(wall));
  facts.arcCentre = wall.ArcCentreNode();
  return facts;
}

}  // namespace kvq::output

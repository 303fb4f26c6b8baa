// The special definitions' default rules ask which towers stand on a floor and what their storeys
// are marked with, and the default pass brings the tower data up to date; the tower data answers
// from the moment the module is loaded.
#include "specdef/SpecDef.h"
#include "tower/TowerData.h"

#include <array>

namespace {

std::optional<kvq::specdef::TowerStorey> StoreyOf(int naturalFloor, int tower) {
  const StructureTowerInfo::STow* storey = StructureTowerInfo::GetSTow(naturalFloor, tower);
  if (!storey) return std::nullopt;
  return kvq::specdef::TowerStorey{storey->bDBJQ, storey->bJQ != 0};
}

// The links above, then those below.
bool AnyLinkedTower(int naturalFloor, int tower, const kvq::specdef::TowerTest& test) {
  const StructureTowerInfo::STow* storey = StructureTowerInfo::GetSTow(naturalFloor, tower);
  if (!storey) return false;
  for (const auto* links : {&storey->vUpTow, &storey->vDownTow})
    for (const kvq::tower::TowerLink& link : *links)
      if (test(link.floor, link.tower)) return true;
  return false;
}

const struct DefinitionTowerQueries {
  DefinitionTowerQueries() {
    kvq::specdef::SetTowerQueries({
        [](int naturalFloor) {
          std::array<int, 100> towers{};  // the query's room for tower numbers
          return StructureTowerInfo::GetFzTower(naturalFloor, towers.data());
        },
        [](int naturalFloor, std::int32_t jointId) { return StructureTowerInfo::GetJDTower(naturalFloor, jointId); },
        &StoreyOf,
        &AnyLinkedTower,
        [] { StructureTowerInfo::Init(); },
    });
  }
} kDefinitionTowerQueries;

}  // namespace

// Groundwater pressure on slabs below the water level: upwards on slabs the engineer defined (from
// their underside), and, when the design key asks for it, on basement slabs that no tower above
// covers.
#include "generation/loads/BasementSoil.h"

#include "model/DataStore.h"
#include "model/Slab.h"
#include "specrecords/SpecialDefinitions.h"

#include <map>

namespace kvq::gen {

namespace {

constexpr int32_t kVerticalDirection = 1;
constexpr int32_t kUniformDistribution = 1;

}  // namespace

void AddSlabGroundwater(CPDataSS& store, const BasementSoilSettings& settings) {
  std::map<int32_t, std::vector<kvq::tower::Polygon>> towersAbove;  // by floor, read once each
  for (auto& [id, slab] : store.slabs) {
    if (!slab.mesh || slab.solid) continue;
    const std::optional<double> elevation = FirstNodeElevation(store, slab);
    if (!elevation) continue;
    const double belowWater = settings.water - 0.001 * *elevation;
    if (slab.IsSpecSlabValueSet()) {
      const double head = belowWater + 0.001 * slab.thickness;
      if (head >= kNegligible)
        AddSlabLoad(store, slab, kWaterCase, kVerticalDirection, kUniformDistribution, -kWaterUnitWeight * head);
      continue;
    }
    if (!settings.waterOnUncoveredRoofs || IsBasementFloor(slab.floor) == 0 || !(belowWater > 0.0)) continue;
    auto outlines = towersAbove.find(slab.floor);
    if (outlines == towersAbove.end())
      outlines = towersAbove.emplace(slab.floor, TowerFloorOutlinesAbove(slab.floor)).first;
    // One load for a slab that none of the floor's towers covers, however many towers there are.
    if (!SlabCoveredBy(store, slab, outlines->second))
      AddSlabLoad(store, slab, kWaterCase, kVerticalDirection, kUniformDistribution, kWaterUnitWeight * belowWater);
  }
}

}  // namespace kvq::gen

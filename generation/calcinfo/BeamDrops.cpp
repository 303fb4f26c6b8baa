#include "generation/calcinfo/BeamDrops.h"

#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "generation/calcinfo/SlabThickening.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/CPSect.h"
#include "model/DataStore.h"
#include "model/Slab.h"

#include <algorithm>
#include <map>
#include <vector>

namespace kvq::gen {
namespace {

constexpr int kBeamDropParameter = 649;

// The haunch height (mm) along each boundary line of a host room's slab: the first of the room's
// haunch records on the line's host member that is wider and higher than 50 mm.
std::map<int32_t, float> SlabEdgeHaunchHeights(const CPDataSS& store, const CPSB& slab) {
  std::map<int32_t, float> heights;
  ModelRelationData* host = Get();
  const int naturals = host != nullptr && host->naturalCount != nullptr ? *host->naturalCount : 0;
  if (slab.floor < 1 || slab.floor > naturals || host->naturalToStandard == nullptr) return heights;
  host->ReadFlr(host->naturalToStandard[slab.floor - 1]);
  if (slab.numberOnFloor > host->roomCount) return heights;
  for (const auto& [lineId, haunch] : RoomEdgeHaunchRecords(store, slab))
    heights[lineId] = static_cast<float>(haunch.height);
  return heights;
}

float SectionDepth(const CPBE& beam) {
  const geSect* section = beam.section != nullptr ? GetMemberSect(*beam.section) : nullptr;
  return section != nullptr ? static_cast<float>(section->H()) : 0.0f;
}

void Lower(std::array<float, 3>& offset, float drop) { offset[2] -= drop; }

}  // namespace

void LowerBeamsUnderSlabs(CPDataSS& store, bool elasticSlabVariant) {
  if (kvqGetPvel(kBeamDropParameter)->Int() == 0 && !elasticSlabVariant) return;
  std::map<int32_t, float> beamDrops;
  std::map<int32_t, float> segmentDrops;  // segment id → drop
  for (const auto& [id, slab] : store.slabs) {
    if (slab.IsSpecSlabValueSet() || slab.hostEntityId == 0 || !slab.mesh) continue;
    const std::map<int32_t, float> haunches = SlabEdgeHaunchHeights(store, slab);
    for (const int32_t line : slab.boundary) {
      CPBE* beam = store.beams.Find(line);
      if (beam == nullptr || beam->couplingBeam != 0) continue;
      const auto haunch = haunches.find(line);
      const float rest =
          SectionDepth(*beam) - static_cast<float>(slab.thickness) - (haunch != haunches.end() ? haunch->second : 0.0f);
      const float drop = std::max(0.0f, rest / 2.0f);
      const auto [at, added] = beamDrops.try_emplace(line, drop);
      if (!added) at->second = std::min(at->second, drop);
      beam->stiffAmplify = 1.0f;
      for (CPBeamEle* segment : beam->segments)
        if (segment != nullptr) segmentDrops[segment->id] = at->second;
    }
  }
  for (const auto& [id, drop] : beamDrops) {
    CPBE& beam = *store.beams.Find(id);
    Lower(beam.endOffsetI, drop);
    Lower(beam.endOffsetJ, drop);
  }
  for (const auto& [id, drop] : segmentDrops) {
    CPBeamEle& segment = *store.beamElements.Find(id);
    Lower(segment.offsetI, drop);
    Lower(segment.offsetJ, drop);
  }
}

}  // namespace kvq::gen

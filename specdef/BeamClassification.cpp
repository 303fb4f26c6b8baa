// The beam classification of the current standard floor, step by step: continuous beams, stiffness
// ratios, slab sides, material kinds and arcs, crane beams.
#include "specdef/BeamClassificationSteps.h"
#include "specdef/BeamMarks.h"
#include "specdef/RuleInputs.h"

#include "building/KvqFloors.h"
#include "building/ModelRelationData.h"
#include "building/WepModel.h"
#include "services/Invariant.h"

#include <cstddef>

using namespace kvq::specdef;

namespace {

void SetMaterialsAndArcs(SpecDefStore& store) {
  const ModelRelationData& floor = Relations();
  for (std::size_t i = 0; i < store.beams.size() && i < floor.beams.size(); ++i) {
    SpecialDefine::SBeam& beam = store.beams[i];
    const kvqhost::HostBeam& host = floor.beams[i];
    if (host.sect >= 1 && host.sect <= floor.beamSectionCount)
      beam.materialKind = static_cast<std::uint32_t>(SectionMaterialKind(floor.beamSections[host.sect - 1]));
    const kvqhost::HostGrid* grid = NumberedRecord(floor.grids, host.grid);
    const kvqhost::HostAxis* axis = grid ? NumberedRecord(floor.axes, grid->axis) : nullptr;
    if (axis != nullptr && axis->IsArc())
      beam.geometryMarks |= kOnArcGridLine;
    else
      beam.geometryMarks &= ~kOnArcGridLine;
  }
}

}  // namespace

namespace kvq::specdef {

SpecialDefine::SBeam* BeamRecord(SpecDefStore& store, const wepBeamSeg* segment) {
  if (segment == nullptr || segment->index < 0 || static_cast<std::size_t>(segment->index) >= store.beams.size())
    return nullptr;
  return &store.beams[static_cast<std::size_t>(segment->index)];
}

}  // namespace kvq::specdef

void ClassifyFloorBeams(SpecDefStore* store) {
  KVQ_ASSERT(store != nullptr);
  const int s = CurrentStandardFloor();
  int hostId = 0;
  kvqGetBzcId(s, &hostId);
  const bool spatialFloor = hostId < 0;
  ModelRelationData& relations = Relations();
  relations.ReadFlr(s);
  wepModelFloor* floor = FloorModelOf(s);
  if (floor == nullptr) return;
  floor->Prepare(kFloorTopologyFlags);
  relations.ReloadSectsAndFlr();
  ClassifyContinuousBeams(*store, *floor, spatialFloor);
  SetStiffnessFactors(*store, *floor);
  SetSlabSides(*store, *floor);
  SetMaterialsAndArcs(*store);
  for (SpecialDefine::SBeam& beam : store->beams)
    if (beam.craneBeam < 0) beam.craneBeam = 0;
  MarkCraneBeams(*store);
}

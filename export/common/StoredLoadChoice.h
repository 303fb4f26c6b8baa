#pragma once
// Which of the analysis model's stored member, wall and nodal loads a program's file takes: the one
// decision for every exporter, whether it reads the export model's loads (origin code less 1) or the
// store's own.

namespace kvq::exporter {

struct StoredLoadChoice {
  // The program weighs the members from their materials: the self-weight loads stay out, or the
  // weight would count twice.
  bool selfWeightFromMaterials = false;
  // The floor loads stay on the slabs as area loads: the loads the floor-load transfer handed on to
  // the members around them stay out, or they would count twice.
  bool floorLoadsOnSlabs = false;
};

// True when the file takes a load of this origin code (the store's: 1 handed on from a slab, 3 self
// weight, others applied) under the choice.
bool TakesStoredLoad(const StoredLoadChoice& choice, int origin);

}  // namespace kvq::exporter

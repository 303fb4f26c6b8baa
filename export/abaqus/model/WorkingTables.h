#pragma once
// What the conversion keeps for its own later steps only, let go of once those steps are done.
#include "export/abaqus/model/DataModel.h"

namespace kvq::abaqus {

// Empties the load entries of every bar element and gives back their memory (the arena of the bar
// step's entries goes with the last of them). The bar step turns them into nodal loads (end loads)
// or into the elements' line loads (uniform loads); the deck's writers read those, never the entries.
void ReleaseBarLoads(DataModel& model);

}  // namespace kvq::abaqus

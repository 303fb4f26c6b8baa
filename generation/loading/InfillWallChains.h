#pragma once
// Infill walls and the chains they form on the floor being loaded.
#include "generation/loading/LoadingState.h"

class CPProcSS;

namespace kvq::gen {

// Strings the current floor's infill walls into straight chains and finds the wall or column that
// bounds each chain at either end; appends one record per chain to the store's infill chains.
void BuildInfillWallChains(CPProcSS& pipeline, int floor);

}  // namespace kvq::gen

#pragma once
// What the loader adds after the last floor: cladding skins, and petrochemical devices with their
// loads and rigid connections to the joints that carry them.
#include "generation/loading/LoadingState.h"

class CPProcSS;

namespace kvq::gen {

void LoadSkins(CPProcSS& pipeline, StructureLoading& run);
void LoadPetroDevices(CPProcSS& pipeline, StructureLoading& run);

}  // namespace kvq::gen

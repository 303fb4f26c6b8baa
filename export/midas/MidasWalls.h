#pragma once
// The walls of a MIDAS model: wall elements of straight vertical rectangular walls, or the plates
// of a wall's analysis mesh.
#include "export/midas/MidasExportJob.h"

class CPDataSS;
class CPWA;

namespace kvq::midas {

// The plates of the wall's mesh, with its thickness record, edge loads on the elements at its top,
// face pressures and the reduced concrete of wall-beam elements.
void ConvertWallToPlates(MidasBuildContext& context, const CPDataSS& store, MidasModel& model, const CPWA& wall);

}  // namespace kvq::midas

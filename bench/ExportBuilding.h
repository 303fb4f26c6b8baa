#pragma once
// Regular buildings made directly as export models, as the generated bench building is laid out:
// 6 m bays, a column at every grid point, beams on every grid line with a dead and a live load, a
// core of four walls round the central bay, the first with a door, and a rigid floor a storey.
#include "export/common/ExportModel.h"

namespace kvqbench {

kvq::exporter::ExportModel Building(int storeys, int baysX, int baysY);

}  // namespace kvqbench

#pragma once
// Regular buildings made directly as export models, as the generated bench building is laid out:
// 6 m bays, a column at every grid point, beams on every grid line with a dead and a live load, a
// core of four walls round the central bay, the first with a door, and a rigid floor a storey.
#include "export/common/ExportModel.h"

#include <cstddef>
#include <functional>

namespace kvqbench {

kvq::exporter::ExportModel Building(int storeys, int baysX, int baysY);

// One timed export of a building: its node count and its best time.
struct StoreyRun {
  std::size_t nodes = 0;
  double seconds = 0;
};
using StoreyExport = std::function<StoreyRun(int storeys, int baysX, int baysY)>;

// Times the export of buildings of 15, 30 and 60 storeys with the bays of the command line
// ("[bays-x bays-y]", 20 × 20 unless given), printing each, and answers the exit status: 0 when the
// time per node of 60 storeys stays within 1.5 times that of 15 storeys, 1 when not, 2 on bad usage.
int TimePerNodeOverStoreys(int argc, char** argv, const char* what, const StoreyExport& timedExport);

}  // namespace kvqbench

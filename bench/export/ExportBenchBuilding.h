#pragma once
// The export model of a regular building, made directly (no generation run), for the exporters'
// benchmarks: 6 m bays, a column at every grid point, beams on every grid line with a dead and a
// live load, a core of four walls round the central bay (one with a door), a rigid floor a storey.
#include "export/common/ExportModel.h"

#include <cstddef>
#include <functional>

namespace kvqbench {

kvq::exporter::ExportModel ExportBenchBuilding(int storeys, int baysX, int baysY);

// One export of a building: how many items it made (nodes, joints) and its best time.
struct ExportBenchRun {
  std::size_t count = 0;
  double seconds = 0;
};

// An exporter's benchmark: the export of the buildings of 15, 30 and 60 storeys ([bays-x bays-y]
// from the command line, 20 x 20 by default), each printed with its time per item; the result is
// the program's exit status: 0 when the time per item of the largest stays within `bound` times
// that of the smallest, 1 when not, 2 on bad usage.
int RunExportBenchmark(int argc, char** argv, const char* what, const char* item, double bound,
                       const std::function<ExportBenchRun(int storeys, int baysX, int baysY)>& exportBuilding);

}  // namespace kvqbench

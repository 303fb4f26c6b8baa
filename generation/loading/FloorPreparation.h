#pragma once
// Before a natural floor's members are read: its standard floor made current, what the loader
// keeps of it (towers of the joints, the floors members stand on, the up-floor counts, the lengths
// and end heights of the host), the elevation matching, and the numbering counters. The host floor
// tables the matching corrects are saved first and put back after the floor.
#include "building/BuildingModel.h"
#include "building/HostRecords.h"
#include "generation/loading/LoadingState.h"

#include <vector>

class CPProcSS;

namespace kvq::gen {

// The current floor's tables of the host's model-relation object, as they were when taken.
class HostFloorSnapshot {
 public:
  HostFloorSnapshot();
  void Restore() const;

 private:
  std::vector<kvqhost::HostJoint> joints_;
  std::vector<kvqhost::HostGrid> grids_;
  std::vector<kvqhost::HostAxis> axes_;
  std::vector<kvqhost::HostColumn> columns_;
  std::vector<kvqhost::HostBeam> beams_;
  std::vector<kvqhost::SecondaryBeam> secondaryBeams_;
  std::vector<kvqhost::HostWall> walls_;
  std::vector<kvqhost::HostBrace> braces_;
  std::vector<kvqhost::HostOpening> openings_;
};

// Makes natural floor n current and fills run.current. Returns the host floor tables as they were
// before the matching corrected them.
HostFloorSnapshot PrepareFloor(CPProcSS& pipeline, StructureLoading& run, int floor, int prevFloor);

}  // namespace kvq::gen

#pragma once
// What the host's floor-load transfer did, in the check report, when the load-transfer library
// computed it (the project brought no transfer results of its own).

namespace kvq::gen {

// Rooms that nothing carries, and self-weights left out for want of a unit weight: errors.
void ReportFloorLoadTransferProblems();
// The self-weight switch and, per load case, the rooms' loads and what was handed to beams and walls.
void LogFloorLoadTransferTotals();

}  // namespace kvq::gen

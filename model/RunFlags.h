#pragma once
// The mode of the generation run in progress, set by the driver and read by the stages and writers.
//   GenQt3dRun  1: the calculation data go into the project's work folder "$QT3D"
//   GenEsbRun   true: the variant run in which every slab is elastic
//   GenFullRun  1: the run writes the data files, saves the archive and prints the summary;
//               0 for the transfer run that only leaves the model in memory
// GenQt3dRun and GenEsbRun keep the values of the last run until the next run sets them.
extern int GenQt3dRun;
extern bool GenEsbRun;  // the archive is then named with "_esb"
extern int GenFullRun;
// Set (non-zero) by the export interfaces around a transfer run that rebuilds their export model:
// the wall mesher then refines no wall beams. 0 otherwise.
extern int ExportTransferFlag;

// How the export interfaces ask a transfer run to divide members, per kind: a positive value is a
// target segment length in mm, a negative value minus the number of segments, 0 no division.
struct MemberDivisionSettings {
  int beams = 0;
  int columns = 0;
  int braces = 0;
};
extern MemberDivisionSettings MemberDivision;

namespace kvq::model {

// Sets GenQt3dRun from the units digit and GenEsbRun from the tens digit of mode (set when the digit
// is not 0); higher digits are ignored.
void SetRunModeFlags(int mode);

}  // namespace kvq::model

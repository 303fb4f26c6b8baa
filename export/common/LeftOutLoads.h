#pragma once
// What an export cannot put into its program's files, as the downward force of each load case in
// kN, so that an engineer can add it back by hand: summed from the export model's records, told on
// the command line one case a line, and written to a report file beside the export's files.
#include "export/common/ExportModel.h"

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace kvq::exporter {

// Downward force (kN) by export load-case code (0 dead, 1 live, user cases by their own code).
using CaseForces = std::map<int, double>;

// The downward force (kN) of a member load in the gravity direction: a point load's value, a
// distributed load's area under its points (kN/m over positions in mm). The model holds downward
// loads negative. Moments and loads along a member's own axes give none.
double DownwardForce(const ExportMemberLoad& load);
// Adds the downward forces of the loads to their cases.
void AddMemberLoadForces(const std::vector<ExportMemberLoad>& loads, CaseForces& forces);
// A slab of a room, rigid or elastic, hands its loads to its beams and walls through the floor-load
// transfer, and the members carry them in every program's files: only a stair slab's own loads
// (ownLoads) may stay out, and OwnSlabLoadsAtNodes counts what it cannot place.
// Adds the dead (case 0) and live (case 1) loads (kN, downward positive) of the stair slabs whose
// own loads no node the program holds could take (OwnSlabNodalLoads::leftOut).
void AddOwnSlabLeftOutForces(const std::array<double, 2>& leftOut, CaseForces& forces);
// Adds the vertical force (N in the model, downward negative) of a nodal load to its case; and
// those of every node's loads.
void AddNodalLoadForce(const ExportNodalLoad& load, CaseForces& forces);
void AddNodalLoadForces(const ExportModel& model, CaseForces& forces);

// Tells each case whose force is not 0 on the command line (and in the log), with the program's name.
void TellLeftOutLoads(const CaseForces& forces, const ExportModel& model, const std::wstring& program);
// Tells each case whose force is not 0 on the command line, with the program's name, and writes
// the same lines (or one saying nothing was left out) to the report file. False when the file could
// not be written (reported).
bool ReportLeftOutLoads(const CaseForces& forces, const ExportModel& model, const std::wstring& program,
                        const std::filesystem::path& reportFile);

// The report file's name in an export's folder.
std::filesystem::path LeftOutLoadsFile(const std::filesystem::path& folder);

}  // namespace kvq::exporter

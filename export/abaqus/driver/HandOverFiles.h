#pragma once
// The files of the hand-over to the elasto-plastic solver (analysis kind 5) beside the deck: the
// file list "direct.txt" and the wave list of the solver's post-processing in the project folder,
// the parameter file (project path + ".para") and the solver tables (project path + "_EP.dat").
// All are text in the ANSI code page with CR LF line ends.
#include "export/abaqus/deck/AbaqusInpWriter.h"
#include "export/abaqus/model/DataModel.h"
#include "mfc/CString.h"

namespace kvq {
class TextStream;
}

namespace kvq::abaqus {

// The solver tables' file: every writer of the export appends to this one file.
CString HandOverTablesPath();
// Empties the solver tables' file at the start of an export, so that a second export does not
// append a second copy; false when it cannot be written.
bool EmptyHandOverTables();

// Who writes the parameter file: the hand-over of an export, or the elasto-plastic dialog, whose
// file has no stiffness-damping line and adds the three directions' peak accelerations and the
// period-analysis flag after the wave paths.
enum class ParaWriter { kHandOver, kElastoPlasticDialog };

// The parameter file's lines: the export's options one per line in the solver's order, the
// minor-member floors at the end (their count first) when there are any.
void WriteEpPara(TextStream& out, const DataModel& model, ParaWriter writer = ParaWriter::kHandOver);

// After the job script: the file list, the wave list, the parameter file and the two solver
// tables. jobFolder ends in a separator. Without the file list nothing further is written.
void WriteHandOverFiles(const DataModel& model, const CString& jobFolder, const AbaqusInpWriter& writer);

}  // namespace kvq::abaqus

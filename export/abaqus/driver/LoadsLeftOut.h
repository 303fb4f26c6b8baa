#pragma once
// What the ABAQUS deck could not carry of the calculation data's loads, per load case in kN: told on
// the command line and written to the export's report file in the job folder.
#include "mfc/CString.h"

namespace kvq::abaqus {

class FeaInfoReader;

// The converter's left-out loads (the slab step's), told and written to the report file of the job
// folder; false when the report file could not be written (reported).
bool ReportAbaqusLoadsLeftOut(const FeaInfoReader& reader, const CString& jobFolder);

}  // namespace kvq::abaqus

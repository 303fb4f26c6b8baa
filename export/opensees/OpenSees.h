#pragma once
// The OpenSees exporter as the rest of the module sees it: the `opensees` command's body, which
// writes the export model's bars as one OpenSees script with its launcher. The exporter enters
// itself in the export table under "opensees".
#include "export/common/Export.h"

// Builds the OpenSees model in the context's slot from the filled export model and writes
// "OpenSEES文件/<project>.tcl" and its launcher beside the project. kWritten only when both files
// were written and put in place.
kvq::exporter::ExportStatus ExportOpenSees(ExportContext& context);

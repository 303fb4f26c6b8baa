#pragma once
// The STAAD exporter as the rest of the module sees it: the `staad` command's body, which writes
// the export model as one STAAD command file. The exporter enters itself in the export table under
// "staad".
#include "export/common/Export.h"

// Builds the STAAD model in the context's slot from the filled export model (whose segments, which
// it does not read, it frees first) and writes
// "STAAD文件/<project>.std" beside the project. kWritten only when the file was written and put in
// place; a file that cannot be written keeps the old one, is reported and shows a message box.
kvq::exporter::ExportStatus ExportStaad(ExportContext& context);

#pragma once
// The PERFORM-3D exporter as the rest of the module sees it: the `perform3d` command's body, which
// writes the export model as the folder tree of text files PERFORM-3D imports. The exporter enters
// itself in the export table under "perform3d".
#include "export/common/Export.h"

// Builds the PERFORM-3D model in the context's slot from the filled export model, empties the
// project's "PERFORM-3D文件" folder and writes the node, wall, frame, mass and load files into it.
// kWritten only when every file was written; the first file that fails stops the run, is reported
// and shows a message box. What the files cannot hold is told on the command line.
kvq::exporter::ExportStatus ExportPerform3D(ExportContext& context);

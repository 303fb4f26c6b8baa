#pragma once
// The .mgt file of a conversion: its place beside the project, its header, and the whole file
// written section by section in the file's order.
#include "export/common/ExportText.h"
#include "export/midas/MidasExportJob.h"

#include <string>

namespace kvq::midas {

// The file's folder beside the project.
inline constexpr wchar_t kMgtFolder[] = L"GEN文件";

// The project folder, "GEN文件" (made when missing), the project name and ".mgt"; the project's name
// and the path are kept in the job.
std::wstring MidasOutputPath(MidasExportJob& job);

// The comment block naming the file and its maker, the version (a version other than 0 or 1 writes
// none) and the units, kN and m.
void WriteMgtHeader(kvq::exporter::ExportTextFile& file, int version);

// Writes the job's model as the project's .mgt file, then says so in a message box, after the
// messages of what the build steps could not convert as asked. The file is written whole under a
// temporary name and replaces the old one only when complete: a file that cannot be written
// leaves the old one as it was, is reported in a message box, and no success is shown (false).
bool WriteMgtFile(MidasExportJob& job);

}  // namespace kvq::midas

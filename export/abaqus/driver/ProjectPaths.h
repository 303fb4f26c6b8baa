#pragma once
// The host's project as the export's files use it: the project path (the project's full path
// without extension) and the project folder that holds it, both from the host's project folder and
// name apart.
#include "mfc/CString.h"

namespace kvq::abaqus {

// The project folder and the project's name ("." and the name when the host gives no folder).
CString ProjectPathName();
// The project folder; "." when the host gives none.
CString ProjectFolderName();
// True when the folder (a job folder) leads outside the project folder once links are resolved: it
// is then told as a file not written, and nothing of the export may be written there.
bool ReportFolderLeavingProject(const CString& folder);
// The text before the last separator ("\" or "/"); "." when there is none.
CString ProjectFolderOf(const CString& projectPath);

}  // namespace kvq::abaqus

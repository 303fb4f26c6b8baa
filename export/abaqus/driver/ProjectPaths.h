#pragma once
// The host's project name as the export's files use it: the project path (the project's full path
// without extension) and the project folder that holds it.
#include "mfc/CString.h"

namespace kvq::abaqus {

CString ProjectPathName();
// The text before the last separator ("\" or "/"); "." when there is none.
CString ProjectFolderOf(const CString& projectPath);

}  // namespace kvq::abaqus

// The host's project path and its folder.
#include "export/abaqus/driver/ProjectPaths.h"

#include "export/common/ExportFiles.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <algorithm>

namespace kvq::abaqus {

CString ProjectPathName() {
  const kvqhost::ProjectLocation& project = kvqhost::CurrentProjectLocation();
  if (project.folder.empty()) return CString(project.name.c_str());
  return CString(kvq::FromFsPath(project.folder / kvq::ToFsPath(project.name)).c_str());
}

CString ProjectFolderName() {
  const kvqhost::ProjectLocation& project = kvqhost::CurrentProjectLocation();
  return CString(project.folder.empty() ? L"." : kvq::FromFsPath(project.folder).c_str());
}

bool ReportFolderLeavingProject(const CString& folder) {
  return kvq::exporter::ReportFolderOutsideProject(kvq::ToFsPath(folder.GetString()));
}

CString ProjectFolderOf(const CString& projectPath) {
  const int cut = std::max(projectPath.ReverseFind(L'\\'), projectPath.ReverseFind(L'/'));
  return cut >= 0 ? projectPath.Left(cut) : CString(L".");
}

}  // namespace kvq::abaqus

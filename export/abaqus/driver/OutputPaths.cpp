// Where the export puts its files: the job folder of each analysis kind beside the project, the
// file name of each output kind, the job-name rule; and the post-processing files copied into the
// job folder.
#include "export/abaqus/driver/MailControl.h"

#include "export/abaqus/driver/ProjectPaths.h"
#include "export/abaqus/model/AsciiText.h"
#include "export/common/ExportFiles.h"
#include "host/Project.h"
#include "win/FileApi.h"
#include "win/Paths.h"

#include <algorithm>
#include <array>

namespace kvq::abaqus {

namespace {

constexpr const wchar_t* kExportFolder = L"AbaqusInpFiles/";
// Job folders of analysis kinds 0 to 4; other kinds use the project folder.
constexpr std::array<const wchar_t*, 5> kKindFolders = {L"Linear Elastic/", L"Pushover/", L"Implicit Elastoplasticity/",
                                                        L"Explicit Elastoplasticity/",
                                                        L"FullExplicit Elastoplasticity/"};
// File names by output kind: the suffix after the job name; kind 11 has no job name, kind 14 is
// the folder alone.
constexpr std::array<const wchar_t*, 17> kSuffixes = {L".inp",
                                                      L"_Nodes.inp",
                                                      L"_Elements.inp",
                                                      L"_Sections.inp",
                                                      L"_Material.inp",
                                                      L"_Boundary+Constraint.inp",
                                                      L"_SequentialConstructionGroups.inp",
                                                      L"_Rebar.inp",
                                                      L"_Loads+OutPut.inp",
                                                      L"_xpl.inp",
                                                      L"_postprocess.inp",
                                                      L"inputdate.ite",
                                                      L".bat",
                                                      L"for.bat",
                                                      L"",
                                                      L"_MAT.CSV",
                                                      L"_Connector.inp"};
// The analysis kind whose result is that of its explicit job.
constexpr int kImplicitThenExplicitKind = 3;

void CreateFolderIfMissing(const CString& folder) {
  if (PathFileExistsW(folder.GetString()) == FALSE) CreateDirectoryW(folder.GetString(), nullptr);
}

// The staging folder of the open export file set for a job folder (both with a trailing separator).
CString StagingJobFolder(const CString& jobFolder) {
  CString folder = jobFolder;
  folder.TrimRight(L"\\/");
  const std::filesystem::path staging = exporter::StagingFolderOf(ToFsPath(folder.GetString()));
  return CString(FromFsPath(staging).c_str()) + L"/";
}

}  // namespace

CString MailControl::GetFilePath(CString& jobName, int outputKind) {
  const CString projectFolder = m_strOutputFolder.IsEmpty() ? ProjectFolderName() : m_strOutputFolder;
  const CString projectName(kvqhost::CurrentProjectLocation().name.c_str());
  const int kind = m_pModel->m_nAnalysisKind;
  const CString exportFolder = projectFolder + L"/" + kExportFolder;
  const bool ownFolder = kind >= 0 && kind < static_cast<int>(kKindFolders.size());
  CString jobFolder = ownFolder ? exportFolder + kKindFolders[static_cast<std::size_t>(kind)] : projectFolder + L"/";
  CreateFolderIfMissing(exportFolder);
  // No folder is made where a link leads outside the project (the export then refuses the folder).
  if (exporter::FolderWithinProject(ToFsPath(exportFolder.GetString()))) {
    // In an export file set the job's files are written into the job folder's staging folder (the
    // project folder of the hand-over is never staged).
    if (ownFolder && exporter::ExportFileSetOpen() && exporter::FolderWithinProject(ToFsPath(jobFolder.GetString())))
      jobFolder = StagingJobFolder(jobFolder);
    else
      CreateFolderIfMissing(jobFolder);
  }

  // A name the deck or the job script cannot carry as it is gives the fixed name "Y".
  jobName = IsPlainJobName(projectName) ? projectName : CString(L"Y");
  m_strJobName = jobName;
  CString path;
  if (outputKind == kOutRunDescription) {
    path = jobFolder + kSuffixes[kOutRunDescription];
    m_pModel->m_strResultFile = jobName + (kind == kImplicitThenExplicitKind ? L"_xpl.odb" : L".odb");
  } else if (outputKind >= 0 && outputKind < static_cast<int>(kSuffixes.size())) {
    path =
        outputKind == kOutJobFolder ? jobFolder : jobFolder + jobName + kSuffixes[static_cast<std::size_t>(outputKind)];
  } else {
    path = jobFolder + jobName;
  }
  m_strCurPath = path;
  return path;
}

int MailControl::CopyFileAbaquspyc(const CString& filter, const CString& abaqusVersion) {
  CString job;
  m_strCurPath = GetFilePath(job, kOutJobFolder);
  CString target = m_strCurPath;
  target.TrimRight(L"\\/");
  CString base;
  if (!m_writer.ProductDataFolder(base)) return 0;
  const CString source = base + (abaqusVersion.Find(L"14") > 0 ? L"/ABAQUS/Python278" : L"/ABAQUS/Python262");
  int copied = 0;
  return AbaqusInpWriter::CopyMatchingFiles(source, target, FALSE, copied, filter);
}

}  // namespace kvq::abaqus

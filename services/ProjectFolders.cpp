#include "services/ProjectFolders.h"

#include "core/ProcessState.h"

#include "mfc/File.h"
#include "services/ProblemReport.h"
#include "resources/strings/ServicesStringIds.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/FileApi.h"
#include "win/Paths.h"

#include <climits>
#include <cwchar>
#include <memory>

using kvq::services::ReportFileNotWritten;
using kvq::services::ReportProblem;

namespace {

// A decimal as the runtime's _wtoi reads it: leading blanks, a sign, the digits that follow;
// text that is not a number gives 0.
int ToInt(const CString& text) {
  long long value = std::wcstoll(text.GetString(), nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

CString CurrentDirectory() {
  DWORD needed = GetCurrentDirectoryW(0, nullptr);
  if (needed == 0) return CString();
  std::wstring buffer(needed, L'\0');
  DWORD length = GetCurrentDirectoryW(needed, buffer.data());
  buffer.resize(length < needed ? length : 0);
  return CString(buffer);
}

// A work folder is one folder inside the project folder: a name from "$auto" that would lead
// elsewhere ("..", a path) is not entered.
bool IsPlainFolderName(const CString& name) {
  return !name.IsEmpty() && name.FindOneOf(L"\\/:") < 0 && name != L"." && name != L"..";
}

// Creates the folder in the current directory (an existing one is fine) and copies drevo.sav
// into it when the project has one.
bool MakeWorkFolder(const CString& folder) {
  if (!CreateDirectoryW(folder, nullptr) && GetFileAttributesW(folder) != FILE_ATTRIBUTE_DIRECTORY) {
    ReportProblem(kStrWorkFolderNotCreated, folder.GetString());
    return false;
  }
  if (!PathFileExistsW(ProjectFolders::kLoadFile)) return true;
  CString copy = folder + L"\\" + ProjectFolders::kLoadFile;
  if (!CopyFileW(ProjectFolders::kLoadFile, copy, FALSE)) {
    ReportFileNotWritten(copy.GetString(), kStrLoadFileNotCopied, ProjectFolders::kLoadFile, folder.GetString());
    return false;
  }
  return true;
}

std::wstring AutoFileText(const std::map<int, CString>& parts, const ProjectFolders::TowerTable& towers) {
  CString text;
  text.Format(L"%d", static_cast<int>(parts.size()));
  for (const auto& [number, folder] : parts) text.AppendFormat(L"\r\n%d\r\n%s", number, folder.GetString());
  text.AppendFormat(L"\r\n%s\r\n%d", ProjectFolders::kTowerHeader, static_cast<int>(towers.size()));
  for (const auto& [key, value] : towers) text.AppendFormat(L"\r\n%d,%d,%d", key.first, key.second, value);
  return text.str();
}

}  // namespace

ProjectFolders::ProjectFolders() { TakeCurrentDirectory(); }

void ProjectFolders::TakeCurrentDirectory() { m_strProjectFolder = CurrentDirectory(); }

void ProjectFolders::Reload() {
  TakeCurrentDirectory();
  m_parts.clear();
  m_towers.clear();
  ReadAutoFile();
}

void ProjectFolders::ReadAutoFile() {
  if (!PathFileExistsW(kAutoFile)) return;
  CStdioFile file;
  if (!file.Open(kAutoFile, CFile::modeRead | CFile::typeText)) {
    ReportProblem(kStrAutoFileUnreadable);
    return;
  }
  try {
    m_parts.clear();
    CString line;
    // Each count is only an upper bound: reading stops where the file ends.
    if (file.ReadString(line)) {
      for (int i = 0, count = ToInt(line); i < count && file.ReadString(line); ++i) {
        int number = ToInt(line);
        CString folder;
        bool more = file.ReadString(folder);
        m_parts[number] = more ? folder : CString();
        if (!more) break;
      }
    }
    m_towers.clear();
    if (file.ReadString(line) && line.Find(L"->") >= 0 && file.ReadString(line)) {
      for (int i = 0, count = ToInt(line); i < count && file.ReadString(line); ++i) {
        int tokens[3] = {0, 0, 0};
        int start = 0;
        for (int& token : tokens) {
          if (start < 0) break;
          int comma = line.Find(L',', start);
          token = ToInt(line.Mid(start, comma < 0 ? line.GetLength() - start : comma - start));
          start = comma < 0 ? -1 : comma + 1;
        }
        m_towers.emplace(std::make_pair(tokens[0], tokens[1]), tokens[2]);
      }
    }
  } catch (...) {
    ReportProblem(kStrAutoFileUnreadable);
  }
}

bool ProjectFolders::WriteAutoFile() const {
  if (!kvq::ReplaceFileContent(kvq::ToFsPath(kAutoFile), kvq::WideToAnsi(AutoFileText(m_parts, m_towers)))) {
    ReportFileNotWritten(kAutoFile, kStrAutoFileUnwritable, kAutoFile);
    return false;
  }
  return true;
}

void ProjectFolders::DeleteAutoFile() {
  if (!PathFileExistsW(kAutoFile)) return;
  DeleteFileW(kAutoFile);
  m_parts.clear();
  m_towers.clear();
}

bool ProjectFolders::CreatePartFolders(const std::vector<int>& partNumbers, const TowerTable& towers) {
  m_parts.clear();
  bool allMade = true;
  for (int number : partNumbers) {
    CString folder;
    folder.Format(L"$auto_%03d", number);
    m_parts[number] = folder;
    allMade = MakeWorkFolder(folder) && allMade;
  }
  m_towers = towers;
  return allMade;
}

void ProjectFolders::PartNumbers(std::vector<int>& numbers) const {
  numbers.clear();
  for (const auto& part : m_parts) numbers.push_back(part.first);
}

const wchar_t* ProjectFolders::PartFolderName(int partNumber) const {
  auto found = m_parts.find(partNumber);
  return found == m_parts.end() ? nullptr : found->second.GetString();
}

void ProjectFolders::TowerPartValues(int originTower, int partNumber, std::vector<int>& values) const {
  values.clear();
  auto [first, last] = m_towers.equal_range({originTower, partNumber});
  for (auto it = first; it != last; ++it) values.push_back(it->second < 0 ? -it->second : it->second);
}

bool ProjectFolders::EnterWorkFolder(const CString& folderName) {
  CString path = m_strProjectFolder + L"\\" + folderName;
  if (!IsPlainFolderName(folderName) || !SetCurrentDirectoryW(path)) {
    ReportProblem(kStrWorkFolderNotEntered, path.GetString());
    return false;
  }
  return true;
}

bool ProjectFolders::EnterPartFolder(int partNumber) {
  const wchar_t* folder = PartFolderName(partNumber);
  if (!folder) {
    ReportProblem(kStrPartWithoutFolder, partNumber);
    return false;
  }
  return EnterWorkFolder(folder);
}

bool ProjectFolders::EnterQT3DFolder() { return EnterWorkFolder(QT3DFolderName()); }
bool ProjectFolders::EnterWRPTFolder() { return EnterWorkFolder(WRPTFolderName()); }

bool ProjectFolders::RestoreProjectDir() {
  if (SetCurrentDirectoryW(m_strProjectFolder)) return true;
  ReportProblem(kStrProjectFolderNotReentered, m_strProjectFolder.GetString());
  return false;
}

void ProjectFolders::DeleteWRPTFolder() { DeleteFolderFiles(WRPTFolderName()); }

namespace {
std::unique_ptr<ProjectFolders>& Folders() {
  static std::unique_ptr<ProjectFolders> folders;
  return folders;
}
const kvq::core::ResetRegistration kResetFolders(L"project folders", kvq::core::ResetOrder::kModule,
                                                 [] { Folders().reset(); });
}  // namespace

ProjectFolders* GetProjectFolders() {
  std::unique_ptr<ProjectFolders>& folders = Folders();
  if (!folders) {
    folders.reset(new ProjectFolders());
    folders->ReadAutoFile();
  }
  return folders.get();
}

bool CreateQT3DFolder() { return MakeWorkFolder(ProjectFolders::QT3DFolderName()); }
bool CreateWRPTFolder() { return MakeWorkFolder(ProjectFolders::WRPTFolderName()); }

void DeleteFolderFiles(const wchar_t* folder) {
  if (!folder) return;
  CString base(folder);
  for (const kvq::FolderEntry& entry : kvq::ListFolder(kvq::ToFsPath(folder), L"*.*"))
    if (!entry.isFolder) DeleteFileW(base + L"\\" + CString(entry.name));
  RemoveDirectoryW(folder);
}

// ABAQUS's set-up for the elasto-plastic kinds: where ABAQUS and the product are installed (the
// registry), the folder of the user subroutines in ABAQUS's site file, and copying the
// product's post-processing files. Nothing here runs ABAQUS.
#include "export/abaqus/deck/AbaqusInpWriter.h"

#include "export/abaqus/deck/SiteFile.h"
#include "export/abaqus/model/FileSearch.h"
#include "host/CommandFunc.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "win/CodePage.h"
#include "win/FileApi.h"
#include "win/LocalTime.h"
#include "win/Paths.h"
#include "win/Registry.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <vector>

namespace kvq::abaqus {

namespace {

namespace fs = std::filesystem;

constexpr const wchar_t* kAbaqusKey = L"SOFTWARE\\SIMULIA\\Abaqus";
constexpr const wchar_t* kProductKey = L"SOFTWARE\\KVQSoft";
constexpr const wchar_t* kSiteFileName = L"abaqus_v6.env";
// The versions the product's user subroutines are built for, without "." and "-".
constexpr std::array<const wchar_t*, 6> kSupportedVersions = {L"6101", L"6111", L"6121", L"6123", L"6131", L"6141"};
constexpr DWORD kValueCapacity = 260;  // wide characters

void ShowMessage(UINT id) { AfxMessageBox(LoadResString(id).GetString(), MB_OK); }

// A text value of a key of HKEY_LOCAL_MACHINE (null name: the default value); empty when absent.
CString ReadRegistryText(const wchar_t* keyPath, const wchar_t* valueName) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, keyPath, 0, KEY_READ | KEY_WOW64_32KEY, &key) !=
      static_cast<LONG>(ERROR_SUCCESS))
    return CString();
  std::array<wchar_t, kValueCapacity> buffer{};
  DWORD size = static_cast<DWORD>(sizeof(buffer)) - sizeof(wchar_t);
  DWORD type = 0;
  const LONG status = RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(buffer.data()), &size);
  RegCloseKey(key);
  return status == static_cast<LONG>(ERROR_SUCCESS) ? CString(buffer.data()) : CString();
}

// The folder without its trailing separators.
CString WithoutTrailingSeparator(CString folder) {
  folder.TrimRight(L"\\/");
  return folder;
}

bool FolderExists(const CString& folder) {
  std::error_code error;
  return fs::is_directory(ToFsPath(folder.GetString()), error);
}

// The site file of the installation: in the version's site folder, its SMA site folder, or found
// anywhere below the ABAQUS folder. Empty when there is none.
CString FindSiteFile(const CString& abaqusFolder, const CString& version) {
  const std::array<const wchar_t*, 2> formats = {L"%s\\%s\\site\\abaqus_v6.env", L"%s\\%s\\SMA\\site\\abaqus_v6.env"};
  CString path;
  for (const wchar_t* format : formats) {
    path.Format(format, abaqusFolder.GetString(), version.GetString());
    std::error_code error;
    if (fs::is_regular_file(ToFsPath(path.GetString()), error)) return path;
  }
  CString found;
  FindFileRecursive(abaqusFolder, kSiteFileName, found);
  return found;
}

// Entries of a folder in name order, links left out (never followed).
std::vector<fs::directory_entry> SortedEntries(const fs::path& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    if (!it->is_symlink(error)) entries.push_back(*it);
  std::sort(entries.begin(), entries.end(),
            [](const fs::directory_entry& a, const fs::directory_entry& b) { return a.path() < b.path(); });
  return entries;
}

}  // namespace

int AbaqusInpWriter::GetAbaqusInstall(CString& version, CString& folder) const {
  version = ReadRegistryText(kAbaqusKey, L"DefVer");
  folder = ReadRegistryText(kAbaqusKey, L"AbaqusDir");
  if (!version.IsEmpty() && !folder.IsEmpty()) return 1;
  ShowMessage(kStrAbaqusNotInstalled);
  return 0;
}

bool AbaqusInpWriter::GetInstallPath(CString& folder) const {
  folder.Empty();
  const CString value = ReadRegistryText(kProductKey, nullptr);
  const int slash = value.ReverseFind(L'\\');
  if (slash >= 0) folder = value.Left(slash);
  return !folder.IsEmpty();
}

bool AbaqusInpWriter::ProductDataFolder(CString& base) const {
  base = WithoutTrailingSeparator(CommandFunc::GetAppDataPath());
  if (FolderExists(base + L"\\ABAQUS\\")) return true;
  ShowMessage(kStrAbaqusConfigMissing);
  return GetInstallPath(base);
}

int AbaqusInpWriter::GetOsBits() {
  SYSTEM_INFO info;
  GetNativeSystemInfo(&info);
  const WORD architecture = info.wProcessorArchitecture;
  return architecture == PROCESSOR_ARCHITECTURE_AMD64 || architecture == PROCESSOR_ARCHITECTURE_IA64 ? 64 : 32;
}

CString AbaqusInpWriter::DoubleEachChar(const CString& text, wchar_t c) {
  CString doubled;
  for (int i = 0; i < text.GetLength(); ++i) {
    doubled += text[i];
    if (text[i] == c) doubled += c;
  }
  return doubled;
}

int AbaqusInpWriter::SetupAbaqusEnv() {
  CString folder;
  if (GetAbaqusInstall(m_strAbaqusVersion, folder) == 0) return 1;
  CString base;
  if (!ProductDataFolder(base)) return 0;
  const int bits = GetOsBits();
  CString compact = m_strAbaqusVersion;
  compact.Remove(L'.');
  compact.Remove(L'-');
  if (std::none_of(kSupportedVersions.begin(), kSupportedVersions.end(),
                   [&compact](const wchar_t* v) { return compact == v; })) {
    CString message;
    message.Format(LoadResString(kStrAbaqusVersionUnsupported).GetString(), m_strAbaqusVersion.GetString());
    AfxMessageBox(message.GetString(), MB_OK);
    return 0;
  }
  CString wanted;
  wanted.Format(L"usub_lib_dir='%s\\ABAQUS\\win%d_abq%s'", base.GetString(), bits, compact.GetString());
  wanted = DoubleEachChar(wanted, L'\\');

  const CString sitePath = FindSiteFile(WithoutTrailingSeparator(folder), m_strAbaqusVersion);
  if (sitePath.IsEmpty()) {
    ShowMessage(kStrAbaqusSiteFileMissing);
    return 0;
  }
  std::optional<SiteFileText> content = ReadSiteFile(ToFsPath(sitePath.GetString()));
  if (!content) return 0;
  const bool changed = SetLibraryDirLine(content->text, WideToAnsi(wanted.GetString())) != SiteLineChange::kAlreadySet;
  // Both edits go into one rewrite, so that the kept backup is the file as it was found.
  const bool limited = AddMaxHistoryRequests(content->text);
  if ((changed || limited) && !RewriteSiteFile(ToFsPath(sitePath.GetString()), *content)) return 0;
  EnsureMaxHistoryRequests(sitePath);
  return 1;
}

int AbaqusInpWriter::EnsureMaxHistoryRequests(const CString& envPath) const {
  const fs::path file = ToFsPath(envPath.GetString());
  std::optional<SiteFileText> content = ReadSiteFile(file);
  if (!content) return 0;
  if (AddMaxHistoryRequests(content->text) && !RewriteSiteFile(file, *content)) return 0;
  return 1;
}

int AbaqusInpWriter::CopyMatchingFiles(const CString& source, const CString& target, int failIfExists, int& copied,
                                       const CString& filter) {
  for (const fs::directory_entry& entry : SortedEntries(ToFsPath(source.GetString()))) {
    std::error_code error;
    const CString name = FromFsPath(entry.path().filename()).c_str();
    const CString path = source + L"\\" + name;
    if (entry.is_directory(error)) {
      CopyMatchingFiles(path, target, failIfExists, copied, filter);
      continue;
    }
    if (name.Find(filter.GetString()) < 0 || name.Find(L"svn") >= 0) continue;
    const CString copy = target + L"\\" + name;
    if (CopyFileW(path.GetString(), copy.GetString(), failIfExists) != FALSE) copied = 1;
  }
  return copied;
}

}  // namespace kvq::abaqus

// Output paths, the CR LF rewrite and the removal of output folders.
#include "export/common/ExportFiles.h"

#include "export/common/Export.h"
#include "export/common/ExportText.h"
#include "host/Project.h"
#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/FileApi.h"
#include "win/Paths.h"
#include "win/Shell.h"

#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace {

// The buffer the host fills with the project path.
constexpr int kProjectPathChars = 1024;

struct OutputKind {
  int type;
  const wchar_t* folder;
  const wchar_t* extension;
};
constexpr OutputKind kOutputKinds[] = {
    {0, L"STAAD文件", L".std"},
    {1, L"PERFORM-3D文件", L""},
    {2, L"OpenSEES文件", L".tcl"},
    {4, L"SAP2000文件", L".s2k"},
};

std::wstring ProjectPath() {
  std::vector<wchar_t> buffer(kProjectPathChars, L'\0');
  int capacity = kProjectPathChars;
  kvqGetPrjName(buffer.data(), &capacity);
  return buffer.data();
}

// The file's lines as the text reader of the writers gives them, each ended by one LF in place of
// its CR LF, CR or LF; a last line without a line end counts, an empty end after the last line end
// does not.
std::wstring WithLfLineEnds(const std::wstring& text) {
  std::wstring lines;
  lines.reserve(text.size() + 1);
  for (std::size_t at = 0; at < text.size(); ++at) {
    const wchar_t ch = text[at];
    if (ch == L'\r' || ch == L'\n') {
      lines += L'\n';
      if (ch == L'\r' && at + 1 < text.size() && text[at + 1] == L'\n') ++at;
    } else {
      lines += ch;
    }
  }
  if (!lines.empty() && lines.back() != L'\n') lines += L'\n';
  return lines;
}

std::optional<std::wstring> DecodeText(const std::string& bytes) {
  if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF && static_cast<unsigned char>(bytes[1]) == 0xFE)
    return kvq::Utf16LEToWide(std::string_view(bytes).substr(2));
  return kvq::CodePageToWideString(bytes, kvq::exporter::kExportCodePage);
}

void RemoveTree(const std::filesystem::path& folder) {
  std::error_code error;
  for (std::filesystem::directory_iterator entries(folder, error), end; !error && entries != end;
       entries.increment(error)) {
    const std::filesystem::directory_entry& entry = *entries;
    std::error_code kind;
    if (!entry.is_symlink(kind) && entry.is_directory(kind)) RemoveTree(entry.path());
    std::error_code ignored;
    std::filesystem::remove(entry.path(), ignored);
  }
}

}  // namespace

namespace kvq::exporter {

ProgramOutput ProgramOutputPath(const std::wstring& subFolder, const std::wstring& extension) {
  const std::wstring project = ProjectPath();
  const std::size_t split = project.find_last_of(L"\\/");
  const std::wstring projectFolder = split == std::wstring::npos ? L"." : project.substr(0, split);
  ProgramOutput output;
  output.projectName = split == std::wstring::npos ? project : project.substr(split + 1);
  const wchar_t separator = split == std::wstring::npos ? L'\\' : project[split];
  if (subFolder.empty()) {
    output.path = projectFolder + separator + output.projectName;
    return output;
  }
  const std::wstring folder = projectFolder + separator + subFolder;
  if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES && !CreateDirectoryW(folder.c_str(), nullptr))
    kvq::services::ReportProblem(kStrExportFolderNotCreated, folder.c_str());
  output.path = folder + separator + output.projectName + extension;
  return output;
}

void OpenProgramFolder(const std::wstring& subFolder) {
  const std::wstring path = ProgramOutputPath(subFolder, L"").path;
  const std::wstring folder = path.substr(0, path.find_last_of(L"\\/"));
  ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace kvq::exporter

std::wstring GetExportPath(const ExportContext&, int type) {
  std::wstring subFolder, extension;
  for (const OutputKind& kind : kOutputKinds)
    if (kind.type == type) {
      subFolder = kind.folder;
      extension = kind.extension;
    }
  return kvq::exporter::ProgramOutputPath(subFolder, extension).path;
}

bool RewriteWithCrLf(const std::wstring& path) {
  const std::filesystem::path file = kvq::ToFsPath(path);
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return true;
  std::ifstream in(file, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const std::optional<std::wstring> text = in.bad() ? std::nullopt : DecodeText(bytes);
  if (!text) {
    kvq::services::ReportProblem(kStrExportFileUnreadable, path.c_str());
    return false;
  }
  kvq::exporter::ExportTextFile rewritten(file);
  // Line by line, so that only the lines with other than ASCII go through the code page.
  const std::wstring lines = WithLfLineEnds(*text);
  for (std::size_t from = 0; from < lines.size();) {
    const std::size_t next = lines.find(L'\n', from) + 1;
    rewritten.Write(std::wstring_view(lines).substr(from, next - from));
    from = next;
  }
  return rewritten.Commit();
}

bool DeleteFolderRecursive(const std::wstring& folder) {
  const std::filesystem::path root = kvq::ToFsPath(folder);
  std::error_code error;
  if (!std::filesystem::is_directory(std::filesystem::symlink_status(root, error))) return false;
  RemoveTree(root);
  return std::filesystem::remove(root, error) && !error;
}

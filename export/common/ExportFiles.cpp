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

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

namespace {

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

// The project folder: the open project's, else the current folder (the module works in it).
std::filesystem::path ProjectFolderPath() {
  const std::filesystem::path& folder = kvqhost::CurrentProjectLocation().folder;
  std::error_code error;
  return folder.empty() ? std::filesystem::current_path(error) : folder;
}

// The path with every link and "." or ".." resolved, as far as it exists; empty when it cannot be.
std::filesystem::path ResolvedPath(const std::filesystem::path& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  if (error) return {};
  std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, error);
  if (error) return {};
  // "a/b/" names the folder "a/b".
  if (!resolved.has_filename() && resolved.has_relative_path()) resolved = resolved.parent_path();
  return resolved;
}

// How a path lies against the project folder once both are resolved.
enum class ProjectPlace { kOutside, kProjectFolder, kInside };

ProjectPlace PlaceInProject(const std::filesystem::path& path) {
  const std::filesystem::path root = ResolvedPath(ProjectFolderPath());
  const std::filesystem::path resolved = ResolvedPath(path);
  if (root.empty() || resolved.empty()) return ProjectPlace::kOutside;
  const auto [inRoot, inPath] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  if (inRoot != root.end()) return ProjectPlace::kOutside;
  return inPath == resolved.end() ? ProjectPlace::kProjectFolder : ProjectPlace::kInside;
}

}  // namespace

namespace kvq::exporter {

bool FolderWithinProject(const std::filesystem::path& folder) {
  // Without an open project there is no project folder to keep the files in.
  if (kvqhost::CurrentProjectLocation().folder.empty()) return true;
  return PlaceInProject(folder.empty() ? std::filesystem::path(".") : folder) != ProjectPlace::kOutside;
}

bool ReportFolderOutsideProject(const std::filesystem::path& folder) {
  if (FolderWithinProject(folder)) return false;
  const std::wstring shown = kvq::FromFsPath(folder);
  const std::wstring project = kvq::FromFsPath(ProjectFolderPath());
  kvq::services::ReportFileNotWritten(shown.c_str(), kStrExportFolderOutsideProject, shown.c_str(), project.c_str());
  return true;
}

ProgramOutput ProgramOutputPath(const std::wstring& subFolder, const std::wstring& extension,
                                const std::filesystem::path& root) {
  const kvqhost::ProjectLocation& project = kvqhost::CurrentProjectLocation();
  const std::filesystem::path projectFolder = project.folder.empty() ? std::filesystem::path(".") : project.folder;
  // The project folder, in the host's form, unless the caller names another output folder.
  std::error_code same;
  const std::filesystem::path base =
      root.empty() || std::filesystem::equivalent(root, projectFolder, same) ? projectFolder : root;
  ProgramOutput output;
  output.projectName = project.name;
  output.folder = subFolder.empty() ? base : base / kvq::ToFsPath(subFolder);
  output.file = output.folder / kvq::ToFsPath(project.name + extension);
  output.path = kvq::FromFsPath(output.file);
  if (subFolder.empty()) return output;
  std::error_code error;
  if (ExportFileSetOpen()) {
    // The files go into the folder's staging folder, which takes the folder's place at the end.
    output.insideProject = !ReportFolderOutsideProject(output.folder);
    if (!output.insideProject) return output;
    output.folder = StagingFolderOf(output.folder);
    output.file = output.folder / kvq::ToFsPath(project.name + extension);
    output.path = kvq::FromFsPath(output.file);
    return output;
  }
  if (!std::filesystem::exists(std::filesystem::symlink_status(output.folder, error)) &&
      !std::filesystem::create_directory(output.folder, error))
    kvq::services::ReportProblem(kStrExportFolderNotCreated, kvq::FromFsPath(output.folder).c_str());
  output.insideProject = !ReportFolderOutsideProject(output.folder);
  return output;
}

ProgramOutput ExportOutputOf(ExportOutput type, const std::filesystem::path& root) {
  std::wstring subFolder, extension;
  for (const OutputKind& kind : kOutputKinds)
    if (kind.type == static_cast<int>(type)) {
      subFolder = kind.folder;
      extension = kind.extension;
    }
  return ProgramOutputPath(subFolder, extension, root);
}

void OpenProgramFolder(const std::wstring& subFolder) {
  // The folder itself, never the staging folder of an export under way.
  const std::filesystem::path& projectFolder = kvqhost::CurrentProjectLocation().folder;
  const std::filesystem::path programFolder =
      (projectFolder.empty() ? std::filesystem::path(".") : projectFolder) / kvq::ToFsPath(subFolder);
  std::error_code error;
  if (!ReportFolderOutsideProject(programFolder) &&
      !std::filesystem::exists(std::filesystem::symlink_status(programFolder, error)))
    std::filesystem::create_directory(programFolder, error);
  const std::wstring folder = kvq::FromFsPath(programFolder);
  ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace kvq::exporter

std::wstring GetExportPath(const ExportContext& context, int type) {
  return kvq::exporter::ExportOutputOf(static_cast<kvq::exporter::ExportOutput>(type), context.outputFolder).path;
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
  // Only a folder inside the project is removed, never the project folder itself nor one that a
  // link in its path leads elsewhere.
  if (PlaceInProject(root) != ProjectPlace::kInside) {
    const std::wstring project = kvq::FromFsPath(ProjectFolderPath());
    kvq::services::ReportProblem(kStrExportFolderNotRemoved, folder.c_str(), project.c_str());
    return false;
  }
  RemoveTree(root);
  return std::filesystem::remove(root, error) && !error;
}

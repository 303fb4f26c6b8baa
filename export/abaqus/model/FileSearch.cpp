// The recursive file search of the site-file lookup.
#include "export/abaqus/model/FileSearch.h"

#include "win/Paths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace kvq::abaqus {

namespace {

struct Entry {
  std::wstring name;
  bool isFolder = false;
};

// The entries of a folder that are real folders or real files (no links), by name.
std::vector<Entry> ListEntries(const std::filesystem::path& folder) {
  std::vector<Entry> entries;
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::filesystem::file_status status = it->symlink_status(error);
    if (error) break;
    if (std::filesystem::is_symlink(status)) continue;
    const bool isFolder = std::filesystem::is_directory(status);
    if (!isFolder && !std::filesystem::is_regular_file(status)) continue;
    entries.push_back({FromFsPath(it->path().filename()), isFolder});
  }
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace

bool FindFileRecursive(const CString& folder, const CString& name, CString& found) {
  for (const Entry& entry : ListEntries(ToFsPath(folder.str()))) {
    const CString path = folder + L"\\" + CString(entry.name);
    if (entry.isFolder) {
      FindFileRecursive(path, name, found);
      continue;
    }
    CString trimmed(entry.name);
    if (trimmed.Trim() == name) {
      found = path;
      return true;
    }
  }
  return false;
}

}  // namespace kvq::abaqus

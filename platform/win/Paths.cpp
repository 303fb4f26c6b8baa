#include "win/Paths.h"

#include "win/CodePage.h"
#include "win/VerbatimFolder.h"

#include <algorithm>

namespace kvq {

namespace {

// The verbatim folder's name on disk and as a mapped path spells it (backslashes made slashes),
// both without a trailing separator; empty when there is none.
struct VerbatimFolderNames {
  std::string onDisk;
  std::string mapped;
};

VerbatimFolderNames& VerbatimNames() {
  static VerbatimFolderNames names;
  return names;
}

// The path with the verbatim folder's own name in place of its mapped spelling, when it starts
// with that folder.
std::string KeepVerbatimFolder(std::string mapped) {
  const VerbatimFolderNames& names = VerbatimNames();
  if (names.onDisk == names.mapped) return mapped;
  const std::size_t length = names.mapped.size();
  if (mapped.compare(0, length, names.mapped) != 0) return mapped;
  if (mapped.size() > length && mapped[length] != '/') return mapped;
  return names.onDisk + mapped.substr(length);
}

}  // namespace

void SetVerbatimFolder(const std::filesystem::path& folder) {
  std::string onDisk = folder.string();
  while (onDisk.size() > 1 && onDisk.back() == '/') onDisk.pop_back();
  std::string mapped = onDisk;
  std::replace(mapped.begin(), mapped.end(), '\\', '/');
  VerbatimNames() = {std::move(onDisk), std::move(mapped)};
}

std::filesystem::path ToFsPath(std::wstring_view windowsPath) {
  std::wstring text(windowsPath);
  std::replace(text.begin(), text.end(), L'\\', L'/');
  return std::filesystem::path(KeepVerbatimFolder(WideToUtf8(text)));
}

std::wstring FromFsPath(const std::filesystem::path& path) { return Utf8ToWide(path.string()); }

}  // namespace kvq

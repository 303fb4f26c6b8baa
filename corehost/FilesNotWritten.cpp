/*
 * Reports unwritten files on err, first reducing the list to one entry per file name. It then
 * tests whether the project folder is writable: if not, one heading covers the bare names,
 * otherwise each file gets its own reason.
 */
#include "FilesNotWritten.h"

#include "win/CodePage.h"

#include <unistd.h>

#include <algorithm>
#include <string>

namespace corehost {

void PrintFilesNotWritten(const std::vector<kvqhost::FileNotWritten>& files, const std::filesystem::path& project,
                          std::FILE* err) {
  // Pointers into the caller's list avoid copies and keep the order of first appearance.
  std::vector<const kvqhost::FileNotWritten*> once;
  for (const auto& file : files) {
    auto same = [&](const kvqhost::FileNotWritten* seen) { return seen->file == file.file; };
    if (std::none_of(once.begin(), once.end(), same)) once.push_back(&file);
  }
  if (access(project.c_str(), W_OK) != 0) {
    std::fprintf(err, "corehost: the project folder %s cannot be written into; these files were not written:\n",
                 project.c_str());
    for (const auto* file : once) std::fprintf(err, "  %s\n", kvq::WideToUtf8(file->file).c_str());
    return;
  }
  for (const auto* file : once)
    std::fprintf(err, "corehost: %s was not written: %s\n", kvq::WideToUtf8(file->file).c_str(),
                 kvq::WideToUtf8(file->reason).c_str());
}

}  // namespace corehost

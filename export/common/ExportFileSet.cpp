// The files of one export put in place as one set: each program folder is written as a staging
// folder beside it and takes the folder's place, in one rename, only when the whole export worked.
#include "export/common/ExportFiles.h"

#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct StagedFolder {
  fs::path folder;   // where the files belong
  fs::path staging;  // where they are written meanwhile
  bool whole = false;  // the staging folder replaces the folder whole; else what it lacks is kept
};

struct OpenExportSet {
  int depth = 0;  // open ExportFileSet objects; the outermost one commits
  bool failed = false;
  std::vector<StagedFolder> staged;
};

OpenExportSet& CurrentExportSet() {
  static OpenExportSet set;
  return set;
}

// The process id a staging folder's name ends with ("<folder>.tmp<process id>", or with "old"
// after it for an earlier set moved aside); 0 when the name is not one of the folder's.
pid_t StagingOwner(const std::string& name, const std::string& folderName, bool& movedAside) {
  const std::string prefix = folderName + ".tmp";
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return 0;
  std::size_t end = name.size();
  movedAside = end - prefix.size() > 3 && name.compare(end - 3, 3, "old") == 0;
  if (movedAside) end -= 3;
  pid_t owner = 0;
  for (std::size_t at = prefix.size(); at < end; ++at) {
    if (name[at] < '0' || name[at] > '9' || owner > 99999999) return 0;
    owner = owner * 10 + (name[at] - '0');
  }
  return owner;
}

bool ProcessGone(pid_t owner) { return owner == ::getpid() || (::kill(owner, 0) != 0 && errno == ESRCH); }

// Removes a folder and what it holds; links are removed, never followed.
void RemoveStagedTree(const fs::path& folder) {
  std::error_code error;
  for (fs::directory_iterator entries(folder, error), end; !error && entries != end; entries.increment(error)) {
    std::error_code kind;
    if (!entries->is_symlink(kind) && entries->is_directory(kind)) RemoveStagedTree(entries->path());
    std::error_code ignored;
    fs::remove(entries->path(), ignored);
  }
  std::error_code ignored;
  fs::remove(folder, ignored);
}

// Staging folders of the folder that exports of this process or of processes no longer running
// left behind (a kill, a crash): they hold no file of a finished export. An earlier set moved aside
// by an export killed before the new set took its place goes back when the folder is missing.
void RemoveLeftoverStaging(const fs::path& folder) {
  const std::string folderName = folder.filename().string();
  const fs::path parent = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
  std::error_code error;
  std::vector<std::pair<fs::path, bool>> leftovers;
  for (fs::directory_iterator entries(parent, error), end; !error && entries != end; entries.increment(error)) {
    bool movedAside = false;
    const pid_t owner = StagingOwner(entries->path().filename().string(), folderName, movedAside);
    if (owner > 0 && ProcessGone(owner)) leftovers.emplace_back(entries->path(), movedAside);
  }
  for (const auto& [leftover, movedAside] : leftovers) {
    std::error_code missing;
    if (movedAside && !fs::exists(fs::symlink_status(folder, missing))) {
      std::error_code moved;
      fs::rename(leftover, folder, moved);
      if (!moved) continue;
    }
    RemoveStagedTree(leftover);
  }
}

bool SyncFolderOf(const fs::path& path) {
  const fs::path parent = path.parent_path();
  const int fd = ::open(parent.empty() ? "." : parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  return ::close(fd) == 0 && synced;
}

std::string SystemReason(std::error_code error) { return error ? error.message() : std::string(std::strerror(errno)); }

// Puts into the staging folder, as links to the same files (copies where a link cannot be made),
// what the folder holds and the export did not write, so that files of the engineer's own beside
// the exported ones stay.
bool CarryOver(const fs::path& from, const fs::path& to, std::string& reason) {
  std::error_code error;
  for (fs::directory_iterator entries(from, error), end; !error && entries != end; entries.increment(error)) {
    const fs::path source = entries->path();
    const fs::path target = to / source.filename();
    std::error_code kind;
    const fs::file_status sourceStatus = entries->symlink_status(kind);
    const fs::file_status targetStatus = fs::symlink_status(target, kind);
    if (fs::exists(targetStatus)) {
      if (fs::is_directory(sourceStatus) && fs::is_directory(targetStatus) && !CarryOver(source, target, reason))
        return false;
      continue;
    }
    std::error_code step;
    if (fs::is_symlink(sourceStatus)) {
      fs::copy_symlink(source, target, step);
    } else if (fs::is_directory(sourceStatus)) {
      fs::create_directory(target, step);
      if (!step && !CarryOver(source, target, reason)) return false;
    } else {
      fs::create_hard_link(source, target, step);
      if (step) {
        step.clear();
        fs::copy_file(source, target, step);
      }
    }
    if (step) {
      reason = kvq::WideToUtf8(kvq::FromFsPath(source)) + ": " + step.message();
      return false;
    }
  }
  if (error) reason = kvq::WideToUtf8(kvq::FromFsPath(from)) + ": " + error.message();
  return !error;
}

// Puts a staging folder in the place of its folder: both names exchanged in one step where the file
// system can, so that the folder is at every moment either the old set or the new one; the old
// set, then under the staging name, is removed.
bool PutFolderInPlace(const StagedFolder& staged, std::string& reason) {
  std::error_code error;
  const fs::file_status existing = fs::symlink_status(staged.folder, error);
  if (!fs::exists(existing)) {
    fs::rename(staged.staging, staged.folder, error);
    if (error) {
      reason = SystemReason(error);
      return false;
    }
    SyncFolderOf(staged.folder);
    return true;
  }
  if (!staged.whole && fs::is_directory(staged.folder, error) && !CarryOver(staged.folder, staged.staging, reason))
    return false;
  if (::renameat2(AT_FDCWD, staged.staging.c_str(), AT_FDCWD, staged.folder.c_str(), RENAME_EXCHANGE) != 0) {
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
      reason = SystemReason({});
      return false;
    }
    // A file system without the exchange: the old set moves aside under a name of its own, for the
    // short moment before the new one takes its place.
    fs::path aside = staged.staging;
    aside += "old";
    fs::rename(staged.folder, aside, error);
    if (!error) fs::rename(staged.staging, staged.folder, error);
    if (error) {
      reason = SystemReason(error);
      std::error_code ignored;
      if (!fs::exists(fs::symlink_status(staged.folder, ignored))) fs::rename(aside, staged.folder, ignored);
      return false;
    }
    SyncFolderOf(staged.folder);
    RemoveStagedTree(aside);
    return true;
  }
  SyncFolderOf(staged.folder);
  RemoveStagedTree(staged.staging);
  return true;
}

void AbandonStagedFolders(OpenExportSet& set) {
  for (const StagedFolder& staged : set.staged) RemoveStagedTree(staged.staging);
  set.staged.clear();
  set.failed = false;
}

}  // namespace

namespace kvq::exporter {

ExportFileSet::ExportFileSet() : outermost_(CurrentExportSet().depth++ == 0) {}

ExportFileSet::~ExportFileSet() {
  OpenExportSet& set = CurrentExportSet();
  if (outermost_ && !closed_) AbandonStagedFolders(set);
  --set.depth;
}

bool ExportFileSet::Commit() {
  OpenExportSet& set = CurrentExportSet();
  if (!outermost_) return !set.failed;
  if (closed_) return false;
  closed_ = true;
  if (set.failed) {
    for (const StagedFolder& staged : set.staged)
      kvq::services::ReportProblem(kStrExportSetAbandoned, kvq::FromFsPath(staged.folder).c_str());
    AbandonStagedFolders(set);
    return false;
  }
  bool placed = true;
  for (const StagedFolder& staged : set.staged) {
    std::string reason;
    if (PutFolderInPlace(staged, reason)) continue;
    placed = false;
    const std::wstring shown = kvq::FromFsPath(staged.folder);
    kvq::services::ReportFileNotWritten(shown.c_str(), kStrExportSetNotPlaced, shown.c_str(),
                                        kvq::Utf8ToWide(reason).c_str());
  }
  AbandonStagedFolders(set);
  return placed;
}

void ExportFileSet::Abandon() {
  OpenExportSet& set = CurrentExportSet();
  if (!outermost_) {
    set.failed = true;
    return;
  }
  if (closed_) return;
  closed_ = true;
  for (const StagedFolder& staged : set.staged)
    kvq::services::ReportProblem(kStrExportSetAbandoned, kvq::FromFsPath(staged.folder).c_str());
  AbandonStagedFolders(set);
}

bool ExportFileSetOpen() { return CurrentExportSet().depth > 0; }

void FailExportFileSet() {
  if (ExportFileSetOpen()) CurrentExportSet().failed = true;
}

fs::path StagingFolderOf(const fs::path& folder) {
  OpenExportSet& set = CurrentExportSet();
  if (set.depth == 0) return folder;
  for (const StagedFolder& staged : set.staged)
    if (staged.folder == folder) return staged.staging;
  RemoveLeftoverStaging(folder);
  StagedFolder staged{folder, kvq::TemporaryFileOf(folder), false};
  std::error_code error;
  if (!fs::create_directory(staged.staging, error) || error) {
    kvq::services::ReportFileNotWritten(kvq::FromFsPath(folder).c_str(), kStrExportFolderNotCreated,
                                        kvq::FromFsPath(staged.staging).c_str());
    set.failed = true;
    return staged.staging;
  }
  set.staged.push_back(staged);
  return staged.staging;
}

void ReplaceFolderWhole(const fs::path& folder) {
  for (StagedFolder& staged : CurrentExportSet().staged)
    if (staged.staging == folder) {
      staged.whole = true;
      return;
    }
  // Outside a set the folder is emptied now, as the files are written straight into it.
  std::error_code ignored;
  if (fs::exists(fs::symlink_status(folder, ignored))) DeleteFolderRecursive(kvq::FromFsPath(folder));
  fs::create_directory(folder, ignored);
}

fs::path PlacedPath(const fs::path& path) {
  for (const StagedFolder& staged : CurrentExportSet().staged) {
    auto [inStaging, inPath] = std::mismatch(staged.staging.begin(), staged.staging.end(), path.begin(), path.end());
    if (inStaging != staged.staging.end()) continue;
    fs::path placed = staged.folder;
    for (; inPath != path.end(); ++inPath) placed /= *inPath;
    return placed;
  }
  return path;
}

}  // namespace kvq::exporter

#include "win/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace fs = std::filesystem;

namespace kvq {

namespace {

constexpr std::size_t kWriteChunk = 64 * 1024;
// Written bytes handed to the disk's writeback at a time, while later bytes are still being made.
constexpr std::uint64_t kWritebackChunk = 1024 * 1024;

// Writes all bytes, going on after a partial write or an interruption.
bool WriteAll(int fd, const char* bytes, std::size_t count) {
  while (count > 0) {
    const ssize_t done = ::write(fd, bytes, count);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) {
      if (done == 0) errno = ENOSPC;
      return false;
    }
    bytes += done;
    count -= static_cast<std::size_t>(done);
  }
  return true;
}

bool SyncFolder(const fs::path& folder) {
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  const int syncError = errno;
  if (::close(fd) != 0 || !synced) {
    if (!synced) errno = syncError;
    return false;
  }
  return true;
}

RunOutputSet*& InstalledSet() {
  static RunOutputSet* set = nullptr;
  return set;
}

std::string SystemErrorText(const char* step, const fs::path& target) {
  return std::string("cannot ") + step + " " + target.string() + ": " + std::strerror(errno);
}

// A folder in the target's place (errno EISDIR, as a rename over it would fail).
bool IsFolder(const fs::path& target) {
  struct stat status {};
  if (::stat(target.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  errno = EISDIR;
  return true;
}

}  // namespace

void InstallRunOutputSet(RunOutputSet* set) { InstalledSet() = set; }
RunOutputSet* InstalledRunOutputSet() { return InstalledSet(); }

fs::path TemporaryFileOf(const fs::path& target) {
  fs::path temporary = target;
  temporary += ".tmp" + std::to_string(::getpid());
  return temporary;
}

bool PutInPlace(const fs::path& temporary, const fs::path& target, bool runOutput, std::string* error) {
  std::string failure;
  const int fd = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
  std::error_code sizeError;
  const std::uint64_t size = fs::file_size(temporary, sizeError);
  if (fd < 0 || sizeError || ::fsync(fd) != 0) failure = SystemErrorText("write", target);
  if (fd >= 0) ::close(fd);
  RunOutputSet* set = runOutput ? InstalledSet() : nullptr;
  if (failure.empty() && set && IsFolder(target)) failure = SystemErrorText("replace", target);
  if (failure.empty() && set) {
    set->Defer(temporary, target, size);
    return true;
  }
  if (failure.empty() && ::rename(temporary.c_str(), target.c_str()) != 0) failure = SystemErrorText("replace", target);
  if (failure.empty()) return true;
  if (set) set->Failed(target);
  std::error_code ignored;
  fs::remove(temporary, ignored);
  if (error) *error = failure;
  return false;
}

AtomicFile::AtomicFile(fs::path target, bool runOutput)
    : target_(std::move(target)), temporary_(TemporaryFileOf(target_)), runOutput_(runOutput) {
  fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd_ < 0) Fail("create a temporary file for");
}

AtomicFile::~AtomicFile() {
  if (!committed_) Discard();
}

bool AtomicFile::Fail(const char* step) {
  if (error_.empty()) {
    systemError_ = errno;
    error_ = std::string("cannot ") + step + " " + target_.string() + ": " + std::strerror(systemError_);
    if (RunOutputSet* set = runOutput_ ? InstalledSet() : nullptr) set->Failed(target_);
  }
  Close();
  std::error_code ignored;
  fs::remove(temporary_, ignored);
  return false;
}

void AtomicFile::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

bool AtomicFile::WritePending() {
  if (!WriteAll(fd_, pending_.data(), pending_.size())) return Fail("write");
  written_ += pending_.size();
  pending_.clear();
  StartWriteback();
  return true;
}

// Starts the disk writing what is written so far, without waiting, so that the sync in Commit
// waits only for the last bytes and not for the whole file. A failure here changes nothing: the
// sync still writes every byte and reports what failed.
void AtomicFile::StartWriteback() {
  if (written_ - writebackFrom_ < kWritebackChunk) return;
  ::sync_file_range(fd_, static_cast<off_t>(writebackFrom_), static_cast<off_t>(written_ - writebackFrom_),
                    SYNC_FILE_RANGE_WRITE);
  writebackFrom_ = written_;
}

bool AtomicFile::Write(std::string_view bytes) {
  if (Failed() || committed_) return false;
  if (pending_.size() + bytes.size() < kWriteChunk) {
    pending_.append(bytes);
    return true;
  }
  if (!WritePending()) return false;
  if (bytes.size() < kWriteChunk) {
    pending_.append(bytes);
    return true;
  }
  if (!WriteAll(fd_, bytes.data(), bytes.size())) return Fail("write");
  written_ += bytes.size();
  StartWriteback();
  return true;
}

bool AtomicFile::Commit() {
  if (Failed() || committed_) return !Failed() && committed_;
  if (!WritePending()) return false;
  if (::fsync(fd_) != 0) return Fail("write");
  const int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) return Fail("write");
  if (RunOutputSet* set = runOutput_ ? InstalledSet() : nullptr) {
    // What would keep the rename from replacing the target fails now, not when the set is put in place.
    if (IsFolder(target_)) return Fail("replace");
    set->Defer(temporary_, target_, written_);
    committed_ = true;
    return true;
  }
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return Fail("replace");
  committed_ = true;
  if (!SyncFolder(target_.parent_path())) {
    systemError_ = errno;
    error_ = "cannot sync the folder of " + target_.string() + ": " + std::strerror(systemError_);
    return false;
  }
  return true;
}

void AtomicFile::Discard() {
  if (committed_) return;
  Close();
  pending_.clear();
  std::error_code ignored;
  fs::remove(temporary_, ignored);
}

bool ReplaceFileContent(const fs::path& file, std::string_view bytes, std::string* error) {
  AtomicFile out(file);
  const bool replaced = out.Write(bytes) && out.Commit();
  if (!replaced && error) *error = out.Error();
  return replaced;
}

}  // namespace kvq

#pragma once
// Replacing a file's whole content so that a crash, a full disk or any failed step leaves the old
// file as it was. The bytes go into a temporary file beside the target (the target's name, ".tmp"
// and the process id); every write is checked; the temporary file is synced and closed (checked),
// renamed over the target, and the folder is synced so that the rename itself survives a crash.
// A large file's written bytes go to the disk while the rest is still being written, so that the
// sync at the end has little left to wait for.
// Every writer of a project file goes through here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kvq {

// The files of one run, put in place together (kvq::services::OutputSet): while a set is
// installed, a run output's Commit checks and closes its temporary file and hands the rename to
// the set, which renames them all when the run succeeded and removes them when it did not.
class RunOutputSet {
 public:
  virtual ~RunOutputSet() = default;
  // Takes over a finished temporary file (size bytes) to be renamed over target.
  virtual void Defer(const std::filesystem::path& temporary, const std::filesystem::path& target,
                     std::uint64_t size) = 0;
  // A run output could not be written in full: the set must not be put in place.
  virtual void Failed(const std::filesystem::path& target) = 0;
};
// Installs the set run outputs go to; null puts each in place at once (as outside a run).
void InstallRunOutputSet(RunOutputSet* set);
RunOutputSet* InstalledRunOutputSet();

// The temporary file a writer of target uses: the target's name, ".tmp" and the process id.
std::filesystem::path TemporaryFileOf(const std::filesystem::path& target);

// Puts a temporary file that was written and closed in place of target: synced, then handed to
// the installed run output set when it is a run output, else renamed over target at once. False
// (error says why) when a step failed; the temporary file is then removed.
bool PutInPlace(const std::filesystem::path& temporary, const std::filesystem::path& target, bool runOutput,
                std::string* error = nullptr);

class AtomicFile {
 public:
  // Creates the temporary file; Failed() says whether that worked. A run output (runOutput) is put
  // in place with the other files of its run when a run output set is installed.
  explicit AtomicFile(std::filesystem::path target, bool runOutput = false);
  // Removes the temporary file unless Commit put it in place.
  ~AtomicFile();
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Appends bytes. False once any step has failed; later writes then do nothing.
  bool Write(std::string_view bytes);
  // Puts the new content in place. False when this or any earlier step failed: the target then
  // keeps its old content, except when only the last step, syncing the folder, failed (the new
  // content is in place then, but a crash may still lose the rename).
  bool Commit();
  // Gives up: the temporary file is removed and the target stays as it was.
  void Discard();

  bool Failed() const { return !error_.empty(); }
  // What failed, with the file and the system's reason ("cannot write a.pmd: No space left on device").
  const std::string& Error() const { return error_; }
  // The errno of the step that failed (0 when none did).
  int SystemError() const { return systemError_; }
  // The bytes written so far.
  std::uint64_t Size() const { return written_ + pending_.size(); }
  const std::filesystem::path& Target() const { return target_; }

 private:
  bool Fail(const char* step);
  bool WritePending();
  void StartWriteback();
  void Close();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  std::string pending_;  // collected into larger writes
  std::uint64_t written_ = 0;
  std::uint64_t writebackFrom_ = 0;  // the bytes before it are handed to the disk's writeback
  std::string error_;
  int systemError_ = 0;
  bool committed_ = false;
  bool runOutput_ = false;
};

// Replaces the file's content with bytes through an AtomicFile. False (the old file untouched) when
// any step fails; error then says which and why.
bool ReplaceFileContent(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

}  // namespace kvq

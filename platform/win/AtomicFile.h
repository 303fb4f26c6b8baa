#pragma once
// Replacing a file's whole content so that a crash, a full disk or any failed step leaves the old
// file as it was. The bytes go into a temporary file beside the target (the target's name, ".tmp"
// and the process id); every write is checked; the temporary file is synced and closed (checked),
// renamed over the target, and the folder is synced so that the rename itself survives a crash.
// Every writer of a project file goes through here.
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace kvq {

class AtomicFile {
 public:
  // Creates the temporary file; Failed() says whether that worked.
  explicit AtomicFile(std::filesystem::path target);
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
  void Close();

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  int fd_ = -1;
  std::string pending_;  // collected into larger writes
  std::uint64_t written_ = 0;
  std::string error_;
  int systemError_ = 0;
  bool committed_ = false;
};

// Replaces the file's content with bytes through an AtomicFile. False (the old file untouched) when
// any step fails; error then says which and why.
bool ReplaceFileContent(const std::filesystem::path& file, std::string_view bytes, std::string* error = nullptr);

}  // namespace kvq

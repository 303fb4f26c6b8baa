#pragma once
// A CFile that a storing CArchive writes through into an AtomicFile: the archive streams into a
// temporary file beside the target, and only Commit puts it in place. A write that fails throws
// CFileException(diskFull), as CFile's does; closing (or destroying) the file without a successful
// Commit leaves the target as it was.
#include "mfc/File.h"
#include "win/AtomicFile.h"

#include <filesystem>
#include <string>

namespace kvq {

class AtomicCFile final : public CFile {
 public:
  // Creates the temporary file; Created() says whether that worked. runOutput: as AtomicFile's.
  explicit AtomicCFile(const std::filesystem::path& target, bool runOutput = false);

  bool Created() const { return !file_.Failed(); }
  // Syncs and closes the temporary file and renames it over the target; false (with Error()) when
  // anything failed since the file was created.
  bool Commit() { return file_.Commit(); }
  const std::string& Error() const { return file_.Error(); }

  // The file is opened by the constructor and only written.
  BOOL Open(LPCWSTR, UINT, CFileException* error = nullptr) override;
  void Close() override { file_.Discard(); }
  UINT Read(void*, UINT) override { return 0; }
  void Write(const void* buffer, UINT count) override;
  void Flush() override {}
  std::uint64_t Seek(std::int64_t, UINT) override;
  std::uint64_t GetPosition() const override { return file_.Size(); }
  std::uint64_t GetLength() const override { return file_.Size(); }

 private:
  AtomicFile file_;
};

}  // namespace kvq

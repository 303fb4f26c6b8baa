#pragma once
// A fresh folder under the system's temporary folder, removed at the end of the test. As a
// project folder it also becomes the current directory for the test and gives the old one back.
#include <filesystem>
#include <string>

namespace kvqtest {

class TempFolder {
 public:
  explicit TempFolder(bool enter = false);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

 private:
  std::filesystem::path path_;
  std::filesystem::path previous_;
  bool entered_;
};

// Whole-file helpers for assertions.
std::string ReadBytes(const std::filesystem::path& file);
void WriteBytes(const std::filesystem::path& file, const std::string& bytes);

#ifdef KVQ_FIXTURES_DIR
// A file of tests/fixtures, named by its path there ("profile/min-key-starting-with-bracket.txt").
inline std::filesystem::path FixtureFile(const std::string& relative) {
  return std::filesystem::path(KVQ_FIXTURES_DIR) / relative;
}
#endif

}  // namespace kvqtest

#pragma once
// A fresh folder under the system's temporary folder, removed at the end of the test. As a
// project folder it also becomes the current directory for the test and gives the old one back.
#include <filesystem>
#include <string>
#include <vector>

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
// Every file and folder below folder, as paths relative to it, sorted.
std::vector<std::string> FilesUnder(const std::filesystem::path& folder);

#ifdef KVQ_SOURCE_DIR
// Copies the model document of a bundled example ("frame-2storey") into folder and returns folder.
// Only the document is the example's own: what a run of the main job saved beside it (parameters,
// properties, results) is left behind, so a test sees the example as the repository holds it.
inline std::filesystem::path CopyExample(const std::string& name,
                                         const std::filesystem::path& folder = std::filesystem::current_path()) {
  const std::string document = name + ".building.json";
  std::filesystem::copy_file(std::filesystem::path(KVQ_SOURCE_DIR) / "examples" / name / document, folder / document,
                             std::filesystem::copy_options::overwrite_existing);
  return folder;
}
#endif

#ifdef KVQ_FIXTURES_DIR
// A file of tests/fixtures, named by its path there ("profile/min-key-starting-with-bracket.txt").
inline std::filesystem::path FixtureFile(const std::string& relative) {
  return std::filesystem::path(KVQ_FIXTURES_DIR) / relative;
}
#endif

}  // namespace kvqtest

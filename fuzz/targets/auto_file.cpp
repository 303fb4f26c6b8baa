// The part list and tower table of a split model ("$auto"), read as the project folders read them.
// What was read writes as a file (names the code page cannot hold become '?') that reads back to
// the same tables and writes again to the same bytes.
#include "FuzzSupport.h"

#include "services/ProjectFolders.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  kvq::fuzz::WriteFile("$auto", kvq::fuzz::Bytes(data, size));
  ProjectFolders& folders = *GetProjectFolders();
  folders.Reload();
  kvq::fuzz::Require(folders.WriteAutoFile(), "what was read is not written");
  const std::string first = kvq::fuzz::ReadFile("$auto");
  folders.Reload();
  const std::map<int, CString> parts = folders.Parts();
  const ProjectFolders::TowerTable towers = folders.Towers();
  kvq::fuzz::Require(folders.WriteAutoFile() && kvq::fuzz::ReadFile("$auto") == first,
                     "a written file reads back and writes to other bytes");
  folders.Reload();
  kvq::fuzz::Require(folders.Parts() == parts && folders.Towers() == towers, "a written file reads back to other tables");
  return 0;
}

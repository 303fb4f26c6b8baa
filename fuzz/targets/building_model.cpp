// The building model document, opened as the host opens a project folder. A model that opens keeps
// its parameters and per-entity properties through the host's save and a second open.
#include "FuzzSupport.h"

#include "building/HostModel.h"

#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  kvq::fuzz::WriteFile("project.building.json", kvq::fuzz::Bytes(data, size));
  std::string error;
  if (kvqhost::OpenBuildingModel(std::filesystem::current_path(), error)) kvq::fuzz::RequireSavedHostDataReadsBack();
  return 0;
}

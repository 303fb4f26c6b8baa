// The host's side files beside a building model: a saved parameter file when the input names that
// format, else a saved property file. A project that opens with it keeps its parameters and
// properties through the host's save and a second open.
#include "FuzzSupport.h"

#include "building/HostModel.h"

#include <filesystem>
#include <string>

namespace {

constexpr std::string_view kModel =
    R"({"format": "kvq-building-model", "version": 1, "naturalFloors": [{"std": 1, "height": 3000, "base": 0}],
        "standardFloors": [{"hostId": 1, "height": 3000, "joints": [{"id": 1, "x": 0, "y": 0}]}]})";

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  const std::string_view input = kvq::fuzz::Bytes(data, size);
  kvq::fuzz::WriteFile("project.building.json", kModel);
  const bool parameters = input.find("kvq-host-parameters") != std::string_view::npos;
  kvq::fuzz::WriteFile(parameters ? "project.parameters.json" : "project.properties.json", input);
  std::string error;
  if (kvqhost::OpenBuildingModel(std::filesystem::current_path(), error)) kvq::fuzz::RequireSavedHostDataReadsBack();
  return 0;
}

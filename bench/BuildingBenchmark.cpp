// Generates a large regular building, writes it as a project, and measures loading its model file
// against the JSON library's own parse of the same text: time (best of five runs, taking turns) and
// peak memory (in a child process each).
//
//   kvq_building_benchmark [storeys bays-x bays-y] [--walls] [--elastic-slabs] [--write folder] [--check]
//
// --walls puts a wall with a door on every grid line in place of the core; --elastic-slabs makes
// every slab elastic (as the gendata benchmark's buildings).
// --check fails (exit 1) when loading takes more than 1.2 times the parse, or its peak memory
// exceeds twice the file's size. The host's floor-load transfer of every room is timed beside the
// loading (best of five), per room, so that runs of different heights show it stays linear.
#include "BenchSupport.h"
#include "BuildingGenerator.h"

#include "building/HostModel.h"
#include "building/LoadLibraries.h"
#include "building/ModelReader.h"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  std::string writeFolder;
  bool check = false;
  int positional = 0;
  for (int k = 1; k < argc; ++k) {
    if (std::strcmp(argv[k], "--check") == 0) {
      check = true;
    } else if (std::strcmp(argv[k], "--walls") == 0) {
      size.wallOnEveryGrid = size.openingInEveryWall = true;
    } else if (std::strcmp(argv[k], "--elastic-slabs") == 0) {
      size.elasticSlabs = true;
    } else if (std::strcmp(argv[k], "--write") == 0 && k + 1 < argc) {
      writeFolder = argv[++k];
    } else {
      int value = std::atoi(argv[k]);
      if (value <= 0) {
        std::fprintf(stderr,
                     "usage: %s [storeys bays-x bays-y] [--walls] [--elastic-slabs] [--write folder] [--check]\n",
                     argv[0]);
        return 2;
      }
      (positional == 0 ? size.storeys : positional == 1 ? size.baysX : size.baysY) = value;
      ++positional;
    }
  }

  const fs::path folder = writeFolder.empty()
                              ? fs::temp_directory_path() / ("kvq-building-bench-" + std::to_string(getpid()))
                              : fs::path(writeFolder);
  fs::create_directories(folder);
  const fs::path file = folder / (folder.filename().string() + ".building.json");
  double fileBytes = 0;
  {
    const std::string text = kvqbench::GenerateBuilding(size);
    std::ofstream(file, std::ios::binary) << text;
    fileBytes = static_cast<double>(text.size());
  }
  std::printf("building: %d storeys, %d x %d bays, %zu members, file %.1f MB\n", size.storeys, size.baysX, size.baysY,
              kvqbench::MemberCount(size), fileBytes / 1e6);

  // The parse reads the text from memory; the load reads the file.
  std::string text;
  {
    std::ifstream in(file, std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const double parseBytes = kvqbench::PeakBytesInChild([&] { nlohmann::json document = nlohmann::json::parse(text); });
  const double loadBytes = kvqbench::PeakBytesInChild([&] { kvqhost::ReadBuildingModelFile(file); });
  // Parse and load take turns, so that a busy spell of the machine slows both alike.
  std::size_t floors = 0;
  double parse = -1, load = -1;
  for (int run = 0; run < 5; ++run) {
    const double parsed = kvqbench::BestSeconds([&] { nlohmann::json document = nlohmann::json::parse(text); }, 1);
    const double loaded =
        kvqbench::BestSeconds([&] { floors = kvqhost::ReadBuildingModelFile(file).standardFloors.size(); }, 1);
    parse = run == 0 ? parsed : std::min(parse, parsed);
    load = run == 0 ? loaded : std::min(load, loaded);
  }
  // The transfer of every room of every standard floor, computed afresh on each run.
  double transfer = -1;
  std::size_t rooms = 0;
  {
    kvqhost::BuildingModel model = kvqhost::ReadBuildingModelFile(file);
    for (const kvqhost::StandardFloor& floor : model.standardFloors) rooms += floor.rooms.size();
    for (int run = 0; run < 5; ++run) {
      kvqhost::InstallBuildingModel(model, folder);
      const double seconds = kvqbench::BestSeconds([] { kvqGetFloorLoadTransferSummary(); }, 1);
      transfer = run == 0 ? seconds : std::min(transfer, seconds);
    }
    std::string error;
    kvqhost::CloseBuildingModel(error);
  }
  if (writeFolder.empty()) fs::remove_all(folder);

  std::printf("json parse of the text: %.3f s, peak %.1f MB\n", parse, parseBytes / 1e6);
  std::printf("model load of the file: %.3f s, peak %.1f MB\n", load, loadBytes / 1e6);
  std::printf("floor-load transfer of %zu rooms: %.3f s, %.2f us per room\n", rooms, transfer,
              rooms ? transfer / static_cast<double>(rooms) * 1e6 : 0.0);
  if (floors != static_cast<std::size_t>(size.storeys)) return 1;
  const bool time = kvqbench::WithinBound("load time / parse time", load / parse, 1.2);
  const bool memory = kvqbench::WithinBound("load peak memory / file size", loadBytes / fileBytes, 2.0);
  return check && !(time && memory) ? 1 : 0;
}

// Writes a generated building as a project of its own (FOLDER/bench.building.json), for the
// whole-run benchmarks to run the host program on.
//
//   kvq_write_building FOLDER storeys bays-x bays-y [--walls] [--elastic-slabs]
#include "BuildingGenerator.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

int main(int argc, char** argv) {
  kvqbench::BuildingSize size;
  int positional = 0;
  bool usable = argc >= 5;
  for (int k = 2; usable && k < argc; ++k) {
    if (std::strcmp(argv[k], "--walls") == 0) {
      size.wallOnEveryGrid = size.openingInEveryWall = true;
    } else if (std::strcmp(argv[k], "--elastic-slabs") == 0) {
      size.elasticSlabs = true;
    } else if (const int value = std::atoi(argv[k]); value > 0 && positional < 3) {
      (positional == 0 ? size.storeys : positional == 1 ? size.baysX : size.baysY) = value;
      ++positional;
    } else {
      usable = false;
    }
  }
  if (!usable || positional != 3)
    return std::fprintf(stderr, "usage: %s FOLDER storeys bays-x bays-y [--walls] [--elastic-slabs]\n", argv[0]), 2;
  const std::filesystem::path folder = argv[1];
  std::filesystem::create_directories(folder);
  std::ofstream out(folder / "bench.building.json", std::ios::binary);
  out << kvqbench::GenerateBuilding(size);
  out.close();
  if (!out) return std::fprintf(stderr, "cannot write %s\n", (folder / "bench.building.json").c_str()), 2;
  std::printf("%zu members\n", kvqbench::MemberCount(size));
  return 0;
}

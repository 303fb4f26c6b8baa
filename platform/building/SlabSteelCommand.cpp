// Stand-in of the host command "kvq_abaqusslabsteel" of the construction-drawing module: it writes
// the slab reinforcement ratio of every natural floor into "施工图\abaslabsteel.dat" of the project
// folder (int32 count, then one IEEE double per floor, percent, little-endian). The ratios are the
// natural floors' "slabSteelRatio" of the building model; when a floor has none, no file is written
// (the drawings do not cover the building), and an older file is left as it was.
#include "building/HostState.h"
#include "host/CommandFunc.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <bit>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

namespace {

void PutLittleEndian(std::ofstream& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

std::optional<std::vector<double>> FloorRatios() {
  std::vector<double> ratios;
  for (const kvqhost::NaturalFloor& floor : kvqhost::State().model.naturalFloors) {
    if (floor.slabSteelRatio < 0) return std::nullopt;
    ratios.push_back(floor.slabSteelRatio);
  }
  if (ratios.empty()) return std::nullopt;
  return ratios;
}

void WriteSlabSteelFile() {
  const std::optional<std::vector<double>> ratios = FloorRatios();
  if (!ratios) return;
  const std::filesystem::path project = kvq::ToFsPath(kvqhost::ProjectName());
  const std::filesystem::path folder = project.parent_path() / kvq::ToFsPath(L"施工图");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  std::ofstream out(folder / "abaslabsteel.dat", std::ios::binary | std::ios::trunc);
  if (!out) return;
  PutLittleEndian(out, static_cast<std::uint32_t>(ratios->size()), 4);
  for (const double ratio : *ratios) PutLittleEndian(out, std::bit_cast<std::uint64_t>(ratio), 8);
}

const bool kRegistered = (kvqhost::AddHostModuleCommand(L"kvq_abaqusslabsteel", WriteSlabSteelFile), true);

}  // namespace

// The slab reinforcement ratios of the construction drawings.
#include "export/abaqus/deck/SlabSteelRatios.h"

#include "host/CommandFunc.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/ProblemReport.h"
#include "win/Paths.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <fstream>
#include <iterator>

namespace kvq::abaqus {

namespace {

constexpr std::uintmax_t kCountBytes = 4;
constexpr std::uintmax_t kRatioBytes = 8;

// Folds from the highest byte down, so the value does not depend on the byte order of the host:
// the bytes 2C 01 00 00 give 0x012C = 300. The caller must make sure that count bytes are there,
// and count may not exceed 8.
std::uint64_t LittleEndian(const unsigned char* bytes, int count) {
  std::uint64_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[i];
  return value;
}

}  // namespace

std::optional<std::vector<double>> ReadSlabSteelFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // Fewer than four bytes cannot hold the count; -1 sends such a file into the same rejection as a
  // negative count, without reading past the end.
  const std::int32_t count =
      bytes.size() >= kCountBytes ? static_cast<std::int32_t>(LittleEndian(bytes.data(), kCountBytes)) : -1;
  // The count is the file's own word: it must describe exactly the bytes that follow it.
  if (count < 0 || bytes.size() != kCountBytes + kRatioBytes * static_cast<std::uintmax_t>(count)) {
    kvq::services::ReportProblem(kStrAbaqusSlabSteelFileBad, FromFsPath(file).c_str(), count,
                                 static_cast<long long>(bytes.size()));
    return std::nullopt;
  }
  std::vector<double> ratios;
  ratios.reserve(static_cast<std::size_t>(count));
  // The size check above makes the steps land exactly on the end: a count of 3 means 28 bytes,
  // read at 4, 12 and 20.
  for (std::size_t at = kCountBytes; at < bytes.size(); at += kRatioBytes)
    ratios.push_back(std::bit_cast<double>(LittleEndian(bytes.data() + at, kRatioBytes)));
  return ratios;
}

SlabSteelRatios ReadSlabSteelRatios(const CString& projectFolder, int naturalFloors) {
  CommandFunc::RunCommand(kSlabSteelCommand);
  const CString path = projectFolder + L"\\" + kSlabSteelFile;
  SlabSteelRatios ratios;
  if (auto read = ReadSlabSteelFile(ToFsPath(path.GetString()))) {
    ratios.current = *read;
    ratios.defaults = *read;
  } else {
    // The clamp matters because a negative floor number cast to size_t would ask for an enormous
    // vector.
    ratios.defaults.assign(static_cast<std::size_t>(std::max(naturalFloors, 0)), 1.0);
  }
  return ratios;
}

}  // namespace kvq::abaqus

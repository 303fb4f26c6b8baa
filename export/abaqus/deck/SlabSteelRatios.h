#pragma once
// The slab reinforcement ratios per natural floor that the host's construction drawings give, for
// the slab rebar layers of the elasto-plastic decks.
#include "mfc/CString.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace kvq::abaqus {

// The host command that writes the ratio file, and the file below the project folder: int32 count
// n, then n IEEE doubles (percent, natural floor 1 first), little-endian.
inline constexpr const wchar_t* kSlabSteelCommand = L"kvq_abaqusslabsteel";
inline constexpr const wchar_t* kSlabSteelFile = L"施工图\\abaslabsteel.dat";

struct SlabSteelRatios {
  std::vector<double> current;   // as the file gives them; empty without a usable file
  std::vector<double> defaults;  // the file's ratios, or 1.0 per natural floor without them
};

// The ratios of a ratio file: none when it cannot be opened; none, after a message, when its count
// does not fit its size (4 + 8 × count bytes).
std::optional<std::vector<double>> ReadSlabSteelFile(const std::filesystem::path& file);

// Runs the host command, then reads the file of the project folder. A file that cannot be opened
// (or a bad one) gives no current ratios and naturalFloors defaults of 1.0; a good file of count 0
// gives neither.
SlabSteelRatios ReadSlabSteelRatios(const CString& projectFolder, int naturalFloors);

}  // namespace kvq::abaqus

#pragma once
// Which way a stored member load acts, in the words of a program's file: the one decision between
// global gravity and the member's own axes for every exporter that writes member loads.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

class CPLoadLn;

namespace kvq::exporter {

// The axis a stored member load's value is measured along. A vertical load (direction code 2) held
// in global axes acts along global Z, positive upward (the store holds a gravity load negative).
// Every other load acts along the member's own axis of its code, as the member's local axes give
// them: 1 along the member, 2 its second axis (upward for a level beam), 3 its third; codes 1 and 3
// name a member axis whatever the load's axes flag says, as the calculation data file reads them.
enum class StoredLoadAxis : std::size_t { kGlobalZ = 0, kLocal1, kLocal2, kLocal3 };
inline constexpr std::size_t kStoredLoadAxes = 4;

// The axis of a load of this direction code and axes flag (0 global, else the member's); none for a
// code that names no axis.
std::optional<StoredLoadAxis> StoredMemberLoadAxis(int directionCode, int coordFlag);

// A program's word for one stored axis, and the factor that turns a stored value into the value the
// program reads along that word's direction.
struct ProgramLoadDirection {
  std::wstring_view word;
  float sign = 1.0f;
};
// A program's words and factors by stored axis (global Z, local 1, local 2, local 3).
using ProgramLoadDirections = std::array<ProgramLoadDirection, kStoredLoadAxes>;

// The direction a stored member load takes in a program's file; none for a direction code that
// names no axis.
std::optional<ProgramLoadDirection> MemberLoadDirection(const CPLoadLn& load, const ProgramLoadDirections& program);

}  // namespace kvq::exporter

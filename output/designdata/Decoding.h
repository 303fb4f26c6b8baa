#pragma once
// Reading the bytes of a .2ds design-data file of any version into a record set.
#include "output/designdata/CToQelmData.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

namespace kvq::output {

// Where and why the reader stopped on a damaged file.
struct DesignDataDamage {
  enum class Kind : uint8_t {
    kNegativeCount,    // a count below 0
    kCountBeyondFile,  // a count of more entries than the bytes left can hold
    kEndedEarly,       // the file ends inside a value
  };
  Kind kind = Kind::kEndedEarly;
  const wchar_t* section = L"";  // the section being read
  std::size_t offset = 0;        // the byte of the count, or where the missing value begins
  int64_t count = 0;             // the count read
  std::size_t bytesLeft = 0;     // the bytes after the count, or from the offset
};

// Reads the file's bytes into a freshly constructed set: the version into Version, the sections
// that version carries, each record completed by the defaults of the fields its version lacks
// (analysis parameters 309 and 811 as the project holds them); then runs the index pass. A damaged
// file stops the reading: the set keeps the whole records read before the damage (and the vectors
// sized by counts read), the index pass runs over them, and the damage is returned.
std::optional<DesignDataDamage> DecodeDesignData(CToQelmData& set, std::string_view bytes);

// The next bytes of a file, at most max of them, into out; 0 at its end or when it cannot be read.
using DesignDataPieces = std::function<std::size_t(char* out, std::size_t max)>;
// The same for a file of size bytes read piece by piece through a window of a fixed size, never
// whole: bytes beyond size are not asked for, and a file that gives fewer ends early.
std::optional<DesignDataDamage> DecodeDesignData(CToQelmData& set, std::size_t size, const DesignDataPieces& read);

}  // namespace kvq::output

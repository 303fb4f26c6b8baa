// Section "SPWD" of the special wind data.
#include "StoreSection.h"

#include "wind/SpecialWindData.h"

// Runs the wind data's load and save over the input; the tag must be four characters, filling
// char[5] with its terminator.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::RequireStoreSectionRoundTrip<SpecialWindData>(
      "SPWD", kvq::fuzz::Bytes(data, size), [](SpecialWindData& store) { LoadWindData(&store); },
      [](SpecialWindData& store) { SaveWindData(&store); });
  return 0;
}

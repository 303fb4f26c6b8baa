// Section "TEMP" of the temperature store.
#include "StoreSection.h"

#include "coefficients/Coefficients.h"

// Compares the saves before and after a reload, not the input with a save, so an accepted input
// may be rewritten differently.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::RequireStoreSectionRoundTrip<TemperatureLoad::CVornTemp>(
      "TEMP", kvq::fuzz::Bytes(data, size), [](TemperatureLoad::CVornTemp& store) { store.LoadTemp(); },
      [](TemperatureLoad::CVornTemp& store) { store.SaveTemp(); });
  return 0;
}

// Section "CLMU" of the effective-length coefficient store.
#include "StoreSection.h"

#include "coefficients/Coefficients.h"

// Feeds the input through load, save, reload and save again; the lambdas turn the round trip's
// store reference into the pointer LoadClmu and SaveClmu take.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::RequireStoreSectionRoundTrip<ColumnCalcLengthCoef::CColMuStore>(
      "CLMU", kvq::fuzz::Bytes(data, size),
      [](ColumnCalcLengthCoef::CColMuStore& store) { ColumnCalcLengthCoef::LoadClmu(&store); },
      [](ColumnCalcLengthCoef::CColMuStore& store) { ColumnCalcLengthCoef::SaveClmu(&store); });
  return 0;
}

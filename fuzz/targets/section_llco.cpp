// Section "LLCO" of the live-load reduction store.
#include "StoreSection.h"

#include "coefficients/Coefficients.h"

// Checks that a section LoadLlco takes is saved by SaveLlco to bytes that load without a report
// and save again to the same bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::RequireStoreSectionRoundTrip<LiveLoadReduce::CVornLLReduce>(
      "LLCO", kvq::fuzz::Bytes(data, size),
      [](LiveLoadReduce::CVornLLReduce& store) { LiveLoadReduce::LoadLlco(&store); },
      [](LiveLoadReduce::CVornLLReduce& store) { LiveLoadReduce::SaveLlco(&store); });
  return 0;
}

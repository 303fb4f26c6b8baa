// Section "LDEF" of the link-definition store.
#include "StoreSection.h"

#include "specdef/NLPropDefStore.h"

// Loads the input and, unless the load reports a line on the command line, requires its save to
// reload cleanly.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::RequireStoreSectionRoundTrip<NLPropDefStore>(
      "LDEF", kvq::fuzz::Bytes(data, size), [](NLPropDefStore& store) { store.Load(); },
      [](NLPropDefStore& store) { store.Save(); });
  return 0;
}

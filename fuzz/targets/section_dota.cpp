// Section "DOTA" of the tower data.
#include "StoreSection.h"

#include "tower/Tower.h"

// Round-trips the input through the store's own load and save members, reloading into a second
// store so that no state carries over.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::RequireStoreSectionRoundTrip<StructureTowerInfo::CPTowPre>(
      "DOTA", kvq::fuzz::Bytes(data, size), [](StructureTowerInfo::CPTowPre& store) { store.LoadTowerData(); },
      [](StructureTowerInfo::CPTowPre& store) { store.SaveTowerData(); });
  return 0;
}

/*
 * Finds lists inside floor groups and records, and writes answers into buffers the caller owns.
 * Lookups hand back pointers into the given data, null when nothing is found. Writers check no raw
 * buffer's size; only the span copy is bounded.
 */
#include "output/provider/ProviderLookups.h"

#include <algorithm>
#include <cstring>

namespace kvq::output {

namespace {

template <class... Words>
void CopyWords(void* out, Words... words) {
  // Copies four bytes per argument in argument order, so each must be four bytes wide; memcpy
  // spares the target from needing alignment.
  auto* at = static_cast<char*>(out);
  ((std::memcpy(at, &words, 4), at += 4), ...);
}

}  // namespace

const std::vector<int32_t>* FloorListOf(const std::vector<DsdFloorGroup>& groups, int floor,
                                        std::vector<int32_t> DsdFloorGroup::*list, const DsdFloorGroup* freeGroup) {
  // Without a free group, floor 0 falls through to the ordinary lookup.
  if (floor == 0 && freeGroup) return &(freeGroup->*list);
  const DsdFloorGroup* group = AtPosition(groups, floor);
  return group ? &(group->*list) : nullptr;
}

const DsdIdList* SubRegionAt(const std::vector<DsdIdList>* regions, int index) {
  return regions ? AtPosition(*regions, index) : nullptr;
}

void WriteSubRegion(const DsdIdList& region, int* number, int* count, std::span<int> items) {
  *number = region.Id;
  *count = static_cast<int>(region.Items.size());
  // The smaller size bounds the copy, while count above keeps the full length.
  const std::size_t fits = std::min(items.size(), region.Items.size());
  std::copy_n(region.Items.begin(), fits, items.begin());
}

void CopyBarRig(void* out, const BarRigValues& values) {
  CopyWords(out, values.A, values.GA2, values.GA3, values.GJ, values.I2, values.I3);
}

void CopyCaseLoads(void* out, float case8, float case9, int32_t case40) { CopyWords(out, case8, case9, case40); }

}  // namespace kvq::output

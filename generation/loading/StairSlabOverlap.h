#pragma once
// A level strip of a stair flight (its flat foot or head) can lie on a slab of the floor at the
// same level: two shells over one area, each with its own loads. The slabs a strip lies on are
// found here so that the report can name them.
#include <cstdint>
#include <vector>

class CPDataSS;
class CPSB;

namespace kvq::gen {

// The ids of the slabs of the store (other than the strip, elastic, ascending id) whose corners
// all lie within 50 mm of the strip's level and whose plan area shares part of the strip's. None
// when the strip's corners are not at one level (within 1 mm).
std::vector<int32_t> SlabsUnderLevelStrip(const CPDataSS& store, const CPSB& strip);

}  // namespace kvq::gen

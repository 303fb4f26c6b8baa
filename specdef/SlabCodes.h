#pragma once
// Slab model codes, ±(10 × rigid-block number + kind digit), and the reading of a floor's slabs.
#include "specdef/SpecDefStore.h"

#include <cstdint>
#include <vector>

namespace kvq::specdef {

inline constexpr std::int64_t kRigidDigit = 1;
inline constexpr std::int64_t kElasticThreeDigit = 2;
inline constexpr std::int64_t kElasticSixDigit = 3;
inline constexpr std::int64_t kMembraneDigit = 4;

// Fills store.slabs with the slabs of the current floor (rooms, then mid slabs): their marks, what
// the host stores and the default rule. Returns their entity ids in that order.
std::vector<std::int32_t> LoadFloorSlabs(SpecDefStore& store);

}  // namespace kvq::specdef

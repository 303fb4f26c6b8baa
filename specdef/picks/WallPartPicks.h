#pragma once
// Picks of wall parts in the plan view: each drawn piece of a wall carries in "QOTAR" the wall's
// host id and its part (0 the whole wall, 1 the part before its opening, 2 the part after it).
#include <cstdint>
#include <functional>
#include <set>
#include <utility>

namespace kvq::specdef {

using WallPart = std::pair<std::int32_t, std::int32_t>;  // host id, part (end code)

// Picks walls until the engineer ends the pick: -1 asks again, a result other than 0 ends; a result
// 0 hands the parts picked to the routine, none too (an empty selection the engineer confirmed).
void PickWallPartsUntilEnd(const std::function<void(const std::set<WallPart>&)>& routine);

}  // namespace kvq::specdef

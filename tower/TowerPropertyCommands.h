#pragma once
// The pick steps of the tower property commands, shared with the renumbering command.
#include "mfc/CString.h"
#include "tower/TowerData.h"

#include <cstdint>
#include <map>
#include <utility>

namespace StructureTowerInfo {

// The engineer picks tower floors in the view (what was selected before counts); each picked
// tower floor's flag switches once (to 1 unless it is 1) and is marked as set by hand.
void SetTowProp(std::uint8_t STow::*flag, const CString& prompt);
// The engineer picks tower floors with the one row (name, default, description) in the property
// panel; the row's value goes into the field of each picked tower floor: concrete grades and the
// steel grade (as its code) are marked as grades set by hand, the storey height as such.
template <class T>
void SetTowValue(const CString& name, T defaultValue, const CString& description, T STow::*field,
                 const CString& prompt);

}  // namespace StructureTowerInfo

namespace kvq::tower {

// (natural floor, former tower) to (natural floor, new tower).
using TowerRenames = std::map<std::pair<int, int>, std::pair<int, int>>;
// After the engineer gave tower floors new numbers (their nTow), each moves to the key of its new
// number, all at once: a number of 0 or below is refused (the tower floor keeps its number, the
// engineer is told); a number held by a tower floor that keeps its own, or given to several, merges
// them: the enclosure becomes the hull of both, the links their union, the first keeps its other
// values. The moved tower floors are marked as numbered by hand, and every link follows its tower
// floor. Answers what was renamed.
TowerRenames RenumberTowerFloors(StructureTowerInfo::CPTowPre& data);

}  // namespace kvq::tower

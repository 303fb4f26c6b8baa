#pragma once
// The walls of the store that one host wall became on its floor, in order from the wall's first
// end: one for a wall in one piece, one per panel for a wall split between its openings.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

class CPDataSS;
class CPWA;

namespace kvq::gen {

// (floor, number on floor) → the ids of the walls of that number, in order along the wall: the
// panel whose top-i corner is no other panel's top-j corner first, then each panel whose top-i
// corner is the top-j corner of the one before. Ids that do not follow on (a wall whose panels
// were moved apart) come after, in ascending order.
std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> WallPanelsAlongWalls(const CPDataSS& store);
// The same for the walls of one floor: a step that works floor by floor orders each floor's walls
// once, not every floor's again on each floor.
std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> WallPanelsAlongWallsOf(const CPDataSS& store,
                                                                                    int32_t floor);

// The plan length of a part of a wall, mm: the stretch before its opening (part 1), the stretch
// after it (part 2), else the whole wall.
float WallPartLength(const CPWA& wall, int part);

}  // namespace kvq::gen

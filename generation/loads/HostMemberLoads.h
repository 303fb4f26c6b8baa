#pragma once
// The loads the engineer entered on the host model: per member or joint of the current floor its
// loads in the model's order, each with its load case, a copy of its definition and its load
// entity; the load cases the calculation model files them under; and the floor numbers the
// sibling libraries take.
#include "building/HostRecords.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class CPObj;

namespace kvq::gen {

struct HostLoad {
  int32_t loadCase = 0;             // the host's case code
  kvqhost::HostLoadDef definition;  // a copy: collectors may change it for one conversion
  int32_t entity = 0;               // the load's entity id, 0 when unknown
};

// The loads of member `number` of a kind (1 wall, 11 column, 12 beam, -1 joint) of the current
// floor; hostId names its load entities (0: none). A load whose definition is not in the host's
// table is reported (naming `who`) and left out.
std::vector<HostLoad> HostLoadsOf(int kind, int number, int32_t hostId, const CPObj& who);
// How many loads the host lists for the member: HostLoadsOf gives at most as many.
std::size_t HostLoadCount(int kind, int number);
// The wind loads of wall `number` of the current floor, reported and left out as above.
std::vector<HostLoad> WallWindLoadsOf(int number, const CPObj& who);
// True when the load entity is marked as a skin load (property "skinload", an int of value 1).
bool IsSkinLoad(int32_t entity);

// The load case of a host case code c on a wall or joint: 1 and 2 as they are, a project case
// (above 10000) as it is, every other code 0. Beams file codes 3 and 4 as 1 and 2, and so do
// columns, which take project cases by their magnitude.
int32_t HostLoadCase(int32_t c);
int32_t BeamLoadCase(int32_t c);
int32_t ColumnLoadCase(int32_t c);
// The local axis a column load acts about: 1 for host cases 1, 2 and project cases, else 2.
int ColumnLoadAxis(int32_t c);

// The floor table number and the floor key of natural floor n; 0 out of range.
int32_t FloorTableNumber(int floor);
int32_t FloorKeyOf(int floor);

}  // namespace kvq::gen

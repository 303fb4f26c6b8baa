#pragma once
// A pick loop over members drawn in the view: each pick hands every member it selected to the
// routine once (a member drawn as several entities too), by its "QOTAR" kind and host id.
#include "host/Selection.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class wepModelFloor;

namespace kvq::specdef {

struct PickedMember {
  int kind = 0;
  int hostId = 0;
};

// The number of a beam of the current floor in the floor's beam table (the order the floor model's
// segments follow), by its host id; 0 when the id names no beam of the current floor.
int CurrentFloorBeam(int hostId);

// The floor model of the current standard floor (that of its first natural floor) prepared with its
// continuous beams; null when no natural floor uses the floor.
wepModelFloor* CurrentFloorBeamLines();

// A pick filter that lets through the entities of beams, columns and braces.
std::shared_ptr<const hoxCondition> BarMemberFilter();

// One pick (asked again while nothing is picked): the members of the entities selected, each once,
// in selection order (none for entities that stand for no member); nothing when the engineer ended
// the pick or selected nothing the filter lets through. The filter may be null.
std::optional<std::vector<PickedMember>> PickMemberBatch(std::shared_ptr<const hoxCondition> filter,
                                                        const wchar_t* prompt = L"");
// Picks until the engineer ends the pick (a pick of nothing picks again); the filter may be null.
// The drawing database is open while the routine runs.
void PickMembersUntilEnd(std::shared_ptr<const hoxCondition> filter,
                         const std::function<void(int kind, int hostId)>& routine, const wchar_t* prompt = L"");
// The same, the members of one pick handed over together, in selection order; the prompt is shown
// at each pick.
void PickMemberBatchesUntilEnd(std::shared_ptr<const hoxCondition> filter,
                               const std::function<void(const std::vector<PickedMember>&)>& routine,
                               const wchar_t* prompt = L"");

// Picks one entity at a time until the engineer ends the pick (a pick of nothing picks again): an
// entity of a member of the kind hands the member to the routine, an entity of another kind ends
// the pick as an empty selection does. The drawing database is open while the routine runs.
void PickSingleMembersUntilEnd(int kind, const wchar_t* prompt, const std::function<void(int hostId)>& routine);

}  // namespace kvq::specdef

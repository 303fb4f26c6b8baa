#pragma once
// A question the automatic rules asked of the host's building model and got no answer to (a floor
// or a member segment it does not have): the member is left as it was, and the check report says so.
#include <cstdint>

namespace kvq::coefficients {

// Natural floor 0: the floor is not known (a lookup by floor key found none).
void NoteMissingHostAnswer(int naturalFloor, std::int32_t memberId);
// The host has no floor object for the natural floor: none of its members was computed.
void NoteMissingHostFloor(int naturalFloor);

}  // namespace kvq::coefficients

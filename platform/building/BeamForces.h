#pragma once
// The beam forces of a floor that the host's load library hands out with the floor's loads
// (`MxldStructLoad::GetBeamForce`): two values per beam, by the beam's number on its floor. The
// stand-in answers from a list a test or fixture gives; without one a floor has no beam forces.
#include "building/LoadLibraries.h"

#include <vector>

namespace kvqhost {
// Gives natural floor `floor` its two force lists (entries beyond kCapacity are not handed out).
void SetBeamForces(int floor, std::vector<float> a, std::vector<float> b);
}  // namespace kvqhost

#pragma once
// Ids of the strings of the calculation-information steps (generation/calcinfo).
constexpr unsigned int kStrMassCentreNodeSkipped = 38640;
constexpr unsigned int kStrShortBeamNotLinked = 38641;

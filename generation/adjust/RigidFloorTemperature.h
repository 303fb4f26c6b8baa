#pragma once
// Part of the end-fixity check: temperature loads on members held by a rigid floor.
class CPDataSS;

namespace kvq::gen {

// Warns once per floor where a beam element, a wall or a node carrying a temperature case has an
// end node tied to a rigid-floor master: the floor takes no strain, so the temperature does nothing.
void WarnTemperatureInRigidFloors(const CPDataSS& store);

}  // namespace kvq::gen

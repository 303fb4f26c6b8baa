#pragma once
// The fire temperature of steel members: what one member is given from the fire parameter panel,
// and the panel's automatic assignment of a floor or of the building.
#include "coefficients/FirePanels.h"
#include "coefficients/SteelTemperatureLibrary.h"

#include <cstdint>

namespace kvq::coefficients {

// The library's steel temperature of member memberIndex (from 1) of the kind (11, 12, 13) on
// natural floor `floor`, with its encasement code from analysis parameter 2007, 2006 or 2008 and
// the fire kind of parameter 2010; sectionFactor receives the factor used.
float FindSteelTemperature(int kind, int floor, int memberIndex, int coatingKind, float ri, float lambda,
                           float thickness, float rating, int threeSided, float* sectionFactor,
                           SteelTemperatureLibrary& library);

// Gives one member (kind 11, 12 or 13, its id and index on natural floor n, whose standard floor
// is current) the panel's fire protection and its fire temperature. Sections of type 12 or 14 (of
// either sign) are encased in concrete: they lose their fire temperature and keep the protection,
// unless the coating is intumescent. Other sections not of steel are left alone, and so is every
// steel member under cement mortar. True when the member was given anything.
bool AssignFire(int n, std::int32_t id, int kind, int index, const FireParams& params,
                SteelTemperatureLibrary& library);

// The panel's automatic assignment, after the engineer agreed to overwrite: floor 0 the current
// natural floor, a negative floor every natural floor, n > 0 floor n; columns, beams and braces as
// the panel's check boxes say.
void AutoFireFloors(int floor);

}  // namespace kvq::coefficients

#pragma once
// The stand-in of the member library "membercalc.dll" for the fire temperature of steel: its
// export "get_steel_ts", provided in the host executable's folder by default (a library registered
// there in-process takes its place). The method is ours: docs/platform.md, "Steel temperature
// under fire".
//
// get_steel_ts (int* fireKind, int* coatingKind, float* ri, float* lambda, float* thickness,
//               float* rating, float* sectionFactor, float* steelTemperature): fireKind 0
// cellulosic, 1 hydrocarbon; coatingKind 0 intumescent (ri in m²·°C/W), 1 any other light
// protection (lambda in W/(m·°C) over thickness in mm); rating in hours; sectionFactor F/V in 1/m.
// Writes the steel temperature (°C) reached at the end of the rating; a thermal resistance (kind 0)
// or a thickness (kind 1) of 0 is an unprotected member. Inputs that describe no time, no section
// factor or a protection of no use (a value below 0, a conductivity of 0 or less under a thickness)
// leave the result untouched.

namespace kvqhost {

// The routine itself, for the tests of its method.
void SubstituteSteelTemperature(int* fireKind, int* coatingKind, float* ri, float* lambda, float* thickness,
                                float* rating, float* sectionFactor, float* steelTemperature);

// Whether the library is provided (true by default and after a reset); false, set before the
// library was first loaded, makes loading it fail, as on a machine without it.
void SetSteelFireLibraryProvided(bool provided);

}  // namespace kvqhost

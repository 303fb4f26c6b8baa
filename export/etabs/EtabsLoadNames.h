#pragma once
// The ETABS names of the analysis model's load cases and the component maps of loads at nodes.
#include "export/etabs/EtabsRecords.h"

#include <array>
#include <string>

namespace kvq::etabs {

// The case's ETABS name: a user case (from 10001) by the host's name; dead, live, the temperature
// and the four wind cases by their fixed names; "" for a case ETABS does not get.
std::wstring LoadCaseName(int code);
// A nodal load's components (fx, fy, fz in kN, mx, my, mz in kN·m): the temperature cases 8 and 9
// give "T" = fx; other cases every component that is not 0 (a NaN counts as not 0), moments × 1000.
ComponentLoads NodalLoadComponents(int code, const std::array<float, 6>& load);
// A wall load already reduced to six values FX … MZ: "T" = s1 / 1000 for 8 and 9; else the forces
// / 1000 and the moments as they are, each that is not 0.
ComponentLoads WallLoadComponents(int code, const std::array<float, 6>& values);
// Adds the components under the case name: a new case takes them as they are, an existing one adds
// each to the component of that name.
void AddCaseLoads(CaseLoads& loads, const std::wstring& caseName, const ComponentLoads& components);

}  // namespace kvq::etabs

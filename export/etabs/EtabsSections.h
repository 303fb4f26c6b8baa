#pragma once
// The reinforcement grades of the host's rebar types, as the concrete sections and the design
// preferences of the .e2k file name them.
#include <string>

namespace kvq::etabs {

// The grade code of a host rebar type: 6 → 81101 (HPB235), 1 → 81102, 2 → 81103, 4 → 81105,
// 5 → 81106, 7 to 9 → 81107 to 81109, 51 to 53 → 81152 to 81154, 54 to 56 → 81175 to 81177; any
// other type → 81104 (HRB400).
int RebarGradeCode(int hostType);
// The name of a grade code; "USG60" for a code outside the table.
std::wstring RebarGradeName(int code);

}  // namespace kvq::etabs

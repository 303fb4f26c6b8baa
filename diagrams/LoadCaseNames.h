#pragma once
// The names under which the diagrams show load cases: the built-in cases from the string table and
// the project's own cases (codes above 10000) as the host names them.
#include "mfc/CString.h"

#include <cstdint>
#include <map>
#include <set>

namespace kvq::diagrams {

// Load-case code to its name.
using LoadCaseNames = std::map<int, CString>;

// The panel's lists name the water, soil, reverse and slab self-weight cases too; the hover tip
// only the others.
enum class BuiltInCaseSet { kPanel, kTip };

void FillBuiltInCaseNames(LoadCaseNames& names, BuiltInCaseSet set);

// (Re)names every project case of usedCases as the host names it now; a case the host no longer
// knows loses its name.
void NameProjectCases(const std::set<int32_t>& usedCases, LoadCaseNames& names);

}  // namespace kvq::diagrams

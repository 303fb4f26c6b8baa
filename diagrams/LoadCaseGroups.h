#pragma once
// The load cases of the calculation model as the display-switch panel lists them, in two groups:
// the cases of wall surface loads and the cases of member loads. Only cases with a name are
// listed; the names are kept for the life of the module.
#include "diagrams/LoadCaseNames.h"

#include <utility>
#include <vector>

class CPDataSS;

namespace kvq::diagrams {

// (code, name) pairs in ascending code order.
using LoadCaseItems = std::vector<std::pair<int, CString>>;

struct LoadCaseGroups {
  LoadCaseItems wallSurface;  // loads on the mesh faces of walls
  LoadCaseItems members;      // loads on bars, and line loads on meshed walls
};

// Fills names with the built-in cases when it is empty and (re)names the project's own cases
// (codes above 10000 the store used) as the host names them, then lists the two groups of store.
LoadCaseGroups ListLoadCaseGroups(const CPDataSS& store, LoadCaseNames& names);

}  // namespace kvq::diagrams

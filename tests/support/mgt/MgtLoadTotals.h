#pragma once
// The force totals of the load cases of a read .mgt file: nodal forces, beam loads integrated over
// their elements' lengths (from *NODE), and pressures times their plates' areas or edge lengths.
// Self weight, moments, support displacements and temperatures carry no force total.
#include "MgtFile.h"

#include <map>
#include <string>
#include <vector>

namespace kvqtest::mgt {

// Global force components, kN.
struct LoadTotal {
  double fx = 0.0;
  double fy = 0.0;
  double fz = 0.0;
};

// Every load case of a *USE-STLD block with its total (a case without force loads totals 0). A load
// on a node or element the file does not define, or in a form not totalled, is a finding.
std::map<std::string, LoadTotal> MgtLoadTotals(const MgtFile& file, std::vector<MgtFinding>& findings);

// A finding (line 0) for every force component of a case whose two totals differ by more than
// `relative` of the larger (a case one side lacks totals 0 there); unit names the totals' unit.
std::vector<MgtFinding> CompareLoadTotals(const std::map<std::string, LoadTotal>& file,
                                          const std::map<std::string, LoadTotal>& store, double relative = 1e-4,
                                          const char* unit = "kN");

}  // namespace kvqtest::mgt

#pragma once
// The case names of the slab load labels: dead, live and water always; the wind, air-defence,
// temperature and seismic cases only as far as the last generation run and the analysis parameters
// put them into the calculation data; the project's own cases as the host names them now.
#include "diagrams/LoadCaseNames.h"

#include <cstdint>
#include <set>

namespace kvq::diagrams {

// What decides which built-in cases a slab label may name.
struct SlabCaseNameRules {
  bool calculationDataRun = false;  // the last run wrote the calculation data only ("$QT3D")
  bool windCases = true;            // parameter 603 is not 60301
  bool temperatureCases = false;    // parameter 113 is not 0
  bool seismicCases = false;        // parameter 101 is 10112 and parameter 604 is not 60401

  bool operator==(const SlabCaseNameRules&) const = default;
};

// The rules under the project's analysis parameters now, after a run of that kind.
SlabCaseNameRules CurrentSlabCaseNameRules(bool calculationDataRun);

// The built-in names the rules allow, with the wind cases (codes 100 to 399) among usedCases.
LoadCaseNames BuiltInSlabCaseNames(const SlabCaseNameRules& rules, const std::set<int32_t>& usedCases);

// The table the labels read: built anew when the rules or the load store's cases differ from those
// it was built under (a new generation run), the project's cases renamed on every call.
class SlabCaseNameTable {
 public:
  const LoadCaseNames& Names(const SlabCaseNameRules& rules, const std::set<int32_t>& usedCases);

 private:
  bool built_ = false;
  SlabCaseNameRules builtUnder_;
  std::set<int32_t> builtFor_;
  LoadCaseNames names_;
};

}  // namespace kvq::diagrams

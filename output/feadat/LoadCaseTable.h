#pragma once
// The numbers of the static load cases the load-case section writes for a set of used cases (in a
// QT3D run or not): the numbering every later section of the calculation data file refers to.
#include <cstdint>
#include <set>

namespace kvq::output {

std::set<int> StaticLoadCaseNumbers(const std::set<std::int32_t>& used, bool qt3dRun);

}  // namespace kvq::output

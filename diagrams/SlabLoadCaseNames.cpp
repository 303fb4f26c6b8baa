#include "diagrams/SlabLoadCaseNames.h"

#include "building/Parameters.h"
#include "model/LoadCaseName.h"

namespace kvq::diagrams {

namespace {

constexpr int kFirstWindCode = 100;
constexpr int kLastWindCode = 399;

CString ModelCaseName(int code) {
  CString name;
  LoadCaseName(code, name);
  return name;
}

int Parameter(int n) { return kvqGetPvel(n)->Int(); }

}  // namespace

SlabCaseNameRules CurrentSlabCaseNameRules(bool calculationDataRun) {
  SlabCaseNameRules rules;
  rules.calculationDataRun = calculationDataRun;
  rules.windCases = Parameter(603) != 60301;
  rules.temperatureCases = Parameter(113) != 0;
  rules.seismicCases = Parameter(101) == 10112 && Parameter(604) != 60401;
  return rules;
}

LoadCaseNames BuiltInSlabCaseNames(const SlabCaseNameRules& rules, const std::set<int32_t>& usedCases) {
  LoadCaseNames names;
  std::set<int> codes = {1, 2, 13};
  if (!rules.calculationDataRun) {
    if (rules.windCases)
      for (auto code = usedCases.lower_bound(kFirstWindCode); code != usedCases.end() && *code <= kLastWindCode; ++code)
        codes.insert(*code);
    codes.insert(7);
    if (rules.temperatureCases) codes.insert({8, 9});
    if (rules.seismicCases) codes.insert({10, 11});
  }
  for (int code : codes) names[code] = ModelCaseName(code);
  return names;
}

const LoadCaseNames& SlabCaseNameTable::Names(const SlabCaseNameRules& rules, const std::set<int32_t>& usedCases) {
  if (!built_ || !(rules == builtUnder_) || usedCases != builtFor_) {
    names_ = BuiltInSlabCaseNames(rules, usedCases);
    builtUnder_ = rules;
    builtFor_ = usedCases;
    built_ = true;
  }
  NameProjectCases(usedCases, names_);
  return names_;
}

}  // namespace kvq::diagrams

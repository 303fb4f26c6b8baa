#include "diagrams/LoadCaseNames.h"

#include "building/KvqLoads.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"

namespace kvq::diagrams {

namespace {

// Codes above this one are the project's own load cases.
constexpr int kLastBuiltInCode = 10000;

struct BuiltInCase {
  int code;
  unsigned int nameId;
  bool inTip;
};

constexpr BuiltInCase kBuiltInCases[] = {
    {1, kStrCaseDead, true},
    {2, kStrCaseLive, true},
    {101, kStrCaseWindXPlus, true},
    {102, kStrCaseWindXMinus, true},
    {103, kStrCaseWindYPlus, true},
    {104, kStrCaseWindYMinus, true},
    {7, kStrCaseAirDefence, true},
    {8, kStrCaseTemperature, true},
    {10, kStrCaseSeismicX, true},
    {11, kStrCaseSeismicY, true},
    {13, kStrCaseWater, false},
    {12, kStrCaseSoil, false},
    {16, kStrCaseReactionXPlus, false},
    {17, kStrCaseReactionXMinus, false},
    {18, kStrCaseReactionYPlus, false},
    {19, kStrCaseReactionYMinus, false},
    {210, kStrCaseGivenForceX, true},
    {211, kStrCaseGivenForceY, true},
};
// The slab self-weight case keeps its name as data: it is the case's name in the files too.
constexpr int kSlabSelfWeightCode = 31;
constexpr wchar_t kSlabSelfWeightName[] = L"板自重";

}  // namespace

void FillBuiltInCaseNames(LoadCaseNames& names, BuiltInCaseSet set) {
  for (const BuiltInCase& c : kBuiltInCases)
    if (set == BuiltInCaseSet::kPanel || c.inTip) names[c.code] = LoadResString(c.nameId);
  if (set == BuiltInCaseSet::kPanel) names[kSlabSelfWeightCode] = kSlabSelfWeightName;
}

void NameProjectCases(const std::set<int32_t>& usedCases, LoadCaseNames& names) {
  for (auto code = usedCases.upper_bound(kLastBuiltInCode); code != usedCases.end(); ++code) {
    CString name;
    double coefficient = 0;
    int kind = 0;
    if (kvqGetLoadGkByType(*code, &name, &coefficient, &kind) == 1)
      names[*code] = name;
    else
      names.erase(*code);
  }
}

}  // namespace kvq::diagrams

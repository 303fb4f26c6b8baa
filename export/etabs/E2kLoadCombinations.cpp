// The engineer's load combinations (the user-defined combination table of the analysis parameters)
// in an ETABS 2013 file.
#include "export/etabs/E2kLoadCombinations.h"

#include "building/Parameters.h"
#include "export/etabs/E2kParameters.h"
#include "host/HostApp.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/EtabsStringIds.h"

#include <cmath>
#include <string>
#include <vector>

namespace kvq::etabs {

namespace p = e2kparam;

namespace {

constexpr std::size_t kValuesPerCombination = 20;
// The table holds 32-bit floats: a factor of 0.05 there is 0.05 as a float, and is left out too.
constexpr float kSmallestFactor = 0.05f;

bool Counts(double factor) { return static_cast<float>(std::fabs(factor)) > kSmallestFactor; }

// The number of combinations the table holds: its first value (rounded) is the count of the values
// that follow, 20 a combination; never more than the values the table has.
std::size_t CombinationCount(const std::vector<float>& table) {
  if (table.empty()) return 0;
  const double values = std::trunc(static_cast<double>(table[0]) + 0.5);
  if (!(values > 0)) return 0;
  const std::size_t held = (table.size() - 1) / kValuesPerCombination;
  const double count = std::trunc(values / kValuesPerCombination);
  return count < static_cast<double>(held) ? static_cast<std::size_t>(count) : held;
}

CombinationFactors FactorsAt(const std::vector<float>& table, std::size_t combination) {
  CombinationFactors factors{};
  const std::size_t first = 1 + combination * kValuesPerCombination;
  for (std::size_t i = 0; i < factors.size(); ++i) factors[i] = table[first + i];
  return factors;
}

}  // namespace

void WriteCombination(E2kOutput& out, int number, int variant, const CombinationFactors& factors) {
  std::wstring name = L"UDComb" + std::to_wstring(number);
  if (variant != 0) name += L"_" + std::to_wstring(variant);
  const wchar_t* combo = name.c_str();
  out.file.Print(L"COMBO \"%s\"  TYPE \"Linear Add\"\n", combo);
  for (const wchar_t* design : {L"Steel", L"Composite", L"Composite Column", L"Concrete", L"Wall"})
    out.file.Print(L"COMBO \"%s\"  DESIGN \"%s\"  COMBOTYPE \"Strength\"\n", combo, design);

  const auto line = [&](const std::wstring& loadCase, double factor) {
    if (Counts(factor) && HoldsName(out.model.writtenLoadCases, loadCase))
      out.file.Print(L"COMBO \"%s\"  LOADCASE \"%s\"  SF %g\n", combo, loadCase.c_str(), factor);
  };
  double dead = factors[0];
  const double vertical = factors[8];
  if (Counts(vertical))
    dead = static_cast<double>(kvqGetPvel(p::kSiteCoefficient)->Float()) * 0.6666667 *
               static_cast<double>(kvqGetPvel(p::kSs)->Float()) * 0.2 * vertical +
           dead;
  line(L"DEAD", dead);
  line(L"LIVE", factors[1]);
  // Wind computed by ETABS after the American code has one case an axis: the minus factors negated.
  const bool asceWind = QGetBuildingCodeType() == p::kAmericanCodes && out.model.options.windMode == 1;
  line(asceWind ? L"WX" : L"WIND+X", factors[2]);
  line(asceWind ? L"WX" : L"WIND-X", asceWind ? -factors[3] : factors[3]);
  line(asceWind ? L"WY" : L"WIND+Y", factors[4]);
  line(asceWind ? L"WY" : L"WIND-Y", asceWind ? -factors[5] : factors[5]);
  const std::wstring suffix = variant == 0 ? L"" : L"_" + std::to_wstring(variant);
  line(L"EX" + suffix, factors[6]);
  line(L"EY" + suffix, factors[7]);
}

void WriteLoadCombinations(E2kOutput& out) {
  if (out.model.options.version == 0) return;
  out.file.Write(L"\n$ LOAD COMBINATIONS\n");
  const std::vector<float>& table = kvqGetPvelFloatTable(p::kCombinationTable);
  const std::size_t count = CombinationCount(table);
  if (count == 0) {
    if (kvqGetPvel(p::kNoCombinationMessage)->Short() == 0)
      QMessageBox(nullptr, LoadResString(kStrEtabsNoCombinations).GetString(), LoadResString(kStrEtabsCaption).GetString(),
                  MB_OK | MB_TASKMODAL);
    return;
  }
  const bool eccentric = kvqGetPvel(p::kEccentricCases)->Short() == 1;
  for (std::size_t i = 0; i < count; ++i) {
    CombinationFactors factors = FactorsAt(table, i);
    double& ex = factors[6];
    double& ey = factors[7];
    if (ex < 0 || ey < 0) continue;
    const int number = static_cast<int>(i) + 1;
    WriteCombination(out, number, 0, factors);
    if (!eccentric || !(Counts(ex) || Counts(ey))) continue;
    // The eccentric forms take the larger seismic direction alone.
    if (std::fabs(ex) > std::fabs(ey))
      ey = 0;
    else
      ex = 0;
    WriteCombination(out, number, 1, factors);
    WriteCombination(out, number, 2, factors);
  }
}

}  // namespace kvq::etabs

// The static load-case table of the calculation data file, which fixes the numbering of the load
// cases every later section uses, then the buckling control and the stiffness-reduction control.
#include "building/KvqLoads.h"
#include "building/Parameters.h"
#include "coefficients/Coefficients.h"
#include "output/feadat/FeaWriter.h"
#include "model/DataStore.h"
#include "output/feadat/LoadCaseTable.h"
#include "output/feadat/RecordWriter.h"
#include "services/Invariant.h"
#include "services/SSStdioFile.h"
#include "resources/strings/OutputStringIds.h"
#include "specrecords/SpecialDefinitions.h"
#include "output/feadat/RecordFormat.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <map>
#include <set>
#include <string>

using kvq::specdef::FloatParameter;
using kvq::specdef::IntParameter;

namespace {

constexpr int kFirstHostCase = 10001;

struct CaseEntry {
  std::wstring name;
  int p = 1;
};
using CaseTable = std::map<int, CaseEntry>;

// The name of a wind case by the range of its code (n the last two digits); empty for a code
// outside the wind ranges.
std::wstring WindCaseName(int code) {
  const std::wstring n = std::to_wstring(code % 100);
  if (code >= 100 && code <= 199) return L"WIND" + n + L" ";
  if (code >= 200 && code <= 299) return L"WIND" + n + L"L";
  if (code >= 300 && code <= 399) return L"WIND" + n + L"T";
  if (code >= 400 && code <= 499) return L"WIND" + std::to_wstring(code);
  if (code >= 600 && code <= 699) return L"WIND" + n + L"-i";
  if (code >= 700 && code <= 799) return L"WIND" + n + L"不平衡2";
  return L"";
}

// The cases of the model in number order, by the rows of the table in their order; a later row
// replaces the name and flag an earlier one gave its number. The QT3D run takes the dead, live and
// pressure cases and the host's own cases only.
CaseTable BuildCaseTable(const std::set<int32_t>& used, bool qt3dRun) {
  CaseTable table;
  const auto put = [&table](int code, std::wstring name, int p) { table[code] = {std::move(name), p}; };
  const auto uses = [&used](int code) { return used.count(code) != 0; };
  put(1, L"DEAD", 1);
  put(2, L"LIVE", 1);
  if (IntParameter(125) != 0) put(14, L"PRES", 1);
  if (!qt3dRun) {
    if (IntParameter(603) != 60301)
      for (int code : used)
        if (std::wstring name = WindCaseName(code); !name.empty()) put(code, name, 1);
    put(7, L"AIRD", 2);
    if (IntParameter(113) != 0) {
      put(8, L"TMPU", 1);
      put(9, L"TMPD", 1);
    }
    if (uses(40)) put(40, L"FIRESAFE", 1);
    if (IntParameter(101) == 10112 && IntParameter(604) != 60401) {
      put(10, L"SX", 1);
      put(11, L"SY", 1);
      put(210, L"SXSP", 3);
      put(211, L"SYSP", 3);
    }
    if (uses(12) || uses(-12)) put(12, L"SOIL", 1);
    if (uses(13) || uses(-13)) put(13, L"WATER", 1);
    if (IntParameter(1010) != 0) {
      const wchar_t* names[] = {L"FYWYX1", L"FYWYX2", L"FYWYY1", L"FYWYY2"};
      for (int i = 0; i < 4; ++i) put(16 + i, names[i], 1);
    }
    for (int code = 20; code <= 29; ++code)
      if (uses(code)) put(code, GetTempGradCaseName(code - 19), 1);
    if (uses(32)) {
      const wchar_t* names[] = {L"HNDX1", L"HNDX2", L"HNDY1", L"HNDY2", L"HNLX1", L"HNLX2", L"HNLY1", L"HNLY2"};
      for (int i = 0; i < 8; ++i) put(32 + i, names[i], 1);
    }
  }
  for (int code : used)
    if (code >= kFirstHostCase) table.try_emplace(code, CaseEntry{L"", 1});
  return table;
}

// The case type a host load type's classification stands for; empty for another code.
std::wstring HostCaseType(int classification) {
  static const wchar_t* const kTypes[] = {L"DEAD",  L"LIVE", L"LIVE", L"WIND1", L"WIND2", L"WIND3",
                                          L"WIND4", L"SX",   L"SY",   L"AIRD",  L"SZ"};
  return classification >= 0 && classification <= 10 ? kTypes[classification] : L"";
}

bool IsWindCase(const std::wstring& name) {
  if (name.size() < 4) return false;
  for (std::size_t i = 0; i < 4; ++i)
    if (static_cast<wchar_t>(std::towupper(static_cast<wint_t>(name[i]))) != L"WIND"[i]) return false;
  return true;
}

// The buckling cases of parameter 656: columns and rows in its first entries, then per row a case
// code and a coefficient. A table of fewer than two columns, and rows beyond what the table holds,
// are reported and left out.
void WriteBucklingCases(kvq::output::RecordWriter& out) {
  const std::vector<float>& table = kvqGetPvelFloatTable(656);
  if (table.size() < 3) return;
  const int columns = static_cast<int>(table[1] + 0.001);
  const int rows = static_cast<int>(table[2] + 0.001);
  if (rows <= 0 || !KVQ_VERIFY(columns >= 2, kStrFeaBucklingTableColumns, columns)) return;
  const long long needed = 5 + static_cast<long long>(rows - 1) * columns;
  for (long long row = 0; row < rows; ++row) {
    const long long at = 3 + row * columns;
    if (!KVQ_VERIFY(at >= 3 && at + 1 < static_cast<long long>(table.size()), kStrFeaParameterTableShort, 656,
                    static_cast<int>(table.size()), static_cast<int>(std::clamp<long long>(needed, 0, 1 << 30))))
      return;
    int code = static_cast<int>(table[static_cast<std::size_t>(at)]);
    if (code >= 3 && code <= 6) code += 98;  // the first four wind cases
    out.Line("%d\tC=%g", code, table[static_cast<std::size_t>(at + 1)]);
  }
}

}  // namespace

std::set<int> kvq::output::StaticLoadCaseNumbers(const std::set<int32_t>& used, bool qt3dRun) {
  std::set<int> numbers;
  for (const auto& [code, entry] : BuildCaseTable(used, qt3dRun)) numbers.insert(code);
  return numbers;
}

void kvq::output::FeaWriter::WriteFeaLoadCases() {
  CaseTable table = BuildCaseTable(data->loads.usedCases, options.qt3d);
  kvq::output::RecordWriter out(*outFile);
  out.Keyword("*STATIC_LDCASE");
  for (auto& [code, entry] : table) {
    std::wstring written = entry.name;
    std::wstring type = entry.name;
    if (code >= kFirstHostCase) {
      CString hostName;
      double coefficient = 0.0;
      int classification = -1;
      if (!kvqGetLoadGkByType(code, &hostName, &coefficient, &classification)) classification = -1;
      written = hostName.GetString();
      data->loads.caseCategories[code] = hostName;
      entry.name = type = HostCaseType(classification);
    } else if (code == 14) {
      entry.name = type = L"DEAD";
    } else if (code >= 32 && code <= 35) {
      entry.name = type = L"DEAD";
    } else if (code >= 36 && code <= 39) {
      entry.name = type = L"LIVE";
    } else if (code >= 20 && code <= 29) {
      type = L"TMPG";
    }
    out.Line("%-3d N=%s T=%s C=%g,%g,%g P=%d", code, written, type, 0.0, 0.0, 0.0, entry.p);
  }

  if (IntParameter(654) != 0) {
    out.Line("\n*BUCKLING_CTRL M=%d ITER=%d ERR=%g T=2", IntParameter(655), IntParameter(661), FloatParameter(662));
    WriteBucklingCases(out);
  }

  const float reduction = FloatParameter(658);
  const bool reduceWindBeams = std::fabs(reduction - 1.0f) > 0.001f;
  const bool creep = IntParameter(122) != 0;
  if (!reduceWindBeams && !creep) return;
  out.Keyword("*STATIC_REDUCT_CTRL");
  if (reduceWindBeams) {
    std::string windCases;
    for (const auto& [code, entry] : table)
      if (IsWindCase(entry.name)) kvq::output::AppendListItem(windCases, std::to_string(code));
    if (!windCases.empty()) out.Line("LC=%s T=WBEAM@WIND KR=%.2f KREX=0", windCases, reduction);
  }
  if (creep) out.Line("LC=%d,%d T=WALL@CREEP KR=%.2f KREX=1", 1, 2, FloatParameter(123));
}

// The .e2k section writers not built yet: a pending writer writes nothing.
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "services/Pending.h"

#include <string>

namespace kvq::etabs {

void WriteAnalysisOptions(E2kOutput&) {}
void WriteFunctions(E2kOutput&) {}
void WriteResponseSpectrumCases(E2kOutput&) {}
void WriteLoadCases(E2kOutput&) {}
void WriteLoadCombinations(E2kOutput&) {}
void WriteDesignPreferences(E2kOutput&) {}
void WriteDesignOverwrites(E2kOutput&) {}

// Until the analysis-option writers are built: the intensity as the host's value code, and the
// roughness letter of the code (20101 A … 20104 D, else B).
std::wstring IntensityText() { return std::to_wstring(kvqGetPvel(302)->Int()); }
std::wstring RoughnessLetter() {
  const int code = kvqGetPvel(201)->Int();
  return code >= 20101 && code <= 20104 ? std::wstring(1, static_cast<wchar_t>(L'A' + (code - 20101))) : L"B";
}

}  // namespace kvq::etabs

namespace {
const kvq::PendingRoutines kPending(
    L"export/etabs",
    {L"WriteAnalysisOptions", L"WriteFunctions", L"WriteResponseSpectrumCases",
     L"WriteLoadCases", L"WriteLoadCombinations", L"WriteDesignPreferences", L"WriteDesignOverwrites"});
}  // namespace

// The .e2k section writers not built yet: a pending writer writes nothing.
#include "export/etabs/E2kFile.h"
#include "services/Pending.h"

namespace kvq::etabs {

void WriteStaticLoads(E2kOutput&) {}
void WritePointObjectLoads(E2kOutput&, int) {}
void WriteLineObjectLoads(E2kOutput&) {}
void WriteSlabAreaLoads(E2kOutput&) {}
void WriteAreaObjectLoads(E2kOutput&) {}
void WriteAnalysisOptions(E2kOutput&) {}
void WriteFunctions(E2kOutput&) {}
void WriteResponseSpectrumCases(E2kOutput&) {}
void WriteLoadCases(E2kOutput&) {}
void WriteLoadCombinations(E2kOutput&) {}
void WriteDesignPreferences(E2kOutput&) {}
void WriteDesignOverwrites(E2kOutput&) {}

}  // namespace kvq::etabs

namespace {
const kvq::PendingRoutines kPending(
    L"export/etabs",
    {L"WriteStaticLoads", L"WritePointObjectLoads", L"WriteLineObjectLoads", L"WriteSlabAreaLoads",
     L"WriteAreaObjectLoads", L"WriteAnalysisOptions", L"WriteFunctions", L"WriteResponseSpectrumCases",
     L"WriteLoadCases", L"WriteLoadCombinations", L"WriteDesignPreferences", L"WriteDesignOverwrites"});
}  // namespace

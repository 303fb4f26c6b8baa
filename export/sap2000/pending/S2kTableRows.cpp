// The rows of the link, load, analysis-case, object, assignment and load tables are not built yet:
// those tables are written as their headers alone.
#include "export/sap2000/S2kTableRows.h"
#include "services/Pending.h"

namespace kvq::sap2000 {

void WriteS2kAnalysisRows(S2kOutput&, std::wstring_view) {}
void WriteS2kJointRows(S2kOutput&, std::wstring_view) {}
void WriteS2kFrameRows(S2kOutput&, std::wstring_view) {}
void WriteS2kAreaRows(S2kOutput&, std::wstring_view) {}
void WriteS2kDesignRows(S2kOutput&, std::wstring_view) {}

namespace {
const kvq::PendingRoutines kPending(L"export/sap2000", {L"WriteS2kAnalysisRows", L"WriteS2kJointRows",
                                                        L"WriteS2kFrameRows", L"WriteS2kAreaRows",
                                                        L"WriteS2kDesignRows"});
}  // namespace

}  // namespace kvq::sap2000

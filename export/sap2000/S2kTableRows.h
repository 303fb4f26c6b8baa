#pragma once
// The rows of the link, load, analysis-case, object, assignment and load tables, by writer step
// and table name; a table these do not know gets no rows.
#include "export/sap2000/S2kFile.h"

#include <string_view>

namespace kvq::sap2000 {

void WriteS2kAnalysisRows(S2kOutput& out, std::wstring_view table);
void WriteS2kJointRows(S2kOutput& out, std::wstring_view table);
void WriteS2kFrameRows(S2kOutput& out, std::wstring_view table);
void WriteS2kAreaRows(S2kOutput& out, std::wstring_view table);
void WriteS2kDesignRows(S2kOutput& out, std::wstring_view table);

}  // namespace kvq::sap2000

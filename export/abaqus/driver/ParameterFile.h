#pragma once
// The parameter file "EPP.DAT" of the export model for sibling modules: lines "key:value" that the
// sibling modules write, applied to the export model through a fixed key table, and the member
// subdivision they ask for.
#include "export/abaqus/model/DataModel.h"
#include "mfc/CString.h"

#include <array>
#include <optional>
#include <vector>

namespace kvq::abaqus {

// The member subdivision of the parameter file, per kind: beams, columns, braces. A part the file
// does not give stays empty.
struct SubdivisionChoice {
  std::array<std::optional<int>, 3> mode;      // 1 by number of segments, any other by length
  std::array<std::optional<int>, 3> segments;  // number of segments
  std::array<std::optional<int>, 3> length;    // largest segment length, mm
};

// Splits a list at the separator: the parts are appended, separators after a part are skipped,
// a text that begins with the separator is appended whole. Returns the list's size, or 0 (nothing
// appended) when the text does not hold the separator.
int SplitByChar(const CString& text, std::vector<CString>& parts, wchar_t separator);

// Applies one line of the parameter file. The line is cut at its first colon; a line without one
// or with a key the table does not know changes nothing.
void ApplyParameterLine(const CString& line, DataModel& model, SubdivisionChoice& subdivision);

// The transfer generation's subdivision codes of beams, columns and braces: mode 1 asks for -n
// equal segments (a count outside 1..10 becomes 1), any other mode for segments of about the
// length in mm (a length outside 500..10000 becomes 1500). A kind whose mode, or whose count or
// length, the file does not give is not divided (0).
std::array<int, 3> SubdivisionCodes(const SubdivisionChoice& subdivision);

}  // namespace kvq::abaqus

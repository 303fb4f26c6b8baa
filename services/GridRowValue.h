#pragma once
// What the panels' property grids accept when the engineer types into a row: a number row takes a
// number of its type, a row with options one of them. A refused value is shown in a message box and
// the row keeps its value.
#include "mfc/OleVariant.h"

#include <string>
#include <vector>

namespace kvq::services {

// The text read as a value of the type of value (a whole number for an integer row, a finite number
// for a float row, the text itself for a text row) into value; false, the refusal shown and value
// unchanged when the text is not one.
bool TypeIntoGridRow(const CString& name, const std::wstring& text, COleVariant& value);
// Refuses the text for the row with the message (a string id taking the row's name and the text).
void RefuseGridValue(unsigned int stringId, const CString& name, const std::wstring& text);

}  // namespace kvq::services

#pragma once
// Whether a text can stand in an ABAQUS job name or on one line of a deck as it is.
#include "mfc/CString.h"

namespace kvq::abaqus {

// True when any character of the text is above 127.
bool HasNonAsciiChar(const CString& text);
// True when the text can be a job name as it is: not empty, and only ASCII letters, digits, "_",
// "-" and ".", which a deck's keyword lines (where blanks are dropped and commas part parameters)
// and the job script (a batch file) carry unchanged.
bool IsPlainJobName(const CString& text);
// True when the text holds a control character (a line end among them).
bool HasControlChar(const CString& text);
// The text with every control character replaced by "?", so that it stays on one line.
CString OnOneLine(const CString& text);

}  // namespace kvq::abaqus

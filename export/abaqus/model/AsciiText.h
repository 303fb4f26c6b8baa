#pragma once
// Whether a text can stand in an ABAQUS job name as it is.
#include "mfc/CString.h"

namespace kvq::abaqus {

// True when any character of the text is above 127.
bool HasNonAsciiChar(const CString& text);

}  // namespace kvq::abaqus

#pragma once
// The warning log of the elasto-plastic export, "EPWARNING.LOG" of the project folder, which the
// engineer's solver run creates and this export only appends to.
#include "mfc/CString.h"

namespace kvq::abaqus {

inline constexpr const wchar_t* kEpWarningFile = L"EPWARNING.LOG";

// The host's project name up to its last path separator (the project folder, without a trailing
// separator); empty when the name holds no folder. Replaces out and returns it.
CString& GetProjectFolderText(CString& out);

// Appends "[WARNING]", a line end, the message and a line end to the log, in the ANSI code page.
// Nothing is written, and the result is false, when the project has no folder or the log does not
// exist (it is never created here) or cannot be written.
bool AppendEpWarning(const CString& message);

}  // namespace kvq::abaqus

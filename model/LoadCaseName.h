#pragma once
// Names of the load cases of the calculation model.
#include "mfc/CString.h"

// Writes the name of a load case into name: the built-in cases ("DEAD", "LIVE", "SX", ...), the wind
// cases by their code ranges, and the host's name for its own load types (codes above 10000). A code
// without a name leaves name as it was.
void LoadCaseName(int code, CString& name);

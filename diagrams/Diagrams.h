#pragma once
// Calculation diagrams, as the rest of the module sees them: the commands, and what the frame runs
// when the engineer leaves the diagram page.
#include "services/CommandRows.h"

void OnCmdJsjtplan();
void OnCmdJsjt3d();
void OnCmdJsjt3dall();
void OnCmdJsjt3dmulti();
void OnCmdJsjt3dat();
void OnCmdJsjt3dbo();
void OnCmdJsjtsolid();

// Leaves the calculation-diagram view.
void ExitDiagramMode();

namespace kvq::diagrams {
CommandRows Commands();
}  // namespace kvq::diagrams

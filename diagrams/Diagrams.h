#pragma once
// Calculation diagrams, as the rest of the module sees them: the commands, and what the frame runs
// when the engineer leaves the diagram page.
#include "services/CommandRows.h"

#include <functional>

class CPDataSS;

void OnCmdJsjtplan();
void OnCmdJsjt3d();
void OnCmdJsjt3dall();
void OnCmdJsjt3dmulti();
void OnCmdJsjt3dat();
void OnCmdJsjt3dbo();
void OnCmdJsjtsolid();

// Enters the calculation-diagram view (once: a second call while it lasts does nothing), and
// leaves it: the view is cleared, the hooks and overloads go and the base drawer is deleted.
void EnterDiagramMode();
void ExitDiagramMode();

namespace kvq::diagrams {
CommandRows Commands();

// Where the drawers find the store they read; asked at every draw, so that a store the module
// freed and rebuilt since the last command is never read through an old pointer.
using DiagramStoreSource = std::function<CPDataSS*()>;
void SetDiagramStoreSource(DiagramStoreSource source);
}  // namespace kvq::diagrams

#pragma once
// Steps the diagram commands share: storing the settings they draw with, the all-floors list, the
// natural-floor list put back after the part and step views, and one draw into the view.
#include "diagrams/DiagramSettings.h"

#include <functional>
#include <vector>

namespace kvq::diagrams {

// The host's render modes of the diagrams, and the kind of floor list that shows natural floors.
inline constexpr int kRenderPlanView = 1;
inline constexpr int kRender3DView = 2;
inline constexpr int kNaturalFloorList = 2;

// Makes sure the base drawer exists (the store read, the layers registered), then changes a copy
// of the module's settings and stores it back; fields the change leaves alone keep their values.
void StoreSettings(const std::function<void(DiagramSettings&)>& change);

// 1 … F, F the floor count of the store the diagrams read, its model read from the project first
// when it holds none (none without a store).
std::vector<int> AllFloors();

// Whether the store the diagrams read holds a calculation model (read from the project when it
// holds none); without one the command line says that there is nothing to draw.
bool HasModelToDraw();

// Says on the command line that the view has nothing to draw, in the words of that string.
void SayNothingToDraw(unsigned int stringId);

// When the part or the construction-step command is the redraw hook (their floor lists hold parts
// or steps), the hook is emptied and the floor list shows the natural floors again.
void ResetFloorList();

// Clears the view, and with it the index of tagged entities: nothing may name an entity that is
// gone.
void ClearDiagramView();

// The host's 3D line view: render mode 3D, display mode 1, automatic shading as asked.
void Set3DLineView(bool autoShade);

// Opens the view's drawing for new entities.
void OpenDiagramView();
// The drawer of the stored view kind draws (a kind without a drawer draws nothing).
void DrawStoredView();

// Fills the host's floor list with one entry per number (the text of entryId formatted with it)
// while the redraw hook is empty, so that the refill draws nothing; the host selects the first.
void FillNumberedFloorList(unsigned int entryId, const std::vector<int>& numbers);

// Clears the view, opens its drawing, registers the layers again and lets the drawer of the stored
// view kind draw. beforeDraw runs between the layers and the draw.
void DrawIntoView(const std::function<void()>& beforeDraw = {});

}  // namespace kvq::diagrams

#pragma once
// What the sub-modules' views share: leaving a view (the host's current drawing is cleared, no
// sub-module's mode is current any more, and the view's redraw hook is removed), and the host's plan
// drawn under a view's own entities.

class ModelRelationData;

namespace kvq::services {

void LeaveModeView();

// Draws the host's plan of natural floor n in the predefined plan mode given, without the section
// labels; then the view's floor data reloads the floor's sections and the current text style is
// "Standard" again.
void DrawHostPlanUnderView(int naturalFloor, int predefinedMode, ModelRelationData& viewFloor);

}  // namespace kvq::services

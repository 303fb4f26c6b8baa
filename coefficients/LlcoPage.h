#pragma once
// The live-load reduction page: entering it, its redraw hook, its labels, and setting the values of
// picked members.
#include "coefficients/LiveLoadReduce.h"

#include <string>

namespace kvq::coefficients {

// Enters the page unless it is open: mode "VORN_LLCO", natural floors in the floor list, the store
// read from the project and completed with the automatic values, the view drawn.
void EnterLlcoPage();
// The page's redraw hook: the current natural floor in plan or 3D, then its labels.
void RedrawLlcoView();
// A label's text: "%.2f" of the value's magnitude.
std::wstring LiveCoefText(float value);

}  // namespace kvq::coefficients

namespace LiveLoadReduce {

// The labels of the store's current kind and set on natural floor n, in draw mode 2 or 3 (0: the
// view's mode): an engineer's value on "VORN_LIVEREDUCE", an automatic or unset one on
// "VORN_LIVEREDUCEDEF".
void DrawLabels(int floor, int mode);
// The labels of a custom case (an id of 0 or less: the reduction coefficients) on floor n.
void ShowCase(CVornLLReduce* store, int floor, int caseId);
// Shows the value row (or the custom-case panel), then sets the typed value on the members of the
// kind (12 beam, 11 column, 13 brace, 1 wall) the engineer picks, until the pick ends. Set 1 is the
// reduction coefficient, 2 the gravity-representative one.
void PickAndSetLiveCoef(int kind, int set);

}  // namespace LiveLoadReduce

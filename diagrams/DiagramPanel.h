#pragma once
// The display-switch panel and the hover tip of the diagrams, as the diagram mode uses them.
#include "diagrams/DiagramSettings.h"
#include "diagrams/LoadCaseGroups.h"
#include "host/XData.h"
#include "mfc/CString.h"

#include <functional>

namespace kvq::diagrams {

// What the panel calls: the redraw of one switch's content (flip 1: the switch is flipped first),
// the locate of an object by kind code and number, and the load sketch along a picked line.
struct SwitchPanelHandlers {
  std::function<void(int* switchValue, int flip)> onSwitch;
  std::function<void(int kind, int number)> onLocate;
  std::function<void(float x1, float y1, float z1, float x2, float y2, float z2)> onLoadSketch;
};

// Points the panel at the settings it switches, replaces its three handlers and shows it.
void ShowSwitchPanel(DiagramSettings& settings, SwitchPanelHandlers handlers);
// Zooms to the entity drawn for the object (kind code, number), when one is.
void LocateEntity(int kind, int number);
// Closes the display-switch panel when it is open.
void CloseSwitchPanel();
// Replaces the children of the panel item whose text is itemText by one item per (code, name).
void FillLoadCaseItems(const CString& itemText, const LoadCaseItems& items);
// The tip over a drawn entity, from its extended data.
void ShowDiagramTip(hoxXDataDict& data, CString& tip);

}  // namespace kvq::diagrams

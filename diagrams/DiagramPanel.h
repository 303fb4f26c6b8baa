#pragma once
// The display-switch panel and the hover tip of the diagrams, as the diagram mode uses them.
#include "diagrams/LoadCaseGroups.h"
#include "host/XData.h"
#include "mfc/CString.h"

namespace kvq::diagrams {

// Closes the display-switch panel when it is open.
void CloseSwitchPanel();
// Replaces the children of the panel item whose text is itemText by one item per (code, name).
void FillLoadCaseItems(const CString& itemText, const LoadCaseItems& items);
// The tip over a drawn entity, from its extended data.
void ShowDiagramTip(hoxXDataDict& data, CString& tip);

}  // namespace kvq::diagrams

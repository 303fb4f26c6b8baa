#include "services/PropertyGridSetup.h"

#include "resources/StringTable.h"
#include "resources/strings/ServicesStringIds.h"
#include "services/GridRowValue.h"
#include "services/PropertyRows.h"

namespace kvq::services {

void CreatePropertyGrid(CDialog& dialog, CMFCPropertyGridCtrl& grid, int descriptionRows) {
  // The grid is made with no id of its own (-1), as the panels find it by its place, not its id.
  grid.Create(dialog.Control(kGridPlaceholder).rect, &dialog, static_cast<UINT>(-1));
  grid.EnableHeaderCtrl(true, LoadResString(kStrGridNameCaption), LoadResString(kStrGridValueCaption));
  if (descriptionRows > 0) {
    grid.EnableDescriptionArea(true);
    grid.SetDescriptionRows(descriptionRows);
  }
  grid.SetVSDotNetLook(true);
  grid.MarkModifiedProperties(true);
  grid.SetAlphabeticMode(false);
  grid.SetShowDragContext(true);
}

bool OffersDefault(const CMFCPropertyGridProperty& row) {
  return !row.options.empty() && row.options.front() == kDefaultRowText;
}

void PlaceGridBelow(CDialog& dialog, CMFCPropertyGridCtrl& grid, int top) {
  if (!dialog.GetSafeHwnd() || !grid.GetSafeHwnd()) return;
  CRect client;
  dialog.GetClientRect(&client);
  dialog.Control(kGridPlaceholder).rect = client;
  grid.MoveWindow(CRect(client.left, client.top + top, client.right, client.bottom), TRUE);
}

bool TypeIntoRow(CMFCPropertyGridProperty& row, const std::wstring* text) {
  COleVariant& value = row.value;
  if (!text && !row.options.empty() && !row.allowEdit && !OffersDefault(row)) {
    RefuseGridValue(kStrGridValueNotInList, row.name, L"default");
    return false;
  }
  if (!text) {
    if (OffersDefault(row) || value.vt == VT_BSTR)
      value = COleVariant(kDefaultRowText);
    else if (value.vt == VT_I4)
      value.lVal = static_cast<LONG>(kPropDefaultValue);
    else if (value.vt == VT_R4)
      value.fltVal = kPropDefaultValue;
    else if (value.vt == VT_R8)
      value.dblVal = kPropDefaultValue;
    return true;
  }
  if (!row.options.empty() && row.Offers(CString(text->c_str()))) {
    value = COleVariant(CString(text->c_str()));
    return true;
  }
  if (OffersDefault(row)) {
    // The default row takes a typed number as a float.
    COleVariant typed(0.0f);
    if (!TypeIntoGridRow(row.name, *text, typed)) return false;
    value = typed;
    return true;
  }
  if (!row.options.empty() && !row.allowEdit) {
    RefuseGridValue(kStrGridValueNotInList, row.name, *text);
    return false;
  }
  return TypeIntoGridRow(row.name, *text, value);
}

bool TypeIntoGrid(CDialog& dialog, CMFCPropertyGridCtrl& grid, const std::wstring& name, const std::wstring* text) {
  const int row = grid.FindProperty(CString(name.c_str()));
  if (row < 0) return false;
  if (TypeIntoRow(grid.GetProperty(row), text)) {
    dialog.NotifyControl(static_cast<UINT>(-1), ControlEvent::kGridChange);
    grid.NotifyPropertyChanged(row);
  }
  return true;
}

}  // namespace kvq::services

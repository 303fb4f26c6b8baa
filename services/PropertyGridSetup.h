#pragma once
// What the module's grid panels share: their property grid made over the hidden placeholder
// control 1002, and what a row takes when the engineer types into it.
#include "mfc/Dialog.h"
#include "mfc/PropertyGridCtrl.h"

#include <string>

namespace kvq::services {

constexpr UINT kGridPlaceholder = 1002;
// The text a row shows while it stands at the program default.
inline constexpr wchar_t kDefaultRowText[] = L"<默认>";

// Makes the grid over the placeholder of the dialog: the name and value column captions as the
// header, the rows in the order they are added, modified values marked; with descriptionRows > 0
// the description area under the rows, that many rows high.
void CreatePropertyGrid(CDialog& dialog, CMFCPropertyGridCtrl& grid, int descriptionRows = 0);

// After the dialog's size changed: the placeholder over the dialog's client rectangle and the grid
// in it from `top` pixels below its top edge down to the bottom. Nothing before both exist.
void PlaceGridBelow(CDialog& dialog, CMFCPropertyGridCtrl& grid, int top);

// Whether the row offers the program default as its first option.
bool OffersDefault(const CMFCPropertyGridProperty& row);

// The engineer types text into the row (no text: chooses the row's default, the "<默认>" of a row
// that offers it, else -9999 in a number row). A row with options takes one of them (or, where it
// allows free text, a number), a number row a number of its type; what the row refuses is shown in
// a message box and the row keeps its value; a row of options alone has no default to choose.
// True when the value was taken.
bool TypeIntoRow(CMFCPropertyGridProperty& row, const std::wstring* text);

// The engineer types into the grid's row of that name (TypeIntoRow); the dialog is told of a value
// taken. False when the grid has no such row.
bool TypeIntoGrid(CDialog& dialog, CMFCPropertyGridCtrl& grid, const std::wstring& name, const std::wstring* text);

}  // namespace kvq::services

#pragma once
// Where the controls of the SAP2000 dialog (template 1044) stand: the template's rectangles, in
// pixels of the dialog's client area, with the calculation parameters shown (docs/export.md,
// "The SAP2000 dialog"). The dialog lays its controls out from it before it first collapses.
#include "mfc/Window.h"

#include <span>

namespace kvq::sap2000 {

struct ControlPlace {
  UINT id;
  CRect rect;
};

// The dialog's client area with the calculation parameters shown.
inline constexpr int kDialogWidth = 620, kDialogHeight = 600;

std::span<const ControlPlace> SapDialogLayout();

}  // namespace kvq::sap2000

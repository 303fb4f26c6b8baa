#include "wind/PortalFrameDialog.h"

#include "building/Parameters.h"
#include "resources/StringTable.h"
#include "resources/strings/WindStringIds.h"
#include "wind/WindCodeParameters.h"

namespace {

constexpr int kEnclosureParameter = 262;
constexpr int kFirstEnclosure = 26201;
constexpr int kTransverseParameter = 263;
constexpr int kFirstTransverse = 26301;

// Fills a combo with its rows.
void FillCombo(DialogControl& combo, std::initializer_list<unsigned int> rows) {
  combo.items.clear();
  for (unsigned int row : rows) combo.items.push_back(LoadResString(row).GetString());
}

// The parameter of a combo row: the first code plus the row; a combo without a valid row keeps the
// parameter as it is.
void WriteRow(int parameter, int first, int row, std::size_t rows) {
  if (row >= 0 && static_cast<std::size_t>(row) < rows) kvqSetPvel(parameter, first + row);
}

}  // namespace

BOOL CDlgGFWindPara::OnInitDialog() {
  CDialog::OnInitDialog();
  FillCombo(Control(kEnclosureCombo), {kStrWindEnclosureClosed, kStrWindEnclosurePartly, kStrWindEnclosureOpen});
  FillCombo(Control(kTransverseCombo), {kStrWindTransverseY, kStrWindTransverseX});
  enclosure = kvq::wind::AnalysisInt(kEnclosureParameter) - kFirstEnclosure;
  transverse = kvq::wind::AnalysisInt(kTransverseParameter) - kFirstTransverse;
  UpdateData(FALSE);
  return TRUE;
}

void CDlgGFWindPara::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  DDX_CBIndex(dx, kEnclosureCombo, enclosure);
  DDX_CBIndex(dx, kTransverseCombo, transverse);
  DDX_Text(dx, kFloorsBelowEdit, floorsBelow);
}

void CDlgGFWindPara::OnOK() {
  if (!UpdateData(TRUE)) return;
  if (floorsBelow < 0) {
    AfxMessageBox(LoadResString(kStrWindFloorsBelowNegative));
    return;
  }
  WriteRow(kEnclosureParameter, kFirstEnclosure, enclosure, Control(kEnclosureCombo).items.size());
  WriteRow(kTransverseParameter, kFirstTransverse, transverse, Control(kTransverseCombo).items.size());
  EndDialog(IDOK);
}

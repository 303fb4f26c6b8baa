#include "specdef/dialogs/NodeUcsPanels.h"

#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/NodeStringIds.h"
#include "services/GeometryHelpers.h"

#include <cmath>
#include <vector>

namespace {

// Below this length the cross product of the unit vectors x' and y' counts as zero: they are
// parallel (float rounding of unit vectors stays near 1e-7).
constexpr float kParallelLimit = 1e-6f;

kvq::services::DockedPanel<CDlgNodeUCS>& NodeUcsPanel() {
  static kvq::services::DockedPanel<CDlgNodeUCS> panel(L"node local-axes panel",
                                                        kvq::services::FloatingLayout(CRect(80, 250, 335, 510)));
  return panel;
}

kvq::services::DockedPanel<CDlgNodeUCSVec>& NodeUcsVecPanel() {
  static kvq::services::DockedPanel<CDlgNodeUCSVec> panel(L"local-axes vector panel",
                                                           kvq::services::FloatingLayout(CRect(80, 250, 300, 350)));
  return panel;
}

float Length(const std::array<float, 3>& v) { return std::sqrt(DotProduct3(v.data(), v.data())); }

void Normalize(std::array<float, 3>& v) { Normalize3(&v[0], &v[1], &v[2]); }

std::array<float, 3> Cross(const std::array<float, 3>& a, const std::array<float, 3>& b) {
  std::array<float, 3> c{};
  CrossProduct3(a.data(), b.data(), c[0], c[1], c[2]);
  return c;
}

// x' normalised, z = x' × y' normalised, y' = z × x' (normalised again when asked). False, out
// unchanged and the refusal shown, when x' or y' is zero or they are parallel: such axes would be
// stored with the local-axes flag set.
bool OrthonormalAxes(std::array<float, 3> x, std::array<float, 3> y, bool normaliseY, NodeAxes& out) {
  Normalize(x);
  Normalize(y);
  std::array<float, 3> z = Cross(x, y);
  if (Length(x) == 0.0f || Length(y) == 0.0f || Length(z) < kParallelLimit) {
    AfxMessageBox(LoadResString(kStrDegenerateLocalAxes));
    return false;
  }
  Normalize(z);
  y = Cross(z, x);
  if (normaliseY) Normalize(y);
  out.x = x;
  out.y = y;
  return true;
}

void ExchangeTriple(CDataExchange* dx, const std::array<UINT, 3>& edits, std::array<float, 3>& values) {
  for (size_t k = 0; k < 3; ++k) DDX_Text(dx, static_cast<int>(edits[k]), values[k]);
}

// Writes three values into their edits alone, so that what the engineer typed elsewhere stays.
void ShowValues(CDialog& dialog, const std::array<UINT, 3>& edits, std::array<float, 3>& values) {
  CDataExchange dx(&dialog, FALSE);
  ExchangeTriple(&dx, edits, values);
}

}  // namespace

CDlgNodeUCSVec::CDlgNodeUCSVec() : CDialog(kTemplateId) {
  OnButton(kPickX, [this] { PickDirection(kStrPickLocalXDirection, xAxis, kXEdits); });
  OnButton(kPickY, [this] { PickDirection(kStrPickLocalYDirection, yAxis, kYEdits); });
}

BOOL CDlgNodeUCSVec::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgNodeUCSVec::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  ExchangeTriple(dx, kXEdits, xAxis);
  ExchangeTriple(dx, kYEdits, yAxis);
}

bool CDlgNodeUCSVec::GetAxes(NodeAxes& out) {
  if (!UpdateData(TRUE)) return false;
  return OrthonormalAxes(xAxis, yAxis, false, out);
}

// The direction from the first to the second point of a rubber-band line, normalised; nothing
// changes unless two points come back.
void CDlgNodeUCSVec::PickDirection(UINT promptId, std::array<float, 3>& axis, const std::array<UINT, 3>& edits) {
  CommandFunc::RefPrint(LoadResString(promptId).GetString());
  std::vector<gePoint3d> points;
  if (GraphicFunc::DrawEraserLine(points, 2, 0) != 2) return;
  axis = {static_cast<float>(points[1].x - points[0].x), static_cast<float>(points[1].y - points[0].y),
          static_cast<float>(points[1].z - points[0].z)};
  Normalize(axis);
  ShowValues(*this, edits, axis);
}

CDlgNodeUCSTriP::CDlgNodeUCSTriP() : CDialog(kTemplateId) {
  OnButton(kPickOrigin, [this] { PickPoint(kStrPickLocalOrigin, origin, kOriginEdits); });
  OnButton(kPickOnX, [this] { PickPoint(kStrPickPointOnLocalX, onX, kOnXEdits); });
  OnButton(kPickInPlane, [this] { PickPoint(kStrPickPointInLocalPlane, inPlane, kInPlaneEdits); });
}

BOOL CDlgNodeUCSTriP::OnInitDialog() {
  CDialog::OnInitDialog();
  UpdateData(FALSE);
  return TRUE;
}

void CDlgNodeUCSTriP::DoDataExchange(CDataExchange* dx) {
  CDialog::DoDataExchange(dx);
  ExchangeTriple(dx, kOriginEdits, origin);
  ExchangeTriple(dx, kOnXEdits, onX);
  ExchangeTriple(dx, kInPlaneEdits, inPlane);
}

bool CDlgNodeUCSTriP::GetAxes(NodeAxes& out) {
  if (!UpdateData(TRUE)) return false;
  std::array<float, 3> x{}, y{};
  for (size_t k = 0; k < 3; ++k) {
    x[k] = onX[k] - origin[k];
    y[k] = inPlane[k] - origin[k];
  }
  return OrthonormalAxes(x, y, true, out);
}

// A point in space from the view, asked again while the engineer gives none; an ended input
// leaves the point as it was.
void CDlgNodeUCSTriP::PickPoint(UINT promptId, std::array<float, 3>& point, const std::array<UINT, 3>& edits) {
  CommandFunc::RefPrint(LoadResString(promptId).GetString());
  gePoint3d picked;
  int result = -1;
  while ((result = CommandFunc::GetPoint3d(picked)) == -1) {
  }
  if (result != 0) return;
  point = {static_cast<float>(picked.x), static_cast<float>(picked.y), static_cast<float>(picked.z)};
  ShowValues(*this, edits, point);
}

CDlgNodeUCS::CDlgNodeUCS() : CDialog(kTemplateId) {
  OnButton(kTabs, [this] { ShowPageOfTab(); });
}

BOOL CDlgNodeUCS::OnInitDialog() {
  CDialog::OnInitDialog();
  tabs_.Create(0, CRect(0, 0, 166, 74), this, kTabs);
  tabs_.ShowWindow(SW_SHOW);
  tabs_.InsertItem(0, LoadResString(kStrLocalAxesByVectors).GetString());
  tabs_.InsertItem(1, LoadResString(kStrLocalAxesByThreePoints).GetString());
  vectorPage_.Create(CDlgNodeUCSVec::kTemplateId, &tabs_);
  pointsPage_.Create(CDlgNodeUCSTriP::kTemplateId, &tabs_);
  CRect client;
  tabs_.GetClientRect(&client);
  const CRect page(client.left, client.top + kTabBand, client.right, client.bottom);
  vectorPage_.MoveWindow(page);
  pointsPage_.MoveWindow(page);
  ShowPageOfTab();
  return TRUE;
}

void CDlgNodeUCS::ShowPageOfTab() {
  const int tab = tabs_.GetCurSel();
  vectorPage_.ShowWindow(tab == 0 ? SW_SHOW : SW_HIDE);
  pointsPage_.ShowWindow(tab == 1 ? SW_SHOW : SW_HIDE);
}

bool CDlgNodeUCS::GetAxes(NodeAxes& out) {
  switch (tabs_.GetCurSel()) {
    case 0: return vectorPage_.GetAxes(out);
    case 1: return pointsPage_.GetAxes(out);
    default: return false;
  }
}

kvq::services::DockedPanelWnd<CDlgNodeUCS>* GetNodeUCSPanel() { return NodeUcsPanel().Get(); }
void ShowNodeUCSPanel() { NodeUcsPanel().Show(); }
void CloseNodeUCSPanel() { NodeUcsPanel().Close(); }

kvq::services::DockedPanelWnd<CDlgNodeUCSVec>* GetNodeUCSVecPanel() { return NodeUcsVecPanel().Get(); }
void ShowNodeUCSVecPanel() { NodeUcsVecPanel().Show(); }
void CloseNodeUCSVecPanel() { NodeUcsVecPanel().Close(); }

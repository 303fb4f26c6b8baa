// The member panel: one picked member's page in a property grid, written back on "应用".
#include "specdef/dialogs/SpecPanels.h"

#include "building/MemberKinds.h"
#include "services/PropertyGridSetup.h"
#include "specdef/dialogs/MemberPageRows.h"
#include "specdef/view/SpecView.h"
#include "specrecords/SpecialDefinitions.h"

using namespace SpecialDefine;

namespace {

constexpr int kDescriptionRows = 6;

// The member panel is docked in the host's frame and answers 4 to the first zone query.
kvq::services::DockedPanel<CDlgVornPropEx>& MemberPanel() {
  static kvq::services::DockedPanel<CDlgVornPropEx> panel(L"member panel",
                                                          kvq::services::DockedLayout(CPoint(200, 200), 4));
  return panel;
}

template <class S>
MemberPage PageOf(int hostId, void (*read)(std::int32_t, S&), void (*build)(const S&, MemberPage&)) {
  S record;
  read(hostId, record);
  MemberPage page;
  build(record, page);
  return page;
}

// The record read afresh, every changed row written back by the page's rule, and the record
// stored when a row changed; whether it was.
template <class S>
bool ApplyChangedRows(const CMFCPropertyGridCtrl& grid, int hostId, void (*read)(std::int32_t, S&),
                      void (*write)(std::int32_t, const S&),
                      bool (*writeBack)(S&, const CString&, const COleVariant&)) {
  S record;
  read(hostId, record);
  bool changed = false;
  for (const CMFCPropertyGridProperty& row : grid.rows()) {
    if (!row.IsModified()) continue;
    changed = writeBack(record, row.name, row.value) || changed;
  }
  if (changed) write(hostId, record);
  return changed;
}

}  // namespace

CDlgVornPropEx::CDlgVornPropEx() : CDialog(kTemplateId) {
  OnButton(kApplyButton, [this] { OnApply(); });
  OnButton(kUndoButton, [this] { OnUndo(); });
}

BOOL CDlgVornPropEx::OnInitDialog() {
  CDialog::OnInitDialog();
  kvq::services::CreatePropertyGrid(*this, grid_, kDescriptionRows);
  EnableControl(kResetButton, FALSE);
  return TRUE;
}

void CDlgVornPropEx::ShowMember(int kind, int hostId) {
  kind_ = kind;
  hostId_ = hostId;
  MemberPage page;
  switch (kind) {
    case kBeamKind: page = PageOf<SBeam>(hostId, GetSBeam, BuildBeamPage); break;
    case kColumnKind: page = PageOf<SColumn>(hostId, GetSColumn, BuildColumnPage); break;
    case kBraceKind: page = PageOf<SBrace>(hostId, GetSBrace, BuildBracePage); break;
    case kWallKind: page = PageOf<SWall>(hostId, GetSWall, BuildWallPage); break;
    default: break;
  }
  grid_.RemoveAll();
  for (const PropGridRowEx& row : page) {
    CMFCPropertyGridProperty property;
    property.name = row.name;
    property.value = row.value;
    property.description = row.description;
    property.options = kvq::specdef::SplitOptions(row.options);
    property.allowEdit = property.options.empty() || row.name == LoadResString(kStrPageConcreteGradeRow);
    grid_.AddProperty(std::move(property));
  }
}

void CDlgVornPropEx::OnApply() {
  bool written = false;
  switch (kind_) {
    case kBeamKind: {
      SCombBeam composite;
      GetSCombBeam(hostId_, composite);
      written = ApplyChangedRows<SBeam>(grid_, hostId_, GetSBeam, PutSBeam, WriteBackBeamRow);
      if (written) PutSCombBeam(hostId_, composite);
      break;
    }
    case kColumnKind:
      written = ApplyChangedRows<SColumn>(grid_, hostId_, GetSColumn, PutSColumn, WriteBackColumnRow);
      break;
    case kBraceKind: written = ApplyChangedRows<SBrace>(grid_, hostId_, GetSBrace, PutSBrace, WriteBackBraceRow); break;
    case kWallKind: written = ApplyChangedRows<SWall>(grid_, hostId_, GetSWall, PutSWall, WriteBackWallRow); break;
    default: break;
  }
  if (written && SpecKindRedraw) SpecKindRedraw();
}

void CDlgVornPropEx::OnUndo() {
  for (int i = 0; i < grid_.GetPropertyCount(); ++i) {
    CMFCPropertyGridProperty& row = grid_.GetProperty(i);
    row.value = row.initial;
  }
}

bool CDlgVornPropEx::EditGridRow(const std::wstring& name, const std::wstring* text) {
  return kvq::services::TypeIntoGrid(*this, grid_, name, text);
}

// The grid fills the panel below the row of buttons, 5 pixels under them.
void CDlgVornPropEx::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  kvq::services::PlaceGridBelow(*this, grid_, Control(kResetButton).rect.Height() + 5);
}

kvq::services::DockedPanelWnd<CDlgVornPropEx>* GetProcExPanel() { return MemberPanel().Get(); }
void ShowProcExPanel() { MemberPanel().Show(); }
void CloseProcExPanel() { MemberPanel().Close(); }

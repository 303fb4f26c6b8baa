#include "services/SpaceTypePanel.h"

#include "building/Parameters.h"
#include "core/ProcessState.h"
#include "host/HostApp.h"
#include "mfc/WinApp.h"
#include "services/GridRowValue.h"
#include "resources/StringTable.h"
#include "resources/strings/ServicesStringIds.h"
#include "resources/strings/SpecViewStringIds.h"

#include <algorithm>
#include <memory>

using kvq::res::KvqModuleInstance;

namespace {

// The structure-type parameter value that offers greenhouse structures.
constexpr int kStructureTypeParameter = 101;
constexpr int kGreenhouseStructureType = 10120;

std::shared_ptr<QControlBar> g_spaceTypeBar;
std::unique_ptr<CDlgSpaceType_QManagerWnd> g_spaceTypePanel;

const kvq::core::ResetRegistration kResetSpaceTypePanel(L"space-type panel", kvq::core::ResetOrder::kModule, [] {
  g_spaceTypePanel.reset();
  g_spaceTypeBar.reset();
});

std::vector<CString> Texts(std::initializer_list<unsigned int> ids) {
  std::vector<CString> texts;
  for (unsigned int id : ids) texts.push_back(LoadResString(id));
  return texts;
}

bool Is(const CString& text, unsigned int id) { return text == LoadResString(id); }

// The member types a structure type offers.
std::vector<CString> MemberTypesOf(const CString& structure) {
  if (Is(structure, kStrSpaceSingleShell)) return Texts({kStrRoleShellInPlane, kStrRoleShellOutOfPlane});
  if (Is(structure, kStrSpaceGeneralTruss) || Is(structure, kStrSpaceTruss3D) || Is(structure, kStrSpaceGrid) ||
      Is(structure, kStrSpaceDoubleShell))
    return Texts({kStrRoleUpperChord, kStrRoleMiddleChord, kStrRoleLowerChord, kStrRoleSupportWeb, kStrRoleWeb});
  if (Is(structure, kStrSpaceGreenhouse)) return Texts({kStrRoleMainBearing, kStrRoleArch, kStrRoleOther});
  return Texts({kStrRoleChordAndSupportWeb, kStrRoleWeb});
}

// The braced frames have no member type to choose.
bool HidesMemberType(const CString& structure) {
  return Is(structure, kStrSpaceFrameCentricBrace) || Is(structure, kStrSpaceFrameEccentricBrace) ||
         Is(structure, kStrSpacePortalBrace);
}

}  // namespace

BOOL CDlgSpaceType::OnInitDialog() {
  CDialog::OnInitDialog();
  OnButton(kAssignRadio, [this] { UpdateData(TRUE); });
  OnButton(kAssignRadio + 1, [this] { UpdateData(TRUE); });
  structure_.name = LoadResString(kStrSpaceTypeStructureRow);
  structure_.options =
      Texts({kStrSpaceFrameCentricBrace, kStrSpaceFrameEccentricBrace, kStrSpaceGeneralTruss, kStrSpaceGrid,
             kStrSpaceDoubleShell, kStrSpaceSingleShell, kStrSpaceTruss3D, kStrSpacePortalBrace});
  if (kvqGetPvel(kStructureTypeParameter)->Int() == kGreenhouseStructureType)
    structure_.options.push_back(LoadResString(kStrSpaceGreenhouse));
  structure_.value = structure_.options.front();
  member_.name = LoadResString(kStrSpaceTypeMemberRow);
  member_.options = Texts({kStrRoleChordAndSupportWeb, kStrRoleWeb});
  member_.value = member_.options.front();
  member_.shown = false;
  return TRUE;
}

void CDlgSpaceType::DoDataExchange(CDataExchange* dx) { DDX_Radio(dx, static_cast<int>(kAssignRadio), radio_); }

bool CDlgSpaceType::EditGridRow(const std::wstring& name, const std::wstring* text) {
  ChoiceRow* row = name == structure_.name.GetString() ? &structure_
                   : name == member_.name.GetString()  ? &member_
                                                       : nullptr;
  if (!row) return false;
  const CString chosen = text ? CString(text->c_str()) : CString();
  if (!text || std::find(row->options.begin(), row->options.end(), chosen) == row->options.end()) {
    kvq::services::RefuseGridValue(kStrGridValueNotInList, row->name, text ? *text : std::wstring());
    return true;
  }
  row->value = chosen;
  if (row == &structure_) OnStructureChanged();
  return true;
}

void CDlgSpaceType::OnStructureChanged() {
  member_.shown = !HidesMemberType(structure_.value);
  member_.options = MemberTypesOf(structure_.value);
  member_.value = member_.options.front();
}

int CDlgSpaceType_QManagerWnd::OnCreate() {
  if (QManagerWnd::OnCreate() == -1) return -1;
  ResourceHandleScope moduleResources(KvqModuleInstance());
  if (m_dlg.Create(CDlgSpaceType::kTemplateId, this)) m_dlg.ShowWindow(SW_SHOW);
  return 0;
}

void CDlgSpaceType_QManagerWnd::OnSize(UINT type, int cx, int cy) {
  QManagerWnd::OnSize(type, cx, cy);
  if (cx > 0 && cy > 0) m_dlg.MoveWindow(2, 2, cx - 4, cy - 4, TRUE);
}

CDlgSpaceType_QManagerWnd* GetSpaceTypePanel() {
  if (g_spaceTypePanel) return g_spaceTypePanel.get();
  g_spaceTypeBar = std::make_shared<QControlBar>();
  g_spaceTypeBar->Create(L"", QGetMainCWnd(), 0, 0, 0);
  g_spaceTypePanel = std::make_unique<CDlgSpaceType_QManagerWnd>();
  g_spaceTypePanel->Create(L"", g_spaceTypeBar.get(), 0, 0, 0);
  g_spaceTypeBar->SetWndManager(g_spaceTypePanel.get());
  g_spaceTypeBar->SetFreeSize(300, 300);
  g_spaceTypeBar->SetFloatingWindowRect(CRect(80, 250, 290, 400));
  return g_spaceTypePanel.get();
}

void ShowSpaceTypePanel() { QShowControlBar(GetSpaceTypePanel() ? g_spaceTypeBar.get() : nullptr); }

void CloseSpaceTypePanel() { QCloseWindow(GetSpaceTypePanel() ? g_spaceTypeBar.get() : nullptr); }

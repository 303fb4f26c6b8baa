#include "services/SpaceTypePanel.h"

#include "building/Parameters.h"
#include "resources/StringTable.h"
#include "resources/strings/SpecViewStringIds.h"
#include "services/PropertyGridSetup.h"

namespace {

// The structure-type parameter value that offers greenhouse structures.
constexpr int kStructureTypeParameter = 101;
constexpr int kGreenhouseStructureType = 10120;

kvq::services::DockedPanel<CDlgSpaceType>& SpaceTypePanel() {
  static kvq::services::DockedPanel<CDlgSpaceType> panel(L"space-type panel",
                                                         kvq::services::FloatingLayout(CRect(80, 250, 290, 400)));
  return panel;
}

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
  kvq::services::CreatePropertyGrid(*this, grid_);
  CMFCPropertyGridProperty structure;
  structure.name = LoadResString(kStrSpaceTypeStructureRow);
  structure.options =
      Texts({kStrSpaceFrameCentricBrace, kStrSpaceFrameEccentricBrace, kStrSpaceGeneralTruss, kStrSpaceGrid,
             kStrSpaceDoubleShell, kStrSpaceSingleShell, kStrSpaceTruss3D, kStrSpacePortalBrace});
  if (kvqGetPvel(kStructureTypeParameter)->Int() == kGreenhouseStructureType)
    structure.options.push_back(LoadResString(kStrSpaceGreenhouse));
  structure.value = COleVariant(structure.options.front());
  structure.allowEdit = false;
  CMFCPropertyGridProperty member;
  member.name = LoadResString(kStrSpaceTypeMemberRow);
  member.allowEdit = false;
  grid_.AddProperty(std::move(structure));
  grid_.AddProperty(std::move(member));
  grid_.SetCurSel(kStructureRow);
  OnStructureChanged();
  grid_.OnPropertyChanged([this](int row) {
    if (row == kStructureRow) OnStructureChanged();
  });
  return TRUE;
}

void CDlgSpaceType::DoDataExchange(CDataExchange* dx) { DDX_Radio(dx, static_cast<int>(kAssignRadio), radio_); }

// The grid lies below the radio buttons, 8 pixels under them, and reaches the bottom.
void CDlgSpaceType::OnSize(UINT type, int cx, int cy) {
  CDialog::OnSize(type, cx, cy);
  kvq::services::PlaceGridBelow(*this, grid_, Control(kAssignRadio).rect.Height() + 8);
}

bool CDlgSpaceType::EditGridRow(const std::wstring& name, const std::wstring* text) {
  return kvq::services::TypeIntoGrid(*this, grid_, name, text);
}

void CDlgSpaceType::OnStructureChanged() {
  CMFCPropertyGridProperty& member = grid_.GetProperty(kMemberRow);
  const CString structure = StructureText();
  member.visible = !HidesMemberType(structure);
  member.options = MemberTypesOf(structure);
  member.value = COleVariant(member.options.front());
}

CDlgSpaceType_QManagerWnd* GetSpaceTypePanel() { return SpaceTypePanel().Get(); }

void ShowSpaceTypePanel() { SpaceTypePanel().Show(); }

void CloseSpaceTypePanel() { SpaceTypePanel().Close(); }

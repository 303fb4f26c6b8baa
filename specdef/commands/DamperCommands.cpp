// The brace damper commands: braces made into link (damping) elements from the link panel, the link
// of one brace edited in the modal link dialog, links deleted, and the detail of the link labels
// switched. A brace counts as a link while one of its link's six degree-of-freedom flags is set.
#include "building/MemberKinds.h"
#include "building/Properties.h"
#include "resources/strings/LinkDialogStringIds.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/FloorWalks.h"
#include "specdef/commands/MemberPicks.h"
#include "host/HostApp.h"
#include "mfc/WinApp.h"
#include "resources/StringTable.h"
#include "specdef/dialogs/LinkDefinitionsDialog.h"
#include "specdef/dialogs/LinkPanels.h"
#include "specdef/view/SpecView.h"

#include <algorithm>
#include <cmath>

using namespace kvq::specdef;
using SpecialDefine::SNLProp;

namespace {

constexpr int kBraceDrawMethod = 40;
// A stiffness within this of 0 counts as none typed.
constexpr float kNoStiffness = 0.001f;
constexpr int kVelocityLinearDamper = 4, kVelocityNonlinearDamper = 5;

bool IsLink(const SNLProp& link) {
  return std::any_of(link.dofActive.begin(), link.dofActive.end(), [](std::int32_t f) { return f == 1; });
}

// The link labels become the view's kind redraw, and are drawn.
void InstallLinkRedraw() {
  SpecKindRedraw = [] { RedrawAllLinkDefs(NLPropSummaryText); };
  SpecKindRedraw();
}

void RedrawLink(SNLProp link, int hostId) { GetSpecText()->RefreshLabel(SpecLabelOp<SNLProp>(NLPropSummaryText), link, hostId); }

// The panel's block written into the brace; a panel with no flag and no stiffness removes the
// brace's link instead (its flags cleared, its values kept).
void AssignPanelLink(const SNLProp& panel, int hostId) {
  const bool anyStiffness =
      std::any_of(panel.ke.begin(), panel.ke.end(), [](float ke) { return std::fabs(ke) > kNoStiffness; });
  SNLProp record;
  if (!IsLink(panel) && !anyStiffness) {
    GetSNLProp(hostId, record);
    record.dofActive.fill(0);
  } else {
    record = panel;
  }
  PutSNLProp(hostId, record);
  RedrawLink(record, hostId);
}

// The brace's link edited in the modal link dialog; a brace that is no link is passed over. A
// velocity damper, which has no place in the type combo, keeps its code unless the engineer chose
// another type.
void EditLink(int hostId) {
  SNLProp record;
  GetSNLProp(hostId, record);
  if (!IsLink(record)) return;
  CDlgLinkPropModal dialog;
  dialog.block = record;
  const int shownIndex = ComboIndexFromLinkType(record.linkType);
  dialog.block.linkType = shownIndex;
  if (dialog.DoModal() == IDOK) {
    const int code = record.linkType;
    const bool velocityDamper = code == kVelocityLinearDamper || code == kVelocityNonlinearDamper;
    record = dialog.block;
    record.linkType = velocityDamper && record.linkType == shownIndex ? code : LinkTypeFromComboIndex(record.linkType);
    PutSNLProp(hostId, record);
  }
  RedrawLink(record, hostId);
}

void DamperSet(int mode) {
  if (mode == 1) ShowNLPropPanel();
  RestrictPickLayers(kBraceDrawMethod);
  if (mode == 1) {
    PickMemberBatchesUntilEnd(
        hxcQotarCompare(kBraceKind, 0),
        [](const std::vector<PickedMember>& braces) {
          SNLProp panel;
          // A panel value that is no number was refused with a message: this pick changes nothing.
          if (!GetNLPropPanel()->m_dlg.ReadStoredBlock(panel)) return;
          for (const PickedMember& brace : braces) AssignPanelLink(panel, brace.hostId);
        },
        LoadResString(kStrPickBracesForDampers).GetString());
  } else {
    PickSingleMembersUntilEnd(kBraceKind, LoadResString(kStrPickDamperToChange).GetString(), EditLink);
  }
  CloseNLPropPanel();
  ResetLayerProperty2();
}

void DeleteLink(int, int hostId) {
  kvqDelLayerProperty(hostId, L"SpNLProp");
  RedrawLink(SNLProp{}, hostId);
}

}  // namespace

void OnCmdSPECBRACE_ADDDAMPER() {
  EnterSpecView();
  InstallLinkRedraw();
  DamperSet(1);
}

void OnCmdSPECBRACE_SETDAMPER() {
  EnterSpecView();
  InstallLinkRedraw();
  DamperSet(2);
}

void OnCmdSPECBRACE_DELDAMPER() {
  EnterSpecView();
  InstallLinkRedraw();
  RestrictPickLayers(kBraceDrawMethod);
  PickMembersUntilEnd(hxcQotarCompare(kBraceKind, 0), DeleteLink, LoadResString(kStrPickDampersToDelete).GetString());
  CloseNLPropPanel();
  ResetLayerProperty2();
}

void OnCmdSPECBRACE_DISPDAMPER() {
  EnterSpecView();
  ShowLinkDetails = ShowLinkDetails ? 0 : 1;
  InstallLinkRedraw();
}

void OnCmdSPECBRACE_DEFDAMPER() {
  EnterSpecView();
  INT_PTR result = IDCANCEL;
  {
    ResourceHandleScope moduleResources(kvq::res::KvqModuleInstance());
    CDlgNLPropDef dialog(QGetMainCWnd());
    result = dialog.DoModal();
  }
  if (result == IDOK) InstallLinkRedraw();
}

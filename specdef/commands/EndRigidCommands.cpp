// The end stiffness of beams, braces and columns: set from the docked end-stiffness panel, which
// stays open while the engineer picks so that its values may change between picks, or deleted.
// Each picked member's end-stiffness label is drawn again.
#include "building/Properties.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/MemberPicks.h"
#include "specdef/commands/MemberRoutines.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/dialogs/SpecPanels.h"
#include "specdef/picks/RecordIo.h"

#include <algorithm>
#include <optional>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

constexpr int kSetMode = 1;
constexpr int kDeleteMode = 3;
constexpr wchar_t kEndRigProperty[] = L"SpEndRig";

template <class S>
struct EndRigOf;
template <>
struct EndRigOf<SBeam> {
  static constexpr int kKind = 12;
  static constexpr auto Label = &SBeam::BeamEndRigText;
};
template <>
struct EndRigOf<SBrace> {
  static constexpr int kKind = 13;
  static constexpr auto Label = &SBrace::BraceEndRigText;
};
template <>
struct EndRigOf<SColumn> {
  static constexpr int kKind = 11;
  static constexpr auto Label = &SColumn::ColumnEndRigText;
};

// The panel's values as an end-stiffness record (its radio index 0 or 1 becomes the mode 1 or 2);
// none when the panel refuses what was typed.
std::optional<SEndRig> EndRigFromPanel() {
  CDlgEndRig& panel = GetEndRigPanel()->m_dlg;
  if (!panel.UpdateData(TRUE)) return std::nullopt;
  SEndRig values = panel.Values();
  values.endRigMode += 1;
  return values;
}

bool GivesAnyDof(const SEndRig& values) {
  return std::any_of(values.dofFlags.begin(), values.dofFlags.end(), [](std::int32_t flag) { return flag == 1; });
}

// The member's end stiffness written from the panel, or deleted when the panel gives no degree of
// freedom or the mode deletes; its label drawn again from the record with that end stiffness.
template <class S>
void ChangeEndRig(int mode, std::int32_t hostId) {
  SEndRig endRig{};
  if (mode == kSetMode) {
    const std::optional<SEndRig> fromPanel = EndRigFromPanel();
    if (!fromPanel) return;
    endRig = *fromPanel;
    if (GivesAnyDof(endRig))
      PutSEndRig(hostId, endRig);
    else
      kvqDelLayerProperty(hostId, kEndRigProperty);
  } else {
    kvqDelLayerProperty(hostId, kEndRigProperty);
  }
  S record;
  RecordIo<S>::Read(hostId, record);
  record.endRig = &endRig;
  GetSpecText()->RefreshLabel(SpecLabelOp<S>(EndRigOf<S>::Label), record, hostId);
}

template <class S>
void EndRigidSetOf(int mode) {
  if (mode == kSetMode) ShowEndRigPanel();
  PickMembersUntilEnd(hxcQotarCompare(EndRigOf<S>::kKind, 0),
                      [mode](int, int hostId) { ChangeEndRig<S>(mode, hostId); });
  CloseEndRigPanel();
}

template <class S>
void EndRigCommand(int mode) {
  EnterSpecView();
  InstallKindRedraw<S>(EndRigOf<S>::Label);
  EndRigidSet(EndRigOf<S>::kKind, mode);
}

}  // namespace

void EndRigidSet(int kind, int mode) {
  switch (kind) {
    case EndRigOf<SBeam>::kKind: EndRigidSetOf<SBeam>(mode); break;
    case EndRigOf<SBrace>::kKind: EndRigidSetOf<SBrace>(mode); break;
    case EndRigOf<SColumn>::kKind: EndRigidSetOf<SColumn>(mode); break;
    default: break;
  }
}

void OnCmdSPECBEAM_SETENDRIG() { EndRigCommand<SBeam>(kSetMode); }
void OnCmdSPECBRACE_SETENDRIG() { EndRigCommand<SBrace>(kSetMode); }
void OnCmdSPECCOLUMN_SETENDRIG() { EndRigCommand<SColumn>(kSetMode); }
void OnCmdSPECBEAM_DELENDRIG() { EndRigCommand<SBeam>(kDeleteMode); }
void OnCmdSPECBRACE_DELENDRIG() { EndRigCommand<SBrace>(kDeleteMode); }
void OnCmdSPECCOLUMN_DELENDRIG() { EndRigCommand<SColumn>(kDeleteMode); }

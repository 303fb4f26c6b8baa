// The steel-performance commands: the engineer ticks in the steel panel which kinds of bar member
// (columns, beams, braces) a pick changes and, except for the plastic-dissipation toggle, types the
// value into its one row: the width-thickness class, the ductility grade or the factor βe. Beams,
// columns and braces of the floor are labelled with the family the command sets.
#include "host/GraphicFunc.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/MemberPicks.h"
#include "specdef/dialogs/SteelPlatePanel.h"
#include "specdef/picks/SpecDefSetProp.h"
#include "specdef/view/SpecView.h"

#include "building/MemberKinds.h"

using namespace SpecialDefine;

namespace {

// What a command sets; the panel shows the row of the same number (none for the toggle).
enum SteelPlateMode { kPlasticDissipation = 0, kWidthThickness = 1, kDuctility = 2, kBetaE = 3 };

constexpr std::int32_t kDissipative = 1;
constexpr std::int32_t kNotDissipative = 2;

bool IsDissipative(std::int32_t flag) { return flag == kDissipative || flag == -kDissipative; }

// The label of the family a mode sets, for a record of beams, columns or braces alike.
template <class S>
SpecLabelOp<S> FamilyLabel(int mode) {
  switch (mode) {
    case kPlasticDissipation: return &S::PlasticDissipativeText;
    case kWidthThickness: return &S::WidthThicknessClassText;
    case kDuctility: return &S::DuctilityClassText;
    default: return &S::BetaEText;
  }
}

// The panel's value as its text; empty for a value that is no text.
CString PanelText(const COleVariant& value) { return value.vt == VT_BSTR ? value.bstrVal : CString(); }

// Changes one member's record as the mode asks with the panel's value; a text that names no class
// or grade, and βe on a dissipative member, leave the record as it was.
template <class S>
void ApplyMode(S& record, int mode, const COleVariant& value) {
  switch (mode) {
    case kPlasticDissipation:
      record.plasticDissipative = IsDissipative(record.plasticDissipative) ? kNotDissipative : kDissipative;
      break;
    case kWidthThickness:
      if (const int code = CDlgSteelPB::WidthThicknessCode(PanelText(value))) record.widthThicknessClass = code;
      break;
    case kDuctility:
      if (const int code = CDlgSteelPB::DuctilityCode(PanelText(value))) record.ductilityClass = code;
      break;
    case kBetaE:
      if (!IsDissipative(record.plasticDissipative)) kvq::specdef::StoreEnteredValue(value, record.betaE);
      break;
    default: break;
  }
}

template <class S>
void SetSteelPlateMember(int hostId, int mode, const COleVariant& value) {
  S record;
  kvq::specdef::RecordIo<S>::Read(hostId, record);
  ApplyMode(record, mode, value);
  kvq::specdef::RecordIo<S>::Write(hostId, record);
  GetSpecText()->RefreshLabel(FamilyLabel<S>(mode), record, hostId);
}

// One picked member: skipped when the panel's box of its kind is clear; the panel is read afresh
// for every member, as the engineer may change it between picks.
void SetPickedMember(int kind, int hostId, int mode) {
  CDlgSteelPB& panel = GetSteelPBPanel()->m_dlg;
  panel.UpdateData(TRUE);
  const COleVariant value = panel.FirstValue();
  switch (kind) {
    case kBeamKind:
      if (panel.beams() == 1) SetSteelPlateMember<SBeam>(hostId, mode, value);
      break;
    case kColumnKind:
      if (panel.columns() == 1) SetSteelPlateMember<SColumn>(hostId, mode, value);
      break;
    case kBraceKind:
      if (panel.braces() == 1) SetSteelPlateMember<SBrace>(hostId, mode, value);
      break;
    default: break;
  }
}

// The panel with the mode's row, then picks of beams, columns and braces until the engineer ends
// them; each member a pick selects is changed once.
void SteelPlateClassSet(int mode) {
  ShowSteelPBPanel();
  GetSteelPBPanel()->m_dlg.ShowProperty(mode);
  kvq::specdef::PickMembersUntilEnd(kvq::specdef::BarMemberFilter(),
                                    [mode](int kind, int hostId) { SetPickedMember(kind, hostId, mode); });
  CloseSteelPBPanel();
}

// The labels of the family drawn afresh: the definition layers cleared, then beams, columns and
// braces labelled in one batch.
void RedrawSteelFamily(int mode) {
  ClearSpecLayers();
  GraphicFunc::OpenCurrentDB(1);
  RedrawSteelPerfDefs(mode + 1);
  GraphicFunc::CloseCurrentDB();
}

void SteelPlateCommand(int mode) {
  EnterSpecView();
  SpecKindRedraw = [mode] { RedrawSteelFamily(mode); };
  SpecKindRedraw();
  SteelPlateClassSet(mode);
}

}  // namespace

void OnCmdSPECSTPB_HAONENG() { SteelPlateCommand(kPlasticDissipation); }
void OnCmdSPECSTPB_KHB() { SteelPlateCommand(kWidthThickness); }
void OnCmdSPECSTPB_YANXING() { SteelPlateCommand(kDuctility); }
void OnCmdSPECSTPB_BETAE() { SteelPlateCommand(kBetaE); }

// The performance-level commands: the engineer chooses in the performance-level panel the
// section targets under the earthquake level the parameters give, then picks members of one kind;
// each picked member's packed level is replaced by the choice.
#include "specdef/SpecDef.h"
#include "specdef/commands/MemberPicks.h"
#include "specdef/commands/MemberRoutines.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/dialogs/SpecPanels.h"

#include "building/MemberKinds.h"

using namespace SpecialDefine;

namespace {

// The digit of a section target: 3 elastic (choice 1), 4 no yielding (any other choice).
constexpr std::int32_t kElasticDigit = 3;
constexpr std::int32_t kNoYieldDigit = 4;

std::int32_t TargetDigit(int choice) { return choice == 1 ? kElasticDigit : kNoYieldDigit; }

}  // namespace

std::int32_t PanelLevelCode() {
  CDlgPerLvl& panel = GetPerLvlPanel()->m_dlg;
  panel.UpdateData(TRUE);
  const std::int32_t place = panel.level() == 1 ? 10 : 1;
  return place * (TargetDigit(panel.normalSection()) + 100 * TargetDigit(panel.obliqueSection()));
}

namespace {

template <class S, int Kind, std::int32_t S::*Level>
void PerfLevelSet() {
  ShowPerLvlPanel();
  kvq::specdef::PickMembersUntilEnd(hxcQotarCompare(Kind, 0), [](int, int hostId) {
    S record;
    kvq::specdef::RecordIo<S>::Read(hostId, record);
    record.*Level = PanelLevelCode();
    kvq::specdef::RecordIo<S>::Write(hostId, record);
    GetSpecText()->RefreshLabel(SpecLabelOp<S>(&S::PerformanceLevelText), record, hostId);
  });
  ClosePerLvlPanel();
}

template <class S, int Kind, std::int32_t S::*Level>
void PerfLevelCommand() {
  EnterSpecView();
  kvq::specdef::InstallKindRedraw<S>(&S::PerformanceLevelText);
  PerfLevelSet<S, Kind, Level>();
}

}  // namespace

void OnCmdSPECPLVL_BE() { PerfLevelCommand<SBeam, kBeamKind, &SBeam::performanceLevel>(); }
void OnCmdSPECPLVL_BR() { PerfLevelCommand<SBrace, kBraceKind, &SBrace::performanceLevel>(); }
void OnCmdSPECPLVL_CL() { PerfLevelCommand<SColumn, kColumnKind, &SColumn::performanceLevel>(); }
// A wall's own level is its coupling beam's; the wall columns' come with their own command.
void OnCmdSPECPLVL_WB() { PerfLevelCommand<SWall, kWallKind, &SWall::performanceLevelBeam>(); }

// The column commands whose change is one fixed change of the picked columns' records. A fixed
// end is written as the stated code 2, as for braces: 0 would read as unset, and the default rules
// would hinge a truss web column's ends again.
#include "specdef/SpecDef.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/commands/SpecSetters.h"

using namespace kvq::specdef;
using SpecialDefine::SColumn;

namespace {

constexpr std::int32_t kColumnTrussWeb = 2;

}  // namespace

void OnCmdSPECCOLUMN_FIXBOTH() {
  MarkPickCommand<SColumn>([](SColumn& c) { c.topEndRestraint = c.bottomEndRestraint = kFixedEnd; });
}
void OnCmdSPECCOLUMN_HINGEBOTH() {
  MarkPickCommand<SColumn>([](SColumn& c) { c.topEndRestraint = c.bottomEndRestraint = kHingedEnd; });
}
void OnCmdSPECCOLUMN_HINGE1() {
  MarkPickCommand<SColumn>([](SColumn& c) { c.topEndRestraint = HingeFlipped(c.topEndRestraint); });
}
void OnCmdSPECCOLUMN_HINGE2() {
  MarkPickCommand<SColumn>([](SColumn& c) { c.bottomEndRestraint = HingeFlipped(c.bottomEndRestraint); });
}
void OnCmdSPECCOLUMN_JIAO() {
  LabelPickCommand<SColumn>(ToggleCornerColumn,
                            &SColumn::CornerColumnText);
}
void OnCmdSPECCOLUMN_ZH() {
  LabelPickCommand<SColumn>(ToggleTransferColumn,
                            &SColumn::TransferColumnText);
}
void OnCmdSPECCOLUMN_MENGANG() {
  LabelPickCommand<SColumn>(TogglePortalColumn,
                            &SColumn::PortalColumnText);
}
void OnCmdSPECCOLUMN_SPZH() {
  LabelPickCommand<SColumn>(ToggleColumnHorizontalTransfer,
                            &SColumn::HorizontalTransferText);
}
void OnCmdSPECCOLUMN_SILO() {
  LabelPickCommand<SColumn>(ToggleSiloColumn, &SColumn::SiloSupportText);
}
// A web member when it has no role, else no role.
void OnCmdSPECCOLUMN_TRUSSWEB() {
  LabelPickCommand<SColumn>([](SColumn& c) { c.trussMemberRole = c.trussMemberRole == 0 ? kColumnTrussWeb : 0; },
                            &SColumn::TrussMemberText);
}
void OnCmdSPECCOLUMN_KFZ() {
  LabelPickCommand<SColumn>([](SColumn& c) { c.windColumn = Switched(c.windColumn); }, &SColumn::WindColumnText);
}
void OnCmdSPECAD_CL() {
  LabelPickCommand<SColumn>(ToggleColumnAirDefence,
                            &SColumn::ColumnCivilDefenceText);
}

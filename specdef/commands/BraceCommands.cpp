// The brace commands whose change is one fixed change of the picked braces' records, and the two
// layout commands, which change the braces of one pick and then redraw them all.
#include "specdef/SpecDef.h"
#include "specdef/commands/ChangeRules.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/commands/SpecSetters.h"

using namespace kvq::specdef;
using SpecialDefine::SBrace;

namespace {

constexpr std::int32_t kTrussChord = 1;
constexpr std::int32_t kBraceTrussWeb = 2;
constexpr std::int32_t kCompressionOnly = 2;
constexpr std::int32_t kChevronLayout = 1;
// The layout is a signed two-bit field: a cross is its bit pattern 10, which reads back as -2.
constexpr std::int32_t kCrossLayoutBits = -2;

void FlipCrossLayout(SBrace& b) { b.braceLayout = b.braceLayout == kCrossLayoutBits ? 0 : kCrossLayoutBits; }
void FlipChevronLayout(SBrace& b) { b.braceLayout = Toggled(b.braceLayout, kChevronLayout); }

// One pick of braces changed by the setter, then every brace labelled with its layout again.
void LayoutCommand(void (*setter)(SBrace&)) {
  EnterSpecView();
  InstallKindRedraw<SBrace>(&SBrace::BraceLayoutText);
  PickBracesWithSetter(setter);
  SpecKindRedraw();
}

}  // namespace

void OnCmdSPECBRACE_FIX2() {
  MarkPickCommand<SBrace>([](SBrace& b) { b.topEndRestraint = b.bottomEndRestraint = kFixedEnd; });
}
void OnCmdSPECBRACE_HINGEBOTH() {
  MarkPickCommand<SBrace>([](SBrace& b) { b.topEndRestraint = b.bottomEndRestraint = kHingedEnd; });
}
void OnCmdSPECBRACE_HINGE1() {
  MarkPickCommand<SBrace>([](SBrace& b) { b.topEndRestraint = HingeFlipped(b.topEndRestraint); });
}
void OnCmdSPECBRACE_HINGE2() {
  MarkPickCommand<SBrace>([](SBrace& b) { b.bottomEndRestraint = HingeFlipped(b.bottomEndRestraint); });
}
void OnCmdSPECBRACE_JIAO() {
  LabelPickCommand<SBrace>(ToggleBraceCornerColumn, &SBrace::BraceCornerText);
}
void OnCmdSPECBRACE_ZH() {
  LabelPickCommand<SBrace>([](SBrace& b) { b.frameSupportColumn = Switched(b.frameSupportColumn); },
                           &SBrace::FrameSupportText);
}
void OnCmdSPECBRACE_SPZH() {
  LabelPickCommand<SBrace>(ToggleBraceHorizontalTransfer,
                           &SBrace::HorizontalTransferText);
}
void OnCmdSPECBRACE_TRUSSCHORD() {
  LabelPickCommand<SBrace>([](SBrace& b) { b.trussMemberRole = Toggled(b.trussMemberRole, kTrussChord); },
                           &SBrace::TrussMemberText);
}
void OnCmdSPECBRACE_TRUSSWEB() {
  LabelPickCommand<SBrace>([](SBrace& b) { b.trussMemberRole = Toggled(b.trussMemberRole, kBraceTrussWeb); },
                           &SBrace::TrussMemberText);
}
void OnCmdSPECBRACE_COMPBAR() {
  LabelPickCommand<SBrace>([](SBrace& b) { b.forceMode = Toggled(b.forceMode, kCompressionOnly); }, BraceForceModeText);
}
void OnCmdSPECBRACE_TENSEBAR() { LabelPickCommand<SBrace>(ToggleTensionOnlyBrace, BraceForceModeText); }
void OnCmdSPECBRACE_X() { LayoutCommand(FlipCrossLayout); }
void OnCmdSPECBRACE_Y() { LayoutCommand(FlipChevronLayout); }
void OnCmdSPECAD_BR() {
  LabelPickCommand<SBrace>(ToggleBraceAirDefence,
                           &SBrace::BraceCivilDefenceText);
}

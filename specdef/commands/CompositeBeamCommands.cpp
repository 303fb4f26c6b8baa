// The composite-beam commands: data and shear connectors entered for picked beams, derived for the current floor or for
// every used standard floor, deleted whole or for the shear connectors alone.
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "specdef/FloorScope.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/dialogs/OptionDialogs.h"

#include <optional>

using namespace kvq::specdef;
using SpecialDefine::SCombBeam;

namespace {

// The options of the automatic commands.
struct CompositeOptions {
  bool removeExisting = false;
  int subBeamsOnly = 0;
};

// The options, asked once; none when the engineer cancels.
std::optional<CompositeOptions> AskCompositeOptions() {
  CDlgAutoCombBeamOption dialog;
  if (dialog.DoModal() != IDOK) return std::nullopt;
  return CompositeOptions{dialog.removeExisting != 0, dialog.subBeamsOnly};
}

// The current floor's composite data derived, the existing data deleted first when asked.
void DeriveFloorCompositeBeams(const CompositeOptions& options) {
  if (options.removeExisting) DeleteFloorCombBeamDefs();
  AutoCompositeBeams(GetSpecDefStore(), options.subBeamsOnly);
}

void ShowCompositeBeams() { InstallKindRedraw<SCombBeam>(&SCombBeam::CombBeamText); }

}  // namespace

void OnCmdSPECBEAM_SETCOMBBEAM() {
  const COleVariant initial(0);
  const CString unit = LoadResString(kStrMillimetreUnit);
  FieldPickCommand<SCombBeam, std::int32_t>(&SCombBeam::CombBeamText,
                                            {{LoadResString(kStrFlangeWidthRow), initial, unit, &SCombBeam::be},
                                             {LoadResString(kStrSlabThicknessRow), initial, unit, &SCombBeam::hc1},
                                             {LoadResString(kStrHaunchHeightRow), initial, unit, &SCombBeam::hc2},
                                             {LoadResString(kStrHaunchTopWidthRow), initial, unit, &SCombBeam::tb},
                                             {LoadResString(kStrHaunchBottomWidthRow), initial, unit, &SCombBeam::bb}});
}

// The shear connectors: connection type (1 full, 2 partial), stud size, rows, spacing and height.
void OnCmdSPECBEAM_SETSHEARCON() {
  const COleVariant initial(0);
  FieldPickCommand<SCombBeam, std::int32_t>(
      &SCombBeam::CombBeamText, {{LoadResString(kStrShearConnectionRow), initial,
                                  LoadResString(kStrShearConnectionRowDescription), &SCombBeam::stud1},
                                 {LoadResString(kStrStudSizeRow), initial, L"10,13,16,19,22", &SCombBeam::stud2},
                                 {LoadResString(kStrStudRowsRow), initial, L"", &SCombBeam::stud3},
                                 {LoadResString(kStrStudSpacingRow), initial, L"", &SCombBeam::stud4},
                                 {LoadResString(kStrStudHeightRow), initial, L"", &SCombBeam::stud5}});
}

void OnCmdSPECBEAM_SETCOMBBEAMAUTO() {
  const auto options = AskCompositeOptions();
  if (!options) return;
  EnterSpecView();
  DeriveFloorCompositeBeams(*options);
  ShowCompositeBeams();
}

void OnCmdSPECBEAM_SETCOMBBEAMALLAUTO() {
  const auto options = AskCompositeOptions();
  if (!options) return;
  EnterSpecView();
  OnStandardFloors(UsedStandardFloors(), [&](int) { DeriveFloorCompositeBeams(*options); });
  ShowCompositeBeams();
}

void OnCmdSPECBEAM_DELCOMBBEAM() { LabelPickCommand<SCombBeam>(ClearCombBeam, &SCombBeam::CombBeamText); }
void OnCmdSPECBEAM_DELSHEARCON() { LabelPickCommand<SCombBeam>(ClearShearStuds, &SCombBeam::CombBeamText); }

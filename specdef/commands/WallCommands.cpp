// The wall commands that change each picked wall alone: basement exterior and exposed civil-defence
// walls, the buckling-restrained steel plate, the coupling beam over a wall's opening (reinforcement
// form, slits, stiffness, steel plate), and the wall's factors typed into the property panel.
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/FloorCopyStringIds.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/EnteredSetters.h"
#include "specdef/commands/PickCommand.h"
#include "specdef/commands/SpecSetters.h"

using namespace kvq::specdef;
using SpecialDefine::SWall;

namespace {

constexpr int kCouplingStiffnessParameter = 610;
constexpr int kRebarRatioParameter = 819;
constexpr float kExposedWallLoad = 110.0f;  // kN/m2, the panel's first value
constexpr std::int32_t kCrossedBars = 1;
constexpr std::int32_t kDiagonalStruts = 2;
constexpr std::int32_t kDiagonalBars = 3;

// Exterior and exposed walls are walls of basement floors: the command goes on only when a natural
// floor assembled from the current standard floor is one; otherwise the refusal is printed.
bool CurrentFloorIsBasement(unsigned int refusal) {
  EnterSpecView();
  if (HasBasementFloor(CurrentStandardFloor())) return true;
  CommandFunc::RefPrint(LoadResString(refusal), 1);
  return false;
}

// One float field of the wall typed into the panel, with its initial value.
void WallFactorCommand(SpecLabelOp<SWall> label, unsigned int row, float initial, float SWall::*field) {
  FieldPickCommand<SWall>(std::move(label), {{LoadResString(row), COleVariant(initial), L"", field}});
}

}  // namespace

void OnCmdSPECWALL_BRW() { LabelPickCommand<SWall>(ToggleBucklingRestrainedPlate, &SWall::WallBrwText); }

void OnCmdSPECWALL_LK() {
  if (!CurrentFloorIsBasement(kStrNoBasementForExposedWall)) return;
  CommandFunc::RefPrint(LoadResString(kStrExposedWallLoadDirection), 1);
  LabelPickCommand<SWall>(ToggleAirRaidWall, &SWall::WallKindText);
}

void OnCmdSPECWALL_OUT() {
  if (!CurrentFloorIsBasement(kStrNoBasementForExteriorWall)) return;
  LabelPickCommand<SWall>([](SWall& wall) { wall.ToggleTypeBits(); }, &SWall::WallKindText);
}

void OnCmdSPECWALL_LLXSTL() {
  LabelPickCommand<SWall>([](SWall& w) { SetWallLinkRebar(w, kCrossedBars); }, &SWall::OpeningBeamRebarFormText);
}
void OnCmdSPECWALL_LLBRACE() {
  LabelPickCommand<SWall>([](SWall& w) { SetWallLinkRebar(w, kDiagonalStruts); }, &SWall::OpeningBeamRebarFormText);
}
void OnCmdSPECWALL_LLDSTL() {
  LabelPickCommand<SWall>([](SWall& w) { SetWallLinkRebar(w, kDiagonalBars); }, &SWall::OpeningBeamRebarFormText);
}

void OnCmdSPECWALL_DXGD() {
  WallFactorCommand(&SWall::WallPlateConcreteFactorText, kStrPlateConcreteFactorRow, 1.0f,
                    &SWall::steelPlateStiffness);
}
void OnCmdSPECWALL_DXGD2() {
  WallFactorCommand(&SWall::WallOutOfPlaneFactorText, kStrCopyOutOfPlaneStiffness, 1.0f,
                    &SWall::outOfPlaneStiffness);
}
void OnCmdSPECWALL_ZXGDZJ() {
  WallFactorCommand(&SWall::AxialStiffnessText, kStrCreepAxialFactorRow, 1.0f, &SWall::axialStiffnessReduction);
}
void OnCmdSPECWALL_LLZJ() {
  WallFactorCommand(&SWall::OpeningBeamStiffnessText, kStrCopyOpeningBeamStiffness,
                    FloatParameter(kCouplingStiffnessParameter), &SWall::openingBeamStiffness);
}
void OnCmdSPECWALL_VROU() {
  WallFactorCommand(&SWall::VerticalRebarRatioText, kStrCopyVerticalRebarRatio, FloatParameter(kRebarRatioParameter),
                    &SWall::verticalRebarRatio);
}

void OnCmdSPECWALL_LKLOAD() {
  if (!CurrentFloorIsBasement(kStrNoBasementForExposedWall)) return;
  FieldPickCommand<SWall>(&SWall::ExposedWallLoadText,
                          {{LoadResString(kStrExposedWallLoadRow), COleVariant(kExposedWallLoad),
                            LoadResString(kStrExposedWallLoadRowDescription), &SWall::exposedWallLoad}});
}

void OnCmdSPECWALL_NGAP() {
  SetterPickCommand<SWall>(&SWall::OpeningBeamSlitsText,
                           {{LoadResString(kStrCopyCouplingSlits), COleVariant(1), L"", &SetWallLinkSlits}});
}

void OnCmdSPECWALL_LLGBBH() {
  SetterPickCommand<SWall>(&SWall::WallSteelPlateText,
                           {{LoadResString(kStrSteelPlateThicknessRow), COleVariant(6), L"",
                             &SetPlateThickness<SWall, &SWall::reserved24>},
                            {LoadResString(kStrSteelPlateHeightRow), COleVariant(300), L"",
                             &SetPlateHeight<SWall, &SWall::reserved24>}});
}

// The commands whose values the engineer types into the property panel before picking: factors of
// beams, braces and columns (the importance factor also of a wall's coupling beam), the performance
// design type, the steel plate of a coupling beam, and the section stiffness of bars.
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/EnteredSetters.h"
#include "specdef/commands/PickCommand.h"

#include <cstdint>
#include <memory>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

constexpr int kRedistributionFactorParameter = 501;
constexpr int kTorsionReductionParameter = 503;
constexpr int kStiffnessFactorParameter = 610;
constexpr float kPanelDefault = -9999.0f;  // the panel shows it as "<默认>"
constexpr float kNotGiven = -1.0f;

// The redistribution factor is typed for a beam that is redistributed; others keep theirs.
void SetRedistributionFactor(SBeam& beam, const COleVariant& value) {
  if (beam.noRedistribution == 1 || beam.noRedistribution == -1) return;
  StoreEnteredValue(value, beam.redistributionFactor);
}

// One value of the section stiffness: a positive value is stored, the panel's default makes it
// "not given", anything else leaves it. A record without section stiffness gets one first.
template <class S, float SBarRig::*Value>
void SetBarRigValue(S& record, const COleVariant& value) {
  if (!record.barRig) record.barRig = std::make_shared<SBarRig>();
  float entered = 0.0f;
  if (!StoreEnteredValue(value, entered)) return;
  if (entered > 0.0f)
    (*record.barRig).*Value = entered;
  else if (entered == kPanelDefault)
    (*record.barRig).*Value = kNotGiven;
}

template <class S>
std::vector<SpecSetterEntry<S>> BarRigRows() {
  const COleVariant initial(kPanelDefault);
  return {
      {LoadResString(kStrSectionAreaRow), initial, L"", &SetBarRigValue<S, &SBarRig::A>},
      {LoadResString(kStrShearArea2Row), initial, L"", &SetBarRigValue<S, &SBarRig::GA2>},
      {LoadResString(kStrShearArea3Row), initial, L"", &SetBarRigValue<S, &SBarRig::GA3>},
      {LoadResString(kStrTorsionConstantRow), initial, L"", &SetBarRigValue<S, &SBarRig::GJ>},
      {LoadResString(kStrInertia2Row), initial, L"", &SetBarRigValue<S, &SBarRig::I2>},
      {LoadResString(kStrInertia3Row), initial, L"", &SetBarRigValue<S, &SBarRig::I3>},
  };
}

// A factor row of a beam whose initial value is an analysis parameter, read when the command starts.
std::vector<SpecFieldEntry<SBeam, float>> BeamFactorRow(unsigned int name, int parameter, float SBeam::*field) {
  return {{LoadResString(name), COleVariant(FloatParameter(parameter)), L"", field}};
}

// The importance factor of a member (the coupling beam's, for a wall), 1.0 at first.
template <class S>
std::vector<SpecFieldEntry<S, float>> ImportanceFactorRow(float S::*field) {
  return {{LoadResString(kStrImportanceFactorRow), COleVariant(1.0f),
           LoadResString(kStrImportanceFactorRowDescription), field}};
}

template <class S, std::int32_t S::*Type, float S::*Importance>
std::vector<SpecSetterEntry<S>> PerformanceTypeRow() {
  return {{LoadResString(kStrPerformanceTypeRow), COleVariant(0), LoadResString(kStrPerformanceTypeRowDescription),
           &SetPerformanceType<S, Type, Importance>}};
}

}  // namespace

void OnCmdSPECPB_BE() {
  SetterPickCommand<SBeam>(&SBeam::PerformanceTypeText,
                           PerformanceTypeRow<SBeam, &SBeam::performanceType, &SBeam::importanceFactor>());
}
void OnCmdSPECPB_BR() {
  SetterPickCommand<SBrace>(&SBrace::PerformanceTypeText,
                            PerformanceTypeRow<SBrace, &SBrace::performanceType, &SBrace::importanceFactor>());
}
void OnCmdSPECPB_CL() {
  SetterPickCommand<SColumn>(&SColumn::PerformanceTypeText,
                             PerformanceTypeRow<SColumn, &SColumn::performanceType, &SColumn::importanceFactor>());
}
void OnCmdSPECPB_WB() {
  SetterPickCommand<SWall>(&SWall::PerformanceTypeText,
                           PerformanceTypeRow<SWall, &SWall::performanceTypeBeam, &SWall::importanceBeam>());
}

void OnCmdSPECETA_BE() {
  FieldPickCommand<SBeam>(&BeamImportanceText, ImportanceFactorRow(&SBeam::importanceFactor));
}
void OnCmdSPECETA_BR() {
  FieldPickCommand<SBrace>(&BraceImportanceText, ImportanceFactorRow(&SBrace::importanceFactor));
}
void OnCmdSPECETA_CL() {
  FieldPickCommand<SColumn>(&ColumnImportanceText, ImportanceFactorRow(&SColumn::importanceFactor));
}
void OnCmdSPECETA_WB() {
  FieldPickCommand<SWall>(&WallBeamImportanceText, ImportanceFactorRow(&SWall::importanceBeam));
}

void OnCmdSPECBEAM_GDZJ() {
  FieldPickCommand<SBeam>(&SBeam::StiffnessFactorText,
                          BeamFactorRow(kStrStiffnessFactorRow, kStiffnessFactorParameter, &SBeam::stiffnessFactor));
}
void OnCmdSPECBEAM_NJZJ() {
  FieldPickCommand<SBeam>(&SBeam::TorsionReductionText,
                          BeamFactorRow(kStrTorsionReductionRow, kTorsionReductionParameter, &SBeam::torsionReduction));
}
void OnCmdSPECBEAM_TFSX() {
  SetterPickCommand<SBeam>(
      &SBeam::RedistributionFactorText,
      {{LoadResString(kStrRedistributionFactorRow), COleVariant(FloatParameter(kRedistributionFactorParameter)), L"",
        &SetRedistributionFactor}});
}
void OnCmdSPECBEAM_LLGBBH() {
  SetterPickCommand<SBeam>(&SBeam::CouplingSteelPlateText,
                           {{LoadResString(kStrSteelPlateThicknessRow), COleVariant(6), L"", &SetPlateThickness<SBeam, &SBeam::couplingSteelPlate>},
                            {LoadResString(kStrSteelPlateHeightRow), COleVariant(300), L"", &SetPlateHeight<SBeam, &SBeam::couplingSteelPlate>}});
}
void OnCmdSPECBRACE_NODEWEI() {
  FieldPickCommand<SBrace>(&SBrace::NodeWeightText,
                           {{LoadResString(kStrNodeWeightRow), COleVariant(0.0f),
                             LoadResString(kStrNodeWeightRowDescription), &SBrace::nodeWeightRatio}});
}
void OnCmdSPECCOLUMN_SHEAR() {
  FieldPickCommand<SColumn>(&SColumn::ShearFactorText,
                            {{LoadResString(kStrShearFactorXRow), COleVariant(3.0f), L"", &SColumn::shearFactorX},
                             {LoadResString(kStrShearFactorYRow), COleVariant(3.0f), L"", &SColumn::shearFactorY}});
}
void OnCmdSPECCOLUMN_ZYB() {
  FieldPickCommand<SColumn>(&SColumn::AxialRatioDeltaText, {{LoadResString(kStrAxialRatioDeltaRow), COleVariant(0.0f),
                                                             L"", &SColumn::axialRatioLimitDelta}});
}
void OnCmdSPECRIG_BEAM() { SetterPickCommand<SBeam>(&SBeam::BeamBarRigText, BarRigRows<SBeam>()); }
void OnCmdSPECRIG_BRACE() { SetterPickCommand<SBrace>(&SBrace::BraceBarRigText, BarRigRows<SBrace>()); }
void OnCmdSPECRIG_COLUMN() { SetterPickCommand<SColumn>(&SColumn::ColumnBarRigText, BarRigRows<SColumn>()); }

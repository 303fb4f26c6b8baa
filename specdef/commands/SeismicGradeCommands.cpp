// The seismic-grade commands: the engineer types grade indices (0 special grade one .. 5
// non-seismic) and picks members. The one-row commands set the grade for detailing measures alone;
// the two-row commands set the seismic grade (a detailing grade that is still a default follows it)
// and then the detailing grade. The main-beam and secondary-beam forms change only plain beams of
// that role: neither transfer beams nor coupling beams.
#include "resources/StringTable.h"
#include "resources/strings/SpecCommandStringIds.h"
#include "specdef/RuleInputs.h"
#include "specdef/SpecDef.h"
#include "specdef/commands/PickCommand.h"

#include <cstdint>

using namespace kvq::specdef;
using namespace SpecialDefine;

namespace {

constexpr int kBarGradeParameter = 701;
constexpr int kWallGradeParameter = 703;
constexpr std::int64_t kMainBeam = 1;
constexpr std::int64_t kSecondaryBeam = 2;
constexpr std::int32_t kNoTransferBeam = 3;
constexpr std::int64_t kOrdinaryBeam = 2;

template <class S>
bool EveryMember(const S&) {
  return true;
}

// A beam of the role that is neither a transfer beam (0 or 3 stated none) nor a coupling beam
// (0 or an ordinary beam, as set or by default).
template <std::int64_t Role>
bool IsPlainBeamOfRole(const SBeam& beam) {
  const bool transfer = beam.transferBeam != 0 && beam.transferBeam != kNoTransferBeam;
  const bool coupling = beam.couplingBeam != 0 && Magnitude(beam.couplingBeam) != kOrdinaryBeam;
  return Magnitude(beam.frameRoleFlag) == Role && !transfer && !coupling;
}

// The grade code of a typed index; false (nothing changes) for a value that is no number.
bool EnteredGradeCode(const COleVariant& value, std::int32_t& code) {
  std::int32_t index = 0;
  if (!StoreEnteredValue(value, index)) return false;
  code = SeismicGradeIndexCode(index);
  return true;
}

// The seismic grade takes the typed grade; a default detailing grade follows it.
template <class S, std::int32_t S::*Grade, std::int32_t S::*Detailing, bool (*Applies)(const S&)>
void SetSeismicGrade(S& record, const COleVariant& value) {
  std::int32_t code = 0;
  if (!Applies(record) || !EnteredGradeCode(value, code)) return;
  record.*Grade = code;
  int detailing = record.*Detailing;
  AdjustDefaultSeismicGrade(0, code, &detailing);
  record.*Detailing = detailing;
}

template <class S, std::int32_t S::*Detailing, bool (*Applies)(const S&)>
void SetDetailingGrade(S& record, const COleVariant& value) {
  std::int32_t code = 0;
  if (Applies(record) && EnteredGradeCode(value, code)) record.*Detailing = code;
}

// The row's initial value: the index of the building's grade (an analysis parameter).
COleVariant BuildingGradeIndex(int parameter) { return COleVariant(SeismicGradeIndexCode(IntParameter(parameter))); }

// One row, the detailing grade.
template <class S, std::int32_t S::*Detailing, bool (*Applies)(const S&) = EveryMember<S>>
void DetailingGradeCommand(int parameter, unsigned int rowName, SpecLabelOp<S> label) {
  SetterPickCommand<S>(
      label, {{LoadResString(rowName), BuildingGradeIndex(parameter), LoadResString(kStrSeismicGradeRowDescription),
               &SetDetailingGrade<S, Detailing, Applies>}});
}

// Two rows, the seismic grade and then the detailing grade.
template <class S, std::int32_t S::*Grade, std::int32_t S::*Detailing, bool (*Applies)(const S&) = EveryMember<S>>
void GradePairCommand(int parameter, SpecLabelOp<S> viewLabel, SpecLabelOp<S> memberLabel) {
  const COleVariant initial = BuildingGradeIndex(parameter);
  SetterPickCommand<S>(std::move(viewLabel), std::move(memberLabel),
                       {{LoadResString(kStrSeismicGradeRow), initial, LoadResString(kStrSeismicGradeRowDescription),
                         &SetSeismicGrade<S, Grade, Detailing, Applies>},
                        {LoadResString(kStrDetailingGradeRow), initial, LoadResString(kStrSeismicGradeRow),
                         &SetDetailingGrade<S, Detailing, Applies>}},
                       LoadResString(kStrGradePairPrompt));
}

template <bool (*Applies)(const SBeam&) = EveryMember<SBeam>>
void BeamGradePairCommand() {
  GradePairCommand<SBeam, &SBeam::seismicGrade, &SBeam::detailingSeismicGrade, Applies>(
      kBarGradeParameter, &SBeam::BeamSeismicGradeText, &SBeam::BeamGradesText);
}

template <bool (*Applies)(const SBeam&) = EveryMember<SBeam>>
void BeamDetailingGradeCommand(unsigned int rowName) {
  DetailingGradeCommand<SBeam, &SBeam::detailingSeismicGrade, Applies>(kBarGradeParameter, rowName,
                                                                       &SBeam::BeamDetailGradeText);
}

}  // namespace

void OnCmdSPECKZDJ_BE() { BeamGradePairCommand(); }
void OnCmdSPECKZDJ_BEM() { BeamGradePairCommand<IsPlainBeamOfRole<kMainBeam>>(); }
void OnCmdSPECKZDJ_BES() { BeamGradePairCommand<IsPlainBeamOfRole<kSecondaryBeam>>(); }
void OnCmdSPECKZDJ_BR() {
  GradePairCommand<SBrace, &SBrace::seismicGrade, &SBrace::detailingSeismicGrade>(
      kBarGradeParameter, &SBrace::BraceSeismicGradeText, &SBrace::BraceGradesText);
}
void OnCmdSPECKZDJ_CL() {
  GradePairCommand<SColumn, &SColumn::seismicGrade, &SColumn::detailingSeismicGrade>(
      kBarGradeParameter, &SColumn::ColumnSeismicGradeText, &SColumn::ColumnGradePairText);
}
void OnCmdSPECKZDJ_WA() {
  GradePairCommand<SWall, &SWall::seismicGrade, &SWall::detailingSeismicGrade>(
      kWallGradeParameter, &SWall::WallSeismicGradeText, &SWall::WallGradePairText);
}

void OnCmdSPECKZDJ_BEGZ() { BeamDetailingGradeCommand(kStrDetailingGradeRow); }
void OnCmdSPECKZDJ_BEMGZ() { BeamDetailingGradeCommand<IsPlainBeamOfRole<kMainBeam>>(kStrSeismicGradeRow); }
void OnCmdSPECKZDJ_BESGZ() { BeamDetailingGradeCommand<IsPlainBeamOfRole<kSecondaryBeam>>(kStrSeismicGradeRow); }
void OnCmdSPECKZDJ_BRGZ() {
  DetailingGradeCommand<SBrace, &SBrace::detailingSeismicGrade>(kBarGradeParameter, kStrDetailingGradeRow,
                                                                &SBrace::BraceDetailGradeText);
}
void OnCmdSPECKZDJ_CLGZ() {
  DetailingGradeCommand<SColumn, &SColumn::detailingSeismicGrade>(kBarGradeParameter, kStrDetailingGradeRow,
                                                                  &SColumn::ColumnDetailGradeText);
}
void OnCmdSPECKZDJ_WAGZ() {
  DetailingGradeCommand<SWall, &SWall::detailingSeismicGrade>(kWallGradeParameter, kStrDetailingGradeRow,
                                                              &SWall::WallDetailGradeText);
}

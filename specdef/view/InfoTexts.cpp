// The information texts of beams, braces, columns and walls: a line for each definition the member
// carries, each value marked as derived or as the engineer's.
#include "specdef/view/InfoTextSupport.h"
#include "specdef/view/SpecView.h"

#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"
#include "resources/strings/SpecViewStringIds.h"

#include <cmath>
#include <cstdlib>

using namespace kvq::specdef;

namespace {

bool IsUnitMark(long long value) { return std::llabs(value) == 1; }
// A factor that differs from 1 by more than 0.001.
bool Changed(float factor) { return std::fabs(std::fabs(factor) - 1.0) > 0.001; }

// A value line: the formatted value, its mark and a line end.
void AppendValueLine(CString& text, unsigned int id, double value, double governing) {
  AppendText(text, id, value);
  AppendValueMark(text, governing);
  text += L"\n";
}

// " 交叉配筋", " 对角暗撑" or " 对角斜筋" of a reinforcement form 1 to 3 as stored.
void AppendRebarForm(CString& text, std::int32_t form) {
  constexpr unsigned int kForms[] = {kStrInfoCrossedBars, kStrInfoDiagonalStruts, kStrInfoDiagonalBars};
  if (form >= 1 && form <= 3) text += LoadResString(kForms[form - 1]);
}

void AppendIf(CString& text, bool shown, unsigned int id) {
  if (shown) text += LoadResString(id);
}

// The grade lines of a member and its material line.
template <class Record>
void AppendGradesAndMaterial(Record& record, CString& text) {
  AppendSeismicGradeLine(text, record.seismicGrade);
  AppendDetailingGradeLine(text, record.detailingSeismicGrade);
  CString material;
  record.GradeText(material);
  text += material + L"\n";
}

template <class Record>
void AppendSpaceLine(Record& record, CString& text) {
  CString space;
  record.SpaceMemberText(space);
  if (!space.IsEmpty()) text += space + L"\n";
}

// The lines a brace and a column end with.
template <class Bar>
void AppendBarLines(Bar& bar, CString& text) {
  AppendGradesAndMaterial(bar, text);
  AppendIf(text, IsUnitMark(bar.civilDefence), kStrInfoCivilDefence);
  AppendIf(text, IsUnitMark(bar.verticalSeismic), kStrInfoVerticalSeismic);
  AppendSpaceLine(bar, text);
}

}  // namespace

namespace SpecialDefine {

void SBeam::InfoText(CString& text) {
  text.Empty();
  const long long redistribution = std::llabs(noRedistribution);
  const bool redistributed = redistribution == 0 || redistribution == 2;
  text += redistributed ? LoadResString(kStrInfoRedistributedBeam) : LoadResString(kStrNoRedistributionBeam);
  AppendValueMark(text, noRedistribution);
  text += L"\n";
  if (redistributed)
    AppendValueLine(text, kStrInfoRedistributionFactor, std::fabs(redistributionFactor), redistributionFactor);
  if (IsUnitMark(couplingBeam)) {
    text += LoadResString(kStrCouplingBeam);
    if (couplingSlits > 0) AppendText(text, kStrInfoCouplingSlits, couplingSlits);
    AppendRebarForm(text, couplingRebarForm);
    AppendValueMark(text, couplingBeam);
    text += L"\n";
  }
  AppendValueLine(text, kStrInfoStiffnessFactor, std::fabs(stiffnessFactor), stiffnessFactor);
  AppendValueLine(text, kStrInfoTorsionReduction, std::fabs(torsionReduction), torsionReduction);
  AppendIf(text, IsUnitMark(transferBeam), kStrInfoWallTransferBeam);
  AppendIf(text, std::abs(transferBeam) == 2, kStrInfoOtherTransferBeam);
  AppendIf(text, portalFrameBeam == 1, kStrInfoPortalBeam);
  AppendIf(text, dissipativeBeam == 1, kStrInfoDissipativeBeam);
  AppendGradesAndMaterial(*this, text);
  AppendIf(text, shellModel == 1, kStrInfoShellModel);
  AppendIf(text, IsUnitMark(civilDefence), kStrInfoCivilDefence);
  AppendSpaceLine(*this, text);
  AppendIf(text, IsUnitMark(craneBeam), kStrInfoCraneBeam);
  AppendIf(text, IsUnitMark(verticalSeismic), kStrInfoVerticalSeismic);
}

int SBeam::GradeText(CString& text) { return MaterialGradeText(concreteGrade, steelGrade, 0, false, text); }

int SBeam::SpaceMemberText(CString& text) {
  return SpaceStructureText(spaceStructureKind, trussMemberRole, false, text);
}

void SBrace::InfoText(CString& text) {
  text.Empty();
  AppendIf(text, IsUnitMark(cornerColumn), kStrInfoCornerColumn);
  AppendIf(text, IsUnitMark(frameSupportColumn), kStrInfoFrameSupportColumn);
  AppendIf(text, horizontalTransfer != 0, kStrInfoHorizontalTransfer);
  AppendBarLines(*this, text);
  if (forceMode == 1 || forceMode == 2) {
    CString mode;
    BraceForceModeText(*this, mode);
    text += mode + L"\n";
  }
}

int SBrace::GradeText(CString& text) {
  return MaterialGradeText(concreteGrade, steelGrade, innerConcreteGrade, true, text);
}

int SBrace::SpaceMemberText(CString& text) {
  return SpaceStructureText(spaceStructureKind, trussMemberRole, true, text);
}

void SColumn::InfoText(CString& text) {
  text.Empty();
  AppendIf(text, IsUnitMark(cornerColumn), kStrInfoCornerColumn);
  AppendIf(text, IsUnitMark(transferColumn), kStrInfoFrameSupportColumn);
  AppendIf(text, IsUnitMark(windColumn), kStrInfoWindColumn);
  if (std::fabs(axialRatioLimitDelta) >= 0.001f)
    AppendText(text, kStrInfoAxialRatioDelta, double(axialRatioLimitDelta));
  AppendIf(text, horizontalTransfer != 0, kStrInfoHorizontalTransfer);
  AppendIf(text, portalFrameColumn != 0, kStrInfoPortalColumn);
  AppendIf(text, siloSupport != 0, kStrInfoSiloSupport);
  if (Changed(shearFactorX)) AppendText(text, kStrInfoShearFactorX, double(shearFactorX));
  if (Changed(shearFactorY)) AppendText(text, kStrInfoShearFactorY, double(shearFactorY));
  AppendBarLines(*this, text);
}

int SColumn::GradeText(CString& text) {
  return MaterialGradeText(concreteGrade, steelGrade, innerConcreteGrade, true, text);
}

int SColumn::SpaceMemberText(CString& text) {
  return SpaceStructureText(spaceStructureKind, trussMemberRole, false, text);
}

void SWall::InfoText(CString& text) {
  text.Empty();
  if (IsUnitMark(wallKind)) {
    text += LoadResString(kStrBasementExteriorWall);
    AppendValueMark(text, wallKind);
    text += L"\n";
  }
  if (std::abs(wallKind) == 2)
    AppendText(text, kStrInfoExposedWallLoad,
               static_cast<int>(std::fmod(std::trunc(double(exposedWallLoad)), 1000000.0)));
  if (hasOpeningBeam && Changed(openingBeamStiffness))
    AppendValueLine(text, kStrInfoOpeningBeamStiffness, std::fabs(openingBeamStiffness), openingBeamStiffness);
  if (hasOpeningBeam && (openingBeamSlits > 0 || openingBeamRebarForm >= 1)) {
    if (openingBeamSlits > 0) AppendText(text, kStrSlitCouplingBeam, openingBeamSlits);
    AppendRebarForm(text, openingBeamRebarForm);
    text += L"\n";
  }
  if (Changed(steelPlateStiffness))
    AppendValueLine(text, kStrInfoSteelPlateStiffness, std::fabs(steelPlateStiffness), steelPlateStiffness);
  if (Changed(axialStiffnessReduction))
    AppendValueLine(text, kStrInfoAxialStiffness, std::fabs(axialStiffnessReduction), axialStiffnessReduction);
  AppendValueLine(text, kStrInfoVerticalRebarRatio, std::fabs(verticalRebarRatio), verticalRebarRatio);
  AppendGradesAndMaterial(*this, text);
  AppendIf(text, IsUnitMark(civilDefence), kStrInfoCivilDefence);
  AppendIf(text, IsUnitMark(verticalSeismic), kStrInfoVerticalSeismic);
  AppendIf(text, IsUnitMark(bucklingRestrainedPlate), kStrInfoBucklingRestrainedPlate);
}

int SWall::GradeText(CString& text) { return MaterialGradeText(concreteGrade, steelGrade, 0, false, text); }

}  // namespace SpecialDefine

int BraceForceModeText(SpecialDefine::SBrace& brace, CString& text) {
  text.Empty();
  if (brace.forceMode == 1) text = LoadResString(kStrTensionOnly);
  if (brace.forceMode == 2) text = LoadResString(kStrCompressionOnly);
  return 1;
}

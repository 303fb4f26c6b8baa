// Label texts of beams.
#include "specrecords/GradeCodes.h"
#include "specrecords/LabelTexts.h"
#include "specrecords/MemberRecords.h"

#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"

using namespace kvq::specdef;

namespace SpecialDefine {

int SBeam::BeamSeismicGradeText(CString& text) { return GradeLabel(seismicGrade, text); }

int SBeam::BeamDetailGradeText(CString& text) { return GradeLabel(detailingSeismicGrade, text); }

int SBeam::BeamGradesText(CString& text) { return GradePairLabel(seismicGrade, detailingSeismicGrade, text); }

int SBeam::CouplingBeamText(CString& text) { return FlagLabel(couplingBeam, kStrCouplingBeam, text); }

int SBeam::CouplingRebarFormText(CString& text) { return RebarFormLabel(couplingRebarForm, text); }

int SBeam::PortalBeamText(CString& text) {
  return MarkLabel(Magnitude(portalFrameBeam) == 1, LoadResString(kStrPortalSteelBeam), text);
}

int SBeam::TorsionReductionText(CString& text) { return FactorLabel(torsionReduction, text); }

int SBeam::NoRedistributionText(CString& text) { return FlagLabel(noRedistribution, kStrNoRedistributionBeam, text); }

int SBeam::PerformanceTypeText(CString& text) { return PerformanceTypeLabel(performanceType, text); }

int SBeam::PerformanceLevelText(CString& text) { return PerfLevelText(performanceLevel, text); }

int SBeam::BetaEText(CString& text) { return BetaELabel(concreteGrade, betaE, text); }

int SBeam::PlasticDissipativeText(CString& text) { return FlagLabel(plasticDissipative, kStrPlasticDissipative, text); }

int SBeam::WidthThicknessClassText(CString& text) { return WidthThicknessLabel(widthThicknessClass, text); }

int SBeam::DuctilityClassText(CString& text) { return DuctilityLabel(ductilityClass, text); }

int SBeam::ShellModelText(CString& text) {
  text.Empty();
  if (shellModel == 1) text = LoadResString(kStrShellH);
  if (shellModel == 2) text = LoadResString(kStrShellB);
  return 1;
}

int SBeam::SolidElementText(CString& text) { return MarkLabel(solidElement != 0, L"SOLID", text); }

int SBeam::RedistributionFactorText(CString& text) { return FactorLabel(redistributionFactor, text); }

int SBeam::VerticalSeismicText(CString& text) {
  return MarkLabel(verticalSeismic != 0, LoadResString(kStrVerticalSeismic), text);
}

int SBeam::TransferBeamText(CString& text) {
  text.Empty();
  if (Magnitude(transferBeam) == 1) text = LoadResString(kStrWallTransferBeam);
  if (Magnitude(transferBeam) == 2) text = LoadResString(kStrOtherTransferBeam);
  return transferBeam > 0 ? 1 : 0;
}

}  // namespace SpecialDefine

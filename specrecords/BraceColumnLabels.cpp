// Label texts of braces and columns.
#include "specrecords/GradeCodes.h"
#include "specrecords/LabelTexts.h"
#include "specrecords/MemberRecords.h"

#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"

#include <cmath>

using namespace kvq::specdef;

namespace SpecialDefine {

int SBrace::BraceSeismicGradeText(CString& text) { return GradeLabel(seismicGrade, text); }

int SBrace::BraceDetailGradeText(CString& text) { return GradeLabel(detailingSeismicGrade, text); }

int SBrace::BraceGradesText(CString& text) { return GradePairLabel(seismicGrade, detailingSeismicGrade, text); }

int SBrace::BraceMaterialText(CString& text) {
  return MaterialLabel(concreteGrade, steelGrade, innerConcreteGrade, text);
}

int SBrace::NodeWeightText(CString& text) {
  text.Empty();
  if (std::fabs(nodeWeightRatio) > 0.001f) text.Format(L"%g", nodeWeightRatio);
  return 1;
}

int SBrace::PerformanceTypeText(CString& text) { return PerformanceTypeLabel(performanceType, text); }

int SBrace::PerformanceLevelText(CString& text) { return PerfLevelText(performanceLevel, text); }

int SBrace::HorizontalTransferText(CString& text) {
  return MarkLabel(horizontalTransfer != 0, LoadResString(kStrHorizontalTransfer), text);
}

int SBrace::BetaEText(CString& text) { return BetaELabel(concreteGrade, betaE, text); }

int SBrace::PlasticDissipativeText(CString& text) {
  return FlagLabel(plasticDissipative, kStrPlasticDissipative, text);
}

int SBrace::WidthThicknessClassText(CString& text) { return WidthThicknessLabel(widthThicknessClass, text); }

int SBrace::DuctilityClassText(CString& text) { return DuctilityLabel(ductilityClass, text); }

int SBrace::TrussMemberText(CString& text) { return TrussRoleLabel(trussMemberRole, text); }

int SBrace::BraceLayoutText(CString& text) {
  text.Empty();
  if (Magnitude(braceLayout) == 1) text = LoadResString(kStrChevronBrace);
  if (Magnitude(braceLayout) == 2) text = LoadResString(kStrCrossBrace);
  return 1;
}

int SBrace::VerticalSeismicText(CString& text) {
  return MarkLabel(verticalSeismic != 0, LoadResString(kStrVerticalSeismic), text);
}

int SBrace::FrameSupportText(CString& text) { return MarkLabel(Magnitude(frameSupportColumn) == 1, L"ZHZ", text); }

int SColumn::ColumnSeismicGradeText(CString& text) { return GradeLabel(seismicGrade, text); }

int SColumn::ColumnDetailGradeText(CString& text) { return GradeLabel(detailingSeismicGrade, text); }

int SColumn::ColumnGradePairText(CString& text) { return GradePairLabel(seismicGrade, detailingSeismicGrade, text); }

int SColumn::ColumnMaterialText(CString& text) {
  return MaterialLabel(concreteGrade, steelGrade, innerConcreteGrade, text);
}

int SColumn::PortalColumnText(CString& text) { return MarkLabel(Magnitude(portalFrameColumn) == 1, L"MSGZ", text); }

int SColumn::PerformanceTypeText(CString& text) { return PerformanceTypeLabel(performanceType, text); }

int SColumn::PerformanceLevelText(CString& text) { return PerfLevelText(performanceLevel, text); }

int SColumn::HorizontalTransferText(CString& text) {
  return MarkLabel(horizontalTransfer != 0, LoadResString(kStrHorizontalTransfer), text);
}

int SColumn::BetaEText(CString& text) { return BetaELabel(concreteGrade, betaE, text); }

int SColumn::PlasticDissipativeText(CString& text) {
  return FlagLabel(plasticDissipative, kStrPlasticDissipative, text);
}

int SColumn::WidthThicknessClassText(CString& text) { return WidthThicknessLabel(widthThicknessClass, text); }

int SColumn::DuctilityClassText(CString& text) { return DuctilityLabel(ductilityClass, text); }

int SColumn::ShearFactorText(CString& text) {
  text.Format(L"X:%.2f Y:%.2f", std::fabs(shearFactorX), std::fabs(shearFactorY));
  return 1;
}

int SColumn::SiloSupportText(CString& text) { return MarkLabel(siloSupport != 0, L"ZCKZ", text); }

int SColumn::SolidElementText(CString& text) { return MarkLabel(solidElement != 0, L"SOLID", text); }

int SColumn::TrussMemberText(CString& text) { return TrussRoleLabel(trussMemberRole, text); }

int SColumn::VerticalSeismicText(CString& text) {
  return MarkLabel(verticalSeismic != 0, LoadResString(kStrVerticalSeismic), text);
}

int SColumn::TransferColumnText(CString& text) { return MarkLabel(Magnitude(transferColumn) == 1, L"ZHZ", text); }

int SColumn::AxialRatioDeltaText(CString& text) {
  text.Empty();
  if (std::fabs(axialRatioLimitDelta) > 0.001f) text.Format(L"%.2f", axialRatioLimitDelta);
  return 1;
}

}  // namespace SpecialDefine

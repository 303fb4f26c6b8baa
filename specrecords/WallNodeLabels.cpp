// Label texts of walls and nodes.
#include "specrecords/GradeCodes.h"
#include "specrecords/LabelTexts.h"
#include "specrecords/MemberRecords.h"
#include "specrecords/NodeSlabRecords.h"

#include "resources/StringTable.h"
#include "resources/strings/SpecDefStringIds.h"

#include <algorithm>
#include <cmath>

using namespace kvq::specdef;

namespace {

constexpr float kLoadDefaultOffset = 1000000.0f;
constexpr long long kLoadModulus = 1000000;
constexpr int kUnsetDisplacement = -9999;

// The load part of an exposed-wall value, truncated (a default carries 1000000 on top).
long long ExposedLoad(float value) {
  if (!std::isfinite(value)) return 0;
  const double truncated = std::trunc(std::clamp<double>(value, -1e15, 1e15));
  return static_cast<long long>(truncated) % kLoadModulus;
}

bool DisplacementSet(float value) { return std::trunc(static_cast<double>(value) - 0.001) != kUnsetDisplacement; }

}  // namespace

namespace SpecialDefine {

int SWall::OpeningBeamRebarFormText(CString& text) {
  RebarFormLabel(openingBeamRebarForm, text);
  return openingBeamRebarForm > 0 ? 1 : 0;
}

int SWall::WallSeismicGradeText(CString& text) { return GradeLabel(seismicGrade, text); }

int SWall::WallDetailGradeText(CString& text) { return GradeLabel(detailingSeismicGrade, text); }

int SWall::WallGradePairText(CString& text) { return GradePairLabel(seismicGrade, detailingSeismicGrade, text); }

int SWall::ExposedWallLoadText(CString& text) {
  if (Magnitude(wallKind) == 2) text.Format(L"%.1f kN/m2", static_cast<double>(ExposedLoad(exposedWallLoad)));
  return std::fabs(exposedWallLoad) < kLoadDefaultOffset ? 1 : 0;
}

int SWall::OpeningBeamStiffnessText(CString& text) {
  text.Empty();
  if (hasOpeningBeam) text.Format(L"%.2f", std::fabs(openingBeamStiffness));
  return openingBeamStiffness > 0.0f ? 1 : 0;
}

int SWall::OpeningBeamSlitsText(CString& text) {
  text.Empty();
  if (openingBeamSlits > 0) text.Format(LoadResString(kStrSlitCouplingBeam), openingBeamSlits);
  return 1;
}

int SWall::WallKindText(CString& text) {
  if (Magnitude(wallKind) == 1) text = LoadResString(kStrBasementExteriorWall);
  if (Magnitude(wallKind) == 2) text = LoadResString(kStrExposedWall);
  return wallKind > 0 ? 1 : 0;
}

int SWall::PerformanceTypeText(CString& text) { return PerformanceTypeLabel(performanceTypeBeam, text); }

int SWall::PierPerformanceTypeText(CString& text) {
  return PierLabel(hasOpeningBeam, performanceTypeLeft, performanceTypeRight, PerformanceTypeLabel, text);
}

int SWall::PerformanceLevelText(CString& text) { return PerfLevelText(performanceLevelBeam, text); }

int SWall::PierPerformanceLevelText(CString& text) {
  return PierLabel(hasOpeningBeam, performanceLevelLeft, performanceLevelRight, PerfLevelText, text);
}

int SWall::SolidElementText(CString& text) { return MarkLabel(solidElement != 0, L"SOLID", text); }

int SWall::VerticalRebarRatioText(CString& text) { return FactorLabel(verticalRebarRatio, text); }

int SWall::VerticalSeismicText(CString& text) {
  return MarkLabel(verticalSeismic != 0, LoadResString(kStrVerticalSeismic), text);
}

int SWall::AxialStiffnessText(CString& text) {
  text.Empty();
  if (std::fabs(std::fabs(axialStiffnessReduction) - 1.0f) > 0.001f)
    text.Format(L"%.2f", std::fabs(axialStiffnessReduction));
  return axialStiffnessReduction > 0.0f ? 1 : 0;
}

int SNode::NodeLocalFrameText(CString& text) {
  text.Empty();
  if (localFrame != 0) {
    text.Format(L"X:%.2f,%.2f,%.2f Y:%.2f,%.2f,%.2f", axisX[0], axisX[1], axisX[2], axisY[0], axisY[1], axisY[2]);
  }
  return 1;
}

int SNode::SupportDisplacementText(CString& text) {
  static constexpr const wchar_t* kDofNames[] = {L"UX", L"UY", L"UZ", L"RX", L"RY", L"RZ"};
  text.Empty();
  if (std::none_of(supportDisplacement.begin(), supportDisplacement.end(), DisplacementSet)) return 1;
  text = LoadResString(kStrSupportDisplacement);
  for (std::size_t k = 0; k < supportDisplacement.size(); ++k) {
    if (DisplacementSet(supportDisplacement[k])) text.AppendFormat(L"%s(%.3f) ", kDofNames[k], supportDisplacement[k]);
  }
  return 1;
}

}  // namespace SpecialDefine

// The label texts of the definition view: what each shows for a record and whether it reports the
// value as set by the engineer.
#include "SpecDefTestSupport.h"

#include "specrecords/SpecialDefinitions.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace SpecialDefine;
using specdeftest::SetParameters;

namespace {

struct LabelCase {
  const char* what;
  std::function<int(CString&)> label;
  const wchar_t* text;
  int result;
};

// Each label starts from an empty text, as the label drawer passes it.
void ExpectLabels(const std::vector<LabelCase>& cases) {
  for (const LabelCase& c : cases) {
    CString text;
    const int result = c.label(text);
    EXPECT_EQ(kvq::WideToUtf8(text.GetString()), kvq::WideToUtf8(c.text)) << c.what;
    EXPECT_EQ(result, c.result) << c.what;
  }
}

template <class Record>
std::function<int(CString&)> Label(Record record, int (Record::*label)(CString&)) {
  return [record, label](CString& text) mutable { return (record.*label)(text); };
}

SBeam BeamWith(const std::function<void(SBeam&)>& change) {
  SBeam beam;
  change(beam);
  return beam;
}

SColumn ColumnWith(const std::function<void(SColumn&)>& change) {
  SColumn column;
  change(column);
  return column;
}

SBrace BraceWith(const std::function<void(SBrace&)>& change) {
  SBrace brace;
  change(brace);
  return brace;
}

SWall WallWith(const std::function<void(SWall&)>& change) {
  SWall wall;
  change(wall);
  return wall;
}

TEST(LabelTexts, GradesAndMaterials) {
  ExpectLabels({
      {"default detailing grade",
       Label(BeamWith([](SBeam& b) { b.detailingSeismicGrade = -70103; }), &SBeam::BeamDetailGradeText), L"2级", 0},
      {"special grade one",
       Label(BeamWith([](SBeam& b) { b.detailingSeismicGrade = 70101; }), &SBeam::BeamDetailGradeText), L"特一级", 1},
      {"non-seismic", Label(WallWith([](SWall& w) { w.detailingSeismicGrade = -70106; }), &SWall::WallDetailGradeText),
       L"非抗震", 0},
      {"beam seismic grade, default",
       Label(BeamWith([](SBeam& b) { b.seismicGrade = -70103; }), &SBeam::BeamSeismicGradeText), L"2级", 0},
      {"beam grades: either set",
       Label(BeamWith([](SBeam& b) {
               b.seismicGrade = -70105;
               b.detailingSeismicGrade = 70101;
             }),
             &SBeam::BeamGradesText),
       L"4级/特一级", 1},
      {"brace seismic grade",
       Label(BraceWith([](SBrace& b) { b.seismicGrade = 70106; }), &SBrace::BraceSeismicGradeText), L"非抗震", 1},
      {"brace grades, both defaults",
       Label(BraceWith([](SBrace& b) {
               b.seismicGrade = -70102;
               b.detailingSeismicGrade = -70104;
             }),
             &SBrace::BraceGradesText),
       L"1级/3级", 0},
      {"grade pair",
       Label(ColumnWith([](SColumn& c) {
               c.seismicGrade = 70102;
               c.detailingSeismicGrade = -70103;
             }),
             &SColumn::ColumnGradePairText),
       L"1级/2级", 1},
      {"material",
       Label(ColumnWith([](SColumn& c) {
               c.concreteGrade = -30;
               c.steelGrade = -80202;
               c.innerConcreteGrade = 50;
             }),
             &SColumn::ColumnMaterialText),
       L"C30/Q345/C50", 1},
      {"material without infill",
       Label(ColumnWith([](SColumn& c) {
               c.concreteGrade = -30;
               c.steelGrade = -80215;
             }),
             &SColumn::ColumnMaterialText),
       L"", 0},
      {"steel beta", Label(BeamWith([](SBeam& b) { b.betaE = 1.5f; }), &SBeam::BetaEText), L"1.5", 1},
      {"concrete beam: no beta",
       Label(BeamWith([](SBeam& b) {
               b.concreteGrade = 30;
               b.betaE = 1.5f;
             }),
             &SBeam::BetaEText),
       L"", 1},
      {"width-thickness class",
       Label(BeamWith([](SBeam& b) { b.widthThicknessClass = 75005; }), &SBeam::WidthThicknessClassText), L"BS1", 1},
      {"ductility class",
       Label(ColumnWith([](SColumn& c) { c.ductilityClass = -161103; }), &SColumn::DuctilityClassText), L"III", 0},
      {"class beyond the table",
       Label(ColumnWith([](SColumn& c) { c.ductilityClass = 161106; }), &SColumn::DuctilityClassText), L"", 1},
  });
}

TEST(LabelTexts, MemberKindsAndFactors) {
  SBrace cross;
  int crossLayout = 2;  // stored as the engineer's tool stores it: the two-bit field reads -2
  cross.braceLayout = crossLayout;
  SBrace weighted;
  weighted.nodeWeightRatio = 12.5f;
  ExpectLabels({
      {"shell", Label(BeamWith([](SBeam& b) { b.shellModel = 1; }), &SBeam::ShellModelText), L"H向壳元", 1},
      {"default coupling beam", Label(BeamWith([](SBeam& b) { b.couplingBeam = -1; }), &SBeam::CouplingBeamText),
       L"连梁", 0},
      {"no coupling beam by default", Label(SBeam(), &SBeam::CouplingBeamText), L"", 0},
      {"transfer beam", Label(BeamWith([](SBeam& b) { b.transferBeam = 2; }), &SBeam::TransferBeamText), L"非托墙", 1},
      {"crossed bars", Label(BeamWith([](SBeam& b) { b.couplingRebarForm = 1; }), &SBeam::CouplingRebarFormText),
       L"交叉配筋", 1},
      {"diagonal bars", Label(BeamWith([](SBeam& b) { b.couplingRebarForm = 3; }), &SBeam::CouplingRebarFormText),
       L"对角斜筋", 1},
      {"ordinary rebar", Label(SBeam(), &SBeam::CouplingRebarFormText), L"", 1},
      {"torsion reduction", Label(SBeam(), &SBeam::TorsionReductionText), L"1.00", 0},
      {"performance type", Label(BeamWith([](SBeam& b) { b.performanceType = -2; }), &SBeam::PerformanceTypeText),
       L"普通", 0},
      {"cross brace", Label(cross, &SBrace::BraceLayoutText), L"十/斜支撑", 1},
      {"node weight", Label(weighted, &SBrace::NodeWeightText), L"12.5", 1},
      {"shear factors", Label(ColumnWith([](SColumn& c) { c.shearFactorX = -1.2f; }), &SColumn::ShearFactorText),
       L"X:1.20 Y:1.00", 1},
      {"axial ratio change",
       Label(ColumnWith([](SColumn& c) { c.axialRatioLimitDelta = -0.05f; }), &SColumn::AxialRatioDeltaText), L"-0.05",
       1},
      {"portal column", Label(ColumnWith([](SColumn& c) { c.portalFrameColumn = -1; }), &SColumn::PortalColumnText),
       L"MSGZ", 1},
      {"slits", Label(WallWith([](SWall& w) { w.openingBeamSlits = 2; }), &SWall::OpeningBeamSlitsText), L"2缝连梁", 1},
      {"default axial stiffness", Label(SWall(), &SWall::AxialStiffnessText), L"", 0},
      {"axial stiffness",
       Label(WallWith([](SWall& w) { w.axialStiffnessReduction = 0.8f; }), &SWall::AxialStiffnessText), L"0.80", 1},
  });
}

// A truss role of 1 is a chord and 2 a web member, as the records define them.
TEST(LabelTexts, TrussRolesAreTheRecordsCodes) {
  ExpectLabels({
      {"chord", Label(ColumnWith([](SColumn& c) { c.trussMemberRole = 1; }), &SColumn::TrussMemberText), L"弦杆", 1},
      {"web member", Label(ColumnWith([](SColumn& c) { c.trussMemberRole = 2; }), &SColumn::TrussMemberText), L"腹杆",
       1},
      {"other roles", Label(ColumnWith([](SColumn& c) { c.trussMemberRole = 5; }), &SColumn::TrussMemberText), L"", 1},
  });
}

TEST(LabelTexts, WallsAndNodes) {
  SNode free;
  SNode displaced;
  displaced.supportDisplacement[2] = -0.01f;
  displaced.supportDisplacement[5] = 0.5f;
  SNode framed;
  framed.localFrame = 1;
  framed.axisX = {1, 0, 0};
  framed.axisY = {0, 1, 0};
  ExpectLabels({
      {"default exposed wall", Label(WallWith([](SWall& w) { w.wallKind = -2; }), &SWall::ExposedWallLoadText),
       L"110.0 kN/m2", 0},
      {"exposed wall of the engineer",
       Label(WallWith([](SWall& w) {
               w.wallKind = 2;
               w.exposedWallLoad = 60.5f;
             }),
             &SWall::ExposedWallLoadText),
       L"60.0 kN/m2", 1},
      {"ordinary wall", Label(SWall(), &SWall::ExposedWallLoadText), L"", 0},
      {"basement wall", Label(WallWith([](SWall& w) { w.wallKind = 1; }), &SWall::WallKindText), L"地下室外墙", 1},
      {"pier without coupling beam",
       Label(WallWith([](SWall& w) {
               w.hasOpeningBeam = 0;
               w.performanceTypeLeft = -1;
               w.performanceTypeRight = 2;
             }),
             &SWall::PierPerformanceTypeText),
       L"关键", 1},
      {"piers with coupling beam",
       Label(WallWith([](SWall& w) {
               w.performanceTypeLeft = -1;
               w.performanceTypeRight = -3;
             }),
             &SWall::PierPerformanceTypeText),
       L"L:关键 R:耗能", 0},
      {"no support displacement", Label(free, &SNode::SupportDisplacementText), L"", 1},
      {"support displacement", Label(displaced, &SNode::SupportDisplacementText), L"支座位移:UZ(-0.010) RZ(0.500) ", 1},
      {"local frame", Label(framed, &SNode::NodeLocalFrameText), L"X:1.00,0.00,0.00 Y:0.00,1.00,0.00", 1},
  });
}

TEST(LabelTexts, PerformanceLevelsFollowThePerformanceDesignParameters) {
  ExpectLabels({{"performance design off", [](CString& text) { return PerfLevelText(203, text); }, L"", 0}});
  SetParameters({{1607, 1}, {1601, 160101}, {1603, 160301}});
  ExpectLabels({
      {"units and hundreds", [](CString& text) { return PerfLevelText(203, text); }, L"弹性/不屈服", 1},
      {"default levels", [](CString& text) { return PerfLevelText(12, text); }, L"不屈服/不考虑", 0},
      {"piers", Label(WallWith([](SWall& w) { w.performanceLevelLeft = 203; }), &SWall::PierPerformanceLevelText),
       L"L:弹性/不屈服 R:不考虑/不考虑", 1},
  });
  SetParameters({{1603, 160302}});
  ExpectLabels({{"tens and thousands", [](CString& text) { return PerfLevelText(2010, text); }, L"弹性/不屈服", 0}});
}

}  // namespace

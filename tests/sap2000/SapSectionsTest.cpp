// Frame sections of the SAP2000 model: plain shapes, rolled profiles, section-designer and
// non-prismatic sections, general sections, haunches, the zero-size refusal and rigid bars.
#include "export/sap2000/SapSections.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::sap2000;

ExportSection Section(int id, std::vector<float> dims, int steelShapeCode = 0) {
  ExportSection section;
  section.id = id;
  section.shapeType = static_cast<int>(dims.front());
  section.dims = std::move(dims);
  section.steelShapeCode = steelShapeCode;
  return section;
}

constexpr float kUnset = SapFrameSection::kUnsetDimension;

struct Dimensions {
  float t3, t2, tf, tw, t2b, tfb, dis;
};
void ExpectDimensions(const SapFrameSection& s, const Dimensions& d, const std::wstring& what) {
  EXPECT_FLOAT_EQ(s.t3, d.t3) << what;
  EXPECT_FLOAT_EQ(s.t2, d.t2) << what;
  EXPECT_FLOAT_EQ(s.tf, d.tf) << what;
  EXPECT_FLOAT_EQ(s.tw, d.tw) << what;
  EXPECT_FLOAT_EQ(s.t2b, d.t2b) << what;
  EXPECT_FLOAT_EQ(s.tfb, d.tfb) << what;
  EXPECT_FLOAT_EQ(s.dis, d.dis) << what;
}

TEST(SapSectionsTest, PlainShapesTakeTheirDimensionsAndNames) {
  struct Case {
    std::vector<float> dims;
    int memberKind;
    std::wstring material, name, shape;
    Dimensions expected;
  };
  const Case cases[] = {
      {{1, 300, 600}, kBeamMember, L"C30B", L"B600X300JXC30B", L"Rectangular", {600, 300, kUnset, kUnset, kUnset, kUnset, kUnset}},
      {{2, 10, 200, 100, 12, 150, 14}, kBeamMember, L"Q345B", L"B200X100X12X10X150X14GXQ345B", L"\"I/Wide Flange\"",
       {200, 100, 12, 10, 150, 14, kUnset}},
      {{3, 600}, kColumnMember, L"C30B", L"C600YXC30B", L"Circle", {600, kUnset, kUnset, kUnset, kUnset, kUnset, kUnset}},
      {{5, 10, 200, 100, 12}, kBeamMember, L"Q345B", L"B200X110X12X10CXQ345B", L"Channel",
       {200, 110, 12, 10, kUnset, kUnset, kUnset}},
      {{7, 300, 500, 20, 16}, kColumnMember, L"Q345B", L"C500X300X20X16XXQ345B", L"Box/Tube",
       {500, 300, 20, 16, kUnset, kUnset, kUnset}},
      {{8, 400, 360}, kColumnMember, L"Q345B", L"C400X20YGQ345B", L"Pipe", {400, kUnset, kUnset, 20, kUnset, kUnset, kUnset}},
      {{9, 8, 200, 75, 11, 0, 12}, kColumnMember, L"Q345B", L"C200X178X11X8X12SCQ345B", L"\"Double Channel\"",
       {200, 178, 11, 8, kUnset, kUnset, 12}},
      {{28, 10, 100, 80, 12}, kBraceMember, L"Q235S", L"BR100X90X12X10LXQ235S", L"Angle",
       {100, 90, 12, 10, kUnset, kUnset, kUnset}},
      {{29, 10, 200, 150, 12}, kBeamMember, L"Q345B", L"B200X150X12X10TXQ345B", L"Tee",
       {200, 150, 12, 10, kUnset, kUnset, kUnset}},
  };
  for (const Case& c : cases) {
    SapModel model;
    const std::wstring name = AddFrameSection(model, Section(7, c.dims), c.memberKind, {c.material});
    EXPECT_EQ(name, c.name);
    ASSERT_EQ(model.frameSections.count(name), 1u) << name;
    const SapFrameSection& s = model.frameSections.at(name);
    EXPECT_EQ(s.shape, c.shape) << name;
    EXPECT_EQ(s.material, c.material);
    EXPECT_EQ(s.memberKind, c.memberKind);
    ExpectDimensions(s, c.expected, name);
    EXPECT_TRUE(model.messages.empty()) << name;
    EXPECT_EQ(model.sectionNames.at(7), name);
  }
}

TEST(SapSectionsTest, TheFirstMemberNamesASharedSection) {
  SapModel model;
  const ExportSection section = Section(3, {1, 300, 600});
  EXPECT_EQ(AddFrameSection(model, section, kBeamMember, {L"C30B"}), L"B600X300JXC30B");
  EXPECT_EQ(AddFrameSection(model, section, kColumnMember, {L"C30B"}), L"B600X300JXC30B");
  EXPECT_EQ(model.frameSections.at(L"B600X300JXC30B").colour, L"Cyan");
  // Without a material the section is C30.
  EXPECT_EQ(AddFrameSection(model, Section(4, {1, 200, 400}), kColumnMember, {}), L"C400X200JXC30");
}

TEST(SapSectionsTest, ADimensionOf0IsNamedAndRefused) {
  SapModel model;
  EXPECT_EQ(AddFrameSection(model, Section(1, {1, 0, 600}), kBeamMember, {L"C30B"}), L"B600X0JXC30B");
  EXPECT_EQ(model.messages, (std::set<std::wstring>{L"B600X0JXC30B截面中存在小于等于0的尺寸，请修改！"}));
  // A general section keeps its unset dimensions and never refuses.
  SapModel general;
  ExportSection shape4 = Section(2, {4, 0, 0});
  shape4.ac = 1.5e5f;
  shape4.wp = 2e7;
  const std::wstring name = AddFrameSection(general, shape4, kColumnMember, {L"C30C"});
  EXPECT_EQ(name, L"GENERAL1");
  EXPECT_EQ(general.frameSections.at(name).isGeneral, 1);
  EXPECT_FLOAT_EQ(general.frameSections.at(name).area, 1.5e5f);
  EXPECT_DOUBLE_EQ(general.frameSections.at(name).z33, 2e7);
  EXPECT_TRUE(general.messages.empty());
  EXPECT_EQ(AddFrameSection(general, Section(5, {11, 1}), kColumnMember, {L"C30C"}), L"GENERAL2");
}

TEST(SapSectionsTest, RolledProfilesByTheirSteelShape) {
  SapModel model;
  ExportSection general = Section(1, {26, 8, 200, -1, 11, 60, 12}, 9);
  general.name = L"2[20a";
  EXPECT_EQ(AddFrameSection(model, general, kColumnMember, {L"Q235C"}), L"GENERAL1");
  ExportSection angle = Section(2, {26, 10, 100, 80, 12}, 28);
  angle.name = L"L100X80X10";
  EXPECT_EQ(AddFrameSection(model, angle, kBraceMember, {L"Q235S"}), L"L100X80X10");
  ExpectDimensions(model.frameSections.at(L"L100X80X10"), {90, 100, 10, 12, kUnset, kUnset, kUnset}, L"angle");
  ExportSection doubleAngle = Section(3, {26, 8, 200, 0, 11, 60, 12}, 9);
  doubleAngle.name = L"2L60";
  AddFrameSection(model, doubleAngle, kBraceMember, {L"Q235S"});
  EXPECT_EQ(model.frameSections.at(L"2L60").shape, L"\"Double Angle\"");
  ExpectDimensions(model.frameSections.at(L"2L60"), {200, 132, 11, 8, kUnset, kUnset, 12}, L"double angle");
  ExportSection cross = Section(4, {26, 10, 200, 150, 12, 80, 70}, 6);
  cross.name = L"十字200";
  EXPECT_EQ(AddFrameSection(model, cross, kColumnMember, {L"Q345C"}), L"十字200");
  const std::vector<SapFrameSection>& shapes = model.designerSections.at(L"十字200").shapes;
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_FLOAT_EQ(shapes[1].t3, 160);  // d5 + d1 + d6
  EXPECT_FLOAT_EQ(shapes[1].t2, 150);
  EXPECT_FLOAT_EQ(shapes[1].rotation, 90);
}

TEST(SapSectionsTest, DesignerShapesKeepWhatEarlierShapesSet) {
  SapModel model;
  // A concrete-filled pipe: the pipe in the steel, the core in the concrete.
  EXPECT_EQ(AddFrameSection(model, Section(1, {12, 500, 460}), kColumnMember, {L"C40C", L"Q345C"}), L"SD1");
  const std::vector<SapFrameSection>& filled = model.designerSections.at(L"SD1").shapes;
  ASSERT_EQ(filled.size(), 2u);
  EXPECT_EQ(filled[0].name, L"Pipe1");
  EXPECT_EQ(filled[0].material, L"Q345C");
  EXPECT_FLOAT_EQ(filled[0].tw, 20);
  EXPECT_EQ(filled[1].name, L"Circle2");
  EXPECT_EQ(filled[1].material, L"C40C");
  EXPECT_FLOAT_EQ(filled[1].t3, 460);
  EXPECT_FLOAT_EQ(filled[1].tw, 20);  // carried from the pipe
  // A steel pipe in a round column: its wall is half the difference of its diameters.
  EXPECT_EQ(AddFrameSection(model, Section(2, {104, 800, 400, 360}), kColumnMember, {L"C40C"}), L"SD2");
  const SapFrameSection& pipe = model.designerSections.at(L"SD2").shapes[1];
  EXPECT_FLOAT_EQ(pipe.t3, 400);
  EXPECT_FLOAT_EQ(pipe.tw, 20);
  EXPECT_EQ(pipe.material, L"C40C");  // a single material serves both shapes
  EXPECT_TRUE(model.messages.empty());
}

TEST(SapSectionsTest, EveryShapeOfADesignerSectionIsCheckedForSize) {
  SapModel model;
  // The outer rectangle has no width; the inner I shape sets every dimension.
  AddFrameSection(model, Section(1, {13, 0, 800, 10, 400, 200, 16}), kColumnMember, {L"C40C", L"Q345C"});
  EXPECT_EQ(model.messages, (std::set<std::wstring>{L"SD1截面中存在小于等于0的尺寸，请修改！"}));
}

TEST(SapSectionsTest, ATaperedRectangleStartsWithItsSecondEndOnBeams) {
  SapModel model;
  EXPECT_EQ(AddFrameSection(model, Section(1, {21, 300, 600, 400}), kBeamMember, {L"C30B"}), L"NONPRISMATIC1");
  EXPECT_EQ(model.nonPrismaticSections.at(L"NONPRISMATIC1"),
            (SapNonPrismaticSection{L"B600X300JXC30B", L"B400X300JXC30B"}));
  EXPECT_EQ(AddFrameSection(model, Section(2, {21, 300, 600, 400}), kColumnMember, {L"C30C"}), L"NONPRISMATIC2");
  EXPECT_EQ(model.nonPrismaticSections.at(L"NONPRISMATIC2"),
            (SapNonPrismaticSection{L"C400X300JXC30C", L"C600X300JXC30C"}));
  // A tapered box checks both its ends: the second one's depth is 0.
  AddFrameSection(model, Section(3, {23, 300, 0, 500, 20, 16}), kColumnMember, {L"Q345C"});
  EXPECT_EQ(model.messages, (std::set<std::wstring>{L"C0X300X20X16XXQ345C截面中存在小于等于0的尺寸，请修改！"}));
}

TEST(SapSectionsTest, HaunchesOfEqualRoundedSizesShareOneSection) {
  SapModel model;
  const ExportSection section = Section(1, {1, 300, 600});
  model.frameSectionAssignments[10] = AddFrameSection(model, section, kBeamMember, {L"C30B"});
  model.frameSectionAssignments[11] = L"B600X300JXC30B";
  model.frameSectionAssignments[12] = L"B600X300JXC30B";
  ExportSegment haunched, close, plain;
  haunched.haunchIncrements = {200, 0, 0, 0};
  close.haunchIncrements = {200.3f, 0.2f, 0, 0};
  AddHaunchedBeamSection(model, haunched, section, 10);
  AddHaunchedBeamSection(model, close, section, 11);
  AddHaunchedBeamSection(model, plain, section, 12);
  EXPECT_EQ(model.frameSectionAssignments.at(10), L"NONPRISMATIC1");
  EXPECT_EQ(model.frameSectionAssignments.at(11), L"NONPRISMATIC1");
  EXPECT_EQ(model.frameSectionAssignments.at(12), L"B600X300JXC30B");
  EXPECT_EQ(model.nonPrismaticSections.at(L"NONPRISMATIC1"), (SapNonPrismaticSection{L"矩形梁800X300C30B", L"矩形梁600X300C30B"}));
  EXPECT_EQ(model.frameSections.at(L"矩形梁800X300C30B").material, L"C30B");
  EXPECT_EQ(model.haunchSections.at(L"800X300X600X300"), L"NONPRISMATIC1");
}

TEST(SapSectionsTest, RigidBarsAreA100SquareOfTheirMaterial) {
  SapModel model;
  EXPECT_EQ(AddRigidBarSection(model, L"RIGIDBAR", L"RIGIDBAR"), L"RIGIDBAR");
  const SapFrameSection& s = model.frameSections.at(L"RIGIDBAR");
  EXPECT_EQ(s.shape, L"Rectangular");
  EXPECT_FLOAT_EQ(s.t3, 100);
  EXPECT_FLOAT_EQ(s.t2, 100);
  EXPECT_EQ(s.memberKind, 0);
}

}  // namespace

// MIDAS section shapes from member sections: one row per shape type, the dimension test, the
// equivalent general section, the name text and the steel-concrete values.
#include "export/midas/MidasSectionShapes.h"
#include "model/CPSect.h"

#include "RolledShapesFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kvq::midas::ConvertSection;
using kvq::midas::MidasMemberWord;
using kvq::midas::MidasSection;
using kvq::midas::MidasSectionClass;
using kvq::midas::SectionProperties;

constexpr auto kBeam = MidasMemberWord::kBeam;
constexpr auto kColumn = MidasMemberWord::kColumn;
constexpr auto kBrace = MidasMemberWord::kBrace;
constexpr auto kUser = MidasSectionClass::kDatabaseUser;
constexpr auto kComposite = MidasSectionClass::kSteelConcrete;
constexpr auto kTapered = MidasSectionClass::kTapered;
constexpr auto kGeneral = MidasSectionClass::kGeneral;

class MidasSectionShapes : public kvqtest::RolledShapesFixture {};

using kvqtest::TestSection;

// Two [20a channels back to back with their webs the given clear spacing apart, as the section
// tables give the section.
geSect DoubleChannel(int spacing) {
  int block[geShape::kBlockSize] = {spacing};
  return geSect(*geShape::CreateBy26Sect(9, block, L"[20a"), L"[20a");
}

TEST_F(MidasSectionShapes, EveryShapeTypeGivesItsCodeSlotClassDimensionsAndName) {
  struct Case {
    const char* what;
    geSect section;
    MidasMemberWord word;
    const wchar_t* code;
    int slot;
    MidasSectionClass sectionClass;
    std::vector<int> dimensions;
    std::wstring name;
    float rotation = 0;
  };
  const Case cases[] = {
      {"rectangle, H first",
       TestSection(1, {200, 500}),
       kBeam,
       L"SB",
       0,
       kUser,
       {500, 200, 0, 0, 0, 0, 0, 0, 0, 0},
       L"SB500X200梁"},
      {"unequal I",
       TestSection(2, {8, 400, 200, 13, 150, 10}),
       kColumn,
       L"H",
       1,
       kUser,
       {400, 200, 8, 13, 150, 10, 0, 0, 0, 0},
       L"H400X200X8X13X150X10柱"},
      {"circle", TestSection(3, {600}), kColumn, L"SR", 2, kUser, {600, 0, 0, 0, 0, 0, 0, 0, 0, 0}, L"SR600柱"},
      {"channel beam: the flange and the web make the width, turned 180",
       TestSection(5, {9, 300, 80, 12, 70, 11}),
       kBeam,
       L"C",
       3,
       kUser,
       {300, 89, 9, 12, 79, 11, 0, 0, 0, 0},
       L"C300X89X9X12X79X11梁",
       180},
      {"channel brace: the flanges change places",
       TestSection(5, {9, 300, 80, 12, 70, 11}),
       kBrace,
       L"C",
       3,
       kUser,
       {300, 79, 9, 12, 89, 11, 0, 0, 0, 0},
       L"C300X79X9X12X89X11斜杆"},
      {"box: the fifth is the width less the web",
       TestSection(7, {300, 500, 20, 16, 20, 18}),
       kColumn,
       L"B",
       4,
       kUser,
       {500, 300, 20, 16, 280, 18, 0, 0, 0, 0},
       L"B500X300X20X16X280X18柱"},
      {"pipe: diameter and wall",
       TestSection(8, {219, 199}),
       kBrace,
       L"P",
       5,
       kUser,
       {219, 10, 0, 0, 0, 0, 0, 0, 0, 0},
       L"P219X10斜杆"},
      {"cross of two HN300: (300 - 6.5) / 2 truncated",
       TestSection(10, {}, L"HN300"),
       kColumn,
       L"H2T",
       7,
       MidasSectionClass::kCombined,
       {300, 150, 6, 9, 0, 146, 150, 6, 9},
       L"十字工柱"},
      {"filled tube: the core first",
       TestSection(12, {500, 12}),
       kColumn,
       L"EPC",
       8,
       kComposite,
       {476, 0, 2000, 500, 12, 0, 0, 0, 0, 0, 0},
       L"钢管混凝土柱"},
      {"encased I",
       TestSection(13, {600, 800, 12, 500, 250, 20}),
       kColumn,
       L"RHB",
       9,
       kComposite,
       {800, 600, 2000, 500, 250, 12, 20, 250, 20, 0, 0},
       L"工形劲柱"},
      {"encased box: the inner width",
       TestSection(14, {700, 700, 400, 400, 20, 25}),
       kColumn,
       L"RBC",
       10,
       kComposite,
       {700, 700, 2000, 400, 400, 20, 25, 360, 25, 0, 0},
       L"箱形劲柱"},
      {"encased cross: (400 - 12) / 2",
       TestSection(15, {800, 800, 12, 500, 250, 20, 10, 400, 200, 16}),
       kColumn,
       L"RH2T",
       11,
       kComposite,
       {800, 800, 2000, 500, 250, 12, 20, 194, 200, 10, 16},
       L"十字劲柱"},
      {"encased unsymmetric cross",
       TestSection(101, {800, 800, 12, 500, 250, 20, 10, 400, 200, 16}),
       kColumn,
       L"RH2T",
       16,
       kComposite,
       {800, 800, 2000, 500, 250, 12, 20, 194, 200, 10, 16},
       L"不对称十字劲柱"},
      {"double channel: one channel's height, width, web and flange, then the spacing",
       DoubleChannel(100),
       kColumn,
       L"2C",
       6,
       kUser,
       {200, 73, 7, 11, 100, 0, 0, 0, 0, 0},
       L"2C200X73X7X11X100柱"},
      {"encased tube",
       TestSection(102, {600, 600, 300, 14}),
       kColumn,
       L"RPC",
       17,
       kComposite,
       {600, 600, 2000, 300, 14, 0, 0, 0, 0, 0, 0},
       L"圆形劲柱"},
      {"circle encasing an I",
       TestSection(103, {900, 12, 500, 250, 20}),
       kColumn,
       L"CHB",
       18,
       kComposite,
       {900, 0, 2000, 500, 250, 12, 20, 250, 20, 0, 0},
       L"外圆内工形劲柱"},
      {"circle encasing a tube",
       TestSection(104, {800, 400, 16}),
       kColumn,
       L"CPC",
       19,
       kComposite,
       {800, 0, 2000, 400, 16, 0, 0, 0, 0, 0, 0},
       L"外圆内圆形劲柱"},
      {"tapered rectangle: end J at 9 and 10",
       TestSection(21, {300, 600, 400}),
       kBeam,
       L"SB",
       12,
       kTapered,
       {600, 300, 0, 0, 0, 0, 0, 0, 400, 300, 0, 0, 0, 0, 0, 0},
       L"矩形变截面梁"},
      {"tapered box: both ends tested, 7 and 8 empty",
       TestSection(23, {400, 800, 20, 16, 20, 18, 600}),
       kBeam,
       L"B",
       13,
       kTapered,
       {800, 400, 20, 16, 380, 18, 0, 0, 600, 400, 20, 16, 380, 18, 0, 0},
       L"箱形变截面梁"},
      {"rolled I: the table's name, flanges truncated",
       TestSection(26, {}, L"I20a"),
       kBeam,
       L"H",
       1,
       kUser,
       {200, 100, 7, 11, 100, 11, 0, 0, 0, 0},
       L"I20a梁"},
      {"rolled channel: not exchanged, not turned",
       TestSection(26, {}, L"[20a"),
       kBeam,
       L"C",
       3,
       kUser,
       {200, 73, 7, 11, 73, 11, 0, 0, 0, 0},
       L"[20a梁"},
      {"rolled angle: as a column's",
       TestSection(26, {}, L"L100x10"),
       kBrace,
       L"L",
       14,
       kUser,
       {100, 100, 10, 10, 0, 0, 0, 0, 0, 0},
       L"L100x10斜杆"},
      {"rolled tube",
       TestSection(26, {}, L"D219x8"),
       kBeam,
       L"P",
       5,
       kUser,
       {219, 8, 0, 0, 0, 0, 0, 0, 0, 0},
       L"D219x8梁"},
      {"angle beam: width, height, turned 180",
       TestSection(28, {10, 125, 80, 8}),
       kBeam,
       L"L",
       14,
       kUser,
       {80, 125, 8, 10, 0, 0, 0, 0, 0, 0},
       L"L80X125X8X10梁",
       180},
      {"angle column",
       TestSection(28, {10, 125, 80, 8}),
       kColumn,
       L"L",
       14,
       kUser,
       {80, 125, 8, 10, 0, 0, 0, 0, 0, 0},
       L"L80X125X8X10柱"},
      {"angle brace: height first, turned -90",
       TestSection(28, {10, 125, 80, 8}),
       kBrace,
       L"L",
       14,
       kUser,
       {125, 80, 10, 8, 0, 0, 0, 0, 0, 0},
       L"L125X80X10X8斜杆",
       -90},
      {"tee beam, turned 180",
       TestSection(29, {10, 200, 150, 12}),
       kBeam,
       L"T",
       15,
       kUser,
       {200, 150, 10, 12, 0, 0, 0, 0, 0, 0},
       L"T200X150X10X12梁",
       180},
      {"tee column",
       TestSection(29, {10, 200, 150, 12}),
       kColumn,
       L"T",
       15,
       kUser,
       {200, 150, 10, 12, 0, 0, 0, 0, 0, 0},
       L"T200X150X10X12柱"},
      {"tee brace, turned 180",
       TestSection(29, {10, 200, 150, 12}),
       kBrace,
       L"T",
       15,
       kUser,
       {200, 150, 10, 12, 0, 0, 0, 0, 0, 0},
       L"T200X150X10X12斜杆",
       180},
  };
  for (const Case& c : cases) {
    MidasSection section;
    ConvertSection(section, c.section, {}, c.word);
    EXPECT_EQ(section.shapeCode, c.code) << c.what;
    EXPECT_EQ(section.shapeSlot, c.slot) << c.what;
    EXPECT_EQ(section.sectionClass, c.sectionClass) << c.what;
    EXPECT_EQ(section.dimensions, c.dimensions) << c.what;
    EXPECT_EQ(section.name, c.name) << c.what;
    EXPECT_EQ(section.extraRotation, c.rotation) << c.what;
    EXPECT_EQ(section.hostShapeType, c.section.ShapeType()) << c.what;
    EXPECT_EQ(section.memberKind, static_cast<int>(c.word)) << c.what;
  }
}

TEST_F(MidasSectionShapes, ShapesWithoutCounterpartOrWithADimensionBelow1mmBecomeTheEquivalentSection) {
  struct Case {
    const char* what;
    geSect section;
    MidasMemberWord word;
    std::wstring name;
  };
  const Case cases[] = {
      {"regular polygon (4)", TestSection(4, {6, 300}), kColumn, L"等效截面柱"},
      {"cross plates (6)", TestSection(6, {300, 300, 20, 20}), kBeam, L"等效截面梁"},
      {"rectangle 0.5 mm wide truncates to 0", TestSection(1, {0.5, 500}), kBeam, L"等效截面梁"},
      {"I without a top flange", TestSection(2, {8, 400, 200, 0, 150, 10}), kBeam, L"等效截面梁"},
      {"filled tube whose wall fills it", TestSection(12, {20, 10}), kColumn, L"等效截面柱"},
      {"tapered box with no height at end J", TestSection(23, {400, 800, 20, 16, 20, 18, 0}), kBeam, L"等效截面梁"},
      {"rolled tee is not a type-26 shape", TestSection(26, {}, L"T100"), kBrace, L"等效截面斜杆"},
      {"rolled shape the tables lack", TestSection(26, {}, L"nowhere"), kBrace, L"等效截面斜杆"},
      {"cross of channels", TestSection(10, {}, L"[20a"), kColumn, L"等效截面柱"},
      {"double channel without spacing", DoubleChannel(0), kBrace, L"等效截面斜杆"},
      {"double channel of a rolled shape that is no channel", TestSection(9, {}, L"I20a"), kBeam, L"等效截面梁"},
  };
  // A 500 x 500 section's area, with round moments: A 0.25 m², shear areas 0.25 / 1.2.
  const SectionProperties properties{250000.0, 5.2e9, 3.0e9, 2.0e9};
  for (const Case& c : cases) {
    MidasSection section;
    ConvertSection(section, c.section, properties, c.word);
    EXPECT_EQ(section.shapeCode, L"GEN") << c.what;
    EXPECT_EQ(section.shapeSlot, 20) << c.what;
    EXPECT_EQ(section.sectionClass, kGeneral) << c.what;
    EXPECT_TRUE(section.dimensions.empty()) << c.what;
    EXPECT_EQ(section.extraRotation, 0) << c.what;
    EXPECT_EQ(section.name, c.name) << c.what;
    EXPECT_EQ(section.hostShapeType, c.section.ShapeType()) << c.what;
    const std::array<float, 6> general{0.25f, 0.2083333333f, 0.2083333333f, 0.002f, 0.003f, 0.0052f};
    for (std::size_t i = 0; i < general.size(); ++i) EXPECT_FLOAT_EQ(section.general[i], general[i]) << c.what << i;
  }
}

TEST(MidasSectionDimensionText, NonZeroDimensionsJoinedByX) {
  struct Case {
    std::vector<int> dimensions;
    std::wstring text;
  };
  const Case cases[] = {
      {{200, 500, 0}, L"200X500"}, {{0, 7, 0, 9}, L"7X9"}, {{0, 0}, L""}, {{}, L""}, {{-5, 3}, L"-5X3"}};
  for (const Case& c : cases) EXPECT_EQ(kvq::midas::SectionDimensionText(c.dimensions), c.text);
}

TEST(MidasSteelConcreteRatios, ModularRatioFromTheConcreteThenTheFixedValues) {
  kvq::midas::MidasMaterial material;
  material.first.modulus = 32500;
  material.second.modulus = 206000;
  MidasSection section;
  EXPECT_EQ(kvq::midas::SetSteelConcreteRatios(section, material), 32500.0f);
  EXPECT_FLOAT_EQ(section.steelConcrete[0], 6.3384615f);  // 206000 / 32500
  EXPECT_EQ(section.steelConcrete[1], 3.0792f);
  EXPECT_EQ(section.steelConcrete[2], 0.3f);
  EXPECT_EQ(section.steelConcrete[3], 0.2f);
  EXPECT_EQ(section.steelConcrete[4], 1.0f);

  material.first.modulus = 0;  // no division by zero: the ratio stays 0
  EXPECT_EQ(kvq::midas::SetSteelConcreteRatios(section, material), 0.0f);
  EXPECT_EQ(section.steelConcrete[0], 0.0f);
}

TEST(MidasSectionFromRecord, TheRecordsPropertiesFillTheEquivalentSectionInItsOrder) {
  // A rectangle 0.5 mm wide truncates to 0: A = 250 mm², Ic = 0.5 x 500³ / 12, Ic2 = 500 x 0.5³ / 12,
  // J = 500 x 0.5³ x (1/3 - 0.21 x 0.001) (the solid rectangle), each in m.
  CPSect record(CPSect::kBeam, 1);
  record.override = std::make_shared<geSect>(geShape(1, {0.5, 500}));
  MidasSection section;
  ConvertSection(section, record, kBeam);
  EXPECT_EQ(section.name, L"等效截面梁");
  EXPECT_FLOAT_EQ(section.general[0], 2.5e-4f);
  EXPECT_FLOAT_EQ(section.general[1], 2.0833333e-4f);
  EXPECT_FLOAT_EQ(section.general[3], 2.0820208e-11f);
  EXPECT_FLOAT_EQ(section.general[4], 5.2083333e-12f);
  EXPECT_FLOAT_EQ(section.general[5], 5.2083333e-6f);
}

}  // namespace

// The frame sections of a member by the kind of its shape: shape words of both versions,
// dimensions, placement, section-designer parts and their common names, polygons, nonprismatic
// ends, encased steel, the rigid section and the floor suffix.
#include "AnalysisStoreBuilder.h"
#include "E2kCheck.h"
#include "E2kReader.h"
#include "TempFolder.h"
#include "export/etabs/E2kFile.h"
#include "host/Project.h"
#include "win/Paths.h"
#include "building/SteelShapeTable.h"
#include "export/etabs/EtabsSections.h"
#include "geometry/GeShapeViews.h"
#include "geometry/SteelShapes.h"
#include "host/HostApp.h"
#include "win/CodePage.h"
#include "win/Format.h"

#include <gtest/gtest.h>

namespace etabs_member_sections {

using kvq::etabs::EtabsFrameSection;
using kvq::etabs::EtabsModel;
using kvq::etabs::SectionMember;

// A section as one line: name, shape, material, d, b, tf, tw, xc, yc, rot, sdKind, parts.
std::string Describe(const EtabsFrameSection& s) {
  return kvq::WideToAnsi(kvq::FormatWide(L"%s|%s|%s|%g|%g|%g|%g|%g|%g|%g|%d|%d", s.name.c_str(), s.shape.c_str(),
                                     s.material.c_str(), s.d, s.b, s.tf, s.tw, s.xc, s.yc, s.rot, s.sdKind, s.partCount));
}

geSect Shape(int kind, std::vector<int> values) {
  values.resize(10);
  geSect section;
  section.SetShapeValue(kind, values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7],
                        values[8], values[9]);
  return section;
}

geSect Rolled(int kind, const wchar_t* name, int gap = 0) {
  int block[geShape::kBlockSize] = {gap};
  return geSect(*geShape::CreateBy26Sect(kind, block, name), name);
}

class EtabsMemberSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    geSetSteelShapeTables(kvqhost::DefaultSteelShapes(), nullptr);
    kvqhost::SetBuildingCodeType(0);
  }
  void TearDown() override { kvqhost::SetBuildingCodeType(0); }
  std::vector<std::string> Sections(int version, SectionMember member, const geSect& section) {
    model.options.version = version;
    std::vector<std::string> lines;
    for (const EtabsFrameSection& s : kvq::etabs::MemberSections(model, member, section)) lines.push_back(Describe(s));
    return lines;
  }

  kvqtest::AnalysisStoreBuilder builder;
  const CPMat* concrete = &builder.Material(1, CPMat::kConcrete, 30);
  const CPMat* steel = &builder.Material(2, CPMat::kSteel, 0, 80202);
  const CPMat* composite = &builder.Material(3, CPMat::kSteelConcrete, 40, 80202);
  EtabsModel model;
};

TEST_F(EtabsMemberSectionsTest, EverySectionKindInBothVersions) {
  const SectionMember beam{1, 0, 3, steel}, column{2, 0, 3, concrete}, brace{3, 0, 3, steel};
  const SectionMember steelColumn{2, 0, 3, steel}, filled{2, 0, 3, composite}, concreteBeam{1, 0, 3, concrete};
  const struct {
    const char* what;
    SectionMember member;
    geSect section;
    std::vector<std::string> etabs92;
    std::vector<std::string> shapes2013;
  } cases[] = {
      {"box", beam, Shape(7, {300, 500, 12, 16, 12, 16}),
       {"B500X300X16X12XXQ345|Box/Tube|Q345|500|300|16|12|0|0|0|0|1"}, {"Steel Tube"}},
      {"circle", column, Shape(3, {800}), {"C800YXC30|CIRCLE|C30|800|0|0|0|0|0|0|0|1"}, {"CONCRETE CIRCLE"}},
      {"channel", beam, Shape(5, {8, 200, 75, 11, 75, 11}),
       {"B200X83X11X8CXXQ345|Channel|Q345|200|83|11|8|0|0|0|1|1"}, {"Steel Channel"}},
      {"channel without flanges", beam, Shape(5, {8, 200, 0, 11, 0, 11}),
       {"B200X8X0X8CXXQ345|Channel|Q345|200|8|0|8|0|0|0|0|1"}, {"Steel Channel"}},
      {"cross of two H", steelColumn, Rolled(10, L"HN400x200"),
       {"C400X200X13X8Q345C400X200X13X8SZGQ345|I/Wide Flange|Q345|400|200|13|8|0|0|0|1|2",
        "C400X200X13X8Q345C400X200X13X8SZGQ345|I/Wide Flange|Q345|400|200|13|8|0|0|90|1|2"},
       {"Steel I/Wide Flange", "Steel I/Wide Flange"}},
      {"H", steelColumn, Shape(2, {10, 400, 200, 14, 250, 16}),
       {"C400X200X14X10X250X16GXQ345|I/Wide Flange|Q345|400|200|14|10|0|0|0|0|1"}, {"Steel I/Wide Flange"}},
      {"H without a top flange", beam, Shape(2, {10, 400, 200, 0, 250, 16}),
       {"B400X10X0X10X250X16GXQ345|I/Wide Flange|Q345|400|10|0|10|0|0|0|0|1"}, {"Steel I/Wide Flange"}},
      {"regular polygon", column, Shape(4, {6, 1000}), {"C6500ZDBXC30||C30|0|0|0|0|0|0|0|3|1"}, {""}},
      {"angle", brace, Shape(28, {10, 100, 80, 8}), {"BR80X100X10X8LXQ345|Angle|Q345|80|100|10|8|0|0|90|1|1"},
       {"Steel Angle"}},
      {"filled rectangular tube", filled, Shape(105, {400, 600, 20, 25}),
       {"C600X400X25X20FGQ345C550X360C40|Box/Tube|Q345|600|400|25|20|0|0|0|1|2",
        "C600X400X25X20FGQ345C550X360C40|Rectangular|C40|550|360|0|0|0|0|0|1|2"},
       {"Steel Tube", "Concrete Rectangular"}},
      {"filled ring", filled, Shape(12, {600, 20}),
       {"C600X20Q345C560C40|Pipe|Q345|600|20|0|0|0|0|0|1|2", "C600X20Q345C560C40|Circle|C40|560|0|0|0|0|0|0|1|2"},
       {"Steel Pipe", "Concrete Circle"}},
      {"ring", brace, Shape(8, {500, 460}), {"BR500X20YGQ345|Pipe|Q345|500|20|0|0|0|0|0|0|1"}, {"Steel Pipe"}},
      {"trapezoid", concreteBeam, Shape(11, {300, 600, 100, 50, 0, 0}),
       {"B600X450300XTTXC30|POLYGON|C30|600|300|0|0|0|0|0|3|1"}, {"POLYGON"}},
      {"T", concreteBeam, Shape(29, {12, 300, 200, 15}), {"B300X200X15X12TXC30|Tee|C30|300|200|15|12|0|0|180|1|1"},
       {"Concrete Tee"}},
      {"variable height beam", concreteBeam, Shape(21, {300, 600, 400}),
       {"B600X300C30|Rectangular|C30|600|300|0|0|0|0|0|2|1", "B400X300C30|Rectangular|C30|400|300|0|0|0|0|0|2|1"},
       {"Concrete Rectangular", "Concrete Rectangular"}},
      {"X", column, Shape(6, {600, 800, 200, 250}),
       {"C800X250SZC30600X200SZC30|Rectangular|C30|800|250|0|0|0|0|0|1|2",
        "C800X250SZC30600X200SZC30|Rectangular|C30|600|200|0|0|0|0|90|1|2"},
       {"Concrete Rectangular", "Concrete Rectangular"}},
      {"Z", column, Shape(22, {10, 300, 60, 12, 70, 14}),
       {"C300X14070X10ZXC3014X70C30|Angle|C30|300|140|70|10|35|0|0|1|2",
        "C300X14070X10ZXC3014X70C30|Rectangular|C30|14|70|0|0|0|0|0|1|2"},
       {"Steel Angle", "Concrete Rectangular"}},
      {"double channel", beam, Rolled(9, L"[20a", 100),
       {"B200X7311X7SCQ345200X7311X7SCQ345|CHANNEL|Q345|200|73|11|7|86.5|0|0|1|2",
        "B200X7311X7SCQ345200X7311X7SCQ345|CHANNEL|Q345|200|73|11|7|-86.5|0|180|1|2"},
       {"Steel Channel", "Steel Channel"}},
      {"rectangle", column, Shape(1, {500, 600}), {"C600X500JXC30|Rectangular|C30|600|500|0|0|0|0|0|0|1"},
       {"Concrete Rectangular"}},
      {"anything else", column, Shape(99, {300, 450}), {"C450X300C30|Rectangular|C30|450|300|0|0|0|0|0|0|1"},
       {"Concrete Rectangular"}},
      {"nothing measurable", column, Shape(99, {0, 0}), {"C100X100C30|Rectangular|C30|100|100|0|0|0|0|0|0|1"},
       {"Concrete Rectangular"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Sections(0, c.member, c.section), c.etabs92) << c.what;
    std::vector<std::string> etabs2013 = c.etabs92;
    for (std::size_t k = 0; k < etabs2013.size(); ++k) {
      const std::size_t bar = etabs2013[k].find('|'), next = etabs2013[k].find('|', bar + 1);
      etabs2013[k].replace(bar + 1, next - bar - 1, c.shapes2013[k]);
    }
    EXPECT_EQ(Sections(1, c.member, c.section), etabs2013) << c.what;
  }
}

TEST_F(EtabsMemberSectionsTest, PolygonAndTrapezoidCorners) {
  const auto polygon = kvq::etabs::MemberSections(model, {2, 0, 1, concrete}, Shape(4, {6, 1000}));
  ASSERT_EQ(polygon.size(), 1u);
  ASSERT_EQ(polygon[0].points.size(), 6u);
  // Radius 500, the first corner at 30° − 90° = −60°, then every 60°.
  EXPECT_NEAR(polygon[0].points[0].x, 250, 1e-3);
  EXPECT_NEAR(polygon[0].points[0].y, -433.0127, 1e-3);
  EXPECT_NEAR(polygon[0].points[1].x, 500, 1e-3);
  EXPECT_NEAR(polygon[0].points[1].y, 0, 1e-3);
  EXPECT_NEAR(polygon[0].points[3].x, -250, 1e-3);
  EXPECT_NEAR(polygon[0].points[3].y, 433.0127, 1e-3);

  const auto trapezoid = kvq::etabs::MemberSections(model, {1, 0, 1, concrete}, Shape(11, {300, 600, 100, 50, 20, 10}));
  ASSERT_EQ(trapezoid.size(), 1u);
  const std::vector<std::pair<float, float>> expected{{-170, -300}, {160, -300}, {200, 300}, {-250, 300}};
  ASSERT_EQ(trapezoid[0].points.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_FLOAT_EQ(trapezoid[0].points[k].x, expected[k].first) << k;
    EXPECT_FLOAT_EQ(trapezoid[0].points[k].y, expected[k].second) << k;
  }
  EXPECT_EQ(trapezoid[0].name, L"B600X450330XTTXC30");
}

TEST_F(EtabsMemberSectionsTest, NonprismaticNamesRunFromTheEndForBeamsAndFromTheStartOtherwise) {
  const geSect tapered = Shape(21, {300, 600, 400});
  const struct {
    int kind;
    const wchar_t* first;
    const wchar_t* nonprismatic;
  } cases[] = {{1, L"B600X300C30", L"B400X300C30B600X300C30"},
               {2, L"C600X300C30", L"C600X300C30C400X300C30"},
               {3, L"C600X300C30", L"C600X300C30C400X300C30"}};
  for (const auto& c : cases) {
    const auto sections = kvq::etabs::MemberSections(model, {c.kind, 0, 1, concrete}, tapered);
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[0].name, c.first) << c.kind;
    EXPECT_EQ(sections[0].nonprismaticName, c.nonprismatic) << c.kind;
    EXPECT_EQ(sections[1].nonprismaticName, c.nonprismatic) << c.kind;
  }
}

TEST_F(EtabsMemberSectionsTest, EncasedSteelOfEveryCodeJoinsItsConcrete) {
  const SectionMember column{2, 0, 1, composite};
  const struct {
    const char* what;
    geSect section;
    std::vector<std::string> expected;
  } cases[] = {
      {"code 1, an I", Shape(13, {600, 800, 12, 500, 300, 20}),
       {"C800X600JXC40500X300X20X12IQ345|Rectangular|C40|800|600|0|0|0|0|0|1|2",
        "C800X600JXC40500X300X20X12IQ345|I/Wide Flange|Q345|500|300|20|12|0|0|0|1|1"}},
      {"code 2, a cross", Shape(15, {600, 800, 12, 500, 300, 20, 10, 400, 250, 18}),
       {"C800X600JXC40500X300X20X12HQ345400X250X18X10Q345|Rectangular|C40|800|600|0|0|0|0|0|1|3",
        "C800X600JXC40500X300X20X12HQ345400X250X18X10Q345|I/Wide Flange|Q345|500|300|20|12|0|0|0|1|1",
        "C800X600JXC40500X300X20X12HQ345400X250X18X10Q345|I/Wide Flange|Q345|400|250|18|10|0|0|90|1|1"}},
      {"code 3, a box", Shape(14, {600, 800, 300, 500, 16, 20}),
       {"C800X600JXC40500X300X20X16BQ345|Rectangular|C40|800|600|0|0|0|0|0|1|2",
        "C800X600JXC40500X300X20X16BQ345|Box/Tube|Q345|500|300|20|16|0|0|0|1|1"}},
      {"code 4, a pipe", Shape(102, {600, 800, 300, 16}),
       {"C800X600JXC40300X16RQ345|Rectangular|C40|800|600|0|0|0|0|0|1|2",
        "C800X600JXC40300X16RQ345|Pipe|Q345|300|16|0|0|0|0|0|1|1"}},
      {"a circle round a pipe", Shape(104, {900, 400, 20}),
       {"C900YXC40400X20RQ345|CIRCLE|C40|900|0|0|0|0|0|0|1|2", "C900YXC40400X20RQ345|Pipe|Q345|400|20|0|0|0|0|0|1|1"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Sections(0, column, c.section), c.expected) << c.what;

  // A steel value below 8000 is a yield stress: the steel is named after it.
  const CPMat* yield = &builder.Material(4, CPMat::kSteelConcrete, 40, 390);
  const auto parts = kvq::etabs::EncasedSteelParts(model, {2, 0, 1, yield}, Shape(102, {600, 800, 300, 16}));
  ASSERT_EQ(parts.size(), 1u);
  EXPECT_EQ(parts[0].name, L"300X16RQ390");
  EXPECT_TRUE(kvq::etabs::EncasedSteelParts(model, column, Shape(1, {600, 800})).empty());
}

TEST_F(EtabsMemberSectionsTest, ARigidMemberStartsWithRigidAndKeepsItWithoutSuffix) {
  const std::vector<std::string> rigid{
      "RIGID|Concrete Rectangular|RIGID|100|100|0|0|0|0|0|0|1",
      "B200X7311X7SCQ345200X7311X7SCQ345|Steel Channel|Q345|200|73|11|7|86.5|0|0|1|2",
      "B200X7311X7SCQ345200X7311X7SCQ345|Steel Channel|Q345|200|73|11|7|-86.5|0|180|1|2"};
  kvqhost::SetBuildingCodeType(2);
  EXPECT_EQ(Sections(1, {1, 1, 3, steel}, Rolled(9, L"[20a", 100)), rigid);
}

TEST_F(EtabsMemberSectionsTest, TheFloorSuffixOnlyIn2013UnderTheAmericanCodes) {
  const geSect box = Shape(7, {300, 500, 12, 16, 12, 16});
  const struct {
    int version, codeType;
    geSect section;
    const wchar_t* name;
  } cases[] = {
      {1, 2, box, L"B500X300X16X12XXQ345F3"},   {0, 2, box, L"B500X300X16X12XXQ345"},
      {1, 1, box, L"B500X300X16X12XXQ345"},     {1, 2, Shape(1, {300, 600}), L"B600X300JXQ345"},
      {1, 2, Shape(13, {600, 800, 12, 500, 300, 20}), L"B800X600JXQ345500X300X20X12IQ345F3"},
  };
  for (const auto& c : cases) {
    kvqhost::SetBuildingCodeType(c.codeType);
    model.options.version = c.version;
    const auto sections = kvq::etabs::MemberSections(model, {1, 0, 3, steel}, c.section);
    ASSERT_FALSE(sections.empty());
    for (const EtabsFrameSection& s : sections) EXPECT_EQ(s.name, c.name) << c.version << " " << c.codeType;
  }
}

TEST_F(EtabsMemberSectionsTest, AFileOfEveryKindsSectionsPassesTheChecker) {
  kvqtest::TempFolder project{true};
  kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
  const std::pair<SectionMember, geSect> members[] = {
      {{1, 0, 1, steel}, Shape(7, {300, 500, 12, 16, 12, 16})},   {{2, 0, 1, concrete}, Shape(3, {800})},
      {{1, 0, 1, steel}, Shape(5, {8, 200, 75, 11, 75, 11})},     {{2, 0, 1, steel}, Rolled(10, L"HN400x200")},
      {{2, 0, 1, steel}, Shape(2, {10, 400, 200, 14, 250, 16})}, {{2, 0, 1, concrete}, Shape(4, {6, 1000})},
      {{3, 0, 1, steel}, Shape(28, {10, 100, 80, 8})},            {{2, 0, 1, composite}, Shape(105, {400, 600, 20, 25})},
      {{2, 0, 1, composite}, Shape(12, {600, 20})},               {{3, 0, 1, steel}, Shape(8, {500, 460})},
      {{1, 0, 1, concrete}, Shape(11, {300, 600, 100, 50, 0, 0})}, {{1, 0, 1, concrete}, Shape(29, {12, 300, 200, 15})},
      {{1, 0, 1, concrete}, Shape(21, {300, 600, 400})},           {{2, 0, 1, concrete}, Shape(6, {600, 800, 200, 250})},
      {{2, 0, 1, concrete}, Shape(22, {10, 300, 60, 12, 70, 14})}, {{1, 1, 1, steel}, Rolled(9, L"[20a", 100)},
      {{2, 0, 1, concrete}, Shape(1, {500, 600})},                 {{2, 0, 1, composite}, Shape(15, {600, 800, 12, 500, 300, 20, 10, 400, 250, 18})},
      {{2, 0, 1, composite}, Shape(104, {900, 400, 20})},          {{2, 0, 1, concrete}, Shape(99, {0, 0})},
  };
  kvqhost::SetBuildingCodeType(2);
  for (int version : {0, 1}) {
    model.options.version = version;
    model.options.caseCode = 1;
    model.floors.clear();
    model.floors[0].number = 0;
    model.floors[1] = {1, 3000, 3000, {1}};
    model.materials = {{L"VBEAM"}, {L"RIGID"}, {L"C30", 30, 2.5, 25, 30000, 0.2f, 0, 0}, {L"C40", 40, 2.5, 25, 32500, 0.2f, 0, 0},
                       {L"Q345", 345, 7.85, 78.5f, 206000, 0.3f, 345, 552}};
    model.frameSections.clear();
    model.sectionNames.clear();
    for (const auto& [member, section] : members) {
      const auto sections = kvq::etabs::MemberSections(model, member, section);
      model.frameSections.insert(model.frameSections.end(), sections.begin(), sections.end());
    }
    kvq::etabs::NoProgress progress;
    ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2kFile(project.path() / "Etabs文件" / "基本模型.e2k");
    EXPECT_EQ(read.Lines("NONPRISMATICSECTION").size(), 1u) << version;
    EXPECT_GE(read.Lines("SDSECTION").size(), 20u) << version;
    for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(read))
      ADD_FAILURE() << version << ": " << kvqtest::e2k::DescribeFinding(finding);
  }
}

}  // namespace etabs_member_sections

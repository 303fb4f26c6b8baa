// The frame, nonprismatic, concrete and section-designer sections of the .e2k file, and the rebar
// grades of the host's rebar types.
#include "E2kCheck.h"
#include "E2kReader.h"
#include "E2kWritten.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsSections.h"
#include "host/HostApp.h"
#include "host/Project.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

namespace e2k_sections {

using kvq::etabs::EtabsFrameSection;
using kvq::etabs::EtabsModel;

EtabsFrameSection Section(const wchar_t* name, const wchar_t* shape, const wchar_t* material, float d, float b,
                          int sdKind = 0, float tf = 0, float tw = 0) {
  EtabsFrameSection s;
  s.name = name;
  s.shape = shape;
  s.material = material;
  s.d = d;
  s.b = b;
  s.tf = tf;
  s.tw = tw;
  s.sdKind = sdKind;
  return s;
}

EtabsFrameSection End(const wchar_t* name, const wchar_t* nonprismatic, float d, float b) {
  EtabsFrameSection s = Section(name, L"Concrete Rectangular", L"C30", d, b, 2);
  s.nonprismaticName = nonprismatic;
  return s;
}

// Sections of every writing rule: plain ones repeated and in other shapes, a two-part section-
// designer section, a polygon, and two nonprismatic sections, one without its second end.
std::vector<EtabsFrameSection> MixedSections() {
  EtabsFrameSection polygon = Section(L"C6400ZDBXC30", L"", L"C30", 0, 0, 3);
  polygon.points = {{0.6f, -0.4f}, {1000.9f, -2000.7f}};
  return {Section(L"B300X600C30", L"Rectangular", L"C30", 600, 300),
          Section(L"B300X600C30", L"Rectangular", L"C30", 600, 300),
          Section(L"B300X600C30", L"Concrete Rectangular", L"C30", 600, 300),
          Section(L"C800YXC30", L"CIRCLE", L"C30", 800, 0),
          Section(L"C600X20YGQ345", L"Steel Pipe", L"Q345", 600, 20),
          Section(L"B400X200X10X16XXQ345", L"Box/Tube", L"Q345", 400, 200, 0, 10, 16),
          Section(L"BXX", L"Rectangular", L"C30", 600, 400, 1),
          Section(L"BXX", L"Steel I/Wide Flange", L"Q345", 300, 200, 1, 12, 8),
          polygon,
          End(L"B600X300C30", L"B500X300C30B600X300C30", 600, 300),
          End(L"B500X300C30", L"B500X300C30B600X300C30", 500, 300),
          End(L"C700X400C30", L"C700X400C30C900X400C30", 700, 400)};
}

constexpr char kMixedFrameSections[] =
    "\r\n$ FRAME SECTIONS\r\n"
    "FRAMESECTION  \"B300X600C30\"  MATERIAL \"C30\"  SHAPE \"Rectangular\" D 600  B 300\r\n"
    "FRAMESECTION  \"B300X600C30\"  MATERIAL \"C30\"  SHAPE \"Concrete Rectangular\" D 600  B 300  TF 0  TW 0\r\n"
    "FRAMESECTION  \"C800YXC30\"  MATERIAL \"C30\"  SHAPE \"CIRCLE\" D 800  B 0  TF 0  TW 0\r\n"
    "FRAMESECTION  \"C600X20YGQ345\"  MATERIAL \"Q345\"  SHAPE \"Steel Pipe\" D 600  T 20\r\n"
    "FRAMESECTION  \"B400X200X10X16XXQ345\"  MATERIAL \"Q345\"  SHAPE \"Box/Tube\" D 400  B 200  TF 10  TW 16\r\n"
    "FRAMESECTION  \"BSD1\"  MATERIAL \"C30\"  SHAPE \"SD Section\"\r\n"
    "FRAMESECTION  \"BSD1\" MMOD 1 WMOD 1\r\n"
    "FRAMESECTION  \"CSD2\"  MATERIAL \"C30\"  SHAPE \"SD Section\"\r\n"
    "FRAMESECTION  \"CSD2\" MMOD 1 WMOD 1\r\n"
    "FRAMESECTION  \"B600X300C30\"  MATERIAL \"C30\"  SHAPE \"Rectangular\" D 600  B 300\r\n"
    "FRAMESECTION  \"B500X300C30B600X300C30\" SHAPE \"Nonprismatic\"\r\n"
    "FRAMESECTION  \"B500X300C30\"  MATERIAL \"C30\"  SHAPE \"Rectangular\" D 500  B 300\r\n"
    "FRAMESECTION  \"C700X400C30\"  MATERIAL \"C30\"  SHAPE \"Rectangular\" D 700  B 400\r\n"
    "FRAMESECTION  \"C700X400C30C900X400C30\" SHAPE \"Nonprismatic\"\r\n";

class E2kSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetBuildingCodeType(0);
    kvqSetPvel(676, 1.0f);
    kvqSetPvel(677, 1.0f);
    model.frameSections = MixedSections();
  }
  void TearDown() override { kvqhost::SetBuildingCodeType(0); }
  EtabsModel model;
};

TEST_F(E2kSectionsTest, FrameSectionsOncePerNameAndShapeAndOneDesignerSectionPerName) {
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteFrameSections), kMixedFrameSections);
  EXPECT_EQ(model.sectionNames,
            (std::map<std::wstring, std::wstring>{{L"BXX", L"BSD1"}, {L"C6400ZDBXC30", L"CSD2"}}));
}

TEST_F(E2kSectionsTest, SteelStiffnessFactorsForSteelSectionsUnderTheChineseAndAmericanCodes) {
  const std::string steel =
      "FRAMESECTION  \"C600X20YGQ345\"  I2MOD 0.8  I3MOD 0.8\r\n"
      "FRAMESECTION  \"B400X200X10X16XXQ345\"  I2MOD 0.8  I3MOD 0.8\r\n"
      "FRAMESECTION  \"BSD1\"  I2MOD 0.8  I3MOD 0.8\r\n"
      "FRAMESECTION  \"CSD2\"  I2MOD 0.8  I3MOD 0.8\r\n";
  kvqSetPvel(676, 0.8f);
  const struct {
    int codeType;
    std::string expected;
  } cases[] = {{1, kMixedFrameSections + steel}, {2, kMixedFrameSections + steel}, {3, kMixedFrameSections}, {0, kMixedFrameSections}};
  for (const auto& c : cases) {
    kvqhost::SetBuildingCodeType(c.codeType);
    EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteFrameSections), c.expected) << c.codeType;
  }
  // The area factor alone, on a steel nonprismatic end and its nonprismatic name too.
  kvqhost::SetBuildingCodeType(1);
  kvqSetPvel(676, 1.0f);
  kvqSetPvel(677, 0.5f);
  model.frameSections = {End(L"B600X300Q345", L"NPQ", 600, 300)};
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteFrameSections),
            "\r\n$ FRAME SECTIONS\r\n"
            "FRAMESECTION  \"B600X300Q345\"  MATERIAL \"C30\"  SHAPE \"Rectangular\" D 600  B 300\r\n"
            "FRAMESECTION  \"NPQ\" SHAPE \"Nonprismatic\"\r\n"
            "FRAMESECTION  \"B600X300Q345\"  AMOD 0.5\r\n"
            "FRAMESECTION  \"NPQ\"  AMOD 0.5\r\n");
}

TEST_F(E2kSectionsTest, NonprismaticSectionsWithAndWithoutTheirSecondEnd) {
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteNonprismaticSections),
            "\r\n$ NONPRISMATIC SECTIONS\r\n"
            "NONPRISMATICSECTION  \"B500X300C30B600X300C30\" STARTSEC \"B600X300C30\" ENDSEC \"B500X300C30\" VLENGTH 1 "
            "VARI3 \"CUBIC\" VARI2 \"LINEAR\"\r\n"
            "NONPRISMATICSECTION  \"C700X400C30C900X400C30\" STARTSEC \"C700X400C30\"VLENGTH 1 VARI3 \"CUBIC\" VARI2 "
            "\"LINEAR\"\r\n");
}

TEST(E2kRebarGrades, HostTypesAndCodes) {
  const struct {
    int hostType, code;
    const wchar_t* name;
  } cases[] = {{6, 81101, L"HPB235"},  {1, 81102, L"HPB300"},   {2, 81103, L"HRB335"},  {3, 81104, L"HRB400"},
               {0, 81104, L"HRB400"},  {-4, 81104, L"HRB400"},  {4, 81105, L"HRB500"},  {5, 81106, L"CRB550"},
               {7, 81107, L"HTRB600"}, {8, 81108, L"HTRB630"},  {9, 81109, L"CRB600H"}, {51, 81152, L"EUB400"},
               {52, 81153, L"EUB500"}, {53, 81154, L"EUB600"},  {54, 81175, L"USG40"},  {55, 81176, L"USG60"},
               {56, 81177, L"USG75"},  {57, 81104, L"HRB400"}};
  for (const auto& c : cases) {
    EXPECT_EQ(kvq::etabs::RebarGradeCode(c.hostType), c.code) << c.hostType;
    EXPECT_EQ(kvq::etabs::RebarGradeName(c.code), c.name) << c.hostType;
  }
  EXPECT_EQ(kvq::etabs::RebarGradeName(12345), L"USG60");
}

// A host of two standard floors: natural floors 1 and 2 on standard floor 1, natural floor 3 on
// standard floor 2. Floor 1's record stops before the beam cover's place; floor 2 has its own
// grades and covers.
class E2kConcreteSectionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::BuildingModel host;
    host.projectName = L"demo";
    for (int standard : {1, 1, 2}) {
      kvqhost::NaturalFloor natural;
      natural.standardFloor = standard;
      host.naturalFloors.push_back(natural);
    }
    kvqhost::StandardFloor first;
    first.hostId = 1;
    first.layerPara.assign(20, 0);
    first.layerPara[7] = 3;    // beam bars HRB400
    first.layerPara[17] = 6;   // stirrups HPB235
    first.layerPara[8] = 2;    // column bars HRB335
    first.layerPara[16] = 1;   // ties HPB300
    first.layerPara[12] = 55;  // wall bars USG60
    first.layerPara[19] = 4;   // wall shear bars HRB500
    first.layerPara[14] = 9999;
    kvqhost::StandardFloor second = first;
    second.hostId = 2;
    second.layerPara.assign(26, 0);
    second.layerPara[7] = 4;
    second.layerPara[17] = 55;
    second.layerPara[8] = 54;
    second.layerPara[16] = 56;
    second.layerPara[14] = 40;  // column cover
    second.layerPara[20] = 25;  // beam cover
    host.standardFloors = {first, second};
    kvqhost::InstallBuildingModel(std::move(host), folder.path());
    kvqSetPvel(709, 20);
    kvqSetPvel(710, 30);
    kvqhost::SetBuildingCodeType(0);
  }
  void TearDown() override { kvqhost::SetBuildingCodeType(0); }
  std::string Concrete() { return kvqtest::E2kWritten(model, kvq::etabs::WriteConcreteSections); }

  kvqtest::TempFolder folder{true};
  EtabsModel model;
};

const std::string kColumnTail =
    "  TRANSREINF \"TIES\"  DESIGNCHECK \"DESIGN\"  COVER 30 LONGBARAREA 645.16 CONFINEBARAREA 28.3 CONFINEBARSPACING "
    "150 NUMCONFINEBARS3 3 NUMCONFINEBARS2 3\r\n";

TEST_F(E2kConcreteSectionsTest, ConcreteColumnsAndBeamsWithTheFirstFloorsGradesAndTheCovers) {
  model.frameSections = {Section(L"C500X500JXC30", L"Rectangular", L"C30", 500, 500),
                         Section(L"C800YXC30", L"CONCRETE CIRCLE", L"C30", 800, 0),
                         Section(L"C500X500Q345", L"Box/Tube", L"Q345", 500, 500),
                         Section(L"CXX", L"Rectangular", L"C30", 500, 500, 1),
                         Section(L"B300X600C30", L"Concrete Rectangular", L"C30", 600, 300),
                         Section(L"B300X600C30", L"Concrete Rectangular", L"C30", 600, 300),
                         Section(L"C500X500JXC30", L"Rectangular", L"C30", 500, 500),
                         Section(L"B600X450300XTTXC30", L"POLYGON", L"C30", 600, 300, 3)};  // a polygon: none
  EXPECT_EQ(Concrete(),
            "\r\n$ CONCRETE SECTIONS\r\n"
            "CONCRETESECTION  \"C500X500JXC30\"  LONGBARMATERIAL \"HRB335\"  CONFINEBARMATERIAL \"HPB300\"  TYPE \"Column\"  "
            "PATTERN \"R-8-8\"" + kColumnTail +
            "CONCRETESECTION  \"C800YXC30\"  LONGBARMATERIAL \"HRB335\"  CONFINEBARMATERIAL \"HPB300\"  TYPE \"Column\"  "
            "PATTERN \"C-8\"" + kColumnTail +
            "CONCRETESECTION  \"B300X600C30\"  LONGBARMATERIAL \"HRB400\"  CONFINEBARMATERIAL \"HPB235\"  TYPE \"Beam\"  "
            "COVERTOP 42.5 COVERBOTTOM 42.5 ATI 0 ABI 0 ATJ 0 ABJ 0 \r\n");
  EXPECT_EQ(model.wallRebar, L"USG60");
  EXPECT_EQ(model.wallShearRebar, L"HRB500");
  EXPECT_TRUE(model.beamCoverByFloor.empty()) << "floor values only for the American codes in ETABS 2013";
}

TEST_F(E2kConcreteSectionsTest, AmericanCodesIn2013TakeTheGradesOfTheFloorANameEndsWith) {
  kvqhost::SetBuildingCodeType(2);
  model.options.version = 1;
  model.frameSections = {Section(L"B300X600C30F3", L"Concrete Rectangular", L"C30", 600, 300),
                         Section(L"B300X700C30", L"Concrete Rectangular", L"C30", 700, 300),
                         Section(L"B300X800C30F1", L"Concrete Rectangular", L"C30", 800, 300)};
  EXPECT_EQ(Concrete(),
            "\r\n$ CONCRETE SECTIONS\r\n"
            "CONCRETESECTION  \"B300X600C30F3\"  LONGBARMATERIAL \"HRB500\"  CONFINEBARMATERIAL \"USG60\"  TYPE \"Beam\"  "
            "COVERTOP 47.5 COVERBOTTOM 47.5 ATI 0 ABI 0 ATJ 0 ABJ 0 \r\n"
            "CONCRETESECTION  \"B300X700C30\"  LONGBARMATERIAL \"HRB500\"  CONFINEBARMATERIAL \"USG60\"  TYPE \"Beam\"  "
            "COVERTOP 47.5 COVERBOTTOM 47.5 ATI 0 ABI 0 ATJ 0 ABJ 0 \r\n"
            "CONCRETESECTION  \"B300X800C30F1\"  LONGBARMATERIAL \"HRB400\"  CONFINEBARMATERIAL \"HPB235\"  TYPE \"Beam\"  "
            "COVERTOP 42.5 COVERBOTTOM 42.5 ATI 0 ABI 0 ATJ 0 ABJ 0 \r\n");
  EXPECT_EQ(model.beamCoverByFloor, (std::map<int, float>{{1, 42.5f}, {2, 47.5f}}));
}

TEST(E2kSdSections, CompositesOneHeaderEachShapeOnceAndPolygonCorners) {
  EtabsModel model;
  const auto part = [](const wchar_t* name, const wchar_t* shape, const wchar_t* material, float d, float b, float rot,
                       float xc = 0, float yc = 0) {
    EtabsFrameSection s = Section(name, shape, material, d, b, 1, 20, 12);
    s.partCount = 2;
    s.rot = rot;
    s.xc = xc;
    s.yc = yc;
    return s;
  };
  EtabsFrameSection polygon = Section(L"C6400ZDBXC30", L"", L"C30", 0, 0, 3);
  polygon.points = {{0.6f, -0.4f}, {1000.9f, -2000.7f}, {-3.7f, 5}};
  model.frameSections = {part(L"CXX", L"Rectangular", L"C30", 600, 600, 0),
                         part(L"CXX", L"Steel I/Wide Flange", L"Q345", 400, 300, 0),
                         part(L"CXX", L"Steel I/Wide Flange", L"Q345", 400, 300, 0),  // the same shape again
                         part(L"BYY", L"Rectangular", L"C30", 600, 200, 0),
                         part(L"BYY", L"Rectangular", L"C30", 800, 200, 90, 100, -50),
                         part(L"CZZ", L"Circle", L"C30", 800, 0, 0),
                         part(L"CZZ", L"Steel Pipe", L"Q345", 500, 16, 0),
                         part(L"BWW", L"Steel Channel", L"Q345", 300, 90, 0, 150),
                         part(L"BWW", L"Steel Channel", L"Q345", 300, 90, 180, -150),
                         Section(L"B300X600C30", L"Rectangular", L"C30", 600, 300),
                         polygon,
                         polygon};
  model.sectionNames = {{L"CXX", L"CSD1"}, {L"BYY", L"BSD2"}, {L"CZZ", L"CSD3"}, {L"BWW", L"BSD4"}, {L"C6400ZDBXC30", L"CSD5"}};
  EXPECT_EQ(kvqtest::E2kWritten(model, kvq::etabs::WriteSectionDesignerSections),
            "\r\n$ SECTION DESIGNER SECTIONS\r\n"
            "SDSECTION  \"CSD1\" TYPE \"FRAME\" DESIGNTYPE \"OTHER\" BASEMATERIAL \"C30\"  NUMSHAPES 2  ANGLE 90\r\n"
            "SDSECTION  \"CSD1\" SHAPE 1  MATERIAL \"C30\"  SHAPETYPE \"Rectangular\" D 600  B 600\r\n"
            "SDSECTION  \"CSD1\" SHAPE 2  MATERIAL \"Q345\"  SHAPETYPE \"Steel I/Wide Flange\" D 400  B 300  TF 20  TW 12 XC 0 "
            "YC 0\r\n"
            "SDSECTION  \"BSD2\" TYPE \"FRAME\" DESIGNTYPE \"OTHER\" BASEMATERIAL \"C30\"  NUMSHAPES 2  ANGLE 90\r\n"
            "SDSECTION  \"BSD2\" SHAPE 1  MATERIAL \"C30\"  SHAPETYPE \"Rectangular\" D 600  B 200\r\n"
            "SDSECTION  \"BSD2\" SHAPE 2  MATERIAL \"C30\"  SHAPETYPE \"Rectangular\" D 800  B 200 XC 100 YC -50 ROT 90\r\n"
            "SDSECTION  \"CSD3\" TYPE \"FRAME\" DESIGNTYPE \"OTHER\" BASEMATERIAL \"C30\"  NUMSHAPES 2  ANGLE 90\r\n"
            "SDSECTION  \"CSD3\" SHAPE 1 MATERIAL \"C30\"  SHAPETYPE \"Circle\" D 800\r\n"
            "SDSECTION  \"CSD3\" SHAPE 2  MATERIAL \"Q345\"  SHAPETYPE \"Steel Pipe\" D 500  T 16\r\n"
            "SDSECTION  \"BSD4\" TYPE \"FRAME\" DESIGNTYPE \"OTHER\" BASEMATERIAL \"Q345\"  NUMSHAPES 2  ANGLE 90\r\n"
            "SDSECTION  \"BSD4\" SHAPE 1  MATERIAL \"Q345\"  SHAPETYPE \"Steel Channel\" D 300  B 90  TF 20  TW 12 XC 150 YC "
            "0\r\n"
            "SDSECTION  \"BSD4\" SHAPE 2  MATERIAL \"Q345\"  SHAPETYPE \"Steel Channel\" D 300  B 90  TF 20  TW 12 XC -150 "
            "YC 0 ROT 180\r\n"
            "SDSECTION  \"CSD5\" TYPE \"FRAME\" DESIGNTYPE \"OTHER\" BASEMATERIAL \"C30\"  NUMSHAPES 1  ANGLE 90\r\n"
            "SDSECTION  \"CSD5\" SHAPE 1 MATERIAL \"C30\" SHAPETYPE \"POLYGON\"  NUMCORNERPTS 3\r\n"
            "SDSECTION  \"CSD5\" SHAPE 1 POLYCORNER 1 X 1  Y 0\r\n"
            "SDSECTION  \"CSD5\" SHAPE 1 POLYCORNER 2 X 1001  Y -2001\r\n"
            "SDSECTION  \"CSD5\" SHAPE 1 POLYCORNER 3 X -4  Y 5\r\n");
}

TEST(E2kSections, AFileWithEverySectionKindPassesTheChecker) {
  kvqtest::TempFolder project{true};
  kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
  kvqhost::SetBuildingCodeType(1);
  kvqSetPvel(676, 0.8f);
  for (int version : {0, 1}) {
    EtabsModel model;
    model.options.version = version;
    model.options.caseCode = 1;
    model.floors[0].number = 0;
    model.floors[1] = {1, 3000, 3000, {1}};
    model.materials.push_back({L"C30", 30, 2.5, 25, 30000, 0.2f, 0, 0});
    model.materials.push_back({L"Q345", 345, 7.85, 78.5f, 206000, 0.3f, 345, 552});
    model.frameSections = MixedSections();
    kvq::etabs::NoProgress progress;
    ASSERT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2kFile(project.path() / "Etabs文件" / "基本模型.e2k");
    EXPECT_EQ(read.Lines("NONPRISMATICSECTION").size(), 2u);
    EXPECT_EQ(read.Lines("SDSECTION").size(), 7u);
    EXPECT_EQ(read.Lines("CONCRETESECTION").size(), 4u);
    for (const kvqtest::e2k::E2kFinding& finding : kvqtest::e2k::AllE2kFindings(read))
      ADD_FAILURE() << version << ": " << kvqtest::e2k::DescribeFinding(finding);
  }
  kvqhost::SetBuildingCodeType(0);
  kvqSetPvel(676, 1.0f);
}

}  // namespace e2k_sections

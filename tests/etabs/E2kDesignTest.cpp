// The design preferences and the design overwrites of the .e2k file.
#include "E2kWritten.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "host/HostApp.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace e2k_design {

using kvq::etabs::EtabsArea;
using kvq::etabs::EtabsLine;
using kvq::etabs::EtabsModel;

// Checks the design preferences and the design overwrites that accompany a version 1 file. The
// output depends on two switches: the version in the model's options and the building code type
// held by the host, with 0 giving the Chinese preferences and 2 the American ones along with the
// overwrites. Tests set the host first and then write a model, and Lines cuts the text at the line
// feeds and drops the carriage returns, so that single lines can be compared by index. Host
// settings stay in force between calls within a test, while Preferences starts from a new model
// each time.
std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::istringstream in(bytes);
  for (std::string line; std::getline(in, line);) lines.push_back(line.substr(0, line.size() - 1));  // less the CR
  return lines;
}

// The two rebar names show only in the American block; the Chinese one is expected to write its
// own HPB235 in their place.
std::string Preferences(int version) {
  EtabsModel model;
  model.options.version = version;
  model.wallRebar = L"A615Gr60";
  model.wallShearRebar = L"A615Gr40";
  return kvqtest::E2kWritten(model, kvq::etabs::WriteDesignPreferences);
}

// No code type is set, so the test counts on the host starting at 0. The block opens with its
// heading, without the blank line that starts the American one. Names such as %MIDDLERANGE must
// come out unchanged, which they would not if the texts were used as format strings.
TEST(E2kDesignPreferences, TheChineseBlockIsItsFortyOneTextsWithThePercentSignsAsText) {
  const std::vector<std::string> lines = Lines(Preferences(1));
  ASSERT_EQ(lines.size(), 41u);
  EXPECT_EQ(lines[0], "$ GENERAL DESIGN PREFERENCES");
  EXPECT_EQ(lines[2], "GENERALPREFERENCE  FIELDTYPE \"I\"  SEISMICGROUP \"I\"");
  EXPECT_EQ(lines[3], "$ STEEL DESIGN PREFERENCES");
  EXPECT_EQ(lines[13], "CONCRETEPREFERENCE  CODE \"Chinese 2010\"THDESIGN \"EVERYSTEP-ALL\"    CONSIDERMINECCENTRICITY \"YES\"");
  EXPECT_EQ(lines[18], "COMPOSITEPREFERENCE  SHORED \"NO\"  %MIDDLERANGE 70  PATTERNLLF 0  SRLIMIT 1  SINGLESEGMENT \"NO\"    "
                       "STUDINCREASEFACTOR 1  MINNUMEXTRASTUDS 0");
  EXPECT_EQ(lines[21], "COMPOSITEPREFERENCE  %VIBLL 25  CONSIDERFREQ \"NO\"  MINFREQ 8  CONSIDERDAMP \"NO\"  %INHERENTDAMP 4");
  EXPECT_EQ(lines[31], "WALLPREFERENCE  REBARMATERIAL \"HPB235\"  REBARSHEARMATERIAL \"HPB235\"");
  // The last line ends with the fraction, without a stray quote.
  EXPECT_EQ(lines[40], "CONCRETESLABPREFERENCE  INITCONCRAT 0.8  INITEXTTEN 1  INITEXTCOMP 0.8  FINEXTTEN 1  SUSEXTTEN 0  "
                       "LLFRACTION 0.4");
}

TEST(E2kDesignPreferences, TheAmericanBlockTakesTheSeismicValues) {
  kvqhost::SetBuildingCodeType(2);
  kvqSetPvel(349, 34904);
  kvqSetPvel(369, 1.2f);
  kvqSetPvel(365, 1.5f);  // SDS = 1.2 × 0.6666667 × 1.5 = 1.2000001
  kvqSetPvel(362, 2.5f);
  kvqSetPvel(372, 1.3f);
  kvqSetPvel(364, 1.25f);
  kvqSetPvel(363, 5.0f);
  const std::string bytes = Preferences(1);
  const std::vector<std::string> lines = Lines(bytes);
  ASSERT_EQ(lines.size(), 50u) << "45 lines and a blank before each of the five headings";
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], "$ STEEL DESIGN PREFERENCES");
  // The steel line takes the category and SDS from the parameters but stays at importance 1 and
  // rho 1, although 364 is 1.25 and 372 is 1.3. Those two appear further down, in the concrete and
  // wall lines.
  EXPECT_EQ(lines[3], "STEELPREFERENCE  SDC \"D\"  IMPORTANCEFACTOR 1 SYSTEMRHO 1 SYSTEMSDS 1.200");
  EXPECT_EQ(lines[4], "STEELPREFERENCE  SYSTEMR 8 OMEGA0 2.5 SYSTEMCD 5.5");
  EXPECT_EQ(lines[20], "CONCRETEPREFERENCE  SDC \"D\"    OMEGA0 2.5  RHO 1.3  SDS 1.200  PHITENSIONCTRL 0.9  "
                       "PHICOMPRESSIONCTRLTIED 0.65  PHICOMPRESSIONCTRLSPIRAL 0.75  PHISHEARTORSION 0.75  PHISHEARSEISMIC 0.75  "
                       "PHISHEARJOINT 0.85");
  EXPECT_NE(bytes.find("COMPOSITEPREFERENCE  SHORED \"NO\"  %MIDDLERANGE 70  PATTERNLLF 0.75"), std::string::npos);
  EXPECT_NE(bytes.find("COMPOSITEPREFERENCE  %DLCAMBER 80  CAMBERIGNORE 19.05"), std::string::npos);
  EXPECT_NE(bytes.find("COMPOSITEPREFERENCE  %VIBLL 25  CONSIDERFREQ \"NO\"  MINFREQ 8  CONSIDERDAMP \"NO\"  %INHERENTDAMP 4\r\n"),
            std::string::npos);
  EXPECT_EQ(lines[39], "WALLPREFERENCE  REBARMATERIAL \"A615Gr60\"  REBARSHEARMATERIAL \"A615Gr40\"");
  EXPECT_EQ(lines[41], "WALLPREFERENCE  RHO 1.3  SDS 1.200  I 1.25  CD 5  PHI-TCTRL 0.9  PHI-CCTRL 0.65  PHI-SHEAR 0.75  "
                       "PHI-SHEARSEIS 0.75  PMAXFACTOR 0.8");
  EXPECT_EQ(lines[49], "CONCRETESLABPREFERENCE  USERSTRESS \"No\"  INITCONCRAT 0.8  LLFRACTION 0.5");
  // 34901 to 34906 are the letters A to F in order; a code outside them gives B, whether past the
  // end or unset.
  const std::pair<int, const char*> categories[] = {{34901, "A"}, {34906, "F"}, {34907, "B"}, {0, "B"}};
  for (const auto& [code, letter] : categories) {
    kvqSetPvel(349, code);
    EXPECT_EQ(Lines(Preferences(1))[3],
              std::string("STEELPREFERENCE  SDC \"") + letter + "\"  IMPORTANCEFACTOR 1 SYSTEMRHO 1 SYSTEMSDS 1.200");
  }
}

// Version 0 writes nothing even under code type 0, which has a block in version 1. Types 1 and 3
// have no block of their own, and not even a heading may appear.
TEST(E2kDesignPreferences, NoneForEtabs92OrAnotherCodeType) {
  EXPECT_EQ(Preferences(0), "");
  for (int codeType : {1, 3}) {
    kvqhost::SetBuildingCodeType(codeType);
    EXPECT_EQ(Preferences(1), "") << codeType;
  }
}

// A role of 0 is an ordinary frame line; the overwrites test gives other roles to lines that must
// be left out.
EtabsLine Line(const wchar_t* label, int story, const wchar_t* section, int role = 0) {
  EtabsLine line;
  line.label = label;
  line.story = story;
  line.tower = 1;
  line.section = section;
  line.role = role;
  return line;
}

// The part defaults to 2, a spandrel; a test passes 1 to get a pier carrying a label of the same
// form.
EtabsArea Spandrel(const wchar_t* label, int story, int wallPart = 2) {
  EtabsArea area;
  area.areaKind = 1;
  area.wallPart = wallPart;
  area.story = story;
  area.tower = 1;
  area.pierSpandrel = label;
  return area;
}

class E2kDesignOverwrites : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::SetBuildingCodeType(2);
    kvqSetPvel(709, 20);
    model.options.version = 1;
    // Floors 0 to 3 are entered so that the story names can be found; floor 0 is written as BASE.
    // The test below also uses story -1, which has no entry here and is expected as BASE too.
    for (int story = 0; story <= 3; ++story) model.floors[story].number = story;
  }
  std::string Overwrites() { return kvqtest::E2kWritten(model, kvq::etabs::WriteDesignOverwrites); }
  EtabsModel model;
};

TEST_F(E2kDesignOverwrites, ConcreteFramesTakeTheFrameTypeAndSpandrelsTheirFloorAndCover) {
  kvqSetPvel(377, 37703);
  // Three lines drop out: B3 has a steel section, VB1 has role 2 although its section looks like
  // that of a concrete beam, and R1 has role 1 and no section.
  model.lines = {Line(L"C1", 1, L"C500X500"), Line(L"B1", 0, L"B300X600"), Line(L"B2", -1, L"B300X600"),
                 Line(L"B3", 2, L"Q345-H300"), Line(L"VB1", 2, L"B200X400", 2), Line(L"R1", 2, L"NONE", 1)};
  // The floor is read from the number in the label, not from the area: 3000012 / 1000000 is 3, so
  // both WB3000012 pieces go to STORY3. They are not merged, which is why the same pair of lines
  // is expected twice. The story of the area still counts in one respect: on story 0 nothing is
  // written.
  model.areas = {Spandrel(L"WB3000012", 3),   // its own floor
                 Spandrel(L"WB3000012", 2),   // numbered on floor 3: listed there
                 Spandrel(L"WBE2000004", 2),  // "WB" and "E" removed: 2000004, floor 2
                 Spandrel(L"S12", 2),         // no wall-beam label
                 Spandrel(L"", 2),            // no label
                 Spandrel(L"WB1000001", 0),   // story 0
                 Spandrel(L"WC1000001", 1, 1)};  // a pier
  EXPECT_EQ(Overwrites(),
            "\r\n$ CONCRETE DESIGN OVERWRITES\r\n"
            "CONCRETEDATA  \"C1\"  \"STORY1\"  TYPE \"SPECIAL\"\r\n"
            "CONCRETEDATA  \"B1\"  \"BASE\"  TYPE \"SPECIAL\"\r\n"
            "CONCRETEDATA  \"B2\"  \"BASE\"  TYPE \"SPECIAL\"\r\n"
            "\r\n$ SPANDREL DESIGN OVERWRITES\r\n"
            "SPANDRELDATA  \"WB3000012\" \"STORY3\"  COVERBOTLEFT 42.5  COVERTOPLEFT 42.5\r\n"
            "SPANDRELDATA  \"WB3000012\" \"STORY3\"  COVERBOTRIGHT 42.5  COVERTOPRIGHT 42.5\r\n"
            "SPANDRELDATA  \"WB3000012\" \"STORY3\"  COVERBOTLEFT 42.5  COVERTOPLEFT 42.5\r\n"
            "SPANDRELDATA  \"WB3000012\" \"STORY3\"  COVERBOTRIGHT 42.5  COVERTOPRIGHT 42.5\r\n"
            "SPANDRELDATA  \"WBE2000004\" \"STORY2\"  COVERBOTLEFT 42.5  COVERTOPLEFT 42.5\r\n"
            "SPANDRELDATA  \"WBE2000004\" \"STORY2\"  COVERBOTRIGHT 42.5  COVERTOPRIGHT 42.5\r\n");
}

TEST_F(E2kDesignOverwrites, TheFrameTypeWordsAndTheCoverOfTheStandardFloor) {
  // An unset type is written as ORDINARY, the same word as for 37701.
  const std::pair<int, const char*> types[] = {{37701, "ORDINARY"}, {37702, "INTERMEDIATE"}, {37703, "SPECIAL"}, {0, "ORDINARY"}};
  model.lines = {Line(L"C1", 1, L"C500X500")};
  for (const auto& [code, word] : types) {
    kvqSetPvel(377, code);
    EXPECT_NE(Overwrites().find(std::string("CONCRETEDATA  \"C1\"  \"STORY1\"  TYPE \"") + word + "\"\r\n"), std::string::npos);
  }
  // Floors 1 and 2 are standard floor 2, which has a beam cover of its own; floor 3 keeps it.
  kvqhost::BuildingModel host;
  host.naturalFloors.resize(3);
  host.naturalFloors[0].standardFloor = 1;
  host.naturalFloors[1].standardFloor = 2;
  host.naturalFloors[2].standardFloor = 3;
  kvqtest::TempFolder folder;
  kvqhost::InstallBuildingModel(std::move(host), folder.path());
  // The new building comes with parameters of its own, so the cover and the other settings are
  // entered again before the next write.
  SetUp();
  model.lines.clear();
  // The only floor with a cover of its own. The expected lines have 42.5 for WB1000001, then 47.5
  // for WB2000001 and again for WB3000001: the value stays in force for a following floor that has
  // no entry.
  model.beamCoverByFloor[2] = 47.5f;
  model.areas = {Spandrel(L"WB1000001", 1), Spandrel(L"WB2000001", 2), Spandrel(L"WB3000001", 3)};
  const std::vector<std::string> lines = Lines(Overwrites());
  // Two blank lines, two headings and two lines for each of three spandrels. The concrete heading
  // is written even though there are no frame lines, so the spandrel data starts at index 4.
  ASSERT_EQ(lines.size(), 10u);
  EXPECT_EQ(lines[5], "SPANDRELDATA  \"WB1000001\" \"STORY1\"  COVERBOTRIGHT 42.5  COVERTOPRIGHT 42.5");
  EXPECT_EQ(lines[6], "SPANDRELDATA  \"WB2000001\" \"STORY2\"  COVERBOTLEFT 47.5  COVERTOPLEFT 47.5");
  EXPECT_EQ(lines[9], "SPANDRELDATA  \"WB3000001\" \"STORY3\"  COVERBOTRIGHT 47.5  COVERTOPRIGHT 47.5");
}

TEST_F(E2kDesignOverwrites, NoneForEtabs92OrTheChineseCodes) {
  model.lines = {Line(L"C1", 1, L"C500X500")};
  model.areas = {Spandrel(L"WB1000001", 1)};
  model.options.version = 0;
  EXPECT_EQ(Overwrites(), "");
  // Set back to 1 so that the code type alone is responsible for the empty text in the second
  // check.
  model.options.version = 1;
  kvqhost::SetBuildingCodeType(0);
  EXPECT_EQ(Overwrites(), "");
}

}  // namespace e2k_design

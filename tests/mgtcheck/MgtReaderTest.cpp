// The .mgt reader: encoding and line-end findings, keyword blocks, continued lines, number lists and
// the line forms of each section, on hand-made texts.
#include "MgtCheck.h"
#include "MgtFixtures.h"
#include "MgtNumberList.h"
#include "MgtReader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kvqtest::mgt {
namespace {

std::vector<std::string> Described(const std::vector<MgtFinding>& findings) {
  std::vector<std::string> texts;
  for (const MgtFinding& finding : findings) texts.push_back(DescribeFinding(finding));
  return texts;
}

std::string LineText(int line, const std::string& message) {
  return DescribeFinding({line, message});
}

TEST(MgtReader, CleanFrameGivesNoFinding) {
  const MgtFile file = ReadMgt(MgtBytes(kCleanFrameMgt));
  EXPECT_EQ(Described(AllMgtFindings(file)), std::vector<std::string>());
  EXPECT_EQ(file.Blocks("*NODE").front()->records.size(), 9u);
  EXPECT_EQ(file.Blocks("*SECTION").front()->records.size(), 2u);  // the SRC section's values are its second line
  EXPECT_EQ(file.Blocks("*NL-PROP").front()->records.front().rows.size(), 7u);
  EXPECT_EQ(file.Blocks("*SPLDCASE").front()->records.size(), 2u);
}

// One fault planted in the clean frame's bytes gives exactly one finding on its line.
struct PlantedByteFault {
  const char* name;
  std::string (*plant)(std::string bytes);
  int line;
  const char* message;
};

std::string ReplacedBytes(std::string bytes, std::string_view from, std::string_view to) {
  return ReplacedOnce(bytes, from, to);
}

TEST(MgtReader, PlantedByteFaultsAreFoundOnTheirLine) {
  const PlantedByteFault faults[] = {
      {"byte-order mark", [](std::string bytes) { return "\xEF\xBB\xBF" + bytes; }, 1,
       "the file starts with a byte-order mark"},
      {"lone LF", [](std::string bytes) { return ReplacedBytes(bytes, "*VERSION\r\n", "*VERSION\n"); }, 5,
       "line ends in a lone LF"},
      {"lone CR", [](std::string bytes) { return ReplacedBytes(bytes, "8.0.0\r\n", "8.0.0\r"); }, 6,
       "line ends in a lone CR"},
      {"undecodable byte", [](std::string bytes) { return ReplacedBytes(bytes, "by: kvqVorn", "by: kvq\xFFVorn"); }, 3,
       "byte 0xFF at column 11 does not decode as code page 936"},
      {"no line end at the end",
       [](std::string bytes) { return bytes.substr(0, bytes.size() - 2); }, LineHolding(kCleanFrameMgt, "s2, 163"),
       "the last line has no line end"},
  };
  for (const PlantedByteFault& fault : faults) {
    const MgtFile file = ReadMgt(fault.plant(MgtBytes(kCleanFrameMgt)));
    EXPECT_EQ(Described(AllMgtFindings(file)), std::vector<std::string>{LineText(fault.line, fault.message)})
        << fault.name;
  }
}

TEST(MgtReader, TextAroundAnUndecodableByteIsStillRead) {
  const MgtFile file = ReadMgt(MgtBytes("*STLDCASE\n") + "      DE\xFF" "AD , D , \r\n");
  ASSERT_EQ(file.Blocks("*STLDCASE").size(), 1u);
  EXPECT_EQ(file.Blocks("*STLDCASE").front()->records.front().head().fields.front(), "DEAD");
}

// A line form broken in the clean frame's text gives exactly one finding on its line.
struct BrokenForm {
  const char* from;
  const char* to;
  const char* lineHolding;  // a text of the finding's line in the broken file
  const char* message;
};

TEST(MgtReader, BrokenLineFormsAreFoundOnTheirLine) {
  const BrokenForm forms[] = {
      {"      9, 0.000, 4.000, 0.000", "      9, 0.000, 4.000", "      9, 0.000, 4.000",
       "*NODE line takes 4 fields, not 3"},
      {"aDir[1], , , ,", ", , ,", "UNILOAD, GZ", "*BEAMLOAD line takes 19 fields, not 18"},
      {"      7, WALL ,1, 1, 9, 1, 3, 7,  2, 1", "      7, WALL ,1, 1, 9, 1, 3, 7,  2", "7, WALL",
       "*ELEMENT line takes 10 fields, not 9"},
      {"      6, PLATE ,1, 1, 1, 2, 5, 0, 4", "      6, SHELL ,1, 1, 1, 2, 5, 0, 4", "6, SHELL",
       "*ELEMENT line has the unknown element type \"SHELL\""},
      {"\n           0.500, 0.500, 0, 0.300, 0.200, 0.010, 0.015, 0.000, 0.000, 0.000, 0.000\n", "\n",
       "2, SRC", "*SECTION record takes 2 lines, not 1"},
      {"         NO, 0, 0, NO\n         NO, 0, 0, NO\n\n*NL-LINK", "         NO, 0, 0, NO\n\n*NL-LINK", "TPC1, FORCE",
       "*NL-PROP record takes 7 lines, not 6"},
      {"      0.5, 0.01, 0.01, 0.01, 0.01, 0.01", "      0.5, 0.01, 0.01, 0.01, 0.01", "0.5, 0.01",
       "*SECT-GENERAL line takes 6 fields, not 5"},
      {"*SELFWEIGHT, 0, 0, -1,荷载组1", "*SELFWEIGHT, 0, 0, -1", "*SELFWEIGHT",
       "*SELFWEIGHT keyword line takes 4 data fields, not 3"},
      {"*EIGEN-CTRL    ;", "*EIGEN-CONTROL    ;", "*EIGEN-CONTROL", "unknown keyword *EIGEN-CONTROL"},
      {"-1.000, 0, 0, ", "-1.000, 0, 0", "6, PRES , PLATE, EDGE", "*PRESSURE line takes 13 fields, not 12"},
      {"*LOADTOMASS, XY", "*CONLOAD\n*LOADTOMASS, XY", "*CONLOAD", "*CONLOAD stands outside a *USE-STLD block"},
      {"      CSDead, D,\n", "      CSDead, D,\\\n", "CSDead, D", "*STLDCASE line takes 3 fields, not 5"},
      {"*SECTION    ; Section\n", "*SECTION    ; Section\n           0.100, 0.200\n", "0.100, 0.200",
       "*SECTION line continues no record"},
      {";  by: kvqVorn", "by kvqVorn", "by kvqVorn", "data before the first keyword"},
  };
  for (const BrokenForm& form : forms) {
    const std::string text = ReplacedOnce(kCleanFrameMgt, form.from, form.to);
    const MgtFile file = ReadMgt(MgtBytes(text));
    std::vector<std::string> expected{LineText(LineHolding(text, form.lineHolding), form.message)};
    EXPECT_EQ(Described(file.findings), expected) << form.to;
  }
}

TEST(MgtReader, GroupOfTwentyFiveNodeItemsIsContinuedAfterItemsTenAndTwenty) {
  // Items counted from 0; the odd numbers 1 to 49 never form a run.
  std::string nodes;
  for (int item = 0; item < 25; ++item) {
    nodes += " " + std::to_string(2 * item + 1);
    if (item == 10 || item == 20) nodes += "\\\n";
  }
  const std::string text = "*GROUP    ; Group\n; NAME, NODE_LIST, ELEM_LIST\n   结构组1   ," + nodes + ", 100\n";
  const MgtFile file = ReadMgt(MgtBytes(text));
  EXPECT_EQ(Described(file.findings), std::vector<std::string>());
  const MgtBlock& block = *file.Blocks("*GROUP").front();
  ASSERT_EQ(block.records.size(), 1u);
  const MgtRow& row = block.records.front().head();
  EXPECT_EQ(row.line, 3);
  ASSERT_EQ(row.fields.size(), 3u);
  EXPECT_EQ(row.fields[0], "结构组1");
  const std::optional<std::vector<int>> numbers = ExpandNumberList(row.fields[1]);
  ASSERT_TRUE(numbers);
  ASSERT_EQ(numbers->size(), 25u);
  EXPECT_EQ(numbers->at(10), 21);
  EXPECT_EQ(numbers->at(11), 23);
  EXPECT_EQ(numbers->back(), 49);
  EXPECT_EQ(row.fields[2], "100");
}

TEST(MgtReader, DiaphragmLineListsItsSlaves) {
  const MgtFile file = ReadMgt(MgtBytes("*RIGIDLINK    ; Rigid Link\n      5, 110001 , 11to13 20,\n"));
  EXPECT_EQ(Described(file.findings), std::vector<std::string>());
  const MgtRow& row = file.Blocks("*RIGIDLINK").front()->records.front().head();
  ASSERT_EQ(row.fields.size(), 4u);
  EXPECT_EQ(row.fields[1], "110001");
  EXPECT_EQ(ExpandNumberList(row.fields[2]), std::optional(std::vector<int>{11, 12, 13, 20}));
}

TEST(MgtReader, BeamLoadKeepsTheLegacyEccentricityDirectionWord) {
  const MgtFile file = ReadMgt(MgtBytes(
      "*USE-STLD, WIND+X\n*BEAMLOAD    ; Element Beam Loads\n"
      "      7, BEAM   , UNILOAD, LY, NO , NO, aDir[1], , , , 0.000000, 10.000000, 1.000000, 10.000000, "
      "0.000000, 0.000000, 0.000000, 0.000000, \n"));
  EXPECT_EQ(Described(file.findings), std::vector<std::string>());
  const MgtBlock& block = *file.Blocks("*BEAMLOAD").front();
  EXPECT_EQ(block.loadCase, "WIND+X");
  const MgtRow& row = block.records.front().head();
  EXPECT_EQ(row.fields[6], "aDir[1]");
  EXPECT_EQ(row.fields[11], "10.000000");
  EXPECT_EQ(row.fields[18], "");
}

TEST(MgtReader, KeywordLineDataCommentsAndQuotedCommas) {
  const MgtFile file = ReadMgt(MgtBytes(
      "*LOADTOMASS, XYZ, YES, YES, YES, YES, 10   ; mass from loads\n"
      "DEAD, 1, LIVE, 0.5\n"
      "*SFUNCTION    ; Spectrum Function\n"
      "FUNC=China(GB50011-10), 1, 0, 1, 9.806, 0.050, \"a, b; c\"\n"
      "CH2010, 0, 0.10g, II, FREQUENT, 0.35, 0.050\n"
      "          0.000000,0.0360000000000\n"));
  const MgtBlock& mass = *file.Blocks("*LOADTOMASS").front();
  EXPECT_EQ(mass.inlineFields, (std::vector<std::string>{"XYZ", "YES", "YES", "YES", "YES", "10"}));
  const MgtRow& function = file.Blocks("*SFUNCTION").front()->records.front().head();
  ASSERT_EQ(function.fields.size(), 7u);
  EXPECT_EQ(function.fields[6], "\"a, b; c\"");
  // DEAD and LIVE are not declared here: only the reference check minds.
  EXPECT_EQ(Described(file.findings), std::vector<std::string>());
}

TEST(MgtNumberList, ItemsRunsAndSteps) {
  struct Case {
    const char* text;
    std::optional<std::vector<int>> numbers;
  };
  const Case cases[] = {
      {"3to5 9", std::vector<int>{3, 4, 5, 9}},
      {" 7 ", std::vector<int>{7}},
      {"1to9by4", std::vector<int>{1, 5, 9}},
      {"1to10by4", std::vector<int>{1, 5, 9}},
      {"-2to0", std::vector<int>{-2, -1, 0}},
      {"", std::vector<int>{}},
      {"5to3", std::nullopt},
      {"1toX", std::nullopt},
      {"1to5by0", std::nullopt},
      {"1to2000000000", std::nullopt},
      {"12a", std::nullopt},
  };
  for (const Case& item : cases) EXPECT_EQ(ExpandNumberList(item.text), item.numbers) << item.text;
}

}  // namespace
}  // namespace kvqtest::mgt

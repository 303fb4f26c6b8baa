// The wall-beam and wall-column reinforcement of the design library, the default layers of the sets
// it did not cover, and the text helpers of the set names.
#include "RebarLibraryFixture.h"

#include "building/Parameters.h"

namespace {

using namespace rebartest;
using kvq::abaqus::rebar::SplitQuoted;

constexpr int kWallKey = 1000005;
constexpr int kOtherKey = 1000006;

class WallBeamRebarTest : public RebarTest {
 protected:
  // Wall beam 3 on wall key 1000005 (corners 11 to 14), its set of a C30 and a C35 shell 200 thick;
  // label LL1 with 314.16 mm² bar lines, 10 mm horizontal bars at 200 and 12 mm vertical bars at
  // 150 (grades 1 and 3), two vertical rows.
  void SetUp() override {
    RebarTest::SetUp();
    model.m_nNextElemId = 500;
    model.m_mapWallBeamCorner[kWallKey] = {11, 12, 13, 14, 0, 0};
    model.m_mapWallBeamSetNo[kWallKey] = 3;
    model.m_mapSetNoWallBeam[3] = kWallKey;
    AddShell(101, 5, L"C30", 200);
    AddShell(102, 5, L"C35", 200);
    model.m_mapWallBeamSetShell[3] = {101, 102};
    model.m_mapWallBeamSetNoRebar = {{L"WB3+C30+200", 1}, {L"WB3+C35+200", 1}};
    Tables().wallBeamsOfLabel[L"LL1"] = {kWallKey};
    Tables().designOfLabel[L"LL1"] = {314.16, 3, 314.16, 3, 10, 200, 0, 1, 0, 0, 12, 150, 3, 2};
  }
  std::vector<double>& Design() { return Tables().designOfLabel[L"LL1"]; }
};

const std::string kBarLines = Lines({
    "*SECTION CONTROLS,NAME=HGC,HOURGLASS=ENHANCED",
    "*ELEMENT,TYPE=B31,ELSET=WBRebar1000005-1",
    "500,11,12",
    "*BEAM SECTION, ELSET=WBRebar1000005-1,MATERIAL=HRB400,SECTION=CIRC",
    "0.010000",
    "0.000,0.000,1.000",
    "*ELEMENT,TYPE=B31,ELSET=WBRebar1000005-2",
    "501,13,14",
    "*BEAM SECTION, ELSET=WBRebar1000005-2,MATERIAL=HRB400,SECTION=CIRC",
    "0.010000",
    "0.000,0.000,1.000",
});

// Ah = π/4 × 0.010² = 7.854e-5, Av = π/4 × 0.012² = 1.131e-4; rows 0.08 from the mid-plane.
std::string LayeredSection(const char* name, const char* material) {
  const std::string head = std::string("*Shell section, elset = ") + name + ",material=" + material + ",Controls=HGC";
  return Lines({head.c_str(), "0.200,5", "*Rebar layer", "HoriOS1,0.000079,0.200,0.080,HPB300,0",
                "HoriIS2,0.000079,0.200,-0.080,HPB300,0", "VertOS1,0.000113,0.150,0.080,HRB400,90",
                "VertIS2,0.000113,0.150,-0.080,HRB400,90"});
}

TEST_F(WallBeamRebarTest, BarLinesAndALayeredSectionPerMaterial) {
  // A wall key without a wall-column stage takes the last stage, the number of stages.
  model.m_bConstructSeq = 1;
  model.m_mapConstructStage = {{1, 1}, {3, 1}};
  EXPECT_EQ(WriteRebar(), kBarLines + LayeredSection("WB3+C30+200", "C30") + LayeredSection("WB3+C35+200", "C35"));
  EXPECT_EQ(model.m_nNextElemId, 502);
  EXPECT_EQ(writer.m_mapElemStage, (std::map<int, int>{{500, 2}, {501, 2}}));
  EXPECT_EQ(model.m_mapWallBeamRebarElem.at(kWallKey), (std::vector<int>{502, 0, 0, 0}));
  EXPECT_EQ(writer.m_vecRebarElset, (std::vector<CString>{L"WBRebar1000005-1", L"WBRebar1000005-2"}));
  EXPECT_TRUE(model.m_mapWallBeamSetNoRebar.empty());
  EXPECT_EQ(model.m_mapMaterial.count(L"HPB300") + model.m_mapMaterial.count(L"HRB400"), 2u);

  // A second label over the same wall key adds nothing: its bars and sections are written.
  Tables().wallBeamsOfLabel[L"LL2"] = {kWallKey};
  Tables().designOfLabel[L"LL2"] = Design();
  model.m_nNextElemId = 500;
  writer.m_bSectionControlsDefined = false;
  EXPECT_EQ(WriteRebar(), kBarLines + LayeredSection("WB3+C30+200", "C30") + LayeredSection("WB3+C35+200", "C35"));
}

TEST_F(WallBeamRebarTest, VerticalRowsAcrossTheThickness) {
  // Rows of a 200 mm wall: the outer two at ±0.08, the others evenly between, (t − 40) / (n − 1)
  // apart: 3 rows put V3 on the mid-plane; 4 rows put V3 at −160/6 mm and V4 at +160/6 mm.
  const struct {
    double rows;
    std::vector<std::string> extra;
  } cases[] = {
      {2, {}},
      {3, {"V3,0.000113,0.150,0.000,HRB400,90"}},
      {4, {"V3,0.000113,0.150,-0.027,HRB400,90", "V4,0.000113,0.150,0.027,HRB400,90"}},
      {5,
       {"V3,0.000113,0.150,-0.040,HRB400,90", "V4,0.000113,0.150,0.040,HRB400,90",
        "V5,0.000113,0.150,0.000,HRB400,90"}},
  };
  model.m_mapWallBeamSetShell[3] = {101};
  for (const auto& c : cases) {
    Design()[13] = c.rows;
    model.m_nNextElemId = 500;
    writer.m_bSectionControlsDefined = false;
    std::string expected = kBarLines + LayeredSection("WB3+C30+200", "C30");
    for (const std::string& row : c.extra) expected += row + "\r\n";
    EXPECT_EQ(WriteRebar(), expected) << c.rows;
  }
}

TEST_F(WallBeamRebarTest, WithoutDistributedBarsThePlainSectionOfNinePoints) {
  Design()[4] = 0;
  EXPECT_EQ(WriteRebar(),
            kBarLines + Lines({"*Shell section, elset = WB3+C30+200,material=C30,Controls=HGC", "0.200,9"}));
  // Only the first shell's set leaves the list: the C35 set gets the default layers later.
  EXPECT_EQ(model.m_mapWallBeamSetNoRebar.size(), 1u);
  EXPECT_EQ(model.m_mapWallBeamSetNoRebar.count(L"WB3+C35+200"), 1u);
}

TEST_F(WallBeamRebarTest, TheDiagonalPairAndAThinBarLineThatAbandonsTheWallBeam) {
  model.m_mapWallBeamSetShell[3] = {101};
  Design()[8] = 201.06;  // A = 2.0106e-4 m², radius √(0.3183 A) = 0.008000
  Design()[9] = 4;
  const std::string pair = Lines({"*ELEMENT,TYPE=B31,ELSET=WBRebar1000005-3", "502,14,12", "503,13,11",
                                  "*BEAM SECTION, ELSET=WBRebar1000005-3,MATERIAL=HRB500,SECTION=CIRC", "0.008000"});
  EXPECT_EQ(WriteRebar(), kBarLines + pair + LayeredSection("WB3+C30+200", "C30"));
  EXPECT_EQ(model.m_mapWallBeamRebarElem.at(kWallKey)[0], 504);

  // 0.5 mm² is at most 5e-7 m²: no bars, no record and no section for the wall beam.
  model.m_mapWallBeamRebarElem.clear();
  model.m_mapWallBeamSetNoRebar = {{L"WB3+C30+200", 1}};
  Design()[0] = 0.5;
  writer.m_bSectionControlsDefined = false;
  EXPECT_EQ(WriteRebar(), Lines({"*SECTION CONTROLS,NAME=HGC,HOURGLASS=ENHANCED"}));
  EXPECT_TRUE(model.m_mapWallBeamRebarElem.empty());
  EXPECT_EQ(model.m_mapWallBeamSetNoRebar.size(), 1u);
}

TEST_F(WallBeamRebarTest, AWallBeamOverTheSameOpeningGetsTheSameBarsAndItsOwnSection) {
  model.m_mapWallBeamSetShell[3] = {101};
  model.m_mapWallBeamCorner[kOtherKey] = {21, 22, 23, 24};
  model.m_mapWallBeamSetNo[kOtherKey] = 4;
  model.m_mapSetNoWallBeam[4] = kOtherKey;
  AddShell(201, 6, L"C30", 180);
  model.m_mapWallBeamSetShell[4] = {201};
  model.m_mapWallBeamSetGroup = {{3, 77}, {4, 77}};
  model.m_mapWallBeamGroup[77] = {3, 4};
  const std::string group = Lines({
      "*ELEMENT,TYPE=B31,ELSET=WBRebar1000006-1",
      "502,21,22",
      "*BEAM SECTION, ELSET=WBRebar1000006-1,MATERIAL=HRB400,SECTION=CIRC",
      "0.010000",
      "0.00, 0.00, 1.00",
      "*ELEMENT,TYPE=B31,ELSET=WBRebar1000006-2",
      "503,23,24",
      "*BEAM SECTION, ELSET=WBRebar1000006-2,MATERIAL=HRB400,SECTION=CIRC",
      "0.010000",
      "0.00, 0.00, 1.00",
      "*Shell section, elset = WB4+C30+180,material=C30,Controls=HGC",
      "0.180,5",
      "*Rebar layer",
      "HoriOS1,0.000079,0.200,0.070,HPB300,0",
      "HoriIS2,0.000079,0.200,-0.070,HPB300,0",
      "VertOS1,0.000113,0.150,0.070,HRB400,90",
      "VertIS2,0.000113,0.150,-0.070,HRB400,90",
  });
  EXPECT_EQ(WriteRebar(), kBarLines + LayeredSection("WB3+C30+200", "C30") + group);
  EXPECT_EQ(writer.m_vecRebarElset.size(), 4u);
}

TEST_F(WallBeamRebarTest, TrussBarsAndShortDesignVectors) {
  model.m_nHiddenColumnRebar = 1;
  model.m_mapWallBeamSetShell[3] = {101};
  EXPECT_EQ(WriteRebar(),
            Lines({"*SECTION CONTROLS,NAME=HGC,HOURGLASS=ENHANCED"}) + LayeredSection("WB3+C30+200", "C30"));
  ASSERT_EQ(writer.m_mapRebarTrussSection.size(), 1u);
  const auto& [name, section] = *writer.m_mapRebarTrussSection.begin();
  EXPECT_EQ(name, L"WBRebar-0_000314");
  EXPECT_EQ(section.dimensions[0], static_cast<float>(314.16 * 1e-6));
  EXPECT_EQ(section.steelMaterial, L"HRB400");
  const auto& bars = writer.m_mapRebarTrussSet.at(name);
  ASSERT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].number, 500);
  EXPECT_EQ(bars[1].nodeI, 13);
  EXPECT_TRUE(writer.m_vecRebarElset.empty());

  // A design vector of 13 values is reported and skipped.
  Design().pop_back();
  model.m_nNextElemId = 500;
  writer.m_bSectionControlsDefined = false;
  writer.m_mapRebarTrussSet.clear();
  EXPECT_EQ(WriteRebar(), Lines({"*SECTION CONTROLS,NAME=HGC,HOURGLASS=ENHANCED"}));
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"LL1"), std::wstring::npos);
}

class WallColumnRebarTest : public RebarTest {
 protected:
  // Wall column 2000001 of a shell on wall 7 (segment 7, 200 mm) and one on wall 8 (segment 8,
  // 250 mm); label GBZ1 on segment 8.
  void SetUp() override {
    RebarTest::SetUp();
    AddShell(301, 7, L"C30", 200, 7);
    AddShell(302, 8, L"C30", 250, 8);
    model.m_mapWallColumnElem[2000001] = {301, 302};
    model.m_mapWallColumnSetNoRebar = {{L"WC2000001+8+C30+250", 1}};
    Tables().labelsOfWallColumn[2000001] = {L"GBZ1"};
    Tables().segmentsOfLabel[L"GBZ1"] = {8};
  }
};

TEST_F(WallColumnRebarTest, LayerRecordsAsRowsOfTheLabelsShell) {
  // Three records: the outer rows 0.105 from the mid-plane, the third (t − 40) / 2 inside the
  // first: on the mid-plane.
  const std::vector<double> record{10, 12, 200, 150, 0, 1, 3};
  Tables().layersOfLabel[L"GBZ1"] = {record, record, record};
  EXPECT_EQ(WriteRebar(), Lines({
                              "*SECTION CONTROLS,NAME=HGC,HOURGLASS=ENHANCED",
                              "*Shell section, elset = WC2000001+8+C30+250,material=C30,Controls=HGC",
                              "0.250,5",
                              "*Rebar layer",
                              "HoriOS1,0.000079,0.200,0.105,HPB300,0",
                              "VertOS1,0.000113,0.150,0.105,HRB400,90",
                              "HoriIS2,0.000079,0.200,-0.105,HPB300,0",
                              "VertIS2,0.000113,0.150,-0.105,HRB400,90",
                              "H3,0.000079,0.200,0.000,HPB300,0",
                              "V3,0.000113,0.150,0.000,HRB400,90",
                          }));
  EXPECT_TRUE(model.m_mapWallColumnSetNoRebar.empty());
}

TEST_F(WallColumnRebarTest, ALabelWithoutUsableLayersLeavesItsSetToTheDefaults) {
  // A bar of 0.5 mm diameter is below the least area; a record of six values is reported.
  Tables().layersOfLabel[L"GBZ1"] = {{0.5, 12, 200, 150, 0, 1, 3}, {10, 12, 200, 150, 0, 1}};
  Tables().labelsOfWallColumn[2000001].push_back(L"NOSEG");  // no segments: no shell to take
  EXPECT_EQ(WriteRebar(), "");
  EXPECT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(model.m_mapWallColumnSetNoRebar.size(), 1u);
  kvqSetPvel(819, 0.25f);
  const std::string defaults = WriteDefaults();
  EXPECT_EQ(defaults.find("*Shell section"), defaults.rfind("*Shell section"));  // one section for the set
  EXPECT_NE(defaults.find("elset = WC2000001+8+C30+250"), std::string::npos);
}

TEST_F(WallColumnRebarTest, TheLastShellWhenNoShellIsOnTheLabelsSegment) {
  Tables().segmentsOfLabel[L"GBZ1"] = {9};
  Tables().layersOfLabel[L"GBZ1"] = {{10, 12, 200, 150, 0, 1, 3}};
  writer.m_bSectionControlsDefined = true;
  const std::string written = WriteRebar();
  EXPECT_EQ(written.substr(0, written.find("\r\n")),
            "*Shell section, elset = WC2000001+8+C30+250,material=C30,Controls=HGC");
}

class DefaultWallRebarTest : public RebarTest {};

TEST_F(DefaultWallRebarTest, DistributedLayersFromTheWallRatio) {
  model.m_mapWallBeamSetNoRebar = {{L"WB3+C30+200", 1}, {L"WB4+C30", 1}};
  model.m_mapWallColumnSetNoRebar = {{L"WC5+7+C35+250", 1}};
  kvqSetPvel(819, 0.25f);
  // ρ = 0.0025: 200 mm: A = 0.0025 × 0.2 × 0.1 × 0.5 = 2.5e-5, r = √(A / π) = 0.00282,
  // p = 0.1 − 0.00282 − 0.02 = 0.0772; 250 mm: A = 3.125e-5, r = 0.00315, p = 0.1018.
  EXPECT_EQ(WriteDefaults(), Lines({
                                 "*SECTION CONTROLS,NAME=HGC,HOURGLASS=ENHANCED",
                                 "*Shell section, elset =WB3+C30+200,material=C30,Controls=HGC",
                                 "0.200,5",
                                 "*Rebar layer",
                                 "HoriOS1,0.000025,0.100,0.077,HRB400,0",
                                 "HoriIS2,0.000025,0.100,-0.077,HRB400,0",
                                 "*Shell section, elset = WC5+7+C35+250,material=C35,Controls=HGC",
                                 "0.250,5",
                                 "*Rebar layer",
                                 "HoriOS1,0.000031,0.100,0.102,HRB400,0",
                                 "HoriIS2,0.000031,0.100,-0.102,HRB400,0",
                                 "VertOS1,0.000031,0.100,0.102,HRB400,90",
                                 "VertIS2,0.000031,0.100,-0.102,HRB400,90",
                             }));
  EXPECT_EQ(model.m_mapMaterial.at(L"HRB400").steelStrength, 3);
  const std::string runLog = kvqtest::ReadBytes("log.txt");
  EXPECT_EQ(runLog.substr(0, 2), "\r\n");
  EXPECT_NE(runLog.find("elset = WB3+C30+200\r\n"), std::string::npos);
  EXPECT_NE(runLog.find("elset = WC5+7+C35+250\r\n"), std::string::npos);
  EXPECT_EQ(runLog.find("WB4+C30"), std::string::npos);
  EXPECT_EQ(std::count(runLog.begin(), runLog.end(), '\n'), 5);
  EXPECT_EQ(model.m_mapWallBeamSetNoRebar.size(), 2u);  // only read

  // 0.05 % is raised to 0.1 %: A = 0.001 × 0.2 × 0.1 × 0.5 = 1e-5, p = 0.1 − 0.00178 − 0.02.
  model.m_mapWallColumnSetNoRebar.clear();
  kvqSetPvel(819, 0.05f);
  const std::string raised = WriteDefaults();
  EXPECT_NE(raised.find("HoriOS1,0.000010,0.100,0.078,HRB400,0\r\n"), std::string::npos) << raised;
}

// A wall shell that no wall beam or wall column claims is written in a set of its wall; outside a
// linear deck that set has no section but the default one, with the wall column's four layers.
TEST_F(DefaultWallRebarTest, TheShellsNoWallBeamOrColumnClaimsTakeTheLayersOfAWallColumn) {
  AddShell(101, 5, L"C30", 200);
  AddShell(102, 7, L"C30", 200);
  model.m_mapWallBeamSetShell[3] = {101};
  {
    auto elements = kvq::TextStream::Open(L"elements.inp", L"wt");
    writer.WriteWallShells(*elements, model);
  }
  EXPECT_EQ(writer.m_mapWallSetNoRebar, (kvq::abaqus::DataModel::TextMap<int>{{L"W7+C30+200", 1}}));
  kvqSetPvel(819, 0.25f);
  // As for a 200 mm wall beam (whose set follows its own rule): A = 2.5e-5, p = 0.0772.
  const std::string written = WriteDefaults();
  EXPECT_NE(
      written.find(Lines({"*Shell section, elset = W7+C30+200,material=C30,Controls=HGC", "0.200,5", "*Rebar layer",
                          "HoriOS1,0.000025,0.100,0.077,HRB400,0", "HoriIS2,0.000025,0.100,-0.077,HRB400,0",
                          "VertOS1,0.000025,0.100,0.077,HRB400,90", "VertIS2,0.000025,0.100,-0.077,HRB400,90"})),
      std::string::npos)
      << written;
  EXPECT_NE(written.find("elset =WB3+C30+200,"), std::string::npos);
  EXPECT_NE(kvqtest::ReadBytes("log.txt").find("elset = W7+C30+200\r\n"), std::string::npos);

  // The next deck's shells are all claimed: no set is left from the first.
  model = kvq::abaqus::DataModel{};
  {
    auto elements = kvq::TextStream::Open(L"elements.inp", L"wt");
    writer.WriteWallShells(*elements, model);
  }
  EXPECT_TRUE(writer.m_mapWallSetNoRebar.empty());
}

TEST_F(DefaultWallRebarTest, AMillimetreDeckAndNothingWithoutSets) {
  EXPECT_EQ(WriteDefaults(), "");
  EXPECT_FALSE(std::filesystem::exists("log.txt"));
  EXPECT_TRUE(model.m_mapMaterial.empty());

  writer.SetUnitFactors(1, 1, 1);
  writer.m_bSectionControlsDefined = true;
  model.m_mapWallBeamSetNoRebar = {{L"WB3+C30+200", 1}};
  kvqSetPvel(819, 0.25f);
  // The ratio is a float: 0.0025f × 200 × 100 × 0.5 = 24.999999 mm².
  EXPECT_EQ(WriteDefaults(),
            Lines({"*Shell section, elset =WB3+C30+200,material=C30,Controls=HGC", "200.000,5", "*Rebar layer",
                   "HoriOS1,24.999999,100.000,77.179,HRB400,0", "HoriIS2,24.999999,100.000,-77.179,HRB400,0"}));
}

TEST(AbaqusRebarNames, SplitQuotedCutsOutsideQuotesAndDropsEmptyPieces) {
  const struct {
    const wchar_t* text;
    const wchar_t* separator;
    std::vector<CString> pieces;
  } cases[] = {
      {L"WB3+C30+200", L"+", {L"WB3", L"C30", L"200"}},
      {L"a+\"b+c\"+d", L"+", {L"a", L"b+c", L"d"}},
      {L"++a++", L"+", {L"a"}},
      {L"a+b", L"++", {L"a+b"}},
      {L"\"x\"", L"+", {L"x"}},
      {L"", L"+", {}},
  };
  for (const auto& c : cases) {
    std::vector<CString> pieces;
    EXPECT_EQ(SplitQuoted(c.text, c.separator, pieces), static_cast<int>(c.pieces.size())) << c.text;
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }
}

}  // namespace

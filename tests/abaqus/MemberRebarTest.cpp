// The *REBAR definitions of concrete bars, and the driver of the reinforcement file: the library's
// absence, the section controls, and lengths in the deck's own unit.
#include "HeldBars.h"
#include "RebarLibraryFixture.h"

namespace {

using namespace rebartest;
using kvq::abaqus::DmBarElem;
using kvq::abaqus::DmSection;

DmBarElem Bar(int number, int kind, int floor, int member) {
  DmBarElem bar;
  bar.number = number;
  bar.elementKind = kind;
  bar.floor = floor;
  bar.memberNumber = member;
  return bar;
}

class MemberRebarTest : public RebarTest {
 protected:
  void AddSection(const wchar_t* name, const wchar_t* concrete, std::vector<DmBarElem> bars) {
    DmSection section;
    section.name = name;
    section.concreteMaterial = concrete;
    model.m_mapSection[name] = section;
    model.m_mapSectionBars[name] = kvqtest::HeldBars(model, bars);
  }
};

TEST_F(MemberRebarTest, BeamTopBarsFromTheEndWithTheSmallerTotalColumnsAndBraces) {
  auto& bars = Tables().bars;
  // Beam 10 (floor 2, member 5): end 1 tops 600 mm², end 2 tops 400 mm², one bottom bar.
  bars[{1, 2, 4, 1}] = {3, {300, 300}, {-100, 100}, {250, 250}};
  bars[{1, 2, 4, 2}] = {3, {200, 200}, {-90, 90}, {250, 250}};
  bars[{2, 2, 4, 0}] = {3, {314.2f}, {0}, {-250}};
  // Beam 15 (member 7): equal totals take end 2.
  bars[{1, 2, 6, 1}] = {3, {250}, {-1}, {0}};
  bars[{1, 2, 6, 2}] = {3, {250}, {1}, {0}};
  bars[{2, 2, 6, 0}] = {3, {100}, {0}, {0}};
  // Beam 14 (member 6): its end-2 call fails, so nothing at all.
  bars[{1, 2, 5, 1}] = {3, {300}, {0}, {0}};
  bars[{2, 2, 5, 0}] = {3, {300}, {0}, {0}};
  // Column 11 (member 3) of grade 2, brace 12 (member 4) of grade 4.
  bars[{3, 2, 2, 0}] = {2, {490.9f, 490.9f}, {-200, 200}, {-200, 200}};
  bars[{4, 2, 3, 0}] = {4, {201.1f}, {50}, {-50}};
  // The steel section's column has data too, and is left out all the same.
  bars[{3, 2, 8, 0}] = {3, {100}, {0}, {0}};

  AddSection(
      L"S1", L"C30",
      {Bar(10, 0, 2, 5), Bar(11, 1, 2, 3), Bar(12, 2, 2, 4), Bar(14, 0, 2, 6), Bar(15, 0, 2, 7), Bar(16, 3, 2, 3)});
  AddSection(L"S2", L"Q345", {Bar(13, 1, 2, 9)});

  EXPECT_EQ(WriteRebar(), Lines({
                              "*ELSET,ELSET=B10",
                              "10",
                              "*REBAR,ELEMENT=BEAM,MATERIAL=HRB400,NAME=REBAR10+u0",
                              "B10,0.0002000,-0.090,0.250",
                              "*REBAR,ELEMENT=BEAM,MATERIAL=HRB400,NAME=REBAR10+u1",
                              "B10,0.0002000,0.090,0.250",
                              "*REBAR,ELEMENT=BEAM,MATERIAL=HRB400,NAME=REBAR10+d0",
                              "B10,0.0003142,0.000,-0.250",
                              "*ELSET,ELSET=C11",
                              "11",
                              "*REBAR,ELEMENT=BEAM,MATERIAL = HRB335,NAME=REBAR11+0",
                              "C11,0.0004909,-0.200,-0.200",
                              "*REBAR,ELEMENT=BEAM,MATERIAL = HRB335,NAME=REBAR11+1",
                              "C11,0.0004909,0.200,0.200",
                              "*ELSET,ELSET=Br12",
                              "12",
                              "*REBAR,ELEMENT=BEAM,MATERIAL = HRB500,NAME=REBAR12+0",
                              "Br12,0.0002011,0.050,-0.050",
                              "*ELSET,ELSET=B15",
                              "15",
                              "*REBAR,ELEMENT=BEAM,MATERIAL=HRB400,NAME=REBAR15+u0",
                              "B15,0.0002500,0.001,0.000",
                              "*REBAR,ELEMENT=BEAM,MATERIAL=HRB400,NAME=REBAR15+d0",
                              "B15,0.0001000,0.000,0.000",
                          }));
  for (const wchar_t* material : {L"HRB335", L"HRB400", L"HRB500"}) {
    ASSERT_EQ(model.m_mapMaterial.count(material), 1u) << material;
    EXPECT_EQ(model.m_mapMaterial.at(material).kind, 3);
  }
  EXPECT_EQ(model.m_mapMaterial.at(L"HRB500").steelStrength, 4);
  EXPECT_EQ(model.m_mapMaterial.size(), 3u);
}

TEST_F(MemberRebarTest, AMillimetreDeckKeepsMillimetresAndTheWritersFactor) {
  writer.SetUnitFactors(1, 1, 1);
  Tables().bars[{3, 1, 0, 0}] = {3, {490.9f}, {-200}, {150}};
  AddSection(L"S1", L"", {Bar(7, 1, 1, 1)});  // an empty concrete name is not a steel section
  EXPECT_EQ(WriteRebar(), Lines({"*ELSET,ELSET=C7", "7", "*REBAR,ELEMENT=BEAM,MATERIAL = HRB400,NAME=REBAR7+0",
                                 "C7,490.8999939,-200.000,150.000"}));
  EXPECT_EQ(writer.m_dLengthFactor, 1.0);
}

TEST_F(MemberRebarTest, BarsAsSteelWriteNoRebarAndTheControlsOnlyWithWallDesign) {
  Tables().bars[{3, 1, 0, 0}] = {3, {490.9f}, {-200}, {150}};
  AddSection(L"S1", L"C30", {Bar(7, 1, 1, 1)});
  model.m_bBarRebarAsSteel = 1;
  Tables().wallData = 0;
  EXPECT_EQ(WriteRebar(), "");
  // Edge members reported: only the section controls, once per export.
  Tables().edgeCounts = {0};
  EXPECT_EQ(WriteRebar(), Lines({"*SECTION CONTROLS,NAME=HGC,HOURGLASS=ENHANCED"}));
  EXPECT_TRUE(writer.m_bSectionControlsDefined);
  EXPECT_EQ(WriteRebar(), "");
}

TEST(AbaqusMemberRebar, WithoutTheLibraryNothingIsWrittenAndTheRebarSetsAreEmptied) {
  kvq::abaqus::AbaqusInpWriter writer;
  kvq::abaqus::DataModel model;
  model.m_mapSectionBars[L"S1"] = kvqtest::HeldBars(model, {Bar(7, 1, 1, 1)});
  writer.m_vecRebarElset = {L"old"};
  writer.m_mapElemStage[3] = 1;
  {
    auto out = kvq::TextStream::Open(L"rebar.inp", L"wt");
    writer.WriteRebar(*out, model);
  }
  EXPECT_EQ(kvqtest::ReadBytes("rebar.inp"), "");
  EXPECT_TRUE(writer.m_vecRebarElset.empty());
  EXPECT_TRUE(writer.m_mapElemStage.empty());
  EXPECT_TRUE(model.m_mapMaterial.empty());
}

}  // namespace

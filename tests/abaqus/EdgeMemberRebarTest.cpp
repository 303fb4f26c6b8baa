// The bars of wall edge members: chains of row nodes per leg, tributary lengths, box beam elements or
// trusses, the names over the export, and the hand-over's column elements.
#include "RebarLibraryFixture.h"

#include "export/abaqus/deck/EdgeMemberRebar.h"

namespace {

using namespace rebartest;
using kvq::abaqus::rebar::EdgeLegLength;

kvqhost::EdgeLeg Leg(double x0, double x1, const wchar_t* side, int nodes,
                     std::vector<std::pair<double, double>> points = {}) {
  kvqhost::EdgeLeg leg;
  leg.thickness = 200;  // J = (100 − 20) mm = 0.08 m
  leg.start = {x0, 0};
  leg.end = {x1, 0};
  leg.side = side;
  leg.nodeCount = nodes;
  leg.points = std::move(points);
  leg.pointCount = static_cast<int>(leg.points.size());
  return leg;
}

class EdgeMemberRebarTest : public RebarTest {
 protected:
  // Wall column 9: row 1 nodes 11, 12, 13 at x = 0, 1000, 2000 over row 0 nodes 1, 2, 3.
  void SetUp() override {
    RebarTest::SetUp();
    model.m_nNextElemId = 100;
    for (int i = 0; i < 3; ++i) {
      AddNode(11 + i, 1000.0 * i, 0);
      AddNode(1 + i, 1000.0 * i, 0);
    }
    model.m_mapWallNodeRows[9] = {{1, 2, 3}, {11, 12, 13}};
    Tables().edgeCounts = {1};
    writer.m_bSectionControlsDefined = true;
  }
  // One edge member on floor index 0 of 1200 mm², grade 3.
  void SetLegs(std::vector<float> lengths, std::vector<kvqhost::EdgeLeg> legs) {
    EdgeMember& member = Tables().edgeMembers[0][0];
    member.grade = 3;
    member.totalArea = 1200;
    member.legLengths = std::move(lengths);
    member.legWalls.assign(legs.size(), 9);
    member.legs = std::move(legs);
  }
};

TEST_F(EdgeMemberRebarTest, BoxElementsOfTwoLegsSharingTheAreaByLength) {
  // Legs of 300 and 100 mm share 1200 mm² as 900 : 300. Leg 1 ("Both", two positions) anchors on
  // the rows' ends 11 and 13: t = (0, 1.0, 0); the box wall is 9e-4 / (0.16 × 4 + 0.6) = 0.000726.
  // Leg 2 ("OnlyLeft") anchors 11 and finds node 12 within 10 mm of its point: t = (0, 0.5, end),
  // the end 0.5 + 0.25 past node 12 to the leg's end (1500 + 250 extension); wall 3e-4 / (0.64 + 0.2).
  model.m_bConstructSeq = 1;
  model.m_mapWallColumnStage[9] = 4;
  kvqhost::EdgeLeg second = Leg(0, 1500, L"OnlyLeft", 2, {{1004, 3}});
  second.endExtension = 250;
  SetLegs({300, 100}, {Leg(0, 2000, L"Both", 2), second});
  EXPECT_EQ(WriteRebar(), Lines({
                              "*ELEMENT,TYPE=B31,ELSET=EMRebar9-1",
                              "100,11,1",
                              "*BEAM SECTION, ELSET=EMRebar9-1,MATERIAL=HRB400,SECTION=ARBITRARY",
                              "4,-0.080000,-0.000000,0.080000,-0.000000,0.000726",
                              "0.080000,1.000000,0.000726",
                              "-0.080000,1.000000,0.000726",
                              "-0.080000,-0.000000,0.000726",
                              "0.000,1.000,0.000",
                              "*ELEMENT,TYPE=B31,ELSET=EMRebar9-2",
                              "101,13,3",
                              "*BEAM SECTION, ELSET=EMRebar9-2,MATERIAL=HRB400,SECTION=ARBITRARY",
                              "4,-0.080000,-1.000000,0.080000,-1.000000,0.000726",
                              "0.080000,0.000000,0.000726",
                              "-0.080000,0.000000,0.000726",
                              "-0.080000,-1.000000,0.000726",
                              "0.000,1.000,0.000",
                              "*ELEMENT,TYPE=B31,ELSET=EMRebar9-3",
                              "102,11,1",
                              "*BEAM SECTION, ELSET=EMRebar9-3,MATERIAL=HRB400,SECTION=ARBITRARY",
                              "4,-0.080000,-0.000000,0.080000,-0.000000,0.000357",
                              "0.080000,0.500000,0.000357",
                              "-0.080000,0.500000,0.000357",
                              "-0.080000,-0.000000,0.000357",
                              "0.000,1.000,0.000",
                              "*ELEMENT,TYPE=B31,ELSET=EMRebar9-4",
                              "103,12,2",
                              "*BEAM SECTION, ELSET=EMRebar9-4,MATERIAL=HRB400,SECTION=ARBITRARY",
                              "4,-0.080000,-0.500000,0.080000,-0.500000,0.000357",
                              "0.080000,0.750000,0.000357",
                              "-0.080000,0.750000,0.000357",
                              "-0.080000,-0.500000,0.000357",
                              "0.000,1.000,0.000",
                          }));
  EXPECT_EQ(model.m_nNextElemId, 104);
  EXPECT_EQ(writer.m_vecRebarElset.size(), 4u);
  EXPECT_EQ(writer.m_mapElemStage, (std::map<int, int>{{100, 4}, {101, 4}, {102, 4}, {103, 4}}));
  EXPECT_EQ(model.m_mapMaterial.count(L"HRB400"), 1u);

  // Names stay unique over the export: a second run on the same writer goes on from 5.
  writer.m_vecRebarElset.clear();
  WriteRebar();
  EXPECT_EQ(writer.m_vecRebarElset.front(), L"EMRebar9-5");
}

TEST_F(EdgeMemberRebarTest, TrussesShareTheirLegsAreaAndTheLegsShareTheTotal) {
  model.m_nHiddenColumnRebar = 1;
  SetLegs({300, 100}, {Leg(0, 2000, L"Both", 2), Leg(0, 2000, L"Both", 2)});
  EXPECT_EQ(WriteRebar(), "");
  // Each leg's two trusses have boxes of equal perimeter: 900 and 300 mm² split in halves.
  ASSERT_EQ(model.m_mapRebarTrussElem.size(), 4u);
  double total = 0;
  for (const auto& [number, bar] : model.m_mapRebarTrussElem)
    total += model.m_mapTrussSection.at(bar.section).dimensions[0];
  EXPECT_NEAR(total, 1200e-6, 1e-10);  // float areas
  EXPECT_EQ(model.m_mapRebarTrussElem.at(100).section, L"WCEMRBar-0_000450");
  EXPECT_EQ(model.m_mapRebarTrussElem.at(102).section, L"WCEMRBar-0_000150");
  EXPECT_EQ(model.m_mapRebarTrussElem.at(101).nodeI, 13);
  EXPECT_EQ(model.m_mapRebarTrussElem.at(101).nodeJ, 3);
  EXPECT_EQ(model.m_mapTrussSection.at(L"WCEMRBar-0_000450").steelMaterial, L"HRB400");
  EXPECT_EQ(model.m_nNextElemId, 104);
}

TEST_F(EdgeMemberRebarTest, OnePositionNoBoxAndRowsOfUnequalLengthOnceAFloor) {
  // A "Both" leg of one position spans nothing.
  SetLegs({300}, {Leg(0, 2000, L"Both", 1)});
  EXPECT_EQ(WriteRebar(), "");
  EXPECT_EQ(model.m_nNextElemId, 100);

  model.m_mapWallNodeRows[9] = {{1, 2}, {11, 12, 13}};
  SetLegs({300, 300}, {Leg(0, 2000, L"Both", 2), Leg(0, 2000, L"Both", 2)});
  EXPECT_EQ(WriteRebar(), "");
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"第1层可能存在按调整墙顶标高实现洞口的墙，导致转换配筋不合理，请检查！");
}

TEST_F(EdgeMemberRebarTest, AMillimetreDeckWritesTheBoxInMillimetres) {
  writer.SetUnitFactors(1, 1, 1);
  SetLegs({300}, {Leg(0, 2000, L"Both", 2)});
  // The box is 160 mm wide against nodes 2000 mm apart: sizes in the nodes' unit.
  const std::string written = WriteRebar();
  EXPECT_NE(written.find("4,-80.000000,-0.000000,80.000000,-0.000000,0.967742\r\n"), std::string::npos) << written;
  EXPECT_NE(written.find("80.000000,1000.000000,0.967742\r\n"), std::string::npos);
}

TEST_F(EdgeMemberRebarTest, TheHandOverStoresColumnsAndAppendsTheirCardsToTheElementsFile) {
  model.m_nAnalysisKind = 5;
  writer.SetJobName(L"demo");
  SetLegs({300}, {Leg(0, 2000, L"Both", 2)});
  EXPECT_EQ(WriteRebar(), "");
  ASSERT_EQ(model.m_mapBarElem.size(), 2u);
  const auto& bar = model.m_mapBarElem.at(100);
  EXPECT_EQ(bar.elementKind, 1);
  EXPECT_EQ(bar.floor, 1);
  EXPECT_EQ(bar.tower, 1);
  EXPECT_EQ(bar.nodeI, 11);
  EXPECT_EQ(bar.section, L"9+100+0.00+1.00+0.00+0+0");
  const auto& section = model.m_mapSection.at(bar.section);
  EXPECT_EQ(section.shapeCode, 7);
  EXPECT_FLOAT_EQ(section.dimensions[0], 160.0f);
  EXPECT_FLOAT_EQ(section.dimensions[1], 1000.0f);
  EXPECT_FLOAT_EQ(section.dimensions[2], 0.967742f);  // 1.2e-3 / (0.64 + 0.6) m
  const std::string elements = kvqtest::ReadBytes("demo_Elements.inp");
  EXPECT_EQ(elements.substr(0, elements.find("\r\n")), "*ELEMENT,TYPE=B31,ELSET=EMRebar9-1");
  EXPECT_NE(elements.find("101,13,3\r\n"), std::string::npos);

  // Two towers: the elements are dropped with a message each, their sections kept.
  model.m_mapBarElem.clear();
  model.m_mapTowerFloors = {{1, {1}}, {2, {1}}};
  WriteRebar();
  EXPECT_TRUE(model.m_mapBarElem.empty());
  EXPECT_EQ(kvqhost::MessageBoxes().size(), 2u);
}

TEST(AbaqusEdgeRebar, TributaryLengthsOutsideOneMillimetreToFourMetresTakeTheFallback) {
  const struct {
    double value, expected;
  } cases[] = {{0.0009, 0.08}, {0.001, 0.001}, {3.999, 3.999}, {4.0, 0.08}, {5.0, 0.08}};
  for (const auto& c : cases) EXPECT_EQ(EdgeLegLength(c.value, 0.08), c.expected) << c.value;
}

}  // namespace

// The bar converters of the ABAQUS kinds: elements, hinge connectors, middle nodes, short and small
// segments, link braces, reinforcement failures, and the design library's go-ahead.
#include "AnalysisStoreBuilder.h"
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/HostModel.h"
#include "building/RcDesignLibrary.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/CPSect.h"
#include "model/Node.h"
#include "specrecords/SpecialDefinitions.h"
#include "win/CodePage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace {

using namespace kvq::abaqus;
using kvqtest::StoreId;

class AbaqusBars : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::InstallBuildingModel({}, std::filesystem::current_path());
    std::ofstream(kvqhost::RcDesignFile(std::filesystem::current_path()), std::ios::binary)
        << R"({"format": "kvq-rcdesign", "version": 1, "beamData": 1})";
    concrete = &builder.Material(1, CPMat::kConcrete, 30);
    builder.Node(StoreId(1, 1), 0, 0, 3000);
    builder.Node(StoreId(1, 2), 6000, 0, 3000);
    builder.Node(StoreId(1, 3), 6450, 0, 3000);
    model.m_nNextElemId = 1;
  }
  // A rectangular section of the store for members.
  CPSect* Rectangle(int id, int b, int h) {
    CPSect& record = builder.Store().sections[id];
    record.id = id;
    record.override = std::make_shared<geSect>();
    record.override->SetShapeValue(1, b, h);
    return &record;
  }
  void ReadBars() {
    for (const auto& [id, node] : builder.Store().nodes) reader.AddExportNode(model, builder.Store(), node);
    reader.InitFloorNumbering(builder.Store(), model);
    reader.ReadBars(model, builder.Store(), L"./");
  }

  kvqtest::AnalysisStoreBuilder builder;
  CPMat* concrete = nullptr;
  DataModel model;
  FeaInfoReader reader;
};

TEST_F(AbaqusBars, HingesAtBothEndsGiveTwoConnectorsNumberedBeforeTheElement) {
  CPBE& beam = builder.SegmentedBeam(StoreId(1, 11), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101), concrete);
  beam.section = Rectangle(1, 300, 600);
  CPBeamEle& segment = *builder.Store().beamElements.Find(StoreId(1, 101));
  segment.endCodeI = 1;
  segment.endCodeJ = 1;
  ReadBars();
  ASSERT_EQ(model.m_mapRigidLink.size(), 2u);
  const DmConnector& i = model.m_mapRigidLink.at(1);
  const DmConnector& j = model.m_mapRigidLink.at(2);
  EXPECT_EQ(i.dofs, (std::array<int, 6>{1, 1, 1, 1, 0, 0}));
  EXPECT_EQ(j.dofs, (std::array<int, 6>{1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(i.node, StoreId(1, 1));
  EXPECT_EQ(j.node, StoreId(1, 2));
  ASSERT_EQ(model.m_mapBarElem.size(), 1u);
  const DmBarElem& element = model.m_mapBarElem.at(3);
  EXPECT_EQ(element.nodeI, i.partner);
  EXPECT_EQ(element.nodeJ, j.partner);
  EXPECT_EQ(model.m_mapNode.at(i.partner).x, 0.0);
  EXPECT_EQ(model.m_mapNode.at(j.partner).x, 6000.0);
  EXPECT_EQ(element.rebarOwner, 3);
  // Both connectors of the segment share one orientation: the direction from j to i, then the
  // beam's second axis.
  EXPECT_EQ(i.name, j.name);
  EXPECT_EQ(model.m_mapOrientation.size(), 1u);
  EXPECT_TRUE(i.name.Find(L"-1.000000,0.000000,0.000000,") == 0) << i.name.str();
  EXPECT_EQ(model.m_mapElemMember.at(3), StoreId(1, 101));
  // Only the hand-over's elements have local axes and a hand-over text.
  EXPECT_EQ(*element.localAxes, (std::array<float, 9>{}));
  EXPECT_TRUE(element.HandOverText().IsEmpty());

  // With hinges ignored: no connector, the element on its nodes.
  DataModel plain;
  plain.m_bIgnoreEndHinge = 1;
  FeaInfoReader other;
  for (const auto& [id, node] : builder.Store().nodes) other.AddExportNode(plain, builder.Store(), node);
  other.ReadBars(plain, builder.Store(), L"./");
  EXPECT_TRUE(plain.m_mapRigidLink.empty());
  EXPECT_EQ(plain.m_mapBarElem.begin()->second.nodeI, StoreId(1, 1));
}

TEST_F(AbaqusBars, SmallBeamsAreLeftOutWithALogLineAndTheirLoadsOnTheirEnds) {
  CPBE& small = builder.SegmentedBeam(StoreId(1, 11), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101), concrete);
  small.section = Rectangle(1, 100, 100);
  builder.LineLoad(builder.Store().beamElements.Find(StoreId(1, 101))->lineLoads, 1, 3, 2, {{0, -2}, {-1, -2}});
  CPBE& kept = builder.SegmentedBeam(StoreId(1, 12), {StoreId(1, 2), StoreId(1, 3)}, StoreId(1, 102), concrete);
  kept.section = Rectangle(2, 101, 100);
  kvqtest::LogRecorder log;
  ReadBars();
  ASSERT_EQ(model.m_mapBarElem.size(), 1u);
  EXPECT_EQ(model.m_mapBarElem.begin()->second.segmentKey, StoreId(1, 102));
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(std::to_wstring(StoreId(1, 101))), std::wstring::npos);
  // -2 kN/m over 6 m: 12 kN down, 6000 N at each end.
  EXPECT_FLOAT_EQ(model.m_mapNodeLoadDead.at(StoreId(1, 1)).components[2], -6000.0f);
  EXPECT_FLOAT_EQ(model.m_mapNodeLoadDead.at(StoreId(1, 2)).components[2], -6000.0f);
}

TEST_F(AbaqusBars, AShortB32SegmentIsLoggedKeepsTwoNodesAndJoinsTheMassScalingSet) {
  model.m_dB31LengthLimit = 500;
  model.m_nBeamElemType = 2;
  model.m_bShortBarB31 = 1;
  CPBE& longBeam = builder.SegmentedBeam(StoreId(1, 11), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101), concrete);
  longBeam.section = Rectangle(1, 300, 600);
  CPBE& shortBeam = builder.SegmentedBeam(StoreId(1, 12), {StoreId(1, 2), StoreId(1, 3)}, StoreId(1, 102), concrete);
  shortBeam.section = Rectangle(1, 300, 600);
  ReadBars();
  ASSERT_EQ(model.m_mapBarElem.size(), 2u);
  const DmBarElem& first = model.m_mapBarElem.at(1);
  const DmBarElem& second = model.m_mapBarElem.at(2);
  EXPECT_NE(first.middleNode, 0);
  EXPECT_EQ(model.m_mapNode.at(first.middleNode).x, 3000.0);
  EXPECT_EQ(second.middleNode, 0);
  EXPECT_EQ(model.m_vecMassScalingElem, std::vector<int>{2});
  // Short elements get sections of their own.
  EXPECT_NE(first.section, second.section);
  EXPECT_TRUE(second.section.Right(2) == L"_1");
  // The log has the short beam with floor 1, member 12 and 450 mm; the table is emptied after.
  const std::wstring log = kvq::AnsiToWide(kvqtest::ReadBytes("log.txt"));
  EXPECT_NE(log.find(L"梁 第 1层建模编号  12，单元长度450mm"), std::wstring::npos) << log;
  EXPECT_TRUE(model.m_mapShortBeam.empty());
}

TEST_F(AbaqusBars, FlatColumnsLinkBracesAndReinforcementThatCannotBeRead) {
  builder.Node(StoreId(0, 1), 0, 0, 0, kSupportNode);
  builder.Node(StoreId(1, 4), 0, 0, 3005);
  CPCL& column =
      builder.SegmentedColumn(StoreId(1, 21), {StoreId(0, 1), StoreId(1, 1), StoreId(1, 4)}, StoreId(1, 201), concrete);
  column.section = Rectangle(3, 500, 500);
  CPBR& damper = builder.SegmentedBrace(StoreId(1, 31), {StoreId(0, 1), StoreId(1, 2)}, StoreId(1, 301), concrete);
  damper.section = Rectangle(4, 200, 200);
  damper.hostEntityId = 77;
  SpecialDefine::SNLProp link;
  link.linkType = 2;
  link.dofActive = {1, 0, 0, 0, 0, 0};
  link.ke = {5, 0, 0, 0, 0, 0};
  PutSNLProp(77, link);
  model.m_bBarRebarAsSteel = 1;
  ReadBars();
  // The second column segment rises 5 mm: no element. The first is a column element.
  ASSERT_EQ(model.m_mapSectionBars.size(), 2u);  // the column's concrete and its equivalent steel
  EXPECT_EQ(model.m_mapBarIndex[0][1][1][column.numberOnFloor].size(), 1u);
  // The damper brace is a link, numbered by its segment.
  ASSERT_EQ(model.m_vecNodeLink.size(), 1u);
  EXPECT_EQ(model.m_vecNodeLink[0].number, StoreId(1, 301));
  EXPECT_EQ(model.m_vecNodeLink[0].values[0][0], 5.0f);
  // No design data: the column is listed and takes 5 % of its area, 12500 mm², as equivalent steel.
  EXPECT_EQ(reader.m_mapColumnRebarFail.size(), 1u);
  EXPECT_EQ(reader.m_mapColumnRebarFail.begin()->first, (FeaInfoReader::FloorMember{1, 21}));
  int equivalent = 0;
  for (const auto& [number, bar] : model.m_mapBarElem) equivalent += bar.equivalentSteel;
  EXPECT_EQ(equivalent, 1);
  const std::wstring log = kvq::AnsiToWide(kvqtest::ReadBytes("log.txt"));
  EXPECT_NE(log.find(L"柱 第 1层建模编号  21"), std::wstring::npos);
}

TEST_F(AbaqusBars, WithoutTheDesignLibrarysGoAheadNoBarIsMade) {
  std::filesystem::remove(kvqhost::RcDesignFile(std::filesystem::current_path()));
  CPBE& beam = builder.SegmentedBeam(StoreId(1, 11), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101), concrete);
  beam.section = Rectangle(1, 300, 600);
  ReadBars();
  EXPECT_TRUE(model.m_mapBarElem.empty());
}

}  // namespace

namespace {

using namespace kvq::abaqus;
using kvqtest::StoreId;

class AbaqusHandOverBars : public AbaqusBars {
 protected:
  void SetUp() override {
    AbaqusBars::SetUp();
    model.m_nAnalysisKind = 5;
    builder.Node(StoreId(0, 1), 0, 0, 2550, kSupportNode);
  }
};

TEST_F(AbaqusHandOverBars, ShortByTheLargerSideHingeNodesOffsetAndCoupledIndexedElements) {
  model.m_dB31LengthLimit = 300;
  model.m_bHingeTwoNode = 1;
  CPCL& column = builder.SegmentedColumn(StoreId(1, 21), {StoreId(0, 1), StoreId(1, 1)}, StoreId(1, 201), concrete);
  column.section = Rectangle(3, 600, 600);
  column.hostEntityId = 321;
  CPBE& beam = builder.SegmentedBeam(StoreId(1, 11), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101), concrete);
  beam.section = Rectangle(1, 300, 600);
  builder.Store().beamElements.Find(StoreId(1, 101))->endCodeI = 1;
  // A member the host did not number is left out.
  CPBE& generated = builder.SegmentedBeam(StoreId(1, 0), {StoreId(1, 2), StoreId(1, 3)}, StoreId(1, 102), concrete);
  generated.section = Rectangle(1, 300, 600);
  ReadBars();

  // The column segment of 450 mm is short: its 600 mm side exceeds it (the limit is 300).
  EXPECT_EQ(model.m_vecMassScalingElem.size(), 1u);
  // The beam's hinge: a connector, its node 0.001 of the way along (6 mm) and at least 1e-4 off in
  // y and z, coupled to the end node.
  ASSERT_EQ(model.m_mapRigidLink.size(), 1u);
  const DmConnector& hinge = model.m_mapRigidLink.begin()->second;
  const DmNode& moved = model.m_mapNode.at(hinge.partner);
  EXPECT_DOUBLE_EQ(moved.x, 6.0);
  EXPECT_DOUBLE_EQ(moved.y, 1e-4);
  EXPECT_DOUBLE_EQ(moved.z, 3000.0001);
  ASSERT_EQ(model.m_vecHingeCoupling.size(), 1u);
  EXPECT_EQ(model.m_vecHingeCoupling[0].master, StoreId(1, 1));
  EXPECT_EQ(model.m_vecHingeCoupling[0].dofs, (std::vector<double>{-1, -1, -1, -1, 0, 0}));
  // Two elements, both indexed, each its own reinforcement reference, with the hand-over's fields.
  ASSERT_EQ(model.m_mapBarElem.size(), 2u);
  for (const auto& [number, bar] : model.m_mapBarElem) {
    EXPECT_EQ(bar.rebarOwner, number);
    EXPECT_EQ(model.m_mapBarIndex[0][1][bar.elementKind][bar.memberNumber].size(), 1u);
  }
  const DmBarElem& columnElement = model.m_mapBarElem.begin()->second.elementKind == 1
                                       ? model.m_mapBarElem.begin()->second
                                       : model.m_mapBarElem.rbegin()->second;
  EXPECT_EQ(columnElement.hostEntity, 321);
  EXPECT_EQ((*columnElement.localAxes)[2], -1.0f);  // a column's first axis points down
}

TEST_F(AbaqusHandOverBars, WithoutTwoNodeHingesTheElementTakesTheEndNodeAndKeepsItsOrientation) {
  CPBE& beam = builder.SegmentedBeam(StoreId(1, 11), {StoreId(1, 1), StoreId(1, 2)}, StoreId(1, 101), concrete);
  beam.section = Rectangle(1, 300, 600);
  builder.Store().beamElements.Find(StoreId(1, 101))->endCodeJ = 1;
  ReadBars();
  EXPECT_TRUE(model.m_mapRigidLink.empty());
  EXPECT_EQ(model.m_mapBarElem.begin()->second.nodeJ, StoreId(1, 2));
  EXPECT_EQ(model.m_mapOrientation.size(), 1u);
  EXPECT_EQ(model.m_mapBarElem.begin()->second.HandOverText(), CString(L"1+1"));
}

}  // namespace

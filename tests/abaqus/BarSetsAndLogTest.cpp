// The last steps of the bars: orientation nodes and element sets, and the bars' part of the log.
#include "ExportNodeFixture.h"
#include "TempFolder.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "win/CodePage.h"
#include "win/TextStream.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::abaqus;

// Checks AssignOrientationNodes and WriteBarLog of FeaInfoReader on small models filled by hand.
// The first test sets up nodes, sections and bars, runs the assignment once, then reads back the
// new nodes, the bars' links to them and the element sets. The second fills the log's input maps,
// some on the model and some on the reader, and compares the text of two logs in a row, because
// writing one changes the model.
DmNode At(int id, int floor, double x, double y, double z) { return abaqustest::ExportNode(id, floor, 1, 0, x, y, z); }

// The kind decides which set map receives the bar: 0 (beam) goes to m_mapBarSetA, 1 (column) to
// m_mapBarSetB and 2 (brace) to m_mapBarSetC.
DmBarElem Bar(int kind, int nodeI, int nodeJ, const wchar_t* section, double dead = 0, double live = 0) {
  DmBarElem bar;
  bar.elementKind = kind;
  bar.nodeI = nodeI;
  bar.nodeJ = nodeJ;
  bar.section = section;
  bar.deadLineLoad = dead;
  bar.liveLineLoad = live;
  return bar;
}

TEST(AbaqusOrientationNodes, LevelBarsShareANodeByHeightColumnsPointAtHeightZero) {
  DataModel model;
  for (const DmNode& node : {At(1000001, 1, 1000, 500, 3000), At(1000002, 1, 7000, 500, 3000),
                             At(1000003, 1, 7000, 4500, 3000), At(2000001, 2, 1000, 500, 6000),
                             At(2000002, 2, 7000, 500, 6000), At(1, 0, 1000, 500, 0), At(2, 0, 7000, 4500, 0)})
    model.m_mapNode[node.id] = node;
  // New ids go on from these maxima: floor 1 ends at 3, so its next node is 1 x 1,000,000 + 4 =
  // 1000004, floor 2 gets 2000003 and floor 0 gets 3.
  model.m_arrFloorMaxNode = {};
  model.m_arrFloorMaxNode[0] = 2;
  model.m_arrFloorMaxNode[1] = 3;
  model.m_arrFloorMaxNode[2] = 2;
  model.m_mapSection[L"COL"].n1Direction = {0.5, 0, 0};
  model.m_mapSection[L"BR"].n1Direction = {0, 0, 1};
  // 0.0004 is 0.000 at three decimals, so this bar counts as unloaded and lands in B-0.
  model.m_mapBarElem[1] = Bar(0, 1000001, 1000002, L"B", 0.0004);
  model.m_mapBarElem[2] = Bar(0, 1000002, 1000003, L"B", 0.002);
  model.m_mapBarElem[3] = Bar(0, 2000001, 2000002, L"B", 0, 0.0015);
  model.m_mapBarElem[4] = Bar(1, 1, 1000001, L"COL");
  model.m_mapBarElem[5] = Bar(2, 2, 1000002, L"BR");
  model.m_mapBarElem[6] = Bar(2, 2, 1000002, L"BR");  // the brace again: its set and its node
  FeaInfoReader reader;
  reader.AssignOrientationNodes(model);

  // The smallest node coordinates are x 1000 and y 500, yet the expected minimum is 0, 0: the
  // origin counts in the extent.
  EXPECT_EQ(model.m_dExtent, (std::array<double, 4>{0, 0, 7000, 4500}));
  // The two level beams at 3000 share floor 1's next node; the one at 6000 gets floor 2's.
  EXPECT_EQ(model.m_mapBarElem[1].orientationNode, 1000004);
  EXPECT_EQ(model.m_mapBarElem[2].orientationNode, 1000004);
  EXPECT_EQ(model.m_mapBarElem[3].orientationNode, 2000003);
  const DmNode& level = model.m_mapNode.at(1000004);
  // One unit below the extent's minimum in x and y (0 - 1), at the beams' own height.
  EXPECT_EQ((std::array<double, 3>{level.x, level.y, level.z}), (std::array<double, 3>{-1, -1, 3000}));
  // The column's node lies at height 0 beside its foot (on floor 0, the floor of its node i).
  const DmNode& column = model.m_mapNode.at(model.m_mapBarElem[4].orientationNode);
  EXPECT_EQ(column.id, 3);
  // The foot's x of 1000 less n1's 0.5.
  EXPECT_EQ((std::array<double, 3>{column.x, column.y, column.z}), (std::array<double, 3>{999.5, 500, 0}));
  // An inclined brace: node i less the section's n1.
  const DmNode& brace = model.m_mapNode.at(model.m_mapBarElem[5].orientationNode);
  EXPECT_EQ((std::array<double, 3>{brace.x, brace.y, brace.z}), (std::array<double, 3>{7000, 4500, -1}));
  EXPECT_EQ(model.m_mapBarElem[6].orientationNode, model.m_mapBarElem[5].orientationNode);

  // A set name is the section plus -0 or +dead+live, so three beams of one section with different
  // loads make three sets.
  EXPECT_EQ(model.m_mapBarSetA.size(), 3u);
  EXPECT_EQ(model.m_mapBarSetA.at(L"B-0").size(), 1u);
  // Sets hold bar numbers, which are keys into m_mapBarElem; the front here is bar 2.
  EXPECT_EQ(model.m_mapBarElem.at(model.m_mapBarSetA.at(L"B+0.002+0.000").front()).orientationNode, 1000004);
  EXPECT_TRUE(model.m_mapBarSetA.contains(L"B+0.000+0.002"));  // 0.0015 rounds to 0.002
  EXPECT_EQ(model.m_mapBarSetB.at(L"COL-0").size(), 1u);
  EXPECT_EQ(model.m_mapBarSetC.at(L"BR-0").size(), 2u);
  EXPECT_EQ(model.m_mapSectionSetGroup.at(L"B").size(), 3u);
}

// The inner block ends the stream's life before the file is read back. Mode wt empties the file on
// opening, so each result holds one log.
std::wstring BarLogOf(FeaInfoReader& reader, DataModel& model) {
  {
    auto out = kvq::TextStream::Open(L"log.txt", L"wt");
    reader.WriteBarLog(model, *out);
  }
  return kvq::AnsiToWide(kvqtest::ReadBytes("log.txt"));
}

TEST(AbaqusBarLog, MinorMembersShortElementsAndReinforcementFailuresInTheirFields) {
  DataModel model;
  FeaInfoReader reader;
  // With nothing to report, the headings are left out too.
  EXPECT_EQ(BarLogOf(reader, model), L"");

  model.m_mapMinorMember[{3, 12}].targetJoints = {5, 120};
  // Keys are floor and member number. The log prints just the first value, rounded to whole mm:
  // 449.6 gives 450.
  model.m_mapShortBeam[{3, 12}] = {449.6, 500, 600};
  model.m_mapShortColumn[{10, 2}] = {300.2, 500, 600};
  model.m_mapShortBrace[{2, 7}] = {1000.4, 1200, 400};
  // Failures live on the reader, so the second log repeats them only because it uses the same
  // reader.
  reader.m_mapBeamRebarFail[{1, 2}] = 1;
  reader.m_mapColumnRebarFail[{4, 15}] = 1;
  reader.m_mapBraceRebarFail[{12, 3}] = 1;
  // Floors are padded to two places, member and joint numbers to four; the short braces' floor
  // takes four as well.
  EXPECT_EQ(BarLogOf(reader, model),
            L"\r\n忽略的次要构件及质量荷载转移到的节点数和具体节点建模编号:\r\n"
            L"梁 第 3层建模编号  12，2(   5, 120)\r\n"
            L"\r\n以下梁单元长度可能过短，小于指定最小值或截面尺寸中的较大值\r\n"
            L"梁 第 3层建模编号  12，单元长度450mm\r\n"
            L"\r\n以下柱单元长度可能过短，小于指定最小值或截面尺寸中的较大值\r\n"
            L"柱 第10层建模编号   2，单元长度300mm\r\n"
            L"\r\n以下支撑单元长度可能过短，小于指定最小值或截面尺寸中的较大值\r\n"
            L"支撑 第   2层建模编号   7，单元长度1000mm\r\n"
            L"\r\n读取配筋异常的杆件(配筋率按5%处理):\r\n"
            L"梁 第 1层建模编号   2\r\n"
            L"柱 第 4层建模编号  15\r\n"
            L"支撑 第12层建模编号   3\r\n");
  // A second log of the run: the short elements were emptied, the rest is written again.
  EXPECT_EQ(BarLogOf(reader, model),
            L"\r\n忽略的次要构件及质量荷载转移到的节点数和具体节点建模编号:\r\n"
            L"梁 第 3层建模编号  12，2(   5, 120)\r\n"
            L"\r\n读取配筋异常的杆件(配筋率按5%处理):\r\n"
            L"梁 第 1层建模编号   2\r\n"
            L"柱 第 4层建模编号  15\r\n"
            L"支撑 第12层建模编号   3\r\n");
}

}  // namespace

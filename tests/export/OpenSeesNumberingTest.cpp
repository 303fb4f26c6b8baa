// The OpenSees model's numbering of nodes and elements, element properties, and the end loads the
// member loads put on the nodes.
#include "CommandLineSearch.h"
#include "export/opensees/OpenSeesModel.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace kvq::exporter;

constexpr float kSpan = 6000;

ExportMemberLoad OpenSeesLoad(int caseCode, int loadType, int count, std::array<ExportMemberLoad::Point, 4> points) {
  ExportMemberLoad load;
  load.caseCode = caseCode;
  load.loadType = loadType;
  load.distribution = count == 1 ? 0 : 2;
  load.direction = 4;  // gravity
  load.pointCount = count;
  load.points = points;
  return load;
}

// Two 6 m beams in a row on two 3 m columns: export nodes 1001 and 1004 at the foot of the
// columns, 1002, 1003 and 1005 along the beams.
class OpenSeesNumbering : public ::testing::Test {
 protected:
  void SetUp() override {
    AddNode(1001, 0, 0);
    AddNode(1002, 0, 3000);
    AddNode(1003, 6000, 3000);
    AddNode(1004, 6000, 0);
    AddNode(1005, 12000, 3000);
    ExportMaterial material;
    material.id = 1;
    material.elasticModulus = 30000;
    material.poissonRatio = 0.25f;
    exportModel.materials[1] = material;
    ExportSection section;
    section.id = 1;
    section.ac = 240000;
    section.ic = 7.2e9f;
    section.ic2 = 3.2e9f;
    section.jc = 1e9f;
    exportModel.sections[1] = section;
    MemberAxes beamAxes;
    beamAxes.axis = {{{1, 0, 0}, {0, 0, 1}, {0, -1, 0}}};
    MemberAxes columnAxes;
    columnAxes.axis = {{{0, 0, 1}, {-1, 0, 0}, {0, -1, 0}}};
    AddBar(exportModel.beams, 100, beamAxes);
    AddBar(exportModel.beams, 101, beamAxes);
    AddBar(exportModel.columns, 200, columnAxes);
    AddBar(exportModel.columns, 201, columnAxes);
    AddSegment(exportModel.beamSegments, 10, 0, 100, 1002, 1003, kSpan);
    AddSegment(exportModel.beamSegments, 11, 0, 101, 1003, 1005, kSpan);
    AddSegment(exportModel.columnSegments, 20, 1, 200, 1001, 1002, 3000);
    AddSegment(exportModel.columnSegments, 21, 1, 201, 1004, 1003, 3000);
  }

  void AddNode(int id, float x, float z) {
    ExportNode node;
    node.id = id;
    node.x = x;
    node.z = z;
    node.masses = {5, 6, 7};
    exportModel.nodes[id] = node;
  }
  static void AddBar(std::map<int, ExportBar>& bars, int id, const MemberAxes& axes) {
    ExportBar bar;
    bar.id = id;
    bar.materialId = 1;
    bar.sectionId = 1;
    bar.axes = axes;
    bars[id] = bar;
  }
  static void AddSegment(std::map<int, ExportSegment>& segments, int id, int kind, int parent, int nodeI, int nodeJ,
                         float length) {
    ExportSegment segment;
    segment.id = id;
    segment.barKind = kind;
    segment.parentId = parent;
    segment.nodeI = nodeI;
    segment.nodeJ = nodeJ;
    segment.length = length;
    segments[id] = segment;
  }
  ExportModel exportModel;
  OpenSeesModel model;
};

TEST_F(OpenSeesNumbering, NodesAreNumberedAtFirstUseBeamsFirst) {
  AddOpenSeesElements(exportModel, model);
  struct Element {
    int tag, iNode, jNode;
  };
  const Element want[] = {{1, 1, 2}, {2, 2, 3}, {3, 4, 1}, {4, 5, 2}};
  ASSERT_EQ(model.elements.size(), std::size(want));
  for (std::size_t k = 0; k < std::size(want); ++k) {
    EXPECT_EQ(model.elements[k].eleTag, want[k].tag) << k;
    EXPECT_EQ(model.elements[k].iNode, want[k].iNode) << k;
    EXPECT_EQ(model.elements[k].jNode, want[k].jNode) << k;
  }
  const std::map<int, int> numbers{{1002, 1}, {1003, 2}, {1005, 3}, {1001, 4}, {1004, 5}};
  EXPECT_EQ(model.nodeNumberOfExportNode, numbers);
  ASSERT_EQ(model.nodes.size(), 5u);
  EXPECT_EQ(model.nodes[2], (OpenSeesNode{3, 12000, 0, 3000, 5, 6, 7}));
  EXPECT_EQ(model.nodes[3], (OpenSeesNode{4, 0, 0, 0, 5, 6, 7}));
  EXPECT_EQ(model.nextNodeNumber, 6);
  EXPECT_EQ(model.nextElementNumber, 5);
  // The segments left the export model as they became elements; the bars and nodes stay.
  EXPECT_TRUE(exportModel.beamSegments.empty() && exportModel.columnSegments.empty());
  EXPECT_EQ(exportModel.nodes.size(), 5u);
  EXPECT_FALSE(exportModel.beams.empty() || exportModel.columns.empty());

  // G = E / (2 (1 + ν)) = 30000 / 2.5; Iz is the section's first inertia, Iy its second.
  const OpenSeesElement& column = model.elements[2];
  EXPECT_EQ(column, (OpenSeesElement{3, 4, 1, {0, -1, 0}, 240000, 30000, 3.2e9f, 7.2e9f, 1e9f, 12000}));

  ResetOpenSeesNumbering(model);
  EXPECT_EQ(model.nextNodeNumber, 1);
  EXPECT_EQ(model.nextElementNumber, 1);
}

TEST_F(OpenSeesNumbering, MemberLoadsOfOneCaseMeetInOneRecordANode) {
  const std::array<ExportMemberLoad::Point, 4> spread{{{0, -10}, {kSpan, -10}}};
  auto& first = exportModel.beamSegments.at(10).memberLoads;
  first.push_back(OpenSeesLoad(0, 0, 2, spread));
  first.push_back(OpenSeesLoad(1, 0, 1, {{{-0.5f, -12}}}));  // -12 kN at mid-span
  first.push_back(OpenSeesLoad(0, 2, 2, spread));             // self weight: dead like the others
  first.push_back(OpenSeesLoad(2, 0, 2, spread));             // wind: not in the script, told
  exportModel.beamSegments.at(11).memberLoads.push_back(OpenSeesLoad(0, 0, 2, spread));
  AddOpenSeesElements(exportModel, model);

  // wL/2 = 30000 N and wL²/12 = 3e7 N·mm at each end of each beam, twice on the first beam (its
  // load and its self weight); at node 2 the forces add and the moments partly cancel.
  const std::vector<OpenSeesNodalLoad> dead{
      {1, {0, 0, -60000, 0, 6e7f, 0}}, {2, {0, 0, -90000, 0, -3e7f, 0}}, {3, {0, 0, -30000, 0, -3e7f, 0}}};
  // P/2 = 6000 N and PL/8 = 9e6 N·mm.
  const std::vector<OpenSeesNodalLoad> live{{1, {0, 0, -6000, 0, 9e6f, 0}}, {2, {0, 0, -6000, 0, -9e6f, 0}}};
  const auto expectLoads = [](const std::vector<OpenSeesNodalLoad>& got, const std::vector<OpenSeesNodalLoad>& want,
                              const char* label) {
    ASSERT_EQ(got.size(), want.size()) << label;
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_EQ(got[k].node, want[k].node) << label << " " << k;
      for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(got[k].values[i], want[k].values[i], i < 3 ? 0.05 : 50.0) << label << " " << k << "/" << i;
    }
  };
  expectLoads(model.deadLoads, dead, "dead");
  expectLoads(model.liveLoads, live, "live");
  // The wind case's 10 kN/m over the span, in kN, is what the script leaves out.
  EXPECT_EQ(model.leftOutLoads, (CaseForces{{2, 10.0 * kSpan / 1000.0}}));
}

TEST_F(OpenSeesNumbering, SegmentsReferringToMissingRecordsAreLeftOutWithoutANumber) {
  AddSegment(exportModel.beamSegments, 12, 0, 999, 1001, 1002, kSpan);  // no bar 999
  AddSegment(exportModel.beamSegments, 13, 0, 100, 1002, 1099, kSpan);  // no node 1099
  AddSegment(exportModel.beamSegments, 14, 7, 100, 1002, 1003, kSpan);  // no bar kind 7
  exportModel.beams.at(101).sectionId = 55;                             // no section 55
  AddOpenSeesElements(exportModel, model);

  // Segment 10, then the two columns: numbers stay without gaps.
  ASSERT_EQ(model.elements.size(), 3u);
  EXPECT_EQ(model.elements[2].eleTag, 3);
  EXPECT_EQ(model.nextElementNumber, 4);
  EXPECT_EQ(model.nodeNumberOfExportNode.count(1099), 0u);
  EXPECT_EQ(model.nodeNumberOfExportNode.count(1005), 0u);
  const wchar_t* const reported[] = {L"beams表中没有编号999", L"nodes表中没有编号1099", L"bars表中没有编号100",
                                     L"sections表中没有编号55"};
  for (std::size_t k = 0; k < std::size(reported); ++k) EXPECT_TRUE(exporttest::CommandLineHolds(reported[k])) << "report " << k;

  EXPECT_EQ(model.nextNodeNumber, 5);
  EXPECT_EQ(GetOrAddOpenSeesNode(1099, exportModel, model), 0);
  EXPECT_EQ(model.nextNodeNumber, 5);
}

// Master 1010 holds 1002, 1003 and 1005; 1006 is on its floor but in no element. 1001 is fixed, 1004
// a planar support, 1010 both a master and supported in X and Y, 1012 supported in nothing, and
// 1011 sits on the master side of a forced rigid floor.
TEST_F(OpenSeesNumbering, NodeDataGivesOneFixityANode) {
  AddNode(1006, 18000, 3000);
  AddNode(1010, 6000, 3000);
  AddNode(1011, 0, 6000);
  AddNode(1012, 24000, 0);
  auto& nodes = exportModel.nodes;
  for (int slave : {1002, 1003, 1005, 1006}) nodes.at(slave).master = 1010;
  nodes.at(1010).master = -1;
  nodes.at(1001).hasSupport = 1;
  nodes.at(1001).restraints = {1, 1, 1, 1, 1, 1};
  nodes.at(1001).masses = {0, 6, 7};
  nodes.at(1004).hasSupport = 1;
  nodes.at(1004).restraints = {1, 1, 0, 0, 0, 1};
  nodes.at(1010).hasSupport = 1;
  nodes.at(1010).restraints = {1, 1, 0, 0, 0, 0};
  nodes.at(1010).masses = {0, 0, 0};
  nodes.at(1011).forcedMaster = -1;
  nodes.at(1011).hasSupport = 1;
  nodes.at(1012).hasSupport = 1;
  nodes.at(1012).masses = {0, 0, 0};
  nodes.at(1003).loads.push_back({0, 0, {0, 0, -1000, 0, 0, 0}});
  nodes.at(1006).loads.push_back({1, 0, {0, 0, -2000, 0, 0, 0}});
  nodes.at(1006).loads.push_back({2, 0, {500, 0, 0, 0, 0, 0}});  // wind: not in the script

  AddOpenSeesElements(exportModel, model);  // numbers 1002 1, 1003 2, 1005 3, 1001 4, 1004 5
  AddOpenSeesNodeData(exportModel, model);

  EXPECT_EQ(model.diaphragms, (std::map<int, std::vector<int>>{{6, {1, 2, 3}}}));
  EXPECT_EQ(model.fixedNodes, (std::vector<int>{4, 5, 6, 8}));
  EXPECT_EQ(model.massNodes, (std::vector<int>{1, 2, 5, 3, 7}));
  EXPECT_EQ(model.deadLoads, (std::vector<OpenSeesNodalLoad>{{2, {0, 0, -1000, 0, 0, 0}}}));
  EXPECT_EQ(model.liveLoads, (std::vector<OpenSeesNodalLoad>{{7, {0, 0, -2000, 0, 0, 0}}}));
  EXPECT_EQ(model.nodeNumberOfExportNode.count(1011), 0u);
  EXPECT_EQ(model.nextNodeNumber, 9);

  const std::vector<OpenSeesFixity> want{
      {6, {1, 1, 1, 1, 1, 0}}, {4, {1, 1, 1, 1, 1, 1}}, {5, {1, 1, 0, 0, 0, 1}}};
  EXPECT_EQ(OpenSeesFixities(model), want);
}

// A node no bar and no rigid floor holds (here one with a mass only, and a support in no bar) has
// no stiffness: it is fixed in all six and recorded with the supports, and an imposed displacement
// of its own is dropped. A support's imposed displacement in a degree of freedom it leaves free
// becomes a constraint of the dead pattern, a rotation in radians.
TEST_F(OpenSeesNumbering, LooseNodesAreHeldInAllSixAndSupportDisplacementsAreImposed) {
  AddNode(1006, 18000, 3000);  // a mass, in nothing
  AddNode(1010, 6000, 3000);   // the rigid floor's master
  AddNode(1012, 24000, 0);     // a support in no bar, settling 3 mm
  auto& nodes = exportModel.nodes;
  for (int slave : {1002, 1003}) nodes.at(slave).master = 1010;
  nodes.at(1010).master = -1;
  nodes.at(1001).hasSupport = 1;
  nodes.at(1001).restraints = {1, 1, 1, 1, 0, 1};
  nodes.at(1001).forcedDisplacements = {0, 0, 0, 0, 0.5, 0};  // degrees
  nodes.at(1004).hasSupport = 1;
  nodes.at(1004).restraints = {1, 1, 0, 1, 1, 1};
  nodes.at(1004).forcedDisplacements = {0, 0, -5, 0, 7, 0};  // RY is held: its 7 is not imposed
  nodes.at(1012).hasSupport = 1;
  nodes.at(1012).restraints = {1, 1, 0, 1, 1, 1};
  nodes.at(1012).forcedDisplacements = {0, 0, -3, 0, 0, 0};

  AddOpenSeesElements(exportModel, model);  // numbers 1002 1, 1003 2, 1005 3, 1001 4, 1004 5
  AddOpenSeesNodeData(exportModel, model);  // 1010 6, 1006 7, 1012 8
  HoldLooseOpenSeesNodes(model);

  EXPECT_EQ(model.heldNodes, (std::vector<int>{7, 8}));
  EXPECT_EQ(model.fixedNodes, (std::vector<int>{4, 5, 8, 7}));
  ASSERT_EQ(model.supportDisplacements.size(), 2u);
  EXPECT_EQ(model.supportDisplacements[0].node, 4);
  EXPECT_EQ(model.supportDisplacements[0].dof, 5);
  EXPECT_NEAR(model.supportDisplacements[0].value, 0.00872664626, 1e-11);  // 0.5° in radians
  EXPECT_EQ(model.supportDisplacements[1], (OpenSeesSupportDisplacement{5, 3, -5.0}));
  const std::vector<OpenSeesFixity> want{{6, {0, 0, 1, 1, 1, 0}},
                                         {4, {1, 1, 1, 1, 0, 1}},
                                         {5, {1, 1, 0, 1, 1, 1}},
                                         {8, {1, 1, 1, 1, 1, 1}},
                                         {7, {1, 1, 1, 1, 1, 1}}};
  EXPECT_EQ(OpenSeesFixities(model), want);
}

}  // namespace

// Rigid links and members as line objects: numbering and keys, stories and spans, ends, releases,
// offsets, modifiers, fixed sections, link braces, wall beams as areas with or without a virtual beam,
// and loads.
#include "AnalysisStoreBuilder.h"
#include "TempFolder.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/Parameters.h"
#include "export/etabs/EtabsReading.h"
#include "host/CommandFunc.h"
#include "model/Beam.h"
#include "model/BeamElement.h"
#include "model/Brace.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "specrecords/SpecialDefinitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace etabs_line_objects {

using kvq::etabs::EtabsLine;
using kvq::etabs::EtabsModel;
using kvqtest::StoreId;

// Nodes on four stories (-1 below the base, 0, 1, 2) at 3000 a story; material C30.
class EtabsLineObjectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::InstallBuildingModel({}, folder.path());
    concrete = &builder.Material(1, CPMat::kConcrete, 30);
    kvqSetPvel(113, 0);
  }

  // A node of the store on the story, at x along y = 0; its record in the model says the story.
  int Node(int story, int number, float x) {
    const int id = StoreId(story < 0 ? 0 : story, number);
    builder.Node(id, x, 0, static_cast<float>(story) * 3000.0f);
    model.allNodes[id].id = id;
    model.allNodes[id].floor = story;
    return id;
  }

  CPBeamEle& Element(int id) { return *builder.Store().beamElements.Find(id); }
  const EtabsLine& Line(kvq::etabs::LineKey key) {
    return model.lines.at(static_cast<std::size_t>(model.lineNumberByName.at(key) - 1));
  }

  kvqtest::TempFolder folder{true};
  kvqtest::AnalysisStoreBuilder builder;
  EtabsModel model;
  CPMat* concrete = nullptr;
};

TEST_F(EtabsLineObjectsTest, RigidLinksAreNumberedFromTheLinesAndKeyedD) {
  const int a = Node(1, 1, 0), b = Node(2, 1, 0), c = Node(1, 2, 500), d = Node(1, 3, 900), e = Node(1, 4, 1200);
  kvq::etabs::ReadRigidLinks(model, builder.Store());
  EXPECT_TRUE(model.lines.empty()) << "no node has a partner";

  builder.Store().nodes.at(a).replacementNode = b;
  builder.Store().nodes.at(a).tower = 2;
  builder.Store().nodes.at(c).replacementNode = d;
  builder.Store().nodes.at(c).constructionStage = 4;
  builder.Store().nodes.at(e).replacementNode = StoreId(5, 77);  // not in the store
  kvqhost::ClearCommandLine();
  kvq::etabs::ReadRigidLinks(model, builder.Store());
  ASSERT_EQ(model.lines.size(), 2u);
  const EtabsLine& first = Line({L"D", 1});
  EXPECT_EQ(first.ReadingName(), L"RD1");
  EXPECT_EQ(first.nodeI, a);
  EXPECT_EQ(first.nodeJ, b);
  EXPECT_EQ(first.story, 2);
  EXPECT_EQ(first.storySpan, 1);
  EXPECT_EQ(first.tower, 2);
  EXPECT_EQ(first.kind, 1);
  EXPECT_EQ(first.role, 1);
  EXPECT_EQ(first.section, L"RIGID");
  EXPECT_EQ(first.releases, L"");
  EXPECT_EQ(first.constructionStep, 1) << "no step: the node's floor";
  const EtabsLine& second = Line({L"D", 2});
  EXPECT_EQ(second.story, 1);
  EXPECT_EQ(second.storySpan, 0);
  EXPECT_EQ(second.constructionStep, 4);
  EXPECT_EQ(model.lineCount, 2);
  EXPECT_EQ(model.memberStage, (std::map<int, int>{{1, 1}, {4, 1}}));
  for (const int node : {a, b, c, d}) EXPECT_TRUE(model.usedNodes.contains(node)) << node;
  // The link to a node the store does not hold is left out and reported.
  ASSERT_EQ(kvqhost::CommandLineLines().size(), 1u);
  EXPECT_NE(kvqhost::CommandLineLines()[0].find(std::to_wstring(StoreId(5, 77))), std::wstring::npos);
}

TEST_F(EtabsLineObjectsTest, FixedSectionsVirtualBeamOnceAndRigidOnceARigidLine) {
  kvq::etabs::ReadFrameMembers(model, 1, builder.Store());
  ASSERT_EQ(model.frameSections.size(), 1u) << "no members: the virtual beams' section alone";
  EXPECT_EQ(model.frameSections[0].name, L"VBEAM");
  EXPECT_EQ(model.frameSections[0].material, L"VBEAM");
  EXPECT_EQ(model.frameSections[0].shape, L"Rectangular");
  EXPECT_FLOAT_EQ(model.frameSections[0].d, 100);
  EXPECT_FLOAT_EQ(model.frameSections[0].b, 100);

  EtabsModel linked;
  linked.options.version = 1;
  for (int k = 1; k <= 3; ++k) {
    const int node = Node(1, k, static_cast<float>(k) * 1000.0f);
    builder.Store().nodes.at(node).replacementNode = Node(2, k, static_cast<float>(k) * 1000.0f);
    linked.allNodes = model.allNodes;
  }
  kvq::etabs::ReadRigidLinks(linked, builder.Store());
  kvq::etabs::ReadFrameMembers(linked, 1, builder.Store());
  ASSERT_EQ(linked.frameSections.size(), 4u);
  for (std::size_t k = 1; k < 4; ++k) {
    EXPECT_EQ(linked.frameSections[k].name, L"RIGID");
    EXPECT_EQ(linked.frameSections[k].shape, L"Concrete Rectangular");
  }
  EXPECT_EQ(linked.frameSections[0].shape, L"Concrete Rectangular");
}

// Beam elements: story, ends turned up with their codes and offsets, releases, offsets above 5 mm,
// story -1 counted as the base, rigid ends, modifiers with the amplification, loads.
TEST_F(EtabsLineObjectsTest, BeamElementsTheirEndsReleasesAndOffsets) {
  const int low = Node(1, 1, 0), high = Node(2, 1, 6000), below = Node(-1, 2, 3000), base = Node(0, 3, 6000);
  // Element 101 runs down from story 2 to story 1: its ends are exchanged.
  CPBE& sloped = builder.SegmentedBeam(StoreId(1, 11), {high, low}, StoreId(1, 101), concrete);
  CPBeamEle& down = Element(StoreId(1, 101));
  down.endCodeI = 1;  // moments released at its own end i, which becomes end J
  down.endCodeJ = 2;  // axial release at its own end j, which becomes end I
  down.offsetI = {5.01f, 0, 5};
  down.offsetJ = {0, -50, 0};
  down.auxA = 0.25f;
  down.auxB = 0.3f;
  sloped.couplingBeam = 1;
  sloped.stiffAmplify = 0.6f;
  sloped.constructionStage = 3;
  // Element 102 from story -1 to the base: no exchange, span 0.
  builder.SegmentedBeam(StoreId(1, 12), {below, base}, StoreId(1, 102), concrete);
  CPBeamEle& flat = Element(StoreId(1, 102));
  flat.endCodeI = 2;
  flat.offsetI = {0, 0, -6};
  builder.LineLoad(flat.lineLoads, 1, 3, 2, {{0, -10}, {-1, -10}});

  kvq::etabs::ReadFrameMembers(model, 1, builder.Store());
  ASSERT_EQ(model.lines.size(), 2u);
  const EtabsLine& turned = Line({L"B", StoreId(1, 101)});
  EXPECT_EQ(turned.ReadingName(), L"B" + std::to_wstring(StoreId(1, 101)));
  EXPECT_EQ(turned.number, StoreId(1, 101));
  EXPECT_EQ(turned.kind, 1);
  EXPECT_EQ(turned.nodeI, low);
  EXPECT_EQ(turned.nodeJ, high);
  EXPECT_EQ(turned.story, 2);
  EXPECT_EQ(turned.storySpan, 1);
  EXPECT_EQ(turned.releases, L" M2J M3J PI") << "the texts go with their ends";
  EXPECT_EQ(turned.offsets, (kvq::etabs::EndOffsets{{L"OFFSETXJ", 5.01f}, {L"OFFSETYI", -50}}))
      << "5 mm is not written, 5.01 is; the names go with their ends";
  EXPECT_FLOAT_EQ(turned.rigidEndI, 0.25f);
  EXPECT_FLOAT_EQ(turned.rigidEndJ, 0.3f);
  EXPECT_EQ(turned.constructionStep, 3);
  EXPECT_EQ(turned.modifiers, (std::array<float, 6>{1, 1, 1, 1, 0.6f, 0.6f})) << "bending × the amplification";
  EXPECT_EQ(sloped.stiffFactors[0], -1.0f) << "the store is not written";
  EXPECT_EQ(turned.section, L"B100X100C30");

  const EtabsLine& level = Line({L"B", StoreId(1, 102)});
  EXPECT_EQ(level.nodeI, below);
  EXPECT_EQ(level.story, 0);
  EXPECT_EQ(level.storySpan, 0) << "story -1 counts as the base";
  EXPECT_EQ(level.releases, L" PI");
  EXPECT_EQ(level.offsets, (kvq::etabs::EndOffsets{{L"OFFSETZI", -6}}));
  EXPECT_EQ(level.constructionStep, 1);
  EXPECT_EQ(level.modifiers, (std::array<float, 6>{1, 1, 1, 1, 1, 1}));
  ASSERT_EQ(level.memberLoads.size(), 1u);
  EXPECT_EQ(level.memberLoads[0].distribution, L"UNIF");
  EXPECT_EQ(level.memberLoads[0].points, (kvq::etabs::LoadPoints{{0, 10}, {1, 10}}));

  // Sections: the fixed one, then each member's; the second beam's plain section is the one the
  // beam before it has just appended, and is not appended again (the writers take it once).
  ASSERT_EQ(model.frameSections.size(), 2u);
  EXPECT_EQ(model.frameSections[1].name, L"B100X100C30");
  EXPECT_EQ(model.lineCount, 2);
}

// Columns and braces: node J first, releases by the turned ends, the offsets each takes, the angle,
// link braces with their property.
TEST_F(EtabsLineObjectsTest, ColumnsAndBracesTurnedOffsetsAnglesAndLinks) {
  const int b1 = Node(0, 1, 0), t1 = Node(1, 1, 0), b2 = Node(0, 2, 6000), t2 = Node(1, 2, 6000);
  CPCL& plain = builder.SegmentedColumn(StoreId(1, 21), {b1, t1}, StoreId(1, 201), concrete);
  plain.angle = 30;
  plain.endCodeI = 1;
  plain.endOffsetI = {0, 0, 300};  // Z only: nothing
  CPCL& shifted = builder.SegmentedColumn(StoreId(1, 22), {b2, t2}, StoreId(1, 202), concrete);
  shifted.endOffsetJ = {-100, 2, 0};  // X at one end: both ends' X; Y at 2 mm: none
  builder.LineLoad(shifted.lineLoads, 2, 3, 1, {{0, 4}, {-1, 4}});
  CPBR& brace = builder.SegmentedBrace(StoreId(1, 31), {b1, t2}, StoreId(1, 301), concrete);
  brace.angle = 15;
  brace.endCodeJ = 1;
  brace.endOffsetI = {0, 0, 20};
  brace.hostEntityId = 77;
  SpecialDefine::SNLProp damper;
  damper.linkType = 2;
  damper.dofActive = {1, 0, 0, 0, 0, 0};
  damper.ke = {5, 7, 0, 0, 0, 0};
  PutSNLProp(77, damper);

  kvq::etabs::ReadFrameMembers(model, 1, builder.Store());
  ASSERT_EQ(model.lines.size(), 3u);
  const EtabsLine& c1 = Line({L"C", StoreId(1, 21)});
  EXPECT_EQ(c1.kind, 2);
  EXPECT_EQ(c1.ReadingName(), L"C" + std::to_wstring(StoreId(1, 21)));
  EXPECT_EQ(c1.nodeI, t1);
  EXPECT_EQ(c1.nodeJ, b1);
  EXPECT_EQ(c1.story, 1);
  EXPECT_EQ(c1.storySpan, 1);
  EXPECT_FLOAT_EQ(c1.angle, 30);
  EXPECT_EQ(c1.releases, L" M2J M3J") << "the member's end I is the line's end J";
  EXPECT_TRUE(c1.offsets.empty());
  const EtabsLine& c2 = Line({L"C", StoreId(1, 22)});
  EXPECT_EQ(c2.offsets, (kvq::etabs::EndOffsets{{L"OFFSETXI", 0}, {L"OFFSETXJ", -100}}));
  ASSERT_EQ(c2.columnLoads.size(), 1u);
  EXPECT_TRUE(c2.memberLoads.empty());
  EXPECT_EQ(c2.columnLoads[0].caseName, L"LIVE");

  const EtabsLine& br = Line({L"BR", StoreId(1, 31)});
  EXPECT_EQ(br.kind, 3);
  EXPECT_EQ(br.nodeI, t2);
  EXPECT_EQ(br.nodeJ, b1);
  EXPECT_FLOAT_EQ(br.angle, -15);
  EXPECT_EQ(br.releases, L" M2I M3I");
  EXPECT_EQ(br.offsets, (kvq::etabs::EndOffsets{{L"OFFSETZI", -20}})) << "Z negated";
  EXPECT_TRUE(br.isLink);
  ASSERT_TRUE(model.linkProps.contains(br.linkProp));
  EXPECT_EQ(model.linkProps.at(br.linkProp).typeName, L"DAMPER");
  EXPECT_FLOAT_EQ(model.linkProps.at(br.linkProp).ke[0], 5);
  EXPECT_FLOAT_EQ(model.linkProps.at(br.linkProp).ke[1], 0) << "an inactive direction keeps 0";
}

// A beam standing as a wall: the spandrel area named after the element, and a virtual beam along the
// wall's top that carries the element's loads when wall loads go on virtual beams.
TEST_F(EtabsLineObjectsTest, WallBeamIsAnAreaWithAVirtualBeamInLoadModeZeroOnly) {
  const int c1 = Node(1, 1, 0), c2 = Node(1, 2, 3000), c3 = Node(2, 2, 3000), c4 = Node(2, 1, 0);
  CPBE& beam = builder.SegmentedBeam(StoreId(2, 11), {c4, c3}, StoreId(2, 101), concrete);
  beam.stiffAmplify = -0.7f;
  CPSect& section = builder.Store().sections[3];
  section.id = 3;
  section.override = std::make_shared<geSect>();
  section.override->SetShapeValue(1, 250, 600);  // 250 wide, 600 high
  beam.section = &section;
  auto wall = std::make_shared<CPWA>();
  wall->id = -beam.id;
  wall->tower = 1;
  wall->corners = {c1, c2, c3, c4};
  beam.shellWall = wall;
  builder.LineLoad(Element(StoreId(2, 101)).lineLoads, 1, 3, 2, {{0, -8}, {-1, -8}});

  for (const int mode : {0, 1}) {
    EtabsModel read;
    read.allNodes = model.allNodes;
    read.options.wallLoadMode = mode;
    kvq::etabs::ReadFrameMembers(read, 1, builder.Store());
    ASSERT_EQ(read.areas.size(), 1u) << mode;
    const kvq::etabs::EtabsArea& area = read.areas[0];
    EXPECT_EQ(area.readingName, L"W" + std::to_wstring(StoreId(2, 101)) + L"E");
    EXPECT_EQ(area.pierSpandrel, L"WBE" + std::to_wstring(StoreId(2, 101)));
    EXPECT_EQ(area.wallPart, 2);
    EXPECT_EQ(area.story, 2);
    EXPECT_EQ(area.tower, 1);
    EXPECT_EQ(area.nodes, (std::array<int, 4>{c1, c2, c3, c4}));
    EXPECT_EQ(area.property, L"W250C30") << "the beam section's width";
    EXPECT_EQ(area.thickness, 250);
    EXPECT_FLOAT_EQ(area.couplingFactor, 0.7f);
    EXPECT_EQ(read.spandrelNames, (std::vector<std::wstring>{area.pierSpandrel}));
    EXPECT_TRUE(read.lineNumberByName.empty()) << "a wall beam is no named line";
    if (mode == 1) {
      EXPECT_TRUE(read.lines.empty());
      continue;
    }
    ASSERT_EQ(read.lines.size(), 1u);
    const EtabsLine& virtualBeam = read.lines[0];
    EXPECT_EQ(virtualBeam.ReadingName(), L"VB1");
    EXPECT_EQ(virtualBeam.role, 2);
    EXPECT_EQ(virtualBeam.section, L"VBEAM");
    EXPECT_EQ(virtualBeam.nodeI, c3);
    EXPECT_EQ(virtualBeam.nodeJ, c4);
    EXPECT_EQ(virtualBeam.modifiers, (std::array<float, 6>{1, 1, 1, 1, 1, 1})) << "no modifier line";
    ASSERT_EQ(virtualBeam.memberLoads.size(), 1u);
    EXPECT_EQ(virtualBeam.memberLoads[0].points, (kvq::etabs::LoadPoints{{0, 8}, {1, 8}}));
    EXPECT_EQ(read.lineCount, 1);
  }
}

}  // namespace etabs_line_objects

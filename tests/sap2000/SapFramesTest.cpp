// Frame objects of beams, columns and braces: which members become frames, their section,
// local axes, modifiers, insertion points, releases and rigid ends, the groups they join, and
// coupling beams meshed as walls.
#include "export/sap2000/SapFrames.h"
#include "export/sap2000/SapSections.h"

#include <gtest/gtest.h>

namespace {

using namespace kvq::sap2000;
using kvq::exporter::ExportArea;

constexpr int kFloor5 = 5000000;

class SapFramesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 1; n <= 6; ++n) {
      ExportNode node;
      node.id = kFloor5 + n;
      node.floor = 5;
      node.x = static_cast<float>(1000 * n);
      exportModel.nodes[node.id] = node;
    }
    ExportMaterial c30;
    c30.id = 1;
    c30.concreteGrade = 30;
    exportModel.materials[1] = c30;
    ExportSection rect;
    rect.id = 1;
    rect.shapeType = 1;
    rect.dims = {1, 300, 600};
    exportModel.sections[1] = rect;
  }
  ExportBar& Bar(std::map<int, ExportBar>& table, int id, int barKind) {
    ExportBar& bar = table[id];
    bar.id = id;
    bar.floor = 5;
    bar.barKind = barKind;
    bar.materialId = 1;
    bar.sectionId = 1;
    bar.nodeI = kFloor5 + 1;
    bar.nodeJ = kFloor5 + 2;
    bar.length = 3000;
    return bar;
  }
  ExportSegment& Segment(std::map<int, ExportSegment>& table, int id, int parent, float length) {
    ExportSegment& segment = table[id];
    segment.id = id;
    segment.parentId = parent;
    segment.nodeI = kFloor5 + 1;
    segment.nodeJ = kFloor5 + 2;
    segment.length = length;
    segment.nodeIXyz = {1000, 0, 0};
    segment.nodeJXyz = {2001, 0, 3000};
    return segment;
  }
  void Build() {
    AddBeamFrames(exportModel, model);
    AddColumnFrames(exportModel, model);
    AddBraceFrames(exportModel, model);
  }
  ExportModel exportModel;
  SapModel model;
};

TEST_F(SapFramesTest, MembersShorterThan10mmMakeNoFrame) {
  Bar(exportModel.columns, kFloor5 + 11, 1);
  Segment(exportModel.columnSegments, kFloor5 + 11, kFloor5 + 11, 9.9f).memberLoads.resize(1);
  Segment(exportModel.columnSegments, kFloor5 + 12, kFloor5 + 11, 10);
  Bar(exportModel.braces, kFloor5 + 21, 2).length = 9.9f;
  Build();
  ASSERT_EQ(model.frames.size(), 1u);
  // The centroid x (1000 + 2001) / 2 = 1500.5 is kept to its tenth, as joint positions are.
  EXPECT_EQ(model.frames.at(kFloor5 + 12), (SapFrame{kFloor5 + 12, kFloor5 + 1, kFloor5 + 2, 1500.5, 0, 1500, 10, 0}));
  EXPECT_TRUE(model.framePointLoads.empty() && model.frameDistributedLoads.empty());
  EXPECT_EQ(model.barFloorGroups.at(5).members.size(), 1u);
}

// A bar no host member stands behind takes its material for another use: the second beam's
// material is made although the first beam of that material came before it.
TEST_F(SapFramesTest, AGeneratedBarTakesItsMaterialForItsOwnUse) {
  Bar(exportModel.beams, kFloor5 + 1, 0);
  Segment(exportModel.beamSegments, kFloor5 + 1, kFloor5 + 1, 3000);
  Bar(exportModel.beams, kFloor5 + 2, 0).generated = 1;
  Segment(exportModel.beamSegments, kFloor5 + 2, kFloor5 + 2, 3000);
  Build();
  EXPECT_EQ(model.materials.count(L"C30B"), 1u);
  EXPECT_EQ(model.materials.count(L"C30S"), 1u);
  EXPECT_EQ(model.frames.size(), 2u);
}

TEST_F(SapFramesTest, ABeamAndAColumnSharingASectionBothTakeTheBeamsName) {
  Bar(exportModel.beams, kFloor5 + 1, 0);
  Segment(exportModel.beamSegments, kFloor5 + 1, kFloor5 + 1, 3000);
  Bar(exportModel.columns, kFloor5 + 11, 1);
  Segment(exportModel.columnSegments, kFloor5 + 11, kFloor5 + 11, 3000);
  Build();
  EXPECT_EQ(model.frameSectionAssignments.at(kFloor5 + 1), L"B600X300JXC30B");
  EXPECT_EQ(model.frameSectionAssignments.at(kFloor5 + 11), L"B600X300JXC30B");
  ASSERT_EQ(model.concreteSectionRebar.size(), 1u);  // one row a section
  EXPECT_EQ(model.concreteSectionRebar[0].memberKind, kBeamMember);
}

TEST_F(SapFramesTest, ColumnsTurnTheirLocalAxisBeamsNever) {
  struct Case {
    int barKind;
    float rotation;
    std::optional<float> axis;
  };
  const Case cases[] = {{1, 90, std::nullopt}, {1, 0, 90.0f}, {1, 30, 60.0f}, {1, 89.5f, std::nullopt}, {0, 0, std::nullopt},
                        {2, 45, std::nullopt}};
  for (const Case& c : cases) {
    model = SapModel{};
    exportModel.beams.clear();
    exportModel.columns.clear();
    exportModel.braces.clear();
    exportModel.beamSegments.clear();
    exportModel.columnSegments.clear();
    if (c.barKind == 2) {
      Bar(exportModel.braces, kFloor5 + 21, 2).rotationAngle = c.rotation;
    } else {
      auto& bars = c.barKind == 0 ? exportModel.beams : exportModel.columns;
      auto& segments = c.barKind == 0 ? exportModel.beamSegments : exportModel.columnSegments;
      Bar(bars, kFloor5 + 21, c.barKind).rotationAngle = c.rotation;
      Segment(segments, kFloor5 + 21, kFloor5 + 21, 3000);
    }
    Build();
    ASSERT_EQ(model.frames.size(), 1u);
    if (c.axis)
      EXPECT_FLOAT_EQ(model.frameLocalAxes.at(kFloor5 + 21), *c.axis) << c.rotation;
    else
      EXPECT_TRUE(model.frameLocalAxes.empty()) << c.barKind << " " << c.rotation;
  }
}

TEST_F(SapFramesTest, StiffnessModifiersByModelType) {
  struct Case {
    float factor;
    int modelType;
    bool written;
  };
  const Case cases[] = {{0.6f, 0, false}, {0.6f, 1, true}, {0.6f, 2, true}, {1.2f, 0, true},
                        {1.2f, 1, true},  {1.0f, 1, false}};
  for (const Case& c : cases) {
    model = SapModel{};
    model.settings.modelType = c.modelType;
    Bar(exportModel.beams, kFloor5 + 1, 0).stiffnessFactor = c.factor;
    Segment(exportModel.beamSegments, kFloor5 + 1, kFloor5 + 1, 3000);
    Build();
    EXPECT_EQ(model.frameModifiers.count(kFloor5 + 1), c.written ? 1u : 0u) << c.factor << " " << c.modelType;
  }
}

TEST_F(SapFramesTest, InsertionPointsOnlyBeyond5mm) {
  ExportSection& section = exportModel.sections.at(1);
  ExportSection angle;
  angle.id = 2;
  angle.shapeType = 28;
  angle.dims = {28, 10, 100, 80, 12};
  exportModel.sections[2] = angle;
  struct Case {
    std::array<int, 6> offsets;
    int section;
    double cx;
    std::optional<std::array<int, 6>> expected;
  };
  const Case cases[] = {
      {{3, 0, 0, 3, 0, 0}, 1, 0, std::nullopt},
      {{6, 0, 0, 6, 0, 0}, 1, 0, std::array<int, 6>{6, 0, 0, 6, 0, 0}},
      {{0, 0, 100, 0, 0, 0}, 1, 0, std::array<int, 6>{0, 0, 100, 0, 0, 0}},
      {{0, 0, 0, 0, 0, 0}, 1, 20, std::array<int, 6>{20, 0, 0, 20, 0, 0}},
      // An angle's centre moves by (d2 - d4) / 2 = 44 across it.
      {{0, 0, 0, 0, 0, 0}, 2, 0, std::array<int, 6>{0, 44, 0, 0, 44, 0}},
  };
  for (const Case& c : cases) {
    SapModel fresh;
    section.baryCenterX = c.cx;
    AddFrameInsertionPoint(fresh, exportModel.sections.at(c.section), 0, c.offsets, 9);
    if (c.expected)
      EXPECT_EQ(fresh.frameInsertionPoints.at(9), *c.expected);
    else
      EXPECT_TRUE(fresh.frameInsertionPoints.empty());
  }
  // Turned by 90 degrees, a centroid offset along x goes to -y.
  SapModel turned;
  section.baryCenterX = 20;
  AddFrameInsertionPoint(turned, section, 90, {0, 0, 0, 0, 0, 0}, 9);
  EXPECT_EQ(turned.frameInsertionPoints.at(9), (std::array<int, 6>{0, -20, 0, 0, -20, 0}));
}

TEST_F(SapFramesTest, ReleasesAndRigidEnds) {
  Bar(exportModel.beams, kFloor5 + 1, 0);
  ExportSegment& released = Segment(exportModel.beamSegments, kFloor5 + 1, kFloor5 + 1, 3000);
  released.releaseI = 1;
  released.releaseJ = 2;
  released.rigidLengthJ = 250;
  ExportSegment& plain = Segment(exportModel.beamSegments, kFloor5 + 2, kFloor5 + 1, 3000);
  plain.rigidLengthI = 0.001f;
  Build();
  EXPECT_EQ(model.frameReleases.at(kFloor5 + 1), (SapFrameRelease{L"No", L"Yes", L"Yes", L"Yes", L"No", L"No"}));
  EXPECT_EQ(model.frameEndOffsets.at(kFloor5 + 1), (std::array<float, 2>{0, 250}));
  EXPECT_FALSE(model.frameReleases.contains(kFloor5 + 2));
  EXPECT_FALSE(model.frameEndOffsets.contains(kFloor5 + 2));
}

TEST_F(SapFramesTest, FloorAndStageGroups) {
  model.settings.constructionSequence = 1;
  Bar(exportModel.columns, kFloor5 + 11, 1).stage = 120;
  Segment(exportModel.columnSegments, kFloor5 + 11, kFloor5 + 11, 1500);
  Segment(exportModel.columnSegments, kFloor5 + 12, kFloor5 + 11, 1500);  // the same joint I
  Bar(exportModel.beams, kFloor5 + 1, 0).stage = 7;
  Segment(exportModel.beamSegments, kFloor5 + 1, kFloor5 + 1, 3000);
  Build();
  EXPECT_EQ(model.barFloorGroups.at(5).members,
            (std::vector<SapGroupMember>{{L"Frame", kFloor5 + 11}, {L"Frame", kFloor5 + 12}}));
  EXPECT_EQ(model.elementFloorGroups.at(5).members[1], (SapGroupMember{L"Frame", kFloor5 + 12}));
  EXPECT_EQ(model.stageGroups.at(120).members,
            (std::vector<SapGroupMember>{{L"Joint", kFloor5 + 1}, {L"Frame", kFloor5 + 11}, {L"Frame", kFloor5 + 12}}));
  // Beams join no floor group, and their joints no stage group.
  EXPECT_EQ(model.stageGroups.at(7).members, (std::vector<SapGroupMember>{{L"Frame", kFloor5 + 1}}));
  EXPECT_EQ(GroupNumber(0), L"000");
  EXPECT_EQ(GroupNumber(12), L"012");
  // Switched off, nothing is grouped.
  SapModel off;
  off.settings.grouping = 0;
  AddToFloorGroups(off, 1, false, 5);
  AddToStageGroup(off, 7, 1, kFrameObject);
  EXPECT_TRUE(off.barFloorGroups.empty() && off.elementFloorGroups.empty() && off.stageGroups.empty());
}

TEST_F(SapFramesTest, CouplingBeamsBecomeOneWallEachAndNoFrames) {
  ExportBar& beam = Bar(exportModel.beams, kFloor5 + 1, 0);
  ExportArea panel;
  panel.id = kFloor5 + 31;
  panel.thickness = 200;
  beam.wallBeamPanels = {panel, ExportArea{}};
  Segment(exportModel.beamSegments, kFloor5 + 1, kFloor5 + 1, 1500);
  Segment(exportModel.beamSegments, kFloor5 + 2, kFloor5 + 1, 1500);
  ExportModel asFrames = exportModel;
  Build();
  EXPECT_TRUE(model.frames.empty());
  ASSERT_EQ(exportModel.walls.size(), 1u);
  EXPECT_EQ(exportModel.walls.at(kFloor5 + 31).thickness, 200);

  SapModel frames;
  frames.settings.couplingBeamsAsShells = 0;
  AddBeamFrames(asFrames, frames);
  EXPECT_EQ(frames.frames.size(), 2u);
  EXPECT_TRUE(asFrames.walls.empty());
}

TEST_F(SapFramesTest, AFrameTakesTheTemperatureOfItsFirstEndThatHasOne) {
  model.jointTemperatures[kFloor5 + 2] = {25, -15};
  Bar(exportModel.braces, kFloor5 + 21, 2);
  Build();
  EXPECT_EQ(model.frameTemperatures.at(kFloor5 + 21), (std::vector<float>{25, -15}));
}

TEST_F(SapFramesTest, BracesWithALinkBecomeLinks) {
  ExportBar& brace = Bar(exportModel.braces, kFloor5 + 21, 2);
  brace.hasLink = 1;
  brace.linkKind = 1;
  brace.linkProps[0][0] = 5000;
  brace.linkNodeI = kFloor5 + 1;
  brace.linkNodeJ = kFloor5 + 2;
  Build();
  EXPECT_TRUE(model.frames.empty());
  ASSERT_EQ(model.damperLinks.size(), 1u);
  EXPECT_EQ(model.damperLinks[0].jointsI, (std::vector<int>{kFloor5 + 1}));
}

TEST_F(SapFramesTest, JointsAtPointsWithoutANodeAreMadeOnce) {
  // Points are joints at their nearest tenths of a millimetre.
  model.jointCounters[5] = 40;
  EXPECT_EQ(FindOrAddJointAt(model, 100.7f, 200, 3000.9f, 5), kFloor5 + 41);
  EXPECT_EQ(FindOrAddJointAt(model, 100.66f, 199.96f, 3000.94f, 5), kFloor5 + 41);
  EXPECT_EQ(FindOrAddJointAt(model, 100.6f, 200, 3000.9f, 5), kFloor5 + 42);
  EXPECT_EQ(model.joints.at(kFloor5 + 41), (SapJoint{kFloor5 + 41, 100.7f, 200, 3000.9f, L"No"}));
  EXPECT_EQ(model.joints.at(kFloor5 + 42), (SapJoint{kFloor5 + 42, 100.6f, 200, 3000.9f, L"No"}));
  EXPECT_EQ(FindOrAddJointAt(model, 0, 0, 0, 300), std::nullopt);
}

TEST_F(SapFramesTest, EurocodeVariantsGetOneRebarRowEach) {
  model.settings.eurocode = 1;
  exportModel.floorMaterials[5].beamCover = 10;
  exportModel.floorMaterials[5].beamRebar = 2;
  Bar(exportModel.beams, kFloor5 + 1, 0);
  Segment(exportModel.beamSegments, kFloor5 + 1, kFloor5 + 1, 3000);
  Segment(exportModel.beamSegments, kFloor5 + 2, kFloor5 + 1, 3000);
  Build();
  EXPECT_EQ(model.frameSectionAssignments.at(kFloor5 + 1), L"B600X300JXC30BB50032.5");
  ASSERT_EQ(model.concreteSectionRebar.size(), 1u);
  EXPECT_EQ(model.concreteSectionRebar[0],
            (SapConcreteRebar{kBeamMember, L"B600X300JXC30BB50032.5", L"B600X300JXC30B", L"B500", L"B500", 32.5f}));
  EXPECT_EQ(model.rebarVariantSections.at(L"B600X300JXC30BB50032.5"), L"B600X300JXC30B");
}

}  // namespace

// The STAAD model built from small export models: joint and member numbering, slab shells and the
// split of a warped one, wall surfaces (an arc wall's chord joints kept apart from node joints), the
// virtual beams and rigid links, beta angles, supports, materials and sections.
#include "CommandLineSearch.h"
#include "StaadModelBuild.h"
#include "export/staad/StaadLoads.h"
#include "export/staad/StaadModel.h"
#include "export/staad/StaadWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace staadtest;
using kvq::staad::StaadModel;

// The STAAD position of an export point: (y, z, x) / 1000.
void ExpectJointAt(const StaadModel& model, int number, float x, float y, float z) {
  ASSERT_GE(number, 1);
  const auto& joint = model.joints.at(static_cast<std::size_t>(number) - 1);
  EXPECT_EQ(joint.number, number);
  EXPECT_FLOAT_EQ(joint.x, y / 1000);
  EXPECT_FLOAT_EQ(joint.y, z / 1000);
  EXPECT_FLOAT_EQ(joint.z, x / 1000);
}

TEST(StaadModelNumbering, JointsFollowTheFirstMemberToReachThemThenSpringNodes) {
  ExportModel source;
  StaadNode(source, 1, 0, 0, 0);
  StaadNode(source, 2, 6000, 0, 0);
  StaadNode(source, 3, 6000, 0, 3000);
  StaadNode(source, 4, 100, 0, 0).springs = {0, 0, 0.01, 0.005, 0, 0};  // all at most 0.01
  StaadNode(source, 5, 200, 0, 0).springs = {1000, 0, 0, 0, 0, 2000000};
  StaadNode(source, 6, 300, 0, 0).springs = {1000, 0, 0, 0, 0};  // not six: no spring node
  StaadBar(source, 1, 20, 1, 2);  // a column, taken after the beams
  StaadBar(source, 0, 10, 2, 3);
  StaadModel model;
  kvq::staad::AddAllMembers(source, model);

  ASSERT_EQ(model.members.size(), 2u);
  EXPECT_EQ(model.members[0].barId, 10);
  EXPECT_EQ(model.members[0].startJoint, 1);  // node 2, reached first by the beam
  EXPECT_EQ(model.members[0].endJoint, 2);
  EXPECT_EQ(model.members[1].startJoint, 3);
  EXPECT_EQ(model.members[1].endJoint, 1);  // node 2 again: one joint
  ASSERT_EQ(model.joints.size(), 5u);
  ExpectJointAt(model, 1, 6000, 0, 0);
  ExpectJointAt(model, 3, 0, 0, 0);
  EXPECT_EQ(model.joints[3].nodeId, 4);
  EXPECT_TRUE(model.joints[3].springs.empty());
  EXPECT_EQ(model.joints[4].nodeId, 5);
  EXPECT_EQ(model.joints[4].springs, (std::vector<double>{1000, 0, 0, 0, 0, 2}));
  EXPECT_EQ(model.jointOfNode.count(6), 0u);
  // A node the export model lacks makes no joint.
  EXPECT_EQ(kvq::staad::AddJoint(source, model, 77), 0);
  EXPECT_EQ(model.joints.size(), 5u);

  kvq::staad::AddSupports(model);
  EXPECT_EQ(model.supports.size(), 1u);  // node 5's springs only
  EXPECT_EQ(model.supports[0].joint, 5);
}

TEST(StaadModelNumbering, AWarpedSlabQuadBecomesTwoTrianglesTheSecondNumberedAfterAll) {
  ExportModel source;
  StaadNode(source, 1, 0, 0, 3000);
  StaadNode(source, 2, 6000, 0, 3000);
  StaadNode(source, 3, 6000, 6000, 3000);
  StaadNode(source, 4, 0, 6000, 3000);
  StaadNode(source, 5, 6000, 12000, 3100);  // lifts the second slab out of its plane
  StaadNode(source, 6, 0, 12000, 3000);
  StaadBar(source, 0, 10, 1, 2);
  StaadSlab(source, 7, {1, 2, 3, 4}, 1);
  StaadSlab(source, 8, {4, 3, 5, 6}, 1);
  source.materials[1].id = 1;
  StaadModel model;
  kvq::staad::AddAllMembers(source, model);
  kvq::staad::AddSlabShells(source, model);

  ASSERT_EQ(model.shells.size(), 3u);
  EXPECT_EQ(model.shells[0].number, 2);  // after member 1
  EXPECT_EQ(model.shells[0].nodeCount, 4);  // planar: one quadrilateral
  const auto& first = model.shells[1];
  const auto& second = model.shells[2];
  EXPECT_EQ(first.number, 3);
  EXPECT_EQ(first.nodeCount, 3);
  EXPECT_EQ(first.joints[3], 0);
  EXPECT_EQ(second.number, 4);  // 1 member + 2 shells + 1
  EXPECT_EQ(second.areaId, 9);  // one above the largest slab id
  EXPECT_EQ(second.joints[0], first.joints[0]);
  EXPECT_EQ(second.joints[1], first.joints[2]);
  EXPECT_EQ(model.nextMemberNumber, 4);  // the split does not move the counter
  // The slabs take the slab variant of their material.
  EXPECT_EQ(first.material, -1);
  EXPECT_EQ(source.materials.count(-1), 1u);

  // A rigid link comes after the last member or shell, whichever is larger.
  model.joints.at(static_cast<std::size_t>(model.jointOfNode.at(6)) - 1).linkedNode = 1;
  kvq::staad::AddRigidLinks(source, model);
  ASSERT_EQ(model.members.size(), 2u);
  EXPECT_EQ(model.members[1].number, 5);
  EXPECT_EQ(model.members[1].startJoint, model.jointOfNode.at(1));
}

// A bar whose end node is missing makes no member and takes no number: the later members, the
// section and material lists and the member loads never name it.
TEST(StaadModelNumbering, ABarWithAMissingEndNodeMakesNoMember) {
  ExportModel source;
  StaadNode(source, 1, 0, 0, 0);
  StaadNode(source, 2, 6000, 0, 0);
  StaadNode(source, 3, 0, 0, 3000);
  StaadBar(source, 0, 10, 1, 2, 5, 3);
  StaadBar(source, 0, 11, 2, 99, 5, 3).memberLoads.push_back(MemberLoadOf(0, 1, 2, {{0, -10}, {6000, -10}}));
  StaadBar(source, 0, 12, 98, 3, 5, 3);
  StaadBar(source, 1, 20, 1, 3, 5, 3);
  StaadModel model;
  kvq::staad::AddAllMembers(source, model);

  ASSERT_EQ(model.members.size(), 2u);
  EXPECT_EQ(model.members[0].barId, 10);
  EXPECT_EQ(model.members[1].barId, 20);
  EXPECT_EQ(model.members[1].number, 2);  // the column, right after the one beam kept
  EXPECT_EQ(model.nextMemberNumber, 3);
  EXPECT_EQ(model.memberOfBar.count(11), 0u);
  EXPECT_EQ(model.memberOfBar.count(12), 0u);
  EXPECT_EQ(kvq::staad::MemberListOfSection(model, 5), kvq::staad::NumberRuns({1, 2}));
  EXPECT_EQ(kvq::staad::MemberListOfMaterial(model, 3), kvq::staad::NumberRuns({1, 2}));
  kvq::staad::AddStaadLoads(source, model);
  int memberRecords = 0;
  kvq::staad::ForEachLoadOfCase(model, kvq::staad::StaadCase::kDead, [&memberRecords](kvq::staad::StaadLoad& load) {
    memberRecords += load.kind == kvq::staad::StaadLoadKind::kMember ? 1 : 0;
    return true;
  });
  EXPECT_EQ(memberRecords, 0);
  EXPECT_TRUE(exporttest::CommandLineHolds(L"99"));
  EXPECT_TRUE(exporttest::CommandLineHolds(L"98"));
}

// "last + 1" for the members the materials step adds: with shells, after the larger of the last
// member and the last shell; without shells, after the members; with neither, 1.
TEST(StaadModelNumbering, AddedMembersTakeTheNumberAfterTheLastMemberOrShell) {
  struct Case {
    int members, shells, lastShell, want;
  } cases[] = {{3, 0, 0, 4}, {0, 2, 0, 3}, {0, 0, 0, 1}, {3, 2, 9, 10}, {3, 2, 2, 4}};
  for (const Case& c : cases) {
    StaadModel model;
    for (int k = 1; k <= c.members; ++k) model.members.push_back({.number = k});
    for (int k = 1; k <= c.shells; ++k) model.shells.push_back({.number = k == c.shells && c.lastShell ? c.lastShell : k});
    EXPECT_EQ(kvq::staad::NextNumberAfterMembersAndShells(model), c.want) << c.members << " " << c.shells;
  }
}

// An arc wall taken before a straight wall of higher id: its chord joints are made at points, and
// no node met later takes one of them.
TEST(StaadModelNumbering, EveryJointOfANodeHasThatNodesCoordinates) {
  ExportModel source;
  StaadNode(source, 1, 5000, 0, 0);
  StaadNode(source, 2, 0, 5000, 0);
  StaadNode(source, 3, 0, 5000, 3000);
  StaadNode(source, 4, 5000, 0, 3000);
  StaadNode(source, 100, 0, 0, 0);
  for (int id = 5; id <= 8; ++id) StaadNode(source, id, 10000.0f + 1000.0f * static_cast<float>(id), 0, id > 6 ? 3000.0f : 0.0f);
  StaadWall(source, 1, {1, 2, 3, 4}).arcCentreNode = 100;
  StaadWall(source, 2, {5, 6, 8, 7});
  StaadModel model;
  kvq::staad::AddWallSurfaces(source, model);

  ASSERT_GT(model.surfaces.size(), 3u);  // the arc's chords, then the straight wall
  EXPECT_EQ(model.surfaces.front().joints[0], model.jointOfNode.at(1));  // the arc's start is its node
  const std::size_t chords = model.surfaces.size() - 1;
  EXPECT_EQ(model.surfaces[chords - 1].joints[1], model.jointOfNode.at(2));  // and its end
  for (std::size_t k = 0; k + 1 < chords; ++k) {  // neighbouring chords share their corners
    EXPECT_EQ(model.surfaces[k].joints[1], model.surfaces[k + 1].joints[0]);
    EXPECT_EQ(model.surfaces[k].joints[2], model.surfaces[k + 1].joints[3]);
    EXPECT_EQ(model.surfaces[k].areaId, 0);
  }
  for (const auto& [node, joint] : model.jointOfNode) {
    SCOPED_TRACE(node);
    const auto& n = source.nodes.at(node);
    ExpectJointAt(model, joint, n.x, n.y, n.z);
    EXPECT_EQ(model.joints.at(static_cast<std::size_t>(joint) - 1).nodeId, node);
  }
  const auto& straight = model.surfaces.back();
  EXPECT_EQ(straight.areaId, 2);
  EXPECT_EQ(straight.joints[0], model.jointOfNode.at(5));
}

TEST(StaadModelNumbering, AnOpeningWithoutSillStartsOneMillimetreAboveTheBottom) {
  ExportModel source;
  StaadNode(source, 1, 0, 0, 3000);
  StaadNode(source, 2, 6000, 0, 3000);
  StaadNode(source, 3, 6000, 0, 6000);
  StaadNode(source, 4, 0, 0, 6000);
  ExportArea& wall = StaadWall(source, 1, {1, 2, 3, 4});
  wall.hasOpening = 1;
  wall.openingHeight = 2000;
  wall.openingStartPoint = {1000, 0};
  wall.openingEndPoint = {2500, 0};
  StaadModel model;
  kvq::staad::AddWallSurfaces(source, model);
  const auto& corners = model.surfaces.at(0).openingCorners;
  // STAAD (y, z, x) / 1000: bottom at 3000 + 1, top at 3000 + 0 + 2000.
  EXPECT_FLOAT_EQ(corners[0][1], 3.001f);
  EXPECT_FLOAT_EQ(corners[0][2], 1.0f);
  EXPECT_FLOAT_EQ(corners[1][2], 2.5f);
  EXPECT_FLOAT_EQ(corners[2][1], 5.0f);
  EXPECT_FLOAT_EQ(corners[3][2], 1.0f);
}

TEST(StaadModelBeta, ByTheSectionsShapeFromTheBarsRotationAngle) {
  struct Case {
    int shape;
    const wchar_t* name;
    float angle;
    int want;
  } cases[] = {
      {2, L"I", 30, 30},         {11, L"T", 30.5f, -30},   {26, L"h300", 30, 30},  {26, L"I20a", 30, -30},
      {26, L"T100", 30, -30},    {26, L"[20", 30, -30},    {26, L"L63X6", 30, 88},  // 0.5 rad: 28.65 - 30 + 90
      {28, L"L", 30, 88},        {1, L"R", 30, 150},       {0, nullptr, 30, 0},     // no section
  };
  for (const Case& c : cases) {
    ExportModel source;
    ExportBar bar;
    bar.rotationAngle = c.angle;
    bar.sectionId = 1;
    if (c.name != nullptr) {
      auto& section = source.sections[1];
      section.shapeType = c.shape;
      section.name = c.name;
      section.icMain = {0, 0, 0.5};
    }
    EXPECT_EQ(kvq::staad::MemberBeta(source, bar), c.want) << c.shape << " " << c.angle;
  }
}

TEST(StaadModelSupports, ASupportedMasterWithDisplacementsGivesTwoRecordsAndOneSinkingCase) {
  ExportModel source;
  ExportNode& master = StaadNode(source, 1, 0, 0, 0);
  master.hasSupport = 1;
  master.master = -1;
  master.forcedDisplacements = {10, 0, 0, 0.5, 0, 0};
  ExportNode& second = StaadNode(source, 2, 1000, 0, 0);
  second.hasSupport = 1;
  second.forcedDisplacements = {0, 20, 0, 0, 0, 0};
  StaadModel model;
  kvq::staad::AddJoint(source, model, 1);
  kvq::staad::AddJoint(source, model, 2);
  kvq::staad::AddSupports(model);

  ASSERT_EQ(model.supports.size(), 3u);
  EXPECT_EQ(model.supports[0].kind, 0);
  EXPECT_EQ(model.supports[1].kind, 1);
  const std::vector<double> metres{0.01, 0, 0, 0.5, 0, 0};  // translations in m, rotations as they are
  EXPECT_EQ(model.supports[0].displacements, metres);
  EXPECT_EQ(model.supports[1].displacements, metres);
  EXPECT_TRUE(model.settlement);
  EXPECT_EQ(kvq::staad::StaadLoadCases(model), std::vector<kvq::staad::StaadCase>{kvq::staad::StaadCase::kSinking});
}

// The materials step: names and moduli by kind, the slab variant, the virtual and rigid materials,
// and a masonry material left out while the loop goes on.
TEST(StaadModelMaterials, NamesModuliAndDensitiesByKind) {
  ExportModel source;
  auto material = [&source](int id, int kind, int grade, int strength, float modulus) -> auto& {
    auto& m = source.materials[id];
    m.id = id;
    m.kind = kind;
    m.concreteGrade = grade;
    m.steelStrength = strength;
    m.elasticModulus = modulus;
    m.poissonRatio = 0.25f;
    m.unitWeight = 25;
    return m;
  };
  material(-1, 0, 40, 0, 32500);
  material(1, 0, 40, 0, 32500);
  material(2, 1, 0, 345, 200000);
  material(3, 3, 0, 0, 3000);  // masonry
  material(4, 2, 30, 235, 30000);
  material(5, 4, 0, 0, 2500);  // the analysis model's user-defined material: not a rigid bar
  // A wall without a beam on its top edge and a node tied to another: the virtual and rigid ones.
  for (int id = 1; id <= 4; ++id) StaadNode(source, id, id == 2 || id == 3 ? 6000.0f : 0.0f, 0, id > 2 ? 3000.0f : 0.0f);
  StaadWall(source, 1, {1, 2, 3, 4}, 1);
  source.nodes.at(2).linkedNode = 1;
  StaadModel model;
  kvq::staad::AddWallSurfaces(source, model);
  kvq::staad::AddStaadMaterials(source, model);

  std::vector<std::wstring> names;
  for (const auto& m : model.materials) names.push_back(m.name);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"C40/S", L"C40", L"Q345", L"C30/Q235", L"USER5", L"C30/V", L"RIGIDBAR"}));
  EXPECT_TRUE(exporttest::CommandLineHolds(L"砌体"));
  const auto& slab = model.materials[0];
  EXPECT_DOUBLE_EQ(slab.elasticModulus, 32500000.0);
  EXPECT_EQ(slab.density, 0.0f);
  EXPECT_EQ(model.materials[1].density, 25.0f);
  EXPECT_FLOAT_EQ(model.materials[1].shearModulus, 13000000.0f);  // 3.25e7 / 2.5
  const auto& steel = model.materials[2];
  EXPECT_DOUBLE_EQ(steel.elasticModulus, 206000000.0);
  EXPECT_FLOAT_EQ(steel.shearModulus, 80000000.0f);  // its own 2e8 / 2.5
  EXPECT_DOUBLE_EQ(model.materials[4].elasticModulus, 2500000.0);
  EXPECT_NEAR(model.materials[5].elasticModulus, 1.0, 1e-6);  // 0.001 N/mm² (a float) as kN/m²
  EXPECT_DOUBLE_EQ(model.materials[6].elasticModulus, 28000000000000.0);
  EXPECT_FLOAT_EQ(model.materials[6].shearModulus, 1.12e19f);  // from its stored 2.8e16 N/mm²
  EXPECT_EQ(model.materials[5].id, 6);
  EXPECT_EQ(model.materials[6].id, 7);
}

// Virtual beams close the top edges of wall surfaces that no member joins.
TEST(StaadModelVirtualBeams, OnlyWhereNoMemberJoinsTheTopEdgeEitherWayRound) {
  auto build = [](bool withWalls, bool withTopBeam, bool secondWallOnTheSameEdge) {
    ExportModel source;
    StaadNode(source, 1, 0, 0, 0);
    StaadNode(source, 2, 6000, 0, 0);
    StaadNode(source, 3, 6000, 0, 3000);
    StaadNode(source, 4, 0, 0, 3000);
    StaadNode(source, 5, 0, 200, 0);
    StaadNode(source, 6, 6000, 200, 0);
    source.sections[1].id = 1;
    source.sections[1].dims = {1, 300, 600};
    StaadBar(source, 1, 20, 1, 4, 1);
    if (withTopBeam) StaadBar(source, 0, 10, 3, 4, 1);  // top start to top end is 4 to 3: reversed
    if (withWalls) StaadWall(source, 1, {1, 2, 3, 4});
    if (secondWallOnTheSameEdge) StaadWall(source, 2, {5, 6, 3, 4});
    auto model = std::make_unique<StaadModel>();
    kvq::staad::AddAllMembers(source, *model);
    kvq::staad::AddWallSurfaces(source, *model);
    kvq::staad::AddVirtualBeams(source, *model);
    return std::pair(std::move(source), std::move(model));
  };
  {
    auto [source, model] = build(false, false, false);
    EXPECT_EQ(model->members.size(), 1u);
    EXPECT_EQ(source.sections.size(), 1u);
    EXPECT_TRUE(source.materials.empty());
  }
  {
    auto [source, model] = build(true, true, false);
    EXPECT_EQ(model->members.size(), 2u);
    EXPECT_EQ(model->surfaces[0].topMember, 1);  // the beam
    EXPECT_EQ(model->surfaces[0].virtualBeam, 0);
    EXPECT_EQ(source.sections.size(), 1u);
  }
  {
    auto [source, model] = build(true, false, true);
    ASSERT_EQ(model->members.size(), 2u);  // one virtual beam for the shared edge
    const auto& virtualBeam = model->members[1];
    EXPECT_EQ(virtualBeam.number, 2);
    EXPECT_EQ(virtualBeam.startJoint, model->surfaces[0].joints[3]);
    EXPECT_EQ(virtualBeam.endJoint, model->surfaces[0].joints[2]);
    EXPECT_EQ(model->surfaces[0].virtualBeam, 1);
    EXPECT_EQ(model->surfaces[1].virtualBeam, 0);
    EXPECT_EQ(model->surfaces[1].topMember, 2);
    const auto& section = source.sections.at(2);
    EXPECT_EQ(section.name, L"虚梁");
    EXPECT_EQ(section.dims, (std::vector<float>{1, 100, 100}));  // a copy of section 1, then 100 x 100
    EXPECT_EQ(source.materials.at(1).isVirtual, 1);
  }
}

// The sections step over one export model of every kind of section.
// A tapered section a column uses runs from its top down: its first and third depths change
// places once, however many columns use it; a section of beams only keeps its order.
TEST(StaadModelSections, ATaperedColumnSectionHasItsEndDepthsSwappedOnceInTheBuild) {
  ExportModel source;
  for (int id : {13, 14, 15}) {
    auto& s = source.sections[id];
    s.id = id;
    s.shapeType = 22;
    s.name = L"taper";
    s.dims = {22, 1000, 2000, 3000, 4000, 5000, 6000, 7000};
  }
  StaadModel model;
  model.members = {{.number = 1, .section = 13, .kind = 1},
                   {.number = 2, .section = 13, .kind = 0},
                   {.number = 3, .section = 14, .kind = 0},
                   {.number = 4, .section = 15, .kind = 1},
                   {.number = 5, .section = 15, .kind = 1}};
  kvq::staad::AddStaadSections(source, model);

  ASSERT_EQ(model.sections.size(), 3u);
  const std::array<float, 7> asGiven{3, 5, 4, 2, 7, 1, 6}, swapped{4, 5, 3, 2, 7, 1, 6};  // m
  EXPECT_EQ(model.sections[0].taper, swapped);
  EXPECT_EQ(model.sections[1].taper, asGiven);
  EXPECT_EQ(model.sections[2].taper, swapped);
}

TEST(StaadModelSections, KeywordsValuesUserTablesAndSteelTableNames) {
  ExportModel source;
  auto section = [&source](int id, int shape, const wchar_t* name, std::vector<float> dims) -> auto& {
    auto& s = source.sections[id];
    s.id = id;
    s.shapeType = shape;
    s.name = name;
    s.dims = std::move(dims);
    s.ac = 10000;
    s.ic = 1e8f;
    s.ic2 = 5e7f;
    s.jc = 2e8f;
    s.areaShear = 4000;
    s.areaShear2 = 5000;
    return s;
  };
  section(1, 7, L"box", {7, 200, 300, 10, 10, 12, 12});
  section(2, 5, L"channel", {5, 100, 200, 8, 9, 0, 11}).baryCenterX = -20;
  section(3, 8, L"pipe", {8, 219, 200});
  section(4, 13, L"odd", {13, 1, 2});
  section(5, 405, L"odder", {405});
  section(6, 1, L"rect", {1, -300, -600});
  section(7, 26, L"l63x6", {});
  section(8, 26, L"[20a", {});
  section(9, 26, L"hn450x150", {});
  section(10, 26, L"L50", {});
  section(11, 26, L"L100X80X8", {});
  section(12, 1, L"", {1, 1, 1});
  section(13, 22, L"taper", {22, 1, 2, 3, 4, 5, 6, 7});
  StaadModel model;
  kvq::staad::AddStaadSections(source, model);

  ASSERT_EQ(model.sections.size(), 12u);  // the unnamed one is left out
  const auto& box = model.sections[0];
  EXPECT_EQ(box.keyword, L"UPTABLE");
  EXPECT_EQ(box.name, L"TUBE-1");
  EXPECT_EQ(model.sections[1].name, L"CHANNEL-2");
  EXPECT_EQ(model.sections[2].name, L"PIPE-3");
  EXPECT_EQ(model.userTableCount, 3);
  ASSERT_EQ(model.userTables.size(), 3u);
  auto expectValues = [](const std::vector<double>& got, const std::vector<double>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t k = 0; k < want.size(); ++k) EXPECT_NEAR(got[k], want[k], 1e-12) << k;
  };
  // A 0.01 m², 1e-4 and 5e-5 m⁴, J 2e-4 m⁴, shear areas 0.004 and 0.005 m².
  expectValues(model.userTables[0].values, {0.01, 0.3, 0.2, 0.011, 1e-4, 5e-5, 2e-4, 0.004, 0.005});
  expectValues(model.userTables[1].values, {0.01, 0.2, 0.1, 0.108, 0.01, 1e-4, 5e-5, 2e-4, 0.07, 0.004, 0.005});
  expectValues(model.userTables[2].values, {0.219, 0.2, 0.004, 0.005});
  EXPECT_EQ(model.userTables[1].tableType, L"CHANNEL");
  for (int k : {3, 4}) {
    EXPECT_EQ(model.sections[static_cast<std::size_t>(k)].name, L"等效截面");
    EXPECT_FLOAT_EQ(model.sections[static_cast<std::size_t>(k)].yd, 0.315f);
    EXPECT_FLOAT_EQ(model.sections[static_cast<std::size_t>(k)].zd, 0.315f);
  }
  EXPECT_FLOAT_EQ(model.sections[5].yd, 0.6f);
  EXPECT_FLOAT_EQ(model.sections[5].zd, 0.3f);
  EXPECT_EQ(source.sections.at(6).dims, (std::vector<float>{1, 300, 600}));
  std::vector<std::wstring> tableNames;
  for (std::size_t k = 6; k < 11; ++k) tableNames.push_back(model.sections[k].name);
  EXPECT_EQ(tableNames, (std::vector<std::wstring>{L"L63X63X6", L"CH20A", L"HN450X150", L"L50", L"L100X80X8"}));
  EXPECT_TRUE(exporttest::CommandLineHolds(L"HN450X150"));
  EXPECT_TRUE(exporttest::CommandLineHolds(L"L50"));
  EXPECT_EQ(model.sections[11].taper, (std::array<float, 7>{0.003f, 0.005f, 0.004f, 0.002f, 0.007f, 0.001f, 0.006f}));

  // The tables of the next export are numbered from 1 again.
  StaadModel next;
  kvq::staad::AddStaadSections(source, next);
  EXPECT_EQ(next.sections[0].name, L"TUBE-1");
}

// A steel table entry is named by the model's shape name: a blank, ";" or a "-" at its end would
// split the TABLE line into other commands or join it to the next line.
TEST(StaadModelSections, ARolledShapeNameCarriesNoCommandSeparator) {
  kvq::staad::StaadSection section;
  section.name = L"hn400x200 ;load 9 -";
  kvq::staad::MapRolledSectionName(section);
  EXPECT_EQ(section.keyword, L"TABLE");
  EXPECT_EQ(section.name, L"HN400X200__LOAD_9__");
}

}  // namespace

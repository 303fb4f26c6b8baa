// Meshed walls to shells: nodes of mesh points, opening corners, steel-plate layers, hanging-node
// splits, and the wall-column and wall-beam sets that claim the shells.
#include "LoadedStoreFixture.h"
#include "LogRecorder.h"
#include "WallMeshFixture.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/CPMat.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using namespace kvq::abaqus;
using IntList = std::vector<int>;

// The plain wall (key 1000012; A is node 1000101, F 1000106). Mesh points 1..6 = A, B, C, D, E, F;
// point 7 without node at (1000, 4000). Faces: 1 = A B E F, 2 = B C D E, 3 = F E 7.
class AbaqusWalls : public kvqtest::PlanarWallTest {
 protected:
  static constexpr int H = 1000107;  // hanging on D-E at (3000, 0, 3000)

  void SetUp() override {
    PlanarWallTest::SetUp();
    loaded.AddNode(H, 3000, 0, 3000);
    concrete.steelGrade = 235;
    kvqtest::SetWallMesh(
        wall, {{A, 0, 0}, {B, 2000, 0}, {C, 4000, 0}, {D, 4000, 3000}, {E, 2000, 3000}, {F, 0, 3000}, {0, 1000, 4000}},
        {{1, 2, 5, 6}, {2, 3, 4, 5}, {6, 5, 7}});
  }
  void Read() {
    loaded.Store().walls.Put(wall.id, wall);
    reader.ReadWalls(model, loaded.Store());
  }
  double AreaOf(const IntList& nodes) const {
    double twice = 0;
    for (std::size_t i = 0; i < nodes.size(); ++i) {
      const DmNode& p = model.m_mapNode.at(nodes[i]);
      const DmNode& q = model.m_mapNode.at(nodes[(i + 1) % nodes.size()]);
      twice += p.x * q.z - q.x * p.z;
    }
    return std::abs(twice) / 2;
  }

  DataModel model;
  FeaInfoReader reader;
};

TEST_F(AbaqusWalls, MeshElementsBecomeShellsWithTheirNodesAndANewNodeForAPointWithout) {
  Read();
  ASSERT_EQ(model.m_mapWallShellElem.size(), 3u);
  const DmShellElem& first = model.m_mapWallShellElem.at(1000001);
  EXPECT_EQ(first.nodes, (IntList{A, B, E, F}));
  EXPECT_EQ(first.material, CString(L"C30"));
  EXPECT_EQ(first.thickness, 200);
  EXPECT_EQ(first.stage, 1);  // no construction step: the floor
  EXPECT_EQ(model.m_mapMeshShellElem.at(L"1+2"), 1000002);
  const DmShellElem& triangle = model.m_mapWallShellElem.at(1000003);
  ASSERT_EQ(triangle.nodes.size(), 3u);
  const DmNode& made = model.m_mapNode.at(triangle.nodes[2]);
  EXPECT_DOUBLE_EQ(made.x, 1000);
  EXPECT_DOUBLE_EQ(made.z, 4000);
  EXPECT_EQ(model.m_mapShellMeshIndex.at(1000003), 2);
  EXPECT_EQ(model.m_mapWallCorners.at(1000012), (IntList{A, C, D, F}));
  ASSERT_EQ(model.m_mapWallPanels.at({1, 1}).size(), 1u);
  EXPECT_EQ(model.m_mapWallPanels.at({1, 1})[0].wallKey, 1000012);
  // Every shell is in no set: the writer puts them into the wall's own set.
  EXPECT_TRUE(model.m_mapWallBeamSet.empty());
}

TEST_F(AbaqusWalls, OpeningCornersAreTheMeshPointsWithin60Millimetres) {
  // 50 mm off, 60 mm off (still within) and 61 mm off in the distance along the wall.
  for (const auto& [start, expected] :
       std::vector<std::pair<int, IntList>>{{1950, {B, C, D, E}}, {1940, {B, C, D, E}}, {1939, {}}}) {
    model = DataModel();
    wall.openingStart = static_cast<int16_t>(start);
    wall.openingWidth = 2000;
    wall.openingHeight = 2950;
    Read();
    const auto found = model.m_mapWallOpeningCorners.find(1000012);
    EXPECT_EQ(found == model.m_mapWallOpeningCorners.end() ? IntList{} : found->second, expected) << start;
  }
}

// The mesher records the corner points bottom-left, bottom-right, top-left, top-right; the corners
// are kept round the opening: bottom-left, bottom-right, top-right, top-left.
TEST_F(AbaqusWalls, RecordedOpeningCornersAreTakenInTheMeshersOrder) {
  wall.openingStart = 1950;
  wall.openingWidth = 2000;
  wall.openingHeight = 2950;
  wall.mesh->openingCorners = {2, 3, 5, 4};  // B, C, E, D
  Read();
  EXPECT_EQ(model.m_mapWallOpeningCorners.at(1000012), (IntList{B, C, D, E}));
}

TEST_F(AbaqusWalls, AHangingNodeSplitsItsElementIntoPiecesOfTheSameArea) {
  model.m_vecNodeFlagA = {D, E, H};
  model.m_vecNodeFlagB = {0, 0, 0};
  Read();
  const IntList& pieces = model.m_mapSplitShellElems.at(L"1+2");
  ASSERT_GE(pieces.size(), 2u);
  EXPECT_EQ(model.m_mapMeshShellElem.count(L"1+2"), 0u);
  double area = 0;
  std::set<int> used;
  for (const int id : pieces) {
    const IntList& nodes = model.m_mapWallShellElem.at(id).nodes;
    EXPECT_TRUE(nodes.size() == 3 || nodes.size() == 4);
    used.insert(nodes.begin(), nodes.end());
    area += AreaOf(nodes);
  }
  EXPECT_EQ(used, (std::set<int>{B, C, D, E, H}));
  EXPECT_DOUBLE_EQ(area, 2000.0 * 3000.0);
  EXPECT_EQ(model.m_vecNodeFlagB, (IntList{1, 1, 1}));
  EXPECT_EQ(model.m_mapNode.count(H), 1u);
}

// A node on the edge that a beam is attached to (a transfer beam's corner) splits nothing.
TEST_F(AbaqusWalls, ANodeABeamIsAttachedToDoesNotSplit) {
  model.m_vecNodeFlagA = {D, E, H};
  model.m_vecNodeFlagB = {0, 0, 0};
  model.m_setBeamAttachNode.insert(H);
  Read();
  EXPECT_TRUE(model.m_mapSplitShellElems.empty());
  EXPECT_EQ(model.m_mapWallShellElem.at(model.m_mapMeshShellElem.at(L"1+2")).nodes, (IntList{B, C, D, E}));
  EXPECT_EQ(model.m_vecNodeFlagB, (IntList{0, 0, 0}));
}

// A "hanging" node off its edge (H below the wall) makes an outline that crosses itself: the
// element stays whole, with a log line. A face naming a point the mesh lacks is left out, logged,
// and no shell names node 0.
TEST_F(AbaqusWalls, AnOutlineTheSplitterRefusesStaysWholeAndAFaceWithoutItsPointsIsLeftOut) {
  loaded.AddNode(H, 3000, 0, -1000);
  model.m_vecNodeFlagA = {D, E, H};
  model.m_vecNodeFlagB = {0, 0, 0};
  wall.mesh->faces.push_back(wall.mesh->faces[0]);
  wall.mesh->faces.back().points[2] = 9;
  kvqtest::LogRecorder log;
  Read();
  EXPECT_TRUE(model.m_mapSplitShellElems.empty());
  EXPECT_EQ(model.m_mapWallShellElem.at(model.m_mapMeshShellElem.at(L"1+2")).nodes, (IntList{B, C, D, E}));
  EXPECT_EQ(model.m_mapMeshShellElem.count(L"1+4"), 0u);
  EXPECT_EQ(model.m_mapWallShellElem.size(), 3u);
  for (const auto& [id, shell] : model.m_mapWallShellElem)
    EXPECT_EQ(std::count(shell.nodes.begin(), shell.nodes.end(), 0), 0) << id;
  CString notSplit, withoutNode;
  notSplit.Format(LoadResString(kStrAbaqusWallElementNotSplit).GetString(), 1, 2);
  withoutNode.Format(LoadResString(kStrAbaqusWallElementWithoutNode).GetString(), 1, 4);
  ASSERT_EQ(log.warnings.size(), 2u);
  EXPECT_NE(log.warnings[0].find(notSplit.GetString()), std::wstring::npos);
  EXPECT_NE(log.warnings[1].find(withoutNode.GetString()), std::wstring::npos);
}

// A triple counts for an element when its first two nodes are both the element's and its third is
// no beam attachment, whichever of the two is first.
TEST_F(AbaqusWalls, ATripleCountsWhenBothItsNodesAreOfOneElementAndItsThirdIsNoBeamAttachment) {
  model.m_vecNodeFlagA = {A, C, H, D, E, H, F, D, H, E, D, H, B, E, C};
  model.m_vecNodeFlagB.assign(model.m_vecNodeFlagA.size(), 0);
  model.m_setBeamAttachNode = {C};
  Read();
  EXPECT_EQ(model.m_vecNodeFlagB, (IntList{0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0}));
  EXPECT_EQ(model.m_mapSplitShellElems.count(L"1+1"), 0u);
  EXPECT_GE(model.m_mapSplitShellElems.at(L"1+2").size(), 2u);
}

// A wall without a mesh gives no shells; the log names it, since its loads go with it.
TEST_F(AbaqusWalls, AWallWithoutAMeshIsNamedInTheLog) {
  wall.mesh = nullptr;
  kvqtest::LogRecorder log;
  Read();
  EXPECT_TRUE(model.m_mapWallShellElem.empty());
  CString expected;
  expected.Format(LoadResString(kStrAbaqusWallWithoutMesh).GetString(), wall.id);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(expected.GetString()), std::wstring::npos);
}

TEST_F(AbaqusWalls, PlatesAndTheSetsThatClaimTheShells) {
  WallColumnRecord column;
  column.wallPieces = {{1, 0}};
  column.elements = {{1, 1}};
  loaded.Store().wallColumns[1000005] = column;
  column.elements = {{1, 1}, {1, 2}};  // a later column listing element 1 as well does not get it
  loaded.Store().wallColumns[1000006] = column;
  WallBeamRecord beam;
  beam.secondWalls.Append(1);
  beam.elements = {{1, 2}};
  loaded.Store().wallBeams[2000003] = beam;
  wall.steelPlate = -6;
  Read();

  // Shell 1000001 and its 12 mm plate 1000002; shell 1000003 and plate 1000004; ...
  EXPECT_EQ(model.m_mapShellPlateElem.at(1000001), 1000002);
  const DmShellElem& plate = model.m_mapWallShellElem.at(1000002);
  EXPECT_EQ(plate.thickness, 12);
  EXPECT_EQ(model.m_mapMaterial.count(plate.material), 1u);
  EXPECT_EQ(model.m_mapWallBeamSet.at(L"WC1000005+1"), (IntList{1000001, 1000002}));
  EXPECT_EQ(model.m_mapWallColumnElem.at(1000005), (IntList{1000001, 1000002}));
  EXPECT_EQ(model.m_mapWallBeamSet.at(L"WC1000006+1"), (IntList{1000003, 1000004}));
  EXPECT_EQ(model.m_mapWallBeamSet.at(L"WB2000003+1"), (IntList{1000003, 1000004}));
  EXPECT_EQ(model.m_mapWallShellElem.at(1000003).stage, 2);  // the wall beam's floor
  EXPECT_EQ(model.m_mapFloorWallBeamNames.at(2), (std::vector<CString>{L"WB2000003+1"}));

  model = DataModel();
  model.m_bLayeredShell = 1;
  Read();
  EXPECT_EQ(model.m_mapWallShellElem.at(1000002).thickness, -6);
  EXPECT_EQ(model.m_mapWallBeamSet.at(L"WC1000005+1"), IntList{1000001});
  EXPECT_EQ(model.m_mapLayeredPlate.at(L"WC1000005+1").second, -6);
}

}  // namespace

// With loads kept on the elements the wall's distributed loads ride on a beam from A to C (4000 mm):
// the dead 20 kN/m over the whole length as fractions 0 and 1, direction-2 values turning positive.
// The live 30 kN at 1 m, which no line load can carry, goes to the top ends as their fixed-end
// shears: 30 × 3² × (3 × 1 + 3) / 4³ = 25.3125 kN at F, 4.6875 kN at D.
TEST_F(AbaqusWalls, InNamedSetModeALoadBeamAlongTheBottomCarriesTheDistributedWallLoads) {
  model.m_nBeamLoadMode = 1;
  model.m_nNextElemId = 501;
  loaded.AddLineLoad(wall.lineLoads[7], 1, kvq::model::kDistributedForce, {{{0, -20}}, {{-1, -20}}});
  loaded.AddLineLoad(wall.lineLoads[9], 2, kvq::model::kConcentratedForce, {{{1, -30}}});
  CPWA second = wall;
  second.id = 2;
  second.lineLoads.clear();
  loaded.Store().walls.Put(second.id, second);
  Read();

  const DmMaterial& material = model.m_mapMaterial.at(L"VBeamMatForWallLoad");
  EXPECT_EQ(material.kind, 5);
  EXPECT_FLOAT_EQ(material.elasticModulus, 200000);
  EXPECT_FLOAT_EQ(material.poissonRatio, 0.3f);
  const DmSection& section = model.m_mapSection.at(L"VBeamSecForWallLoad");
  EXPECT_EQ(section.name, CString(L"VBeamSecForWallLoad"));
  EXPECT_EQ(section.sectionType, kSectionCirc);
  EXPECT_FLOAT_EQ(section.dimensions[0], 1.01f);
  EXPECT_DOUBLE_EQ(section.area, 0.00785);
  EXPECT_EQ(section.concreteMaterial, CString(L"VBeamMatForWallLoad"));

  // One beam per wall, numbered on from 501; the second wall has no loads.
  ASSERT_EQ(model.m_mapBarElem.size(), 2u);
  EXPECT_EQ(model.m_nNextElemId, 503);
  const DmBarElem& beam = model.m_mapBarElem.at(501);
  EXPECT_EQ(beam.elementKind, 0);
  EXPECT_EQ(beam.section, CString(L"VBeamSecForWallLoad"));
  EXPECT_EQ(beam.nodeI, A);
  EXPECT_EQ(beam.nodeJ, C);
  EXPECT_EQ(beam.floor, 1);
  EXPECT_EQ(beam.tower, 1);
  EXPECT_EQ(beam.stage, 1);  // its wall's: no construction step, so the floor
  ASSERT_EQ(beam.loads.size(), 1u);
  EXPECT_EQ(beam.loads[0].loadCase, 1);
  EXPECT_EQ(beam.loads[0].loadType, 3);
  EXPECT_EQ(beam.loads[0].points, (LoadPoints{{0, 20}, {1, 20}}));
  EXPECT_TRUE(model.m_mapBarElem.at(502).loads.empty());

  const std::vector<DmWallPanel>& panels = model.m_mapWallPanels.at({1, 1});
  ASSERT_EQ(panels.size(), 2u);
  EXPECT_EQ(panels[0].nodes, (IntList{A, C}));
  // Each load goes one way: the beam's dead load reaches no node, the point load no beam.
  EXPECT_TRUE(model.m_mapNodeLoadDead.empty());
  ASSERT_EQ(model.m_mapNodeLoadLive.size(), 2u);
  EXPECT_FLOAT_EQ(model.m_mapNodeLoadLive.at(F).components[2], -25312.5f);
  EXPECT_FLOAT_EQ(model.m_mapNodeLoadLive.at(D).components[2], -4687.5f);
}

TEST_F(AbaqusWalls, NoLoadBeamInNodalModeOrWithoutTwoBottomEnds) {
  loaded.AddLineLoad(wall.lineLoads[7], 1, kvq::model::kDistributedForce, {{{0, -20}}, {{-1, -20}}});
  model.m_nNextElemId = 501;
  Read();
  EXPECT_TRUE(model.m_mapBarElem.empty());
  EXPECT_FALSE(model.m_mapSection.contains(L"VBeamSecForWallLoad"));
  EXPECT_FALSE(model.m_mapNodeLoadDead.empty());  // the loads go to the wall's end nodes
  EXPECT_TRUE(model.m_mapWallPanels.at({1, 1}).at(0).nodes.empty());

  // Both bottom corners on one node: the beam would have no length, so none is made and the wall
  // is logged.
  DataModel named;
  named.m_nBeamLoadMode = 1;
  named.m_nNextElemId = 501;
  wall.corners = {A, A, D, F};
  loaded.Store().walls.Put(wall.id, wall);
  kvqtest::LogRecorder log;
  reader.ReadWalls(named, loaded.Store());
  EXPECT_TRUE(named.m_mapBarElem.empty());
  EXPECT_EQ(named.m_nNextElemId, 501);
  EXPECT_FALSE(named.m_mapNodeLoadDead.empty());  // without a beam the end nodes take the loads
  ASSERT_EQ(log.warnings.size(), 1u);
  CString expected;
  expected.Format(LoadResString(kStrAbaqusWallLoadBeamWithoutEnds).GetString(), 1);
  EXPECT_NE(log.warnings[0].find(expected.GetString()), std::wstring::npos);
}

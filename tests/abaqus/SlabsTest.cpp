// The slab step of the ABAQUS converter: rigid-floor groups, slab records, shells of meshed elastic
// slabs and of rigid slabs in shell mode, the slabs' own weight taken off the nodal loads, masses.
#include "AnalysisStoreBuilder.h"
#include "ExportNodeFixture.h"
#include "building/BuildingModel.h"
#include "building/HostModel.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "export/abaqus/model/SlabSteps.h"
#include "model/CPLoad.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kvq::abaqus;
using kvqtest::StoreId;
using IntList = std::vector<int>;

constexpr int kSlab = 1000051;  // floor 1, number 51

// The host's model of one standard floor 3000 mm high, holding these skins (decks), installed and
// read.
void InstallFloorWithSkins(std::vector<kvqhost::Skin> skins) {
  kvqhost::BuildingModel host;
  host.standardFloors.resize(1);
  host.standardFloors[0].hostId = 1;
  host.standardFloors[0].height = 3000;
  host.naturalFloors = {{1, 3000, 0.0}};
  host.standardFloors[0].skins = std::move(skins);
  kvqhost::InstallBuildingModel(std::move(host), std::filesystem::current_path());
  Get()->ReadModel();
}

// A 4000 × 3000 slab on floor 1 with the corners 1 to 4 (counter-clockwise from the origin), C30.
class SlabFixture : public ::testing::Test {
 protected:
  SlabFixture() {
    kvqSetPvel(646, 0);
    kvqSetPvel(801, 25.0f);
    concrete = &builder.Material(1, CPMat::kConcrete, 30);
    builder.Node(StoreId(1, 1), 0, 0, 3000);
    builder.Node(StoreId(1, 2), 4000, 0, 3000);
    builder.Node(StoreId(1, 3), 4000, 3000, 3000);
    builder.Node(StoreId(1, 4), 0, 3000, 3000);
    model.m_nNextElemId = 700;
  }

  CPSB& Slab(int divisions) {
    return builder.MeshedSlab(kSlab, {StoreId(1, 1), StoreId(1, 2), StoreId(1, 3), StoreId(1, 4)}, StoreId(1, 61),
                              divisions, concrete);
  }

  kvqtest::AnalysisStoreBuilder builder;
  CPMat* concrete = nullptr;
  DataModel model;
  FeaInfoReader reader;
};

TEST_F(SlabFixture, RigidFloorGroups) {
  // Master 9 of floor 1 (no master of its own), two slaves on floor 1; a marked node on floor 0.
  builder.Node(StoreId(1, 9), 2000, 1500, 3000).rigidFloor = -1;
  builder.Store().nodes.at(StoreId(1, 1)).rigidFloor = StoreId(1, 9);
  builder.Store().nodes.at(StoreId(1, 2)).rigidFloor = StoreId(1, 9);
  builder.Node(StoreId(0, 1), 0, 0, 0).masterCode = -2;
  builder.Node(StoreId(0, 2), 4000, 0, 0).rigidFloor = -1;
  struct Case {
    const char* name;
    int mode, basementFixed, basementFloors;
    bool exported[2];  // nodes 1 and 9 of floor 1
    std::size_t groups;
    bool floor0Second;
  };
  const Case cases[] = {
      {"coupling, slaves exported", 1, 0, 0, {true, true}, 1, true},
      {"coupling, slaves not exported", 1, 0, 0, {false, true}, 0, true},
      {"shell slabs without basement", 2, 0, 0, {true, true}, 0, true},
      {"fixed basement below floor 1", 1, 1, 0, {true, true}, 1, false},
      {"fixed basement of floor 1", 1, 1, 1, {true, true}, 0, false},
  };
  for (const Case& c : cases) {
    DataModel m;
    m.m_nRigidFloorMode = c.mode;
    m.m_bBasementFixed = c.basementFixed;
    m.m_nBasementFloors = c.basementFloors;
    if (c.exported[0]) {
      reader.EnsureExportNode(m, builder.Store(), StoreId(1, 1));
      reader.EnsureExportNode(m, builder.Store(), StoreId(1, 2));
    }
    FormRigidFloorGroups(reader, m, builder.Store());
    EXPECT_EQ(m.m_mapRigidFloor.size(), c.groups) << c.name;
    if (c.groups == 1) {
      EXPECT_EQ(m.m_mapRigidFloor.at(StoreId(1, 9)), (IntList{StoreId(1, 1), StoreId(1, 2)})) << c.name;
    }
    EXPECT_TRUE(m.m_mapNode.contains(StoreId(0, 1))) << c.name << ": a marked node is always exported";
    EXPECT_EQ(m.m_mapNode.contains(StoreId(0, 2)), c.floor0Second) << c.name;
    EXPECT_EQ(m.m_mapNode.contains(StoreId(1, 9)), c.mode == 1 && c.basementFloors == 0) << c.name;
  }
}

TEST_F(SlabFixture, MeshedElasticSlabRecordsAndShells) {
  CPSB& slab = Slab(2);  // 3 × 3 points, the corners on nodes 1 to 4
  slab.constructionStage = 3;
  slab.tower = 1;
  // The last face repeats a point: no element.
  slab.mesh->faces[3].points = {5, 6, 5, 8};
  reader.InitFloorNumbering(builder.Store(), model);  // new nodes are numbered after the store's
  reader.ReadSlabs(model, builder.Store());

  ASSERT_EQ(model.m_vecSlab.size(), 1u);
  const DmSlab& record = model.m_vecSlab[0];
  EXPECT_EQ(record.slabId, kSlab);
  EXPECT_EQ(record.material, CString(L"C30"));
  EXPECT_EQ(record.thickness, 120);
  EXPECT_EQ(record.slabKind, 2);
  EXPECT_EQ(record.stage, 3);
  EXPECT_EQ(record.nodes, (IntList{StoreId(1, 1), StoreId(1, 2), StoreId(1, 3), StoreId(1, 4)}));
  EXPECT_EQ(model.m_mapSlabBoundaryNodes.at(kSlab), record.nodes);

  EXPECT_EQ(model.m_mapSlabShellIds.at(kSlab), (IntList{700, 701, 702}));
  EXPECT_EQ(model.m_nNextElemId, 703);
  // A slab the generation made: its first shell has the stored kind, the later ones kind 5; the
  // store keeps its kind.
  EXPECT_EQ(model.m_mapSlab.at(700).slabKind, 2);
  EXPECT_EQ(model.m_mapSlab.at(701).slabKind, 5);
  EXPECT_EQ(model.m_mapSlab.at(702).slabKind, 5);
  EXPECT_EQ(slab.slabKind, 2);
  // Face 1 runs over points 1, 2, 5, 4: corner node 1, and new nodes at (2000, 0), (2000, 1500),
  // (0, 1500), made once and shared with the faces beside it.
  const DmSlab& first = model.m_mapSlab.at(700);
  ASSERT_EQ(first.nodes.size(), 4u);
  EXPECT_EQ(first.nodes[0], StoreId(1, 1));
  const DmNode& middle = model.m_mapNode.at(first.nodes[2]);
  const std::array<double, 3> at{middle.x, middle.y, middle.z};
  EXPECT_EQ(at, (std::array<double, 3>{2000, 1500, 3000}));
  EXPECT_EQ(middle.slabInterior, 1);
  EXPECT_EQ(model.m_mapSlab.at(701).nodes[3], first.nodes[2]);
  EXPECT_EQ(first.tower, 1);
  EXPECT_EQ(first.elementId, 700);
  EXPECT_EQ(first.boundaryLines.size(), 4u);
  EXPECT_EQ(model.m_mapConstructStage.at(3), 1);
  // Four corners and five interior points: the one on face 4 only is not made.
  EXPECT_EQ(model.m_mapNode.size(), 8u);
}

// A slab without a room (a stair's flight or landing) keeps its own dead and live pressures on its
// elements; no floor-load transfer hands them on. The 4000 × 3000 slab meshed 2 × 2 has four
// elements of 3 m²: at 6 and 3.5 kN/m² each carries 18 kN dead and 10.5 kN live, a quarter to each
// of its nodes. A corner node gets one quarter, a side's middle two, the centre four: 72 kN dead and
// 42 kN live in all, and the masses take them (dead / 10 + live / 20, kg from N).
TEST_F(SlabFixture, AStairSlabsAreaLoadsReachItsShellNodesOrAreToldAsLeftOut) {
  CPSB& slab = Slab(2);
  slab.numberOnFloor = 0;  // no room
  slab.deadPressure = 6;
  slab.livePressure = 3.5f;
  reader.InitFloorNumbering(builder.Store(), model);
  reader.ReadSlabs(model, builder.Store());
  const auto vertical = [](const DataModel::NodeTable<DmNodeLoad>& table, int node) {
    const auto found = table.find(node);
    return found != table.end() ? found->second.components[2] : 0.0f;
  };
  const DmSlab& first = model.m_mapSlab.at(700);  // corner node 1, side middles, then the centre
  ASSERT_EQ(first.nodes.size(), 4u);
  const int corner = first.nodes[0], side = first.nodes[1], centre = first.nodes[2];
  EXPECT_FLOAT_EQ(vertical(model.m_mapNodeLoadDead, corner), -4500);
  EXPECT_FLOAT_EQ(vertical(model.m_mapNodeLoadDead, side), -9000);
  EXPECT_FLOAT_EQ(vertical(model.m_mapNodeLoadDead, centre), -18000);
  EXPECT_FLOAT_EQ(vertical(model.m_mapNodeLoadLive, centre), -10500);
  EXPECT_FLOAT_EQ(vertical(model.m_mapNodeLoad3, centre), -18000);
  EXPECT_FLOAT_EQ(vertical(model.m_mapNodeLoad4, centre), -10500);
  EXPECT_FLOAT_EQ(model.m_mapNodeMass.at(centre), 1800 + 525);
  double dead = 0, live = 0;
  for (const auto& [node, load] : model.m_mapNodeLoadDead) dead += load.components[2];
  for (const auto& [node, load] : model.m_mapNodeLoadLive) live += load.components[2];
  EXPECT_NEAR(dead, -72000, 1e-6 * 72000);
  EXPECT_NEAR(live, -42000, 1e-6 * 42000);
  EXPECT_EQ(reader.m_slabLoadsLeftOut, (std::array<double, 2>{0, 0}));

  // Cases where the slab's loads do not reach the nodes: left out (and told), or carried elsewhere.
  struct Case {
    const char* what;
    int kind;
    int numberOnFloor;
    bool removed;  // the slab of a removed minor member
    std::array<double, 2> leftOut;
  };
  const Case cases[] = {
      {"a stair slab left out with a removed member", 2, 0, true, {72, 42}},
      {"a room's slab: its room's loads go to the members around it", 2, 3, false, {0, 0}},
      {"a rigid slab: the calculation data put no area loads on it", 1, 0, false, {0, 0}},
  };
  for (const Case& c : cases) {
    slab.slabKind = c.kind;
    slab.numberOnFloor = c.numberOnFloor;
    DataModel other;
    if (c.removed) other.m_setSlabId.insert(kSlab);
    reader.ReadSlabs(other, builder.Store());
    EXPECT_TRUE(other.m_mapNodeLoadDead.empty()) << c.what;
    EXPECT_TRUE(other.m_mapNodeLoadLive.empty()) << c.what;
    EXPECT_NEAR(reader.m_slabLoadsLeftOut[0], c.leftOut[0], 1e-9) << c.what;
    EXPECT_NEAR(reader.m_slabLoadsLeftOut[1], c.leftOut[1], 1e-9) << c.what;
  }
}

// A cladding slab (made from the building's skin) keeps its own loads on its elements, as in the
// calculation data: 2 kN/m² dead acting vertically and 0.5 kN/m² live along the normal, on 12 m²,
// point away from the side the skin's surface direction gives (down for a skin facing up, up for
// one facing down). Each 3 m² element hands a quarter of its force to each of its nodes: the
// centre node, in all four, takes 6 kN dead and 1.5 kN live.
TEST_F(SlabFixture, ACladdingSlabsLoadsReachItsShellNodesInTheirDirectionsOrAreToldAsLeftOut) {
  CPSB& slab = Slab(2);
  slab.skinFlag = 1;
  slab.slabKind = 3;
  slab.numberOnFloor = 1;  // the floor's first skin
  CPDataSS& store = builder.Store();
  CPLoadPn vertical, normal;
  vertical.direction = 1;
  vertical.values[0] = 2.0f;
  normal.direction = 2;
  normal.values[0] = 0.5f;
  const int dead = store.loads.AddLoad(1, vertical), live = store.loads.AddLoad(2, normal);
  CPLoadPn wind = normal;
  wind.values[0] = 0.7f;
  const int windLoad = store.loads.AddLoad(101, wind);
  slab.loads = std::make_shared<std::vector<kvq::model::CaseLoad<CPLoadPn>>>();
  slab.loads->push_back({1, &store.loads.PanelLoadAt(dead)});
  slab.loads->push_back({2, &store.loads.PanelLoadAt(live)});
  slab.loads->push_back({101, &store.loads.PanelLoadAt(windLoad)});  // no case of the deck

  const auto total = [](const DataModel::NodeTable<DmNodeLoad>& table) {
    std::array<double, 3> sum{};
    for (const auto& [node, load] : table)
      for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += load.components[k];
    return sum;
  };
  struct Case {
    std::array<double, 3> surface;
    float up;  // +1 when the loads act upward
  };
  for (const Case& c : {Case{{0, 0, 5}, -1}, Case{{0, 0, -3}, 1}}) {
    SCOPED_TRACE(c.surface[2]);
    kvqhost::Skin skin;
    skin.id = 7001;
    skin.surfaceDirection = c.surface;
    InstallFloorWithSkins({skin});

    DataModel m;
    m.m_nNextElemId = 700;
    reader.InitFloorNumbering(store, m);
    reader.ReadSlabs(m, store);
    const DmSlab& first = m.m_mapSlab.at(700);  // corner node 1, side middles, then the centre
    ASSERT_EQ(first.nodes.size(), 4u);
    const int corner = first.nodes[0], centre = first.nodes[2];
    EXPECT_FLOAT_EQ(m.m_mapNodeLoadDead.at(corner).components[2], c.up * 1500);
    EXPECT_FLOAT_EQ(m.m_mapNodeLoadDead.at(centre).components[2], c.up * 6000);
    EXPECT_FLOAT_EQ(m.m_mapNodeLoadLive.at(centre).components[2], c.up * 1500);
    EXPECT_FLOAT_EQ(m.m_mapNodeLoad3.at(centre).components[2], c.up * 6000);
    const std::array<double, 3> deadTotal = total(m.m_mapNodeLoadDead), liveTotal = total(m.m_mapNodeLoadLive);
    EXPECT_NEAR(deadTotal[2], c.up * 24000, 1e-3);
    EXPECT_NEAR(liveTotal[2], c.up * 6000, 1e-3);
    EXPECT_NEAR(std::hypot(deadTotal[0], deadTotal[1]) + std::hypot(liveTotal[0], liveTotal[1]), 0, 1e-6);
    EXPECT_EQ(reader.m_slabLoadsLeftOut, (std::array<double, 2>{0, 0}));

    // Left out with a removed minor member: told per case in kN, downward positive.
    DataModel removed;
    removed.m_setSlabId.insert(kSlab);
    reader.ReadSlabs(removed, store);
    EXPECT_TRUE(removed.m_mapNodeLoadDead.empty());
    EXPECT_NEAR(reader.m_slabLoadsLeftOut[0], -c.up * 24, 1e-9);
    EXPECT_NEAR(reader.m_slabLoadsLeftOut[1], -c.up * 6, 1e-9);
  }
}

TEST_F(SlabFixture, RigidSlabAsShellsOnlyInShellMode) {
  CPSB& slab = Slab(1);
  slab.slabKind = 1;
  slab.hostEntityId = 12;
  reader.ReadSlabs(model, builder.Store());
  EXPECT_EQ(model.m_vecSlab.size(), 1u);
  EXPECT_TRUE(model.m_mapSlab.empty());

  DataModel shells;
  shells.m_nRigidFloorMode = 2;
  shells.m_nNextElemId = 700;
  reader.ReadSlabs(shells, builder.Store());
  // A rectangle is one quadrilateral on its corners.
  ASSERT_EQ(shells.m_mapSlab.size(), 1u);
  const DmSlab& quad = shells.m_mapSlab.at(700);
  EXPECT_EQ(quad.slabKind, 1);
  EXPECT_EQ(quad.material, CString(L"C30"));
  IntList sorted = quad.nodes;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(sorted, (IntList{StoreId(1, 1), StoreId(1, 2), StoreId(1, 3), StoreId(1, 4)}));
  EXPECT_EQ(shells.m_mapNode.size(), 4u);

  // Thinner than 1 mm: the record, no shells.
  slab.thickness = 0;
  DataModel thin;
  thin.m_nRigidFloorMode = 2;
  reader.ReadSlabs(thin, builder.Store());
  EXPECT_EQ(thin.m_vecSlab.size(), 1u);
  EXPECT_TRUE(thin.m_mapSlab.empty());
}

TEST_F(SlabFixture, AQuadrilateralWithThreeCornersInLineBecomesTwoTriangles) {
  // A node 3 mm outside the middle of the first side: the splitter joins it into a convex
  // quadrilateral whose first three corners lie within 5 mm of one line.
  builder.Node(StoreId(1, 5), 2000, -3, 3000);
  CPSB& slab = Slab(1);
  slab.slabKind = 1;
  builder.GridLine(StoreId(1, 71), StoreId(1, 1), StoreId(1, 5));
  builder.GridLine(StoreId(1, 72), StoreId(1, 5), StoreId(1, 2));
  slab.boundary = {StoreId(1, 71), StoreId(1, 72), StoreId(1, 62), StoreId(1, 63), StoreId(1, 64)};
  model.m_nRigidFloorMode = 2;
  reader.ReadSlabs(model, builder.Store());
  for (const auto& [id, element] : model.m_mapSlab) EXPECT_EQ(element.nodes.size(), 3u) << id;
  // The triangles cover the slab: their plan areas add up to the pentagon's.
  double area = 0;
  for (const auto& [id, element] : model.m_mapSlab) {
    const auto& a = model.m_mapNode.at(element.nodes[0]);
    const auto& b = model.m_mapNode.at(element.nodes[1]);
    const auto& c = model.m_mapNode.at(element.nodes[2]);
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
  }
  EXPECT_NEAR(area, 4000.0 * 3000 + 4000.0 * 3 / 2, 1e-6);
  EXPECT_EQ(model.m_mapSlab.size(), 3u);
}

TEST_F(SlabFixture, ARigidSlabOfMoreThan999BoundaryNodesIsMeshedWhole) {
  // A regular polygon of 1001 corners on a 10 m circle: every corner a node, every side a line.
  constexpr int kCorners = 1001;
  CPSB slab;
  slab.id = kSlab;
  slab.floor = 1;
  slab.thickness = 120;
  slab.slabKind = 1;
  slab.material = concrete;
  double expectedArea = 0;
  for (int k = 0; k < kCorners; ++k) {
    const double angle = 2 * 3.14159265358979 * k / kCorners;
    builder.Node(StoreId(1, 100 + k), static_cast<float>(10000 * std::cos(angle)),
                 static_cast<float>(10000 * std::sin(angle)), 3000);
  }
  for (int k = 0; k < kCorners; ++k) {
    const CPJD& a = builder.Store().nodes.at(StoreId(1, 100 + k));
    const CPJD& b = builder.Store().nodes.at(StoreId(1, 100 + (k + 1) % kCorners));
    expectedArea += (double(a.x) * b.y - double(b.x) * a.y) / 2;
    slab.boundary.push_back(builder.GridLine(StoreId(1, 5000 + k), a.id, b.id).id);
  }
  builder.Store().AddSlab(slab);
  model.m_nRigidFloorMode = 2;
  reader.ReadSlabs(model, builder.Store());
  double area = 0;
  for (const auto& [id, element] : model.m_mapSlab) {
    ASSERT_GE(element.nodes.size(), 3u);
    ASSERT_LE(element.nodes.size(), 4u);
    for (std::size_t k = 0; k < element.nodes.size(); ++k) {
      const DmNode& a = model.m_mapNode.at(element.nodes[k]);
      const DmNode& b = model.m_mapNode.at(element.nodes[(k + 1) % element.nodes.size()]);
      area += (a.x * b.y - b.x * a.y) / 2;
    }
  }
  EXPECT_GT(model.m_mapSlab.size(), 300u);
  EXPECT_NEAR(std::fabs(area), expectedArea, 1e-6 * expectedArea);
}

TEST_F(SlabFixture, OwnWeightTakenOffTheNodalLoadsThenMasses) {
  // 4000 × 3000 × 100 mm at 25 kN/m³: 30 kN, 7500 N at each corner (half of each side beside it).
  CPSB& slab = Slab(1);
  slab.thickness = 100;
  model.m_nRigidFloorMode = 2;
  for (int n = 1; n <= 4; ++n) reader.EnsureExportNode(model, builder.Store(), StoreId(1, n));
  builder.Node(StoreId(1, 5), 8000, 0, 3000);
  reader.EnsureExportNode(model, builder.Store(), StoreId(1, 5));
  const auto setDead = [this](int n, float fz) {
    reader.AddNodeLoadGroup(model, 1, StoreId(1, n), {0, 0, fz, 0, 0, 0}, 0);
  };
  setDead(1, -10000);
  setDead(2, -5000);
  setDead(3, -2000);
  setDead(5, -20000);
  reader.AddNodeLoadGroup(model, 2, StoreId(1, 1), {0, 0, -400, 0, 0, 0}, 0);
  reader.AddNodeLoadGroup(model, 2, StoreId(1, 6), {0, 0, -400, 0, 0, 0}, 0);  // not an export node
  TakeSlabWeightOffNodeLoads(reader, model, builder.Store());
  // Node 1 keeps −2500 and nodes 2 and 3 give up all: 2500 + 5500 + 7500 (node 4 has no load) left.
  // The slab's nodes then give up node 1's −2500; the floor's rest of 13000 comes off node 5.
  const auto fz = [this](int n) { return model.m_mapNodeLoad3.at(StoreId(1, n)).components[2]; };
  EXPECT_FLOAT_EQ(fz(1), 0);
  EXPECT_FLOAT_EQ(fz(2), 0);
  EXPECT_FLOAT_EQ(fz(3), 0);
  EXPECT_FLOAT_EQ(fz(5), -7000);
  EXPECT_FALSE(model.m_mapNodeLoad3.contains(StoreId(1, 4)));
  EXPECT_FLOAT_EQ(model.m_mapFloorSlabWeight.at(1), 0);

  reader.AddNodeLoadGroup(model, 2, StoreId(1, 4), {0, 0, -100, 0, 0, 0}, 0);  // a live load alone
  CollectNodeMasses(model);
  // −Fz/10 of the dead load plus −Fz/20 of the live load, export nodes only.
  EXPECT_FLOAT_EQ(model.m_mapNodeMass.at(StoreId(1, 1)), 20);
  EXPECT_FLOAT_EQ(model.m_mapNodeMass.at(StoreId(1, 4)), 5);
  EXPECT_FLOAT_EQ(model.m_mapNodeMass.at(StoreId(1, 5)), 700);
  EXPECT_FALSE(model.m_mapNodeMass.contains(StoreId(1, 6)));
  EXPECT_EQ(model.m_mapNodeMass.size(), 5u);
}

TEST_F(SlabFixture, DeckSlabsTakeTheDecksConcreteOrAreLeftOut) {
  // Decks 7001 (concrete C35) and 7002 (steel) on the last standard floor.
  kvqhost::Skin concreteDeck;
  concreteDeck.id = 7001;
  concreteDeck.grade = 35;
  kvqhost::Skin steelDeck = concreteDeck;
  steelDeck.id = 7002;
  steelDeck.materialType = 1;
  InstallFloorWithSkins({concreteDeck, steelDeck});

  CPSB& slab = Slab(1);
  slab.materialSource = 1;
  for (int deck : {7001, 7002, 7003}) {
    slab.hostEntityId = deck;
    DataModel m;
    reader.ReadSlabs(m, builder.Store());
    if (deck == 7001) {
      ASSERT_EQ(m.m_vecSlab.size(), 1u);
      EXPECT_EQ(m.m_vecSlab[0].material, CString(L"C35"));
      // The shells take the slab's own material.
      EXPECT_EQ(m.m_mapSlab.begin()->second.material, CString(L"C30"));
    } else {
      EXPECT_TRUE(m.m_vecSlab.empty()) << deck;
      EXPECT_TRUE(m.m_mapSlab.empty()) << deck;
    }
  }
}

TEST_F(SlabFixture, OnlyShellSlabsTakeTheirWeightOff) {
  CPSB& slab = Slab(1);
  slab.thickness = 100;
  struct Case {
    int mode, kind;
    float after, rest;
  };
  // The 30 kN of the slab come off node 1's 10 kN in shell mode and for meshed elastic slabs with
  // coupling, 20 kN staying with the floor; nothing otherwise.
  for (const Case& c : {Case{2, 1, 0, 20000}, Case{1, 2, 0, 20000}, Case{1, 1, -10000, 0}, Case{0, 2, -10000, 0},
                        Case{3, 2, -10000, 0}}) {
    DataModel m;
    m.m_nRigidFloorMode = c.mode;
    slab.slabKind = c.kind;
    reader.AddNodeLoadGroup(m, 1, StoreId(1, 1), {0, 0, -10000, 0, 0, 0}, 0);
    TakeSlabWeightOffNodeLoads(reader, m, builder.Store());
    EXPECT_FLOAT_EQ(m.m_mapNodeLoad3.at(StoreId(1, 1)).components[2], c.after) << c.mode << " " << c.kind;
    EXPECT_FLOAT_EQ(m.m_mapFloorSlabWeight[1], c.rest) << c.mode << " " << c.kind;
  }
}

TEST_F(SlabFixture, InNamedSetModeTheNodalLoadsStayAndNoMassesAreFormed) {
  Slab(1).thickness = 100;
  model.m_nRigidFloorMode = 2;
  model.m_nBeamLoadMode = 1;
  reader.AddNodeLoadGroup(model, 1, StoreId(1, 1), {0, 0, -10000, 0, 0, 0}, 0);
  reader.ReadSlabs(model, builder.Store());
  EXPECT_FLOAT_EQ(model.m_mapNodeLoad3.at(StoreId(1, 1)).components[2], -10000);
  EXPECT_TRUE(model.m_mapNodeMass.empty());
}

}  // namespace

// Rigid floors and mass centres: the master of a rigid slab group at the weighted centre of its
// slaves, one master per tower, the mass centre of every storey and mass group, and the group each
// mass-bearing node joins.
#include "CalcInfoFixture.h"

#include "building/ModelRelationData.h"
#include "generation/loads/LoadRegistry.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"
#include "tower/Tower.h"

#include <cmath>
#include <regex>
#include <utility>

using namespace calcinfotest;

namespace {

// One storey of 3000 mm on floor 1, its tower floors 3000 mm high.
kvqhost::BuildingModel OneStorey() {
  kvqhost::BuildingModel model;
  model.standardFloors.resize(1);
  model.standardFloors[0].hostId = 10;
  model.standardFloors[0].height = 3000;
  model.naturalFloors = {{1, 3000, 0.0}};
  return model;
}

class RigidFloorTest : public CalcInfoTest {
 public:
  RigidFloorTest() {
    Install(OneStorey());
    Get()->ReadModel();
    Store().floorCount = 1;
  }
  // The four corners of a 6000 mm square at x0 on floor 1 (3000 mm up) with the given dead totals,
  // first node id first, bounding a slab of a kind and group.
  CPSB& Square(int32_t first, float x0, int32_t tower, std::array<float, 4> dead, int32_t kind, int32_t group) {
    const float xy[4][2] = {{0, 0}, {6000, 0}, {0, 6000}, {6000, 6000}};
    for (int k = 0; k < 4; ++k) {
      CPJD& node = AddNode(first + k, x0 + xy[k][0], xy[k][1], 3000);
      node.tower = tower;
      node.deadTotal = dead[static_cast<std::size_t>(k)];
    }
    const int32_t line = first + 100;
    AddLine(line, first, first + 1);
    AddLine(line + 1, first + 1, first + 3);
    AddLine(line + 2, first + 3, first + 2);
    AddLine(line + 3, first + 2, first);
    CPSB& slab = AddSlab(first + 200, kind, group, {line, line + 1, line + 2, line + 3});
    slab.tower = tower;
    return slab;
  }
  void Tower(int32_t tower) {
    GetTowerData()->m_vFlrTow.resize(1);
    StructureTowerInfo::STow& record = GetTowerData()->m_vFlrTow[0][tower];
    record.nFlr = 1;
    record.nTow = tower;
    record.nTowH = 3000;
  }
  const CPJD& Node(int32_t id) {
    const CPJD* node = Store().FindNode(id);
    EXPECT_NE(node, nullptr) << id;
    static const CPJD none;
    return node ? *node : none;
  }
};

TEST_F(RigidFloorTest, ARigidSlabGroupGetsItsMasterAtTheWeightedCentreOfItsSlaves) {
  Square(1000001, 0, 1, {10, 20, 30, 40}, 1, 1);
  // A second slab of the group over two of the corners and a new node shares the master.
  AddNode(1000005, 3000, -3000, 3000).deadTotal = 0;
  AddLine(1000111, 1000001, 1000005);
  AddLine(1000112, 1000005, 1000002);
  AddSlab(1000301, 1, 1, {1000101, 1000111, 1000112});
  // A slab of kind 3 makes no master.
  AddSlab(1000302, 3, 2, {1000101});
  // A node of floor 1 not numbered on it is reported and numbers nothing.
  AddNode(12, 0, 0, 3000).floor = 1;
  kvqtest::LogRecorder log;
  pipeline.SetRigidFloors();
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_EQ(log.warnings[0].find(L"质心统计时跳过格式异常节点("), 0u);

  // The largest node id of the floor (1000005) + the group.
  const CPJD& master = Node(1000006);
  EXPECT_EQ(master.rigidFloor, -1);
  EXPECT_EQ(master.floor, 1);
  EXPECT_EQ(master.tower, 1);
  EXPECT_EQ(master.masterCode, 0);  // written as T=3
  // Σw·x / Σw: (20 · 6000 + 40 · 6000) / 100 and (30 · 6000 + 40 · 6000) / 100.
  EXPECT_FLOAT_EQ(master.x, 3600.0f);
  EXPECT_FLOAT_EQ(master.y, 4200.0f);
  EXPECT_FLOAT_EQ(master.z, 3000.0f);
  EXPECT_FLOAT_EQ(master.deadTotal, 100.0f);
  for (const int32_t slave : {1000001, 1000002, 1000003, 1000004, 1000005})
    EXPECT_EQ(Node(slave).rigidFloor, 1000006) << slave;
  // The master forms a mass group of its own (the storey has no elevation here); no slab of kind 3
  // makes a master.
  EXPECT_EQ(Node(1000007).masterCode, -1);
  int masters = 0;
  for (const auto& [id, node] : Store().nodes) masters += node.rigidFloor < 0 ? 1 : 0;
  EXPECT_EQ(masters, 1);
}

TEST_F(RigidFloorTest, ATwoTowerFloorGetsTwoMastersAndTwoStoreyMassCentres) {
  Square(1000001, 0, 1, {10, 20, 30, 40}, 1, 1);
  Square(1000005, 20000, 2, {5, 5, 5, 5}, 1, 2);
  Tower(1);
  Tower(2);
  // Every corner carries mass; one more node of tower 1 lies 60 mm above the storey's top.
  for (auto& [id, node] : Store().nodes) node.masterCode = 1;
  CPJD& high = AddNode(1000050, 100, 100, 3060);
  high.deadTotal = 1;
  high.masterCode = 1;
  pipeline.SetRigidFloors();

  // Masters: the largest id (1000050) + the group.
  EXPECT_EQ(Node(1000051).rigidFloor, -1);
  EXPECT_EQ(Node(1000051).tower, 1);
  EXPECT_EQ(Node(1000052).rigidFloor, -2);
  EXPECT_EQ(Node(1000052).tower, 2);
  EXPECT_FLOAT_EQ(Node(1000052).x, 23000.0f);

  // Storey mass centres, numbered on after the masters, over the nodes that carry mass.
  const CPJD& storey1 = Node(1000053);
  const CPJD& storey2 = Node(1000054);
  EXPECT_EQ(storey1.masterCode, -2);
  EXPECT_EQ(storey2.masterCode, -2);
  EXPECT_EQ(storey2.tower, 2);
  // (20 · 6000 + 40 · 6000 + 1 · 100) / 101.
  EXPECT_FLOAT_EQ(storey1.x, 360100.0f / 101.0f);
  EXPECT_FLOAT_EQ(storey1.deadTotal, 101.0f);
  EXPECT_FLOAT_EQ(storey2.x, 23000.0f);

  // One mass group per master at the storey's top (3000 mm); its slaves belong to it.
  EXPECT_EQ(Node(1000055).masterCode, -1);
  EXPECT_FLOAT_EQ(Node(1000055).x, 3600.0f);
  EXPECT_FLOAT_EQ(Node(1000055).deadTotal, 100.0f);
  EXPECT_EQ(Node(1000056).masterCode, -1);
  for (const int32_t slave : {1000001, 1000002, 1000003, 1000004}) EXPECT_EQ(Node(slave).masterCode, 1000055);
  for (const int32_t slave : {1000005, 1000006, 1000007, 1000008}) EXPECT_EQ(Node(slave).masterCode, 1000056);
  // More than 50 mm off its storey: in no group.
  EXPECT_EQ(Node(1000050).masterCode, -9999);
  EXPECT_EQ(Store().FindNode(1000057), nullptr);
}

// The nodal loads of a node under a case, summed: Fx, Fy, Mz.
std::array<float, 3> LoadsOf(const CPJD& node, int32_t loadCase) {
  std::array<float, 3> sums{};
  for (const auto& [c, load] : node.loads)
    if (c == loadCase) {
      sums[0] += load->components[0];
      sums[1] += load->components[1];
      sums[2] += load->components[5];
    }
  return sums;
}

TEST_F(RigidFloorTest, NotionalLoadsComeOnlyWithTheirParametersAndAShareByTheNumberOfStoreys) {
  struct Case {
    int32_t on;    // parameter 664
    int32_t code;  // parameter 679
    int32_t floors;
    double share;  // of the gravity: √(0.2 + 1/n) / 250, at most 1 / 250
  };
  const Case cases[] = {
      {1, 67902, 1, 0.004},
      {1, 67902, 2, std::sqrt(0.7) / 250},
      {1, 67902, 4, std::sqrt(0.45) / 250},
      {0, 67902, 1, 0.0},
      {1, 67901, 1, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "664=" << c.on << " 679=" << c.code << " storeys " << c.floors);
    Fresh();
    Store().floorCount = c.floors;
    kvqSetPvel(664, c.on);
    kvqSetPvel(679, c.code);
    // Corner 1 carries 100 kN dead and 50 kN live; the others 0.2 kN dead: 0.2 × 0.004 < 0.001.
    Square(1000001, 0, 1, {100, 0.2f, 0.2f, 0.2f}, 1, 1);
    Store().FindNode(1000001)->liveTotal = 50;
    pipeline.SetRigidFloors();

    const CPJD& loaded = Node(1000001);
    // Dead in cases 32 (0°), 34 (90°), 33 (180°), 35 (270°); live in 36, 38, 37, 39.
    const int32_t deadCases[4] = {32, 34, 33, 35}, liveCases[4] = {36, 38, 37, 39};
    const double directions[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int k = 0; k < 4; ++k) {
      const auto dead = LoadsOf(loaded, deadCases[k]);
      const auto live = LoadsOf(loaded, liveCases[k]);
      EXPECT_NEAR(dead[0], 100 * c.share * directions[k][0], 1e-6) << deadCases[k];
      EXPECT_NEAR(dead[1], 100 * c.share * directions[k][1], 1e-6) << deadCases[k];
      EXPECT_NEAR(live[0], 50 * c.share * directions[k][0], 1e-6) << liveCases[k];
      EXPECT_NEAR(live[1], 50 * c.share * directions[k][1], 1e-6) << liveCases[k];
    }
    EXPECT_EQ(loaded.loads.size(), c.share > 0 ? 8u : 0u);
    // Small masses, the master and the mass centres get none.
    for (const auto& [id, node] : Store().nodes)
      if (id != 1000001) {
        EXPECT_TRUE(node.loads.empty()) << id;
      }
  }
}

TEST_F(RigidFloorTest, WindLoadsOfSlavesReachTheirMasterWithTheTorsionAboutItsBoxCentre) {
  for (const int32_t toMasters : {60302, 60301}) {
    SCOPED_TRACE(toMasters);
    Fresh();
    kvqSetPvel(603, toMasters);
    Square(1000001, 0, 1, {10, 20, 30, 40}, 1, 1);  // master 1000005 at (3600, 4200)
    const auto wind = [this](int32_t node, int32_t loadCase, float fx, float fy, float mz) {
      CPLoadJD load;
      load.components = {fx, fy, 0, 0, 0, mz};
      kvq::gen::AddNodalLoad(Store(), loadCase, load, &Store().FindNode(node)->loads);
    };
    wind(1000001, 101, 1, 0, 0);
    wind(1000004, 101, 1, 0, 0);
    wind(1000002, 205, 0, 2, 0.5f);
    wind(1000002, 1, 0, 0, 7);  // not wind
    pipeline.SetRigidFloors();

    const CPJD& master = Node(1000005);
    if (toMasters != 60302) {
      EXPECT_TRUE(master.loads.empty());
      continue;
    }
    ASSERT_EQ(master.loads.size(), 2u);
    // The slaves span (0, 0) to (6000, 6000): Mz = −(3000 − 4200) × 2 × 0.001.
    const auto main = LoadsOf(master, 101);
    EXPECT_FLOAT_EQ(main[0], 2.0f);
    EXPECT_FLOAT_EQ(main[1], 0.0f);
    EXPECT_FLOAT_EQ(main[2], 2.4f);
    // Outside cases 101 to 104 no torsion is added.
    const auto other = LoadsOf(master, 205);
    EXPECT_FLOAT_EQ(other[1], 2.0f);
    EXPECT_FLOAT_EQ(other[2], 0.5f);
    EXPECT_EQ(Node(1000001).loads.size(), 1u);  // the slaves keep theirs
  }
}

TEST_F(RigidFloorTest, TheMassesTheNodeSectionWritesAddUpToTheDeadLoadAndTheLiveShare) {
  kvqSetPvel(309, 0.5f);  // the live share of the mass
  // Beams round the square carry 10 kN/m dead and 5 kN/m live: 240 kN dead, 120 kN live.
  Square(1000001, 0, 1, {0, 0, 0, 0}, 1, 1);
  for (const auto& [line, ends] : std::map<int32_t, std::pair<int32_t, int32_t>>{{1000101, {1000001, 1000002}},
                                                                                 {1000102, {1000002, 1000004}},
                                                                                 {1000103, {1000004, 1000003}},
                                                                                 {1000104, {1000003, 1000001}}}) {
    Store().gridLines.erase(line);
    AddBeam(line, ends.first, ends.second);
    LoadElement(line, 1, -10.0f);
    LoadElement(line, 2, -5.0f);
  }
  Tower(1);
  for (int32_t id = 1000001; id <= 1000004; ++id) Store().FindNode(id)->masterCode = 1;
  pipeline.SetMassNodes();
  pipeline.SetRigidFloors();

  // The mass centres (T=2 of a group, T=4 of a storey) repeat the masses of the nodes they stand
  // for; the master carries none.
  const std::string text = Written(&kvq::output::FeaWriter::WriteFeaNodes);
  const std::regex record(R"( M=([^,]+),[^ ]* T=(\d))");
  double total = 0;
  int centres = 0;
  for (auto at = std::sregex_iterator(text.begin(), text.end(), record); at != std::sregex_iterator(); ++at) {
    const int kind = std::stoi((*at)[2]);
    if (kind == 2 || kind == 4) {
      ++centres;
      continue;
    }
    total += std::stod((*at)[1]);
  }
  EXPECT_EQ(centres, 2);
  EXPECT_NEAR(total, (240 + 0.5 * 120) * 0.1, 1e-4);
}

TEST_F(RigidFloorTest, TopNodesOverAWallOpeningLeaveTheRigidFloorFrom110MmInsideItsEdges) {
  // A wall under the square's edge from (0, 0) to (6000, 0), its opening from 1000 to 3000 mm along
  // it; mesh nodes on its top at u = 1000, 1109.6, 1110, 2890, 2891 (u is taken in whole mm).
  // A second slab on the same edge visits the wall a second time, to the same effect.
  const float inner[] = {1000.0f, 1109.6f, 1110.0f, 2890.0f, 2891.0f};
  const bool released[] = {false, false, true, true, false};
  for (const auto& [release, slabs] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
    SCOPED_TRACE(testing::Message() << "parameter 639 = " << release << ", slabs " << slabs);
    Fresh();
    kvqSetPvel(639, release);
    Square(1000001, 0, 1, {10, 10, 10, 10}, 1, 1);
    if (slabs == 2) AddSlab(1000202, 1, 1, {1000101, 1000102, 1000103, 1000104});
    AddNode(1, 0, 0, 0);
    AddNode(2, 6000, 0, 0);
    CPWA wall;
    wall.id = 1000401;
    wall.floor = 1;
    wall.corners = {1, 2, 1000002, 1000001};
    wall.boundary = {1000101};
    wall.openingStart = 1000;
    wall.openingSill = 0;
    wall.openingWidth = 2000;
    wall.openingHeight = 2100;
    wall.mesh = std::make_shared<CPSup>();
    wall.mesh->points.push_back({1000001, 0, 0.0f, 3000.0f});
    for (int k = 0; k < 5; ++k) {
      AddNode(1000011 + k, inner[k], 0, 3000);
      wall.mesh->points.push_back({1000011 + k, 0, inner[k], 3000.0f});
    }
    wall.mesh->points.push_back({1000002, 0, 6000.0f, 3000.0f});
    Store().AddWall(wall);
    pipeline.SetRigidFloors();

    const int32_t master = Node(1000001).rigidFloor;
    ASSERT_GT(master, 0);
    EXPECT_EQ(Node(1000002).rigidFloor, master);
    for (int k = 0; k < 5; ++k)
      EXPECT_EQ(Node(1000011 + k).rigidFloor, released[k] && release == 0 ? 0 : master) << inner[k];
  }
}

TEST_F(RigidFloorTest, ASolidColumnJoinsTheRigidFloorByItsFirstLayerOfBricksOnlyWhenTheKeySaysSo) {
  for (const wchar_t* key : {L"1", L"0"}) {
    SCOPED_TRACE(key[0] == L'1' ? "key 1" : "key 0");
    Fresh();
    SetKeys({std::wstring(L"实体元构件参与刚性板约束=") + key});
    Square(1000001, 0, 1, {10, 10, 10, 10}, 1, 1);
    AddNode(1, 0, 0, 0);
    CPCL& column = AddColumn(1000011, 1000001, 1);
    // Two layers of one brick each from the column's top down; the top face belongs to the first.
    column.solid = std::make_shared<CPSupSolid>();
    for (int32_t layer = 0; layer < 2; ++layer) {
      kvq::model::SolidBrick brick{};
      for (int32_t k = 0; k < 8; ++k) {
        brick[static_cast<std::size_t>(k)] = 1000021 + 10 * layer + k;
        AddNode(brick[static_cast<std::size_t>(k)], 100.0f * (k % 2), 100.0f * (k / 4), 3000.0f - 500.0f * layer);
      }
      column.solid->bricks.push_back(brick);
    }
    column.solid->FaceGroupToFill(kvq::model::kSolidStartFace).push_back({1000021, 1000022, 1000023, 1000024});
    pipeline.SetRigidFloors();

    const int32_t master = Node(1000002).rigidFloor;
    ASSERT_GT(master, 0);
    const bool joins = key[0] == L'1';
    for (int32_t n = 1000021; n <= 1000028; ++n) EXPECT_EQ(Node(n).rigidFloor, joins ? master : 0) << n;
    for (int32_t n = 1000031; n <= 1000038; ++n) EXPECT_EQ(Node(n).rigidFloor, 0) << n;
    // The column's own ends stay outside the rigid floor either way.
    EXPECT_EQ(Node(1000001).rigidFloor, 0);
    EXPECT_EQ(Node(1).rigidFloor, 0);
  }
}

}  // namespace

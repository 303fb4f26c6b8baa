// The reduced wall-stiffness model: what the data file written into "$WRPT" sees (reduced materials,
// edge springs, the run parameter at 0), and the store and folder given back afterwards.
#include "CalcInfoFixture.h"

#include "model/CPMat.h"
#include "model/Wall.h"
#include "services/ProjectFolders.h"

#include <filesystem>
#include <map>

using namespace calcinfotest;
namespace fs = std::filesystem;

namespace {

constexpr int kWrptSwitch = 632, kWrptKeptShare = 633, kWrptRun = 618;

// A pipeline whose data-file writer records what it would write and where.
class WrptRecordingPipeline : public CPProcSS {
 public:
  using CPProcSS::CPProcSS;
  void WriteFea() override {
    ++writes;
    folder = fs::current_path().filename().string();
    springs = data->edgeValues;
    runParameter = kvqGetPvel(kWrptRun)->Int();
    for (const auto& [id, wall] : data->walls) factors[id] = wall.material ? wall.material->stiffnessFactor : -1.0f;
  }
  int writes = 0;
  std::string folder;
  std::map<std::pair<int32_t, int32_t>, float> springs;
  int runParameter = -1;
  std::map<int32_t, float> factors;
};

class ReducedWallModelTest : public CalcInfoTest {
 public:
  ReducedWallModelTest() {
    recorder.data = &Store();
    Store().floorCount = 1;
    CPMat concrete;
    concrete.kind = CPMat::kFixedModulus;  // 2400 N/mm²
    concrete.id = 1;
    Store().materials[1] = concrete;
    kvqSetPvel(kWrptSwitch, 1);
    kvqSetPvel(kWrptKeptShare, 0.4f);
    kvqSetPvel(kWrptRun, 1);
  }
  // A 200 mm wall 3000 mm high between plan points (x0, 0) and (x1, 0) on the given corner nodes.
  CPWA& WallOn(int32_t id, std::array<int32_t, 4> corners) {
    CPWA& wall = Store().walls.FindOrInsert(id);
    wall.id = id;
    wall.floor = 1;
    wall.thickness = 200;
    wall.corners = corners;
    wall.material = &Store().materials.at(1);
    return wall;
  }
  WrptRecordingPipeline recorder{nullptr};
};

TEST_F(ReducedWallModelTest, WallsKeepTheirShareAndTheRestComesBackAsEdgeSprings) {
  AddNode(1, 0, 0, 0);
  AddNode(2, 6000, 0, 0);
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 6000, 0, 3000);
  AddNode(1000003, 9000, 0, 3000);
  WallOn(1000010, {1, 2, 1000002, 1000001});
  // A second wall on the first one's edge j; its own edge j is one node, so it springs only edge i.
  WallOn(1000011, {2, 1000003, 1000003, 1000002});
  CPWA& basement = WallOn(1000012, {1, 2, 1000002, 1000001});
  basement.basementKind = 1;

  recorder.WriteReducedWallModel();

  ASSERT_EQ(recorder.writes, 1);
  EXPECT_EQ(recorder.folder, "$WRPT");
  EXPECT_EQ(recorder.runParameter, 0);
  // 2400 × 0.6 × 1000 × 6000 × 200 × 1e-6 = 1,728,000 taken off the first wall; half on each 3000 mm
  // edge: 864,000 / 3000 × 1000 = 288,000. The second wall: 3000 long → 864,000, and its edge i
  // (1000002 over 2) takes half of it: 144,000 on the spring the first wall already made.
  ASSERT_EQ(recorder.springs.size(), 2u);
  EXPECT_NEAR(recorder.springs.at({1000001, 1}), 288000.0f, 1.0f);
  EXPECT_NEAR(recorder.springs.at({1000002, 2}), 288000.0f + 144000.0f, 1.0f);
  EXPECT_FLOAT_EQ(recorder.factors.at(1000010), 0.4f);
  EXPECT_FLOAT_EQ(recorder.factors.at(1000011), 0.4f);
  EXPECT_FLOAT_EQ(recorder.factors.at(1000012), 1.0f);

  // Given back: the walls on their own material, no springs, the run parameter and the folder.
  for (const auto& [id, wall] : Store().walls) EXPECT_EQ(wall.material->id, 1) << id;
  EXPECT_EQ(Store().materials.size(), 2u);  // the reduced copy stays in the table
  EXPECT_TRUE(Store().edgeValues.empty());
  EXPECT_EQ(kvqGetPvel(kWrptRun)->Int(), 1);
  EXPECT_EQ(fs::current_path(), project.path());
  EXPECT_TRUE(fs::exists(project / "$WRPT" / "demo.pmd"));
}

TEST_F(ReducedWallModelTest, KeepingTheWholeStiffnessGivesSpringsOfZero) {
  kvqSetPvel(kWrptKeptShare, 1.0f);
  AddNode(1, 0, 0, 0);
  AddNode(2, 6000, 0, 0);
  AddNode(1000001, 0, 0, 3000);
  AddNode(1000002, 6000, 0, 3000);
  WallOn(1000010, {1, 2, 1000002, 1000001});
  recorder.WriteReducedWallModel();
  EXPECT_EQ(recorder.springs.at({1000001, 1}), 0.0f);
  EXPECT_EQ(recorder.factors.at(1000010), 1.0f);
}

TEST_F(ReducedWallModelTest, SwitchedOffTheStepDeletesTheFolderAndWritesNothing) {
  fs::create_directory(project / "$WRPT");
  kvqtest::WriteBytes(project / "$WRPT" / "fea.dat", "an older reduced model");
  kvqSetPvel(kWrptSwitch, 0);
  recorder.WriteReducedWallModel();
  EXPECT_EQ(recorder.writes, 0);
  EXPECT_FALSE(fs::exists(project / "$WRPT"));
}

}  // namespace

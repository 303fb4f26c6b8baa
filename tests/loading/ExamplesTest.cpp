// The bundled examples generate, and their archive read back holds every column, beam and joint
// node of the building model with its section and material.
#include "LoadsFixture.h"
#include "TempFolder.h"

#include "generation/Generation.h"
#include "model/CPMat.h"
#include "model/CPSect.h"

#include <filesystem>
#include <map>
#include <set>

using namespace loadingtest;

namespace {

// Opens a copy of the example's documents in folder as the project and generates it; the archive
// is written in the folder.
void GenerateExample(const std::string& name, const std::filesystem::path& folder) {
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample(name, folder), error)) << error;
  GenerateAnalysisModel(0);
  ASSERT_TRUE(std::filesystem::exists(folder / (name + ".pmd")));
}

using Examples = LoadingTest;

// Every member of the building model in the archive read back, on each natural floor.
void ExpectEveryMemberOfTheModel(const CPDataSS& archive) {
  const kvqhost::BuildingModel& model = kvqhost::OpenModel();
  std::map<std::pair<int, int32_t>, const CPCL*> columns;
  for (const auto& [id, column] : archive.columns) columns[{column.floor, column.hostEntityId}] = &column;
  for (std::size_t n = 1; n <= model.naturalFloors.size(); ++n) {
    const kvqhost::StandardFloor& floor = model.standardFloors[model.naturalFloors[n - 1].standardFloor - 1];
    const int f = static_cast<int>(n);
    for (std::size_t j = 0; j < floor.joints.size(); ++j) {
      const CPJD* node = archive.FindNode(FloorId(f, static_cast<int>(j + 1)));
      ASSERT_NE(node, nullptr) << "floor " << n << " joint " << j + 1;
      EXPECT_NEAR(node->x, floor.joints[j].x, 0.5);
      EXPECT_NEAR(node->y, floor.joints[j].y, 0.5);
    }
    for (std::size_t c = 0; c < floor.columns.size(); ++c) {
      const auto found = columns.find({f, floor.columns[c].id});
      ASSERT_NE(found, columns.end()) << "floor " << n << " column " << floor.columns[c].id;
      const CPCL& column = *found->second;
      EXPECT_EQ(column.numberOnFloor, static_cast<int32_t>(c + 1));
      ASSERT_NE(column.section, nullptr);
      EXPECT_EQ(column.section->kind, CPSect::kColumn);
      EXPECT_EQ(column.section->number, floor.columns[c].sect);
      ASSERT_NE(column.material, nullptr);
      EXPECT_GT(column.material->concreteGrade, 0.0f);
    }
    for (std::size_t b = 0; b < floor.beams.size(); ++b) {
      // The beam on its host grid line's id, or the pieces of it that nodes on it cut (a stair's).
      std::vector<const CPBE*> pieces;
      if (const CPBE* whole = archive.beams.Find(FloorId(f, floor.beams[b].grid))) pieces.push_back(whole);
      for (const auto& [id, beam] : archive.beams)
        if (pieces.empty() && beam.floor == f && beam.hostEntityId == floor.beams[b].id) pieces.push_back(&beam);
      ASSERT_FALSE(pieces.empty()) << "floor " << n << " beam " << floor.beams[b].id;
      for (const CPBE* beam : pieces) {
        EXPECT_EQ(beam->hostEntityId, floor.beams[b].id);
        EXPECT_EQ(beam->gridLine->id, beam->id);
        ASSERT_NE(beam->section, nullptr);
        EXPECT_EQ(beam->section->kind, CPSect::kBeam);
        EXPECT_EQ(beam->section->number, floor.beams[b].sect);
        ASSERT_NE(beam->material, nullptr);
      }
    }
  }
}

}  // namespace

TEST_F(Examples, TheTwoStoreyFrameNumbersItsNodesByJointSupportsItsBaseAndStoresEachMaterialOnce) {
  GenerateExample("frame-2storey", project.path());
  const CPDataSS& model = GetAnalysisData();
  EXPECT_EQ(model.floorCount, 2);
  for (int32_t base = 1; base <= 4; ++base) EXPECT_EQ(NodeIn(model, base).kind, kSupportNode);
  for (const auto& [id, column] : model.columns)
    if (column.floor == 1) {
      EXPECT_EQ(NodeIn(model, column.NodeJ()).kind, kSupportNode);
    }
  for (const auto& [id, beam] : model.beams) EXPECT_EQ(beam.gridLine->id, id);
  std::set<std::tuple<int32_t, float, float>> distinct;
  std::set<const CPMat*> used;
  for (const auto& [id, column] : model.columns) used.insert(column.material);
  for (const auto& [id, beam] : model.beams) used.insert(beam.material);
  for (const CPMat* material : used) distinct.insert({material->kind, material->concreteGrade, material->steelGrade});
  EXPECT_EQ(distinct.size(), used.size());
  EXPECT_EQ(model.materials.size(), used.size());
  // Joint 1001 imposes a vertical support displacement on the base of column 1201.
  EXPECT_EQ(model.nodeDofValues.at(1), (kvq::model::DofValues{-9999, -9999, -5, -9999, -9999, -9999}));
  // Beam 1301 is hinged at its first end.
  EXPECT_EQ(model.beams.Find(FloorId(1, 1))->endCodeI, 1);
}

TEST_F(Examples, TheArchivesOfTheExamplesHoldEveryColumnBeamAndJointNode) {
  for (const char* name : {"frame-2storey", "frame-shear-wall"}) {
    SCOPED_TRACE(name);
    kvqtest::TempFolder folder(true);
    GenerateExample(name, folder.path());
    CPDataSS archive;
    archive.Load();
    ASSERT_EQ(CurrentAnalysisData, &archive);
    ExpectEveryMemberOfTheModel(archive);
  }
}

namespace {

// The downward part (kN) of each load case over the loads of the store's columns, beams and nodes.
std::map<int32_t, double> DownwardLoadByCase(const CPDataSS& model) {
  std::map<int32_t, double> totals;
  auto addBar = [&totals](const CPBar& bar) {
    kvq::model::Axis3f axes[3];
    bar.GetLocalAxes(axes[0], axes[1], axes[2]);
    for (const auto& entry : bar.lineLoads) {
      const CPLoadLn& load = *entry.load;
      const bool spatial = load.coordFlag == 1 || load.origin == 3;
      const float length = bar.Length(spatial ? 0 : 1) * 0.001f;
      const double up = load.coordFlag == 1 ? axes[load.direction - 1][2] : (load.direction == 2 ? 1.0 : 0.0);
      totals[entry.loadCase] -= load.Resultant(length) * up;
    }
  };
  for (const auto& [id, column] : model.columns) addBar(column);
  for (const auto& [id, beam] : model.beams) addBar(beam);
  for (const auto& [id, node] : model.nodes)
    for (const auto& entry : node.loads) totals[entry.loadCase] -= entry.load->components[2];
  return totals;
}

}  // namespace

TEST_F(Examples, TheTwoStoreyFramesVerticalLoadIsItsMemberJointAndSelfWeightLoads) {
  GenerateExample("frame-2storey", project.path());
  // The input stage turned the member self-weights into dead loads.
  CPDataSS& model = GetAnalysisData();
  double selfWeight = 0;
  for (const auto& [id, column] : model.columns) selfWeight += column.SelfWeight();
  for (const auto& [id, beam] : model.beams) selfWeight += beam.SelfWeight();
  ASSERT_GT(selfWeight, 0.0);
  // Per storey, dead: four beams of 6 kN/m over 6 m, 15 kN on beam 1301, 50 kN down column 1201,
  // 30 kN at joint 1003, and the capital of column 1201: a quarter of (the 1600 × 1600 × 300 frustum
  // on the 500 × 500 column, 0.361 m³, plus the 4200 × 4200 × 100 drop panel, 1.764 m³, less
  // 0.1 m³ of column) at 25 kN/m³, 12.65625 kN; live: four beams of 3 kN/m, a trapezoid of 5 kN/m
  // ramping over 1.5 m at both ends of beam 1303, 12 kN at joint 1004; the project case only pushes
  // column 1202 sideways. The 6 × 6 m slab hands its 1.5 kN/m² dead with its own 120 mm at
  // 25 kN/m³, 4.5 kN/m² in all, and its 2 kN/m² live to the beams (the floor-load transfer).
  const std::map<int32_t, double> expected = {{1, 2 * (4 * 36 + 15 + 50 + 30 + 12.65625 + 36 * 4.5) + selfWeight},
                                              {2, 2 * (4 * 18 + 22.5 + 12 + 36 * 2.0)},
                                              {10001, 0}};
  const std::map<int32_t, double> totals = DownwardLoadByCase(model);
  ASSERT_EQ(totals.size(), expected.size());
  for (const auto& [loadCase, total] : expected) {
    SCOPED_TRACE(loadCase);
    ASSERT_TRUE(totals.contains(loadCase));
    EXPECT_NEAR(totals.at(loadCase), total, 1e-3 * (1 + total));
  }
  // The lateral load of the project case is there.
  EXPECT_EQ(loadstest::EntriesOfCase(loadstest::ColumnOf(model, 1, 1202)->lineLoads, 10001).size(), 1u);
}

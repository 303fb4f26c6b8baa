// The load totals of whole conversions of the two-storey frame with walls: per load pattern, the
// forces of the file equal the store's (kN × 1000) with the wall loads on beams and virtual beams
// and as nodal loads, and with the floor loads on the frames and on the slabs.
#include "E2kCheck.h"
#include "E2kLoadTotals.h"
#include "E2kReader.h"
#include "ExportStoreFactory.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "export/etabs/E2kFile.h"
#include "export/etabs/EtabsReading.h"
#include "host/Project.h"
#include "model/BeamElement.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "win/Paths.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace etabs_load_totals {

using kvqtest::StoreId;
using Frame = kvqtest::TwoStoreyFrame;

class EtabsLoadTotalsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqtest::InstallHostStoreys(Frame::HostStoreys(), project.path());
    kvqhost::SetProjectName(kvq::FromFsPath(project.path() / "demo"));
    kvqSetPvel(604, 60401);
    kvqSetPvel(603, 60302);
    builder.Store().materials.at(Frame::kSteel).steelGrade = 80202;
  }
  // A wall of floor 2 on its corners (bottom-i, bottom-j, top-j, top-i) with its four grid lines
  // from firstLine; the third is its top.
  CPWA& Wall(int id, std::array<int, 4> corners, int firstLine) {
    for (int k = 0; k < 4; ++k)
      builder.GridLine(firstLine + k, corners[static_cast<std::size_t>(k)], corners[static_cast<std::size_t>((k + 1) % 4)]);
    CPWA wall;
    wall.id = id;
    wall.floor = 2;
    wall.thickness = 200;
    wall.material = &builder.Store().materials.at(Frame::kConcrete);
    wall.corners = corners;
    wall.boundary = {firstLine, firstLine + 1, firstLine + 2, firstLine + 3};
    return builder.Store().walls.Put(id, wall);
  }
  std::string Written(const kvq::etabs::EtabsOptions& options) {
    kvq::etabs::EtabsModel model;
    model.options = options;
    kvq::etabs::NoProgress progress;
    kvq::etabs::ReadModelForE2k(model, progress, 1, builder.Store());
    EXPECT_TRUE(kvq::etabs::WriteE2k(model, progress, 1));
    return kvqtest::ReadBytes(project.path() / "Etabs文件" / "基本模型.e2k");
  }

  kvqtest::TempFolder project{true};
  kvqtest::AnalysisStoreBuilder builder;
  Frame frame{builder};
};

// A wall under the first upper beam carries 6 kN/m of dead load (36 kN) and 10 kN of live load at
// 2 m; a wall across the bay's diagonal, under no beam, 2 to 4 kN/m of dead load (22.5 kN over
// 7.5 m) and 5 kN of live load at its middle; 8 kN/m of live load on a lower beam (48 kN), 3 kN of
// wind along X at an upper corner, the frame's own 12 kN of dead load at a lower corner and 30 kN of
// dead load down a lower column (held on the column and on its one element, as a run holds it),
// which must stay a gravity load in the file.
TEST_F(EtabsLoadTotalsTest, EveryPatternTotalsTheStoresLoadsInEveryWallAndFloorLoadMode) {
  CPWA& underBeam = Wall(StoreId(2, 301), {StoreId(1, 1), StoreId(1, 2), StoreId(2, 2), StoreId(2, 1)}, 9001);
  builder.LineLoad(underBeam.lineLoads[9003], 1, kvq::model::kDistributedForce, 2, {{0, -6}, {-1, -6}});
  builder.LineLoad(underBeam.lineLoads[9003], 2, kvq::model::kConcentratedForce, 2, {{2, -10}});
  CPWA& diagonal = Wall(StoreId(2, 302), {StoreId(1, 1), StoreId(1, 3), StoreId(2, 3), StoreId(2, 1)}, 9011);
  builder.LineLoad(diagonal.lineLoads[9013], 1, kvq::model::kDistributedForce, 2, {{0, -2}, {-1, -4}});
  builder.LineLoad(diagonal.lineLoads[9013], 2, kvq::model::kConcentratedForce, 2, {{-0.5f, -5}});
  CPDataSS& store = builder.Store();
  builder.LineLoad(store.beamElements.Find(StoreId(1, Frame::kFirstBeamSegment))->lineLoads, 2, 3, 2,
                   {{0, -8}, {-1, -8}});
  builder.NodalLoad(store.nodes.at(StoreId(2, 3)), 101, {3, 0, 0, 0, 0, 0});
  builder.LineLoad(store.columns.Find(StoreId(1, Frame::kFirstColumn))->lineLoads, 1, kvq::model::kConcentratedForce, 2,
                   {{1.5f, -30}});
  builder.LineLoad(store.columnElements.Find(StoreId(1, Frame::kFirstColumnSegment))->lineLoads, 1,
                   kvq::model::kConcentratedForce, 2, {{1.5f, -30}});

  for (const int wallLoadMode : {0, 1}) {
    for (const int floorLoadMode : {0, 1}) {
      const std::string run = "wall-load mode " + std::to_string(wallLoadMode) + ", floor-load mode " +
                              std::to_string(floorLoadMode);
      const kvqtest::e2k::E2kFile read = kvqtest::e2k::ReadE2k(Written(
          {.floorLoadMode = floorLoadMode, .caseCode = 11, .wallLoadMode = wallLoadMode, .version = 1}));
      std::vector<kvqtest::e2k::E2kFinding> findings = kvqtest::e2k::AllE2kFindings(read);
      const auto file = kvqtest::e2k::E2kLoadTotals(read, findings);
      for (const kvqtest::e2k::E2kFinding& finding : findings)
        ADD_FAILURE() << run << ": " << kvqtest::e2k::DescribeFinding(finding);
      std::vector<std::string> notTotalled;
      const auto expected = kvqtest::e2k::InNewtons(
          kvqtest::mgt::StoreLoadTotals(store, kvqtest::e2k::SettingsShownByE2k(read), notTotalled));
      EXPECT_TRUE(notTotalled.empty()) << run;
      EXPECT_NEAR(expected.at("DEAD").fz, -(36 + 22.5 + 12 + 30) * 1000, 1) << run;
      EXPECT_NEAR(expected.at("LIVE").fz, -(10 + 5 + 48) * 1000, 1) << run;
      for (const auto& [name, total] : expected) {
        if (total.fx == 0 && total.fy == 0 && total.fz == 0) continue;
        ASSERT_EQ(file.count(name), 1u) << run << ": " << name;
        EXPECT_NEAR(file.at(name).fx, total.fx, 0.5) << run << ": " << name;
        EXPECT_NEAR(file.at(name).fy, total.fy, 0.5) << run << ": " << name;
        EXPECT_NEAR(file.at(name).fz, total.fz, 0.5) << run << ": " << name;
      }
    }
  }
}

}  // namespace etabs_load_totals

// Transfer beams to wall plates on a loaded one-storey frame: four columns of 3600 mm under four
// beams of 250 × 600.
#include "LoadingFixture.h"
#include "WallStepsFixture.h"
#include "building/ModelCheck.h"
#include "building/Parameters.h"
#include "generation/calcinfo/CalcInfoSteps.h"
#include "model/Beam.h"
#include "model/Wall.h"
#include "tower/Tower.h"

#include <algorithm>
#include <set>

namespace {

using loadingtest::FrameDocument;

class TransferBeamsTest : public LoadingTest {
 protected:
  // The beam along y = 0, between the columns at x = 0 and x = 6000.
  CPBE& FrontBeam() {
    for (auto& [id, beam] : store.beams) {
      const Point3f i = store.GetNodeCoord(beam.NodeI()), j = store.GetNodeCoord(beam.NodeJ());
      if (i.y == 0 && j.y == 0) return beam;
    }
    throw std::runtime_error("no front beam");
  }
  // The columns whose grid line has the node as an end.
  std::vector<const CPCL*> ColumnsAt(int32_t node) {
    std::vector<const CPCL*> found;
    for (const auto& [id, column] : store.columns)
      if (column.NodeI() == node || column.NodeJ() == node) found.push_back(&column);
    return found;
  }
  void Run() {
    CPProcSS pipeline(&store);
    pipeline.ProcessTransferBeams();
  }
  kvqtest::LogRecorder log;
  friend bool CouplingBeamConverted(TransferBeamsTest& test, int depth, int endCodeJ);
};

// Whether a coupling beam of the given depth on the 6000 mm front span becomes a plate with
// parameter 629 at 20.
bool CouplingBeamConverted(TransferBeamsTest& test, int depth, int endCodeJ) {
  nlohmann::json document = FrameDocument(1);
  document["beamSections"][0]["h"] = depth;
  test.Load(document);
  kvqSetPvel(629, 20.0f);
  CPBE& beam = test.FrontBeam();
  beam.couplingBeam = 1;
  beam.endCodeJ = endCodeJ;
  test.Run();
  return static_cast<bool>(beam.shellWall);
}

TEST_F(TransferBeamsTest, TransferBeamOverTwoColumnsBecomesAPlateAndSplitsTheColumns) {
  Load(FrameDocument(1));
  CPBE& beam = FrontBeam();
  beam.specialKind = 1;
  const int32_t beamId = beam.id, lineId = beam.gridLine->id, endI = beam.NodeI(), endJ = beam.NodeJ();
  const std::size_t columns = store.columns.Size();
  Run();

  const CPBE& converted = *store.beams.Find(beamId);
  ASSERT_TRUE(converted.shellWall);
  const CPWA& plate = *converted.shellWall;
  EXPECT_EQ(plate.id, -beamId);
  EXPECT_EQ(plate.thickness, 250);
  EXPECT_EQ(plate.corners[kvq::model::kTopI], endI);
  EXPECT_EQ(plate.corners[kvq::model::kTopJ], endJ);
  const int32_t bottomI = plate.corners[kvq::model::kBottomI], bottomJ = plate.corners[kvq::model::kBottomJ];
  EXPECT_TRUE(calcinfotest::IsAt(store.GetNodeCoord(bottomI), 0, 0, 3000));  // 600 under the beam's ends
  EXPECT_TRUE(calcinfotest::IsAt(store.GetNodeCoord(bottomJ), 6000, 0, 3000));
  EXPECT_EQ(store.FindNode(bottomI)->replacementNode, 0);  // the column's point is the corner itself

  // Four boundary lines, put in loop order: the beam's line, the bottom and the two sides.
  ASSERT_EQ(plate.boundary.size(), 4u);
  EXPECT_EQ(std::count(plate.boundary.begin(), plate.boundary.end(), lineId), 1);
  std::set<std::pair<int32_t, int32_t>> ends;
  for (int32_t id : plate.boundary) ends.insert({store.gridLines.at(id).nodeI, store.gridLines.at(id).nodeJ});
  EXPECT_EQ(ends, (std::set<std::pair<int32_t, int32_t>>{
                      {endI, endJ}, {bottomI, bottomJ}, {endI, bottomI}, {endJ, bottomJ}}));

  // Each column under the beam is now two columns that meet at the plate's bottom corner.
  EXPECT_EQ(store.columns.Size(), columns + 2);
  for (const auto& [end, corner] : {std::pair{endI, bottomI}, std::pair{endJ, bottomJ}}) {
    const std::vector<const CPCL*> upper = ColumnsAt(end), lower = ColumnsAt(corner);
    ASSERT_EQ(upper.size(), 1u);
    EXPECT_EQ(upper.front()->NodeJ(), corner);
    ASSERT_EQ(lower.size(), 2u);  // the upper piece ends there and the lower starts there
  }
  EXPECT_TRUE(log.warnings.empty());
  EXPECT_TRUE(kvqhost::ModelCheckEntries().empty());
}

TEST_F(TransferBeamsTest, BeamDeeperThanItsStoreyHangsItsPlateIntoTheFloorBelow) {
  nlohmann::json document = FrameDocument(2);
  document["beamSections"][0]["h"] = 4000;  // the storeys are 3600 high
  Load(document);
  CPBE* upper = nullptr;
  for (auto& [id, beam] : store.beams) {
    const Point3f i = store.GetNodeCoord(beam.NodeI()), j = store.GetNodeCoord(beam.NodeJ());
    if (beam.floor == 2 && i.y == 0 && j.y == 0) upper = &beam;
  }
  ASSERT_NE(upper, nullptr);
  upper->specialKind = 1;
  // One tower of two storeys of 3600, the upper standing on the lower.
  StructureTowerInfo::CPTowPre& towers = *GetTowerData();
  towers.m_vFlrTow.assign(2, {});
  for (int floor = 1; floor <= 2; ++floor) {
    StructureTowerInfo::STow& tower = towers.m_vFlrTow[static_cast<std::size_t>(floor - 1)][upper->tower];
    tower.nFlr = floor;
    tower.nTow = upper->tower;
    tower.nTowH = 3600;
  }
  towers.m_vFlrTow[1][upper->tower].vDownTow = {{1, upper->tower}};
  const std::size_t columns = store.columns.Size();
  Run();

  ASSERT_TRUE(upper->shellWall);
  const CPJD& bottomI = *store.FindNode(upper->shellWall->corners[kvq::model::kBottomI]);
  EXPECT_EQ(bottomI.floor, 1);
  EXPECT_EQ(bottomI.z, 3200.0f);
  // The columns of the floor below are split at the bottom corners.
  EXPECT_EQ(store.columns.Size(), columns + 2);
  EXPECT_EQ(ColumnsAt(bottomI.id).size(), 2u);
}

TEST_F(TransferBeamsTest, VirtualTransferBeamIsReportedAndStillConverted) {
  nlohmann::json document = FrameDocument(1);
  document["beamSections"][0]["b"] = 100;
  document["beamSections"][0]["h"] = 100;
  Load(document);
  CPBE& beam = FrontBeam();
  beam.specialKind = 1;
  const int32_t beamId = beam.id;
  Run();

  EXPECT_TRUE(store.beams.Find(beamId)->shellWall);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"虚梁定义为转换梁("), std::wstring::npos);
  const auto& entries = kvqhost::ModelCheckEntries();
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].errorCode, 1016);
  EXPECT_EQ(entries[0].elementKind, 12);
  EXPECT_EQ(entries[0].elementNumber, store.beams.Find(beamId)->numberOnFloor);
}

TEST_F(TransferBeamsTest, OrdinaryAndSlopedBeamsStayBeams) {
  Load(FrameDocument(1));
  CPBE& beam = FrontBeam();
  beam.specialKind = 2;  // a transfer beam that carries no wall
  CPBE* other = nullptr;
  for (auto& [id, b] : store.beams)
    if (id != beam.id && other == nullptr) other = &b;
  ASSERT_NE(other, nullptr);
  CPBE& sloped = *other;
  sloped.shellConversion = 1;
  store.FindNode(sloped.NodeJ())->z += 201;  // the ends differ by more than 200
  Run();
  for (const auto& [id, b] : store.beams) EXPECT_FALSE(b.shellWall) << id;
}

TEST_F(TransferBeamsTest, CouplingBeamOf299IsNeverConverted) { EXPECT_FALSE(CouplingBeamConverted(*this, 299, 0)); }
TEST_F(TransferBeamsTest, CouplingBeamOf300AtTheLargestRatioIsConverted) {
  EXPECT_TRUE(CouplingBeamConverted(*this, 300, 0));
}
TEST_F(TransferBeamsTest, HingedCouplingBeamStaysABeam) { EXPECT_FALSE(CouplingBeamConverted(*this, 300, 1)); }

// The frame with 300 mm deep beams and walls 1 and 2 on its side grids; the host relates front beam 1
// to wall 1 on one side and wall 2 on the other, over a clear length of 1200.
nlohmann::json FrameWithCouplingBeamRelation() {
  nlohmann::json document = FrameDocument(1);
  document["beamSections"][0]["h"] = 300;
  document["wallSections"] = {{{"thickness", 200}}};
  document["standardFloors"][0]["walls"] = {{{"id", 1401}, {"sect", 1}, {"grid", 3}},
                                            {{"id", 1402}, {"sect", 1}, {"grid", 4}}};
  document["standardFloors"][0]["wallBeamRelations"] = {
      {{"beam", 1}, {"first", {1}}, {"second", {2}}, {"length", 1200}}};
  return document;
}

TEST_F(TransferBeamsTest, HostRelationGivesTheCouplingBeamItsClearLength) {
  Load(FrameWithCouplingBeamRelation());
  kvqSetPvel(629, 5.0f);  // the span 6000 / 300 = 20 is too long; the clear 1200 / 300 = 4 is not
  CPBE& beam = FrontBeam();
  beam.couplingBeam = 1;
  Run();
  EXPECT_TRUE(beam.shellWall);
}

TEST_F(TransferBeamsTest, CouplingBeamWithOnlyOffsetWallsOnASideStaysABeam) {
  Load(FrameWithCouplingBeamRelation());
  kvqSetPvel(629, 5.0f);
  // Wall 1 of the floor lies off its grid line (the loading of walls is not built: it is put in here).
  CPWA& offsetWall = store.walls.FindOrInsert(1000001);
  offsetWall.id = 1000001;
  offsetWall.floor = 1;
  offsetWall.numberOnFloor = 1;
  offsetWall.offset = 100;
  CPBE& beam = FrontBeam();
  beam.couplingBeam = 1;
  Run();
  EXPECT_FALSE(beam.shellWall);
}

TEST_F(TransferBeamsTest, TransferBeamEndOnNothingIsReported) {
  Load(FrameDocument(1));
  CPBE& beam = FrontBeam();
  beam.specialKind = 1;
  // The column under end j goes: only the crossing beam, no transfer beam, meets the beam there.
  for (const CPCL* column : ColumnsAt(beam.NodeJ())) store.columns.Erase(column->id);
  Run();

  EXPECT_TRUE(beam.shellWall);
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"托墙转换梁一端未与柱正确连接"), std::wstring::npos);
  ASSERT_EQ(kvqhost::ModelCheckEntries().size(), 1u);
  EXPECT_EQ(kvqhost::ModelCheckEntries()[0].errorCode, 1017);
}

TEST_F(TransferBeamsTest, TransferBeamOnAWallTopStaysABeamAndIsReported) {
  Load(FrameDocument(1));
  CPBE& beam = FrontBeam();
  beam.specialKind = 1;
  // A wall under the beam, its top edge on the beam's grid line.
  CPWA& wall = store.walls.FindOrInsert(1000099);
  wall.id = 1000099;
  wall.floor = 1;
  wall.numberOnFloor = 99;
  const std::vector<const CPCL*> left = ColumnsAt(beam.NodeI()), right = ColumnsAt(beam.NodeJ());
  wall.corners = {left.front()->NodeJ(), right.front()->NodeJ(), beam.NodeJ(), beam.NodeI()};
  wall.boundary = {beam.gridLine->id};
  Run();

  EXPECT_FALSE(beam.shellWall);
  ASSERT_EQ(kvqhost::ModelCheckEntries().size(), 1u);
  EXPECT_EQ(kvqhost::ModelCheckEntries()[0].errorCode, 1015);
  ASSERT_EQ(log.warnings.size(), 1u);
}

}  // namespace

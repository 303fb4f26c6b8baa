// Beams turned into shells: the points of each beam's shell mesh in rows, its cells and corners,
// its grades and the design library's section values.
#include "LoadedStoreFixture.h"
#include "LogRecorder.h"
#include "building/HostModel.h"
#include "building/RcDesignLibrary.h"
#include "export/abaqus/model/FeaInfoReader.h"
#include "model/Beam.h"
#include "model/CPMat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using namespace kvq::abaqus;
using kvqtest::kFloor1;

struct MeshSpot {
  int node;
  float s;
  float t;
};

// A beam of floor 1 whose shell wall runs along X from node 1000001 (0, 0, 3000) to 1000003.
class AbaqusBeamsAsShells : public ::testing::Test {
 protected:
  void SetUp() override {
    kvqhost::InstallBuildingModel({}, std::filesystem::current_path());
    concrete.concreteGrade = 32.7f;
  }
  void WriteDesignFile(const std::string& entries) {
    std::ofstream(kvqhost::RcDesignFile(std::filesystem::current_path()), std::ios::binary)
        << R"({"format": "kvq-rcdesign", "version": 1, )" << entries << "}";
  }
  CPBE& ShellBeam(int id, int number, const std::vector<MeshSpot>& spots) {
    CPBE& beam = loaded.Store().beams.FindOrInsert(id);
    beam.floor = 1;
    beam.tower = 2;
    beam.numberOnFloor = number;
    beam.constructionStage = 3;
    beam.material = &concrete;
    beam.shellWall = std::make_shared<CPWA>();
    beam.shellWall->thickness = 250;
    beam.shellWall->corners = {kFloor1 + 1, kFloor1 + 3, kFloor1 + 3, kFloor1 + 1};
    beam.shellWall->mesh = std::make_shared<CPSup>();
    for (const MeshSpot& spot : spots) {
      kvq::model::MeshPoint point;
      point.nodeId = spot.node;
      point.x = spot.s;
      point.y = spot.t;
      beam.shellWall->mesh->points.push_back(point);
    }
    return beam;
  }
  static std::vector<int> Ids(const std::vector<DmShellPoint>& cell) {
    std::vector<int> ids;
    for (const DmShellPoint& point : cell) ids.push_back(point.id);
    return ids;
  }

  kvqtest::LoadedStore loaded;
  CPMat concrete;
  DataModel model;
  FeaInfoReader reader;
};

// Three rows of five, listed top row first and each from the far end; the bottom row's heights
// stray by under 1 mm, its end points are nodes.
std::vector<MeshSpot> ThreeByFive() {
  std::vector<MeshSpot> spots;
  for (const float t : {600.0f, 300.0f})
    for (const float s : {6000.0f, 4500.0f, 3000.0f, 1500.0f, 0.0f}) spots.push_back({0, s, t});
  const std::vector<MeshSpot> bottom = {
      {kFloor1 + 3, 6000, 0.8f}, {0, 4500, 0}, {0, 3000, 0.5f}, {0, 1500, 0.3f}, {kFloor1 + 1, 0, 0}};
  spots.insert(spots.end(), bottom.begin(), bottom.end());
  return spots;
}

TEST_F(AbaqusBeamsAsShells, RowsCellsCornersGradesAndScaledSectionValues) {
  WriteDesignFile(R"("beamLabels": [{"floor": 1, "index": 11, "label": "KL1"}],
    "sectionValues": [{"label": "KL1", "values": [1e6, 3, 2e6, 4, 5, 6, 7, 8, 9e6, 10, 11, 12, 13, 14, 15]}])");
  ShellBeam(7, 12, ThreeByFive());
  reader.ReadBeamsAsShells(model, loaded.Store());

  ASSERT_EQ(model.m_mapBeamShell[1].size(), 1u);
  const DmBeamShell& record = model.m_mapBeamShell[1][0];
  EXPECT_EQ(record.tower, 2);
  EXPECT_EQ(record.memberNumber, 12);
  EXPECT_EQ(record.stage, 3);
  EXPECT_FLOAT_EQ(record.thickness, 0.25f);
  EXPECT_EQ(record.concreteGrade, CString(L"C32"));
  EXPECT_EQ(record.rebarGrade1, CString(L"HRB400"));
  EXPECT_EQ(record.rebarGrade2, CString(L"HRB400"));
  EXPECT_EQ(record.sectionValues, (std::array<double, 14>{1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}));

  // Unnumbered points take -(1,000,000 + c) in mesh order: the top row -1000001 (far end) to
  // -1000005, the middle row -1000006 to -1000010, the bottom row's three -1000011 to -1000013.
  EXPECT_EQ(record.cornerPoints, (std::array<int, 4>{kFloor1 + 1, kFloor1 + 3, -1000001, -1000005}));
  ASSERT_EQ(record.cells.size(), 8u);
  EXPECT_EQ(Ids(record.cells[0]), (std::vector<int>{-1000010, -1000009, -1000013, kFloor1 + 1}));
  EXPECT_EQ(Ids(record.cells[3]), (std::vector<int>{-1000007, -1000006, kFloor1 + 3, -1000011}));
  EXPECT_EQ(Ids(record.cells[7]), (std::vector<int>{-1000002, -1000001, -1000006, -1000007}));

  // A point's record: its 3D position on the wall and its plane values.
  const DmShellPoint& point = record.cells[0][2];
  EXPECT_FLOAT_EQ(static_cast<float>(point.xyz[0]), 1500.0f);
  EXPECT_FLOAT_EQ(static_cast<float>(point.xyz[2]), 3000.3f);
  EXPECT_FLOAT_EQ(static_cast<float>(point.plane[1]), 0.3f);
  EXPECT_EQ(model.m_mapBeamShellPoint.size(), 15u);
  EXPECT_EQ(model.m_mapBeamShellPoint.at({-1000013, 1}), (std::vector<float>{1, 1500, 0, 3000.3f}));
  EXPECT_EQ(model.m_mapBeamShellPoint.at({kFloor1 + 3, 1}), (std::vector<float>{1, 6000, 0, 3000}));
}

TEST_F(AbaqusBeamsAsShells, ShorterLastRowLimitsCellsAndTheSecondCornerAndTheCountRunsOn) {
  WriteDesignFile(R"("beamLabels": [{"floor": 1, "index": 11, "label": "A"}, {"floor": 1, "index": 12, "label": "B"}],
    "sectionValues": [{"label": "A", "values": [1, 7]}, {"label": "B", "values": [1, 3, 5]}])");
  ShellBeam(7, 12, ThreeByFive());  // grade code 7
  std::vector<MeshSpot> rows554;
  for (const float t : {0.0f, 300.0f})
    for (const float s : {0.0f, 1000.0f, 2000.0f, 3000.0f, 4000.0f}) rows554.push_back({0, s, t});
  for (const float s : {0.0f, 1000.0f, 2000.0f, 3000.0f}) rows554.push_back({0, s, 600});
  ShellBeam(8, 13, rows554);  // three values only
  ShellBeam(9, 14, {});       // no mesh points: no record
  kvqtest::LogRecorder log;
  reader.ReadBeamsAsShells(model, loaded.Store());

  ASSERT_EQ(model.m_mapBeamShell[1].size(), 2u);
  const DmBeamShell& graded = model.m_mapBeamShell[1][0];
  EXPECT_EQ(graded.rebarGrade1, CString(L"HPB300"));
  EXPECT_EQ(graded.sectionValues, (std::array<double, 14>{}));

  const DmBeamShell& record = model.m_mapBeamShell[1][1];
  EXPECT_EQ(record.rebarGrade1, CString(L"HRB400"));
  EXPECT_EQ(record.sectionValues, (std::array<double, 14>{}));
  // The second beam's points go on from -1000014: row 0 is -1000014 .. -1000018, row 2 ends at
  // -1000027; the last row has 4 points, so the second corner is point 3 of the first row.
  EXPECT_EQ(record.cornerPoints, (std::array<int, 4>{-1000014, -1000017, -1000027, -1000024}));
  ASSERT_EQ(record.cells.size(), 6u);
  EXPECT_EQ(Ids(record.cells[2]), (std::vector<int>{-1000021, -1000022, -1000017, -1000016}));
  EXPECT_EQ(Ids(record.cells[5]), (std::vector<int>{-1000026, -1000027, -1000022, -1000021}));

  ASSERT_EQ(log.warnings.size(), 2u);  // both short value lists
  EXPECT_NE(log.warnings[1].find(L"13"), std::wstring::npos);
}

// The run's first two points without a node, on a beam of floor 2, take -(2 × 1,000,000 + 1) and
// -(2 × 1,000,000 + 2); a point with a node keeps the node's id.
TEST_F(AbaqusBeamsAsShells, UnnumberedPointsAreNumberedOnTheirBeamsFloor) {
  ShellBeam(7, 12, {{0, 0, 0}, {kFloor1 + 3, 6000, 0}, {0, 3000, 0}}).floor = 2;
  reader.ReadBeamsAsShells(model, loaded.Store());
  ASSERT_EQ(model.m_mapBeamShell[2].size(), 1u);
  const DmBeamShell& record = model.m_mapBeamShell[2][0];
  EXPECT_EQ(record.cornerPoints, (std::array<int, 4>{-2000001, kFloor1 + 3, kFloor1 + 3, -2000001}));
  EXPECT_EQ(model.m_mapBeamShellPoint.count({-2000002, 2}), 1u);
  EXPECT_EQ(model.m_mapBeamShellPoint.count({-1000001, 1}), 0u);
}

TEST_F(AbaqusBeamsAsShells, WithoutTheDesignLibraryEveryBeamIsStillRecordedPlainBars) {
  ShellBeam(7, 12, ThreeByFive());
  reader.ReadBeamsAsShells(model, loaded.Store());
  ASSERT_EQ(model.m_mapBeamShell[1].size(), 1u);
  EXPECT_EQ(model.m_mapBeamShell[1][0].rebarGrade2, CString(L"HPB300"));
  EXPECT_EQ(model.m_mapBeamShell[1][0].cells.size(), 8u);
}

TEST_F(AbaqusBeamsAsShells, GradeCodesNameTheirBarsAndOthersPlainBars) {
  // Beam k (member k + 1) has the grade code of case k; one point each.
  const std::vector<std::pair<int, const wchar_t*>> cases = {{1, L"HPB300"}, {2, L"HRB335"}, {3, L"HRB400"},
                                                             {4, L"HRB500"}, {5, L"CRB550"}, {6, L"HPB235"},
                                                             {0, L"HPB300"}, {7, L"HPB300"}};
  std::string labels;
  std::string values;
  for (std::size_t k = 0; k < cases.size(); ++k) {
    const std::string n = std::to_string(k);
    labels += (k ? ", " : "") + std::string(R"({"floor": 1, "index": )") + n + R"(, "label": "L)" + n + R"("})";
    values += (k ? ", " : "") + std::string(R"({"label": "L)") + n + R"(", "values": [0, )" +
              std::to_string(cases[k].first) + "]}";
    ShellBeam(static_cast<int>(k) + 1, static_cast<int>(k) + 1, {{0, 0, 0}});
  }
  WriteDesignFile(R"("beamLabels": [)" + labels + R"(], "sectionValues": [)" + values + "]");
  reader.ReadBeamsAsShells(model, loaded.Store());
  ASSERT_EQ(model.m_mapBeamShell[1].size(), cases.size());
  for (std::size_t k = 0; k < cases.size(); ++k) {
    EXPECT_EQ(model.m_mapBeamShell[1][k].rebarGrade1, CString(cases[k].second)) << cases[k].first;
    const int id = -(kFloor1 + static_cast<int>(k) + 1);
    EXPECT_EQ(model.m_mapBeamShell[1][k].cornerPoints, (std::array<int, 4>{id, id, id, id}));
    EXPECT_TRUE(model.m_mapBeamShell[1][k].cells.empty());
  }
}

}  // namespace

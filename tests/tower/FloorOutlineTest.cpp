// The floor outline file: the bytes of a small project against a hand-written golden, a project
// without floors, a file that cannot be written, and both examples read back by a reader that
// checks the counts and that every segment names numbered points.
#include "TowerDataFixture.h"
#include "TempFolder.h"
#include "building/HostModel.h"
#include "mfc/MessageBox.h"

#include <fstream>
#include <sstream>

namespace {

const std::filesystem::path kOutline = "FloorOutline.txt";

// Standard floor 1: joints 1 to 9, grid lines 1 to 7; beams on grid lines 7 (joints 5 and 9) and
// 3 (joints 2 and 5), in that order; the other grid lines carry nothing. Standard floor 2: a
// column alone on joint 1 at (1234567, -20) and a joint without members. Natural floors 1 and 3
// stand on standard floor 1, floor 2 on standard floor 2.
nlohmann::json OutlineBuilding() {
  towertest::PlanFloor lone;
  lone.AddJoint(1234567, -20);
  lone.AddJoint(0, 0);
  lone.columns.push_back(1);
  nlohmann::json document = towertest::BuildingOf({towertest::PlanFloor{}, lone}, {1, 2, 1});
  nlohmann::json& first = document["standardFloors"][0];
  const std::vector<std::pair<double, double>> joints = {{0, 0},    {0, 2500},    {1000, 0},  {2000, 0},   {4000, 2500},
                                                         {3000, 0}, {5000, 0},    {6000, 0},  {4000, 7500.5}};
  for (std::size_t k = 0; k < joints.size(); ++k)
    first["joints"].push_back({{"id", 10000001 + static_cast<int>(k)}, {"x", joints[k].first}, {"y", joints[k].second}});
  const std::vector<std::pair<int, int>> grids = {{1, 3}, {3, 4}, {2, 5}, {4, 6}, {6, 7}, {7, 8}, {5, 9}};
  for (std::size_t k = 0; k < grids.size(); ++k)
    first["grids"].push_back({{"id", 11000001 + static_cast<int>(k)}, {"i", grids[k].first}, {"j", grids[k].second}});
  first["beams"].push_back({{"id", 12000001}, {"sect", 1}, {"grid", 7}});
  first["beams"].push_back({{"id", 12000002}, {"sect", 1}, {"grid", 3}});
  return document;
}

TEST(FloorOutline, TheFileHoldsEachNaturalFloorsPointsAndSegmentsInCrLfLines) {
  towertest::OpenBuilding building(OutlineBuilding());
  kvqhost::ClearMessageBoxes();
  WriteDataForOutline();
  const std::string floor1 =
      "3\r\n"
      "1     0,2500\r\n"
      "2     4000,2500\r\n"
      "3     4000,7500.5\r\n"
      "2\r\n"
      "1         1,    2\r\n"
      "2         2,    3\r\n";
  const std::string floor2 =
      "1\r\n"
      "1     1.23457e+06,-20\r\n"
      "0\r\n";
  EXPECT_EQ(kvqtest::ReadBytes(kOutline), "3\r\n" + floor1 + floor2 + floor1);
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text, L"生成外轮廓接口文件成功!");
}

// The building model refuses a building without storeys; a host without an open model has none.
TEST(FloorOutline, AHostWithoutNaturalFloorsWritesTheCountZero) {
  kvqtest::TempFolder folder(true);
  WriteDataForOutline();
  EXPECT_EQ(kvqtest::ReadBytes(kOutline), "0\r\n");
}

TEST(FloorOutline, AFileThatCannotBeWrittenIsToldAndLeavesNothingBehind) {
  towertest::OpenBuilding building(OutlineBuilding());
  // A folder where the file should go: the file cannot take its place.
  std::filesystem::create_directory(kOutline);
  const std::vector<std::string> before = kvqtest::FilesUnder(std::filesystem::current_path());
  kvqhost::ClearMessageBoxes();
  WriteDataForOutline();
  ASSERT_EQ(kvqhost::MessageBoxes().size(), 1u);
  EXPECT_EQ(kvqhost::MessageBoxes()[0].text.rfind(L"外轮廓接口文件FloorOutline.txt未能写出：", 0), 0u)
      << kvq::WideToUtf8(kvqhost::MessageBoxes()[0].text);
  EXPECT_TRUE(std::filesystem::is_directory(kOutline));
  EXPECT_EQ(kvqtest::FilesUnder(std::filesystem::current_path()), before);
}

// Reads the file as its outside reader would: every count matches its lines, every point and
// segment is numbered 1, 2, ... and every segment names points of its floor. Answers the floors.
int CheckOutlineFile(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string line;
  auto next = [&]() {
    EXPECT_TRUE(std::getline(in, line));
    EXPECT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r');
    line.pop_back();
    return line;
  };
  const int floors = std::stoi(next());
  for (int floor = 1; floor <= floors; ++floor) {
    const int points = std::stoi(next());
    for (int p = 1; p <= points; ++p) {
      next();
      EXPECT_EQ(std::stoi(line.substr(0, 6)), p);
      EXPECT_NE(line.find(','), std::string::npos);
    }
    const int segments = std::stoi(next());
    for (int s = 1; s <= segments; ++s) {
      next();
      EXPECT_EQ(line.size(), 17u) << line;
      EXPECT_EQ(std::stoi(line.substr(0, 6)), s);
      for (int point : {std::stoi(line.substr(6, 5)), std::stoi(line.substr(12, 5))}) {
        EXPECT_GE(point, 1) << line;
        EXPECT_LE(point, points) << line;
      }
    }
  }
  EXPECT_FALSE(std::getline(in, line));
  return floors;
}

TEST(FloorOutline, TheExamplesGiveFilesTheirReaderAccepts) {
  for (const char* example : {"frame-2storey", "frame-shear-wall"}) {
    SCOPED_TRACE(example);
    kvqtest::TempFolder project(true);
    std::string error;
    ASSERT_TRUE(kvqhost::OpenBuildingModel(kvqtest::CopyExample(example, project.path()), error)) << error;
    WriteDataForOutline();
    EXPECT_GT(CheckOutlineFile(kvqtest::ReadBytes(project / "FloorOutline.txt")), 0);
    kvqhost::CloseBuildingModel(error);
  }
}

}  // namespace

// A two-flight stair on every storey of a five-storey frame, as fea.dat holds it: the flats rest on
// the beams at the floor levels node for node, the foot corner of each stair stays tied to the top
// corner of the stair below, and the first storey's flat stands on the ground.
#include "FeaMeshCheck.h"
#include "FeaRecordFields.h"
#include "FeaTestSupport.h"

#include "host/CommandFunc.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Position = std::array<double, 3>;

// The lines of the section under keyword, up to the next keyword.
std::vector<std::string> SectionLines(const std::string& text, const std::string& keyword) {
  std::vector<std::string> lines;
  const std::size_t start = text.find("\n" + keyword + "\r\n");
  if (start == std::string::npos) return lines;
  std::stringstream in(text.substr(start + keyword.size() + 3));
  for (std::string line; std::getline(in, line) && !line.empty() && line[0] != '*';) {
    if (line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::map<int, Position> NodePositions(const std::string& text) {
  std::map<int, Position> nodes;
  for (const std::string& line : SectionLines(text, "*NODE")) {
    const std::vector<double> c = kvqtest::Numbers(kvqtest::Field(" " + line.substr(line.find('\t') + 1), "C"));
    if (c.size() == 3) nodes[std::atoi(line.c_str())] = {c[0], c[1], c[2]};
  }
  return nodes;
}

// The file without its ties (the constraints that make a node follow another), so that a tied
// node lying inside a beam element counts as hanging there.
std::string WithoutTies(const std::string& text) {
  std::stringstream in(text);
  std::string kept;
  for (std::string line; std::getline(in, line);)
    if (line.find(" M=") == std::string::npos || line.find("\tR=") == std::string::npos) kept += line + "\n";
  return kept;
}

bool Near(const Position& p, const Position& q) {
  return std::fabs(p[0] - q[0]) < 1e-4 && std::fabs(p[1] - q[1]) < 1e-4 && std::fabs(p[2] - q[2]) < 1e-4;
}

class StairMeshTest : public kvqtest::FeaTest {};

TEST_F(StairMeshTest, FlatsRestOnTheirBeamsNodeForNodeAndStairsStayTiedAcrossFloors) {
  kvqtest::TempFolder folder(true);
  std::filesystem::copy(std::filesystem::path(KVQ_FIXTURES_DIR) / "stairs" / "stair-frame-5storey", folder.path(),
                        std::filesystem::copy_options::recursive);
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(folder.path(), error)) << error;
  OnCmdGenData();
  const std::string text = kvqtest::ReadBytes(folder / "fea.dat");
  ASSERT_NE(text.find("*PART"), std::string::npos);

  EXPECT_EQ(kvqtest::MeshProblems(text), std::vector<std::string>{});
  // Every node the flats share with the beams they lie on cuts those beams, the foot corner tied
  // to the stair below included.
  EXPECT_EQ(kvqtest::UncutBars(WithoutTies(text)), std::vector<std::string>{});

  const std::map<int, Position> nodes = NodePositions(text);
  std::map<int, std::string> constraints;
  for (const std::string& line : SectionLines(text, "*CONSTRAINT"))
    constraints[std::atoi(line.c_str())] = line.substr(line.find('\t') + 1);
  // Storeys 2 to 5 stand on the stair below: the outer foot corner of the first flight (x 0,
  // y 7400: the flight is 1400 wide from y 6000) follows the outer top corner of the last flight
  // of the storey below (x 0, y 7600: 1400 wide from y 9000), 200 mm away at the floor level.
  for (const double level : {3.0, 6.0, 9.0, 12.0}) {
    SCOPED_TRACE(level);
    int foot = 0, top = 0;
    for (const auto& [id, at] : nodes) {
      if (Near(at, {0.0, 7.4, level})) foot = id;
      if (Near(at, {0.0, 7.6, level})) top = id;
    }
    ASSERT_NE(foot, 0);
    ASSERT_NE(top, 0);
    EXPECT_EQ(kvqtest::Field(" " + constraints[foot], "M"), std::to_string(top));
  }
  // The first storey's bottom flat (x 0 to 300, y 6000 to 7400) lies on the ground: every node of
  // it is held in all six directions.
  int onGround = 0;
  for (const auto& [id, at] : nodes) {
    if (at[2] != 0.0 || at[0] > 0.3 + 1e-4 || at[1] < 6.0 - 1e-4 || at[1] > 7.4 + 1e-4) continue;
    ++onGround;
    EXPECT_EQ(constraints[id].rfind("R=1,1,1,1,1,1 T=1", 0), 0u) << "node " << id << ": " << constraints[id];
  }
  // Its corners and the nodes its 1400 mm sides are divided at (500 mm stretches: three each).
  EXPECT_EQ(onGround, 8);
}

}  // namespace

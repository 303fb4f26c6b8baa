// Labels of line and area objects shared by equal point sequences; nodes that cut walls; the mean
// temperatures of a wall's corner nodes.
#include "export/etabs/EtabsNodes.h"
#include "export/etabs/EtabsReading.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace etabs_labels {

using kvq::etabs::EtabsArea;
using kvq::etabs::EtabsLine;
using kvq::etabs::EtabsModel;
using kvq::etabs::NodeRec;

TEST(EtabsLabels, LinesShareALabelOnlyForTheSamePointsInTheSameOrder) {
  struct Row {
    int kind;
    bool link;
    int nodeI, nodeJ;
    const wchar_t* label;
  };
  // Nodes 101..109 are at points 1..9 (three columns stacked on points 1 → 2); node 999 has none.
  const Row rows[] = {
      {2, false, 101, 102, L"C1"}, {2, false, 101, 102, L"C1"}, {2, false, 101, 102, L"C1"},
      {2, false, 103, 104, L"C2"}, {1, false, 105, 107, L"B1"}, {1, false, 107, 105, L"B2"},
      {3, true, 101, 104, L"LN1"}, {3, false, 101, 104, L"BR1"}, {3, false, 999, 104, L"BR2"},
      {1, false, 105, 107, L"B1"}, {0, false, 101, 102, L"kept"},
  };
  EtabsModel model;
  for (int n = 1; n <= 9; ++n) model.nodePoint[100 + n] = n;
  for (const Row& row : rows) {
    EtabsLine line;
    line.kind = row.kind;
    line.isLink = row.link;
    line.nodeI = row.nodeI;
    line.nodeJ = row.nodeJ;
    line.label = L"kept";
    model.lines.push_back(line);
  }
  kvq::etabs::AssignObjectLabels(model);
  for (std::size_t k = 0; k < std::size(rows); ++k) EXPECT_EQ(model.lines[k].label, rows[k].label) << k;
}

TEST(EtabsLabels, WallsAndSlabsAreNumberedApartAndASlabInAnotherStartingOrderIsAnother) {
  EtabsModel model;
  for (int n = 1; n <= 9; ++n) model.nodePoint[100 + n] = n;
  const auto wall = [&](std::array<int, 4> nodes) {
    EtabsArea area;
    area.areaKind = 1;
    area.nodes = nodes;
    model.areas.push_back(area);
  };
  const auto slab = [&](std::vector<int> nodes) {
    EtabsArea area;
    area.areaKind = 2;
    area.floorNodes = std::move(nodes);
    model.areas.push_back(area);
  };
  slab({101, 102, 103});
  wall({101, 102, 104, 103});
  slab({102, 103, 101});
  slab({101, 102, 103, 104});
  slab({101, 102, 103});
  wall({101, 102, 104, 103});
  wall({101, 102, 104, 105});
  kvq::etabs::AssignObjectLabels(model);
  std::vector<std::wstring> names;
  for (const EtabsArea& area : model.areas) names.push_back(area.outputName);
  EXPECT_EQ(names, (std::vector<std::wstring>{L"S1", L"W1", L"S2", L"S3", L"S1", L"W1", L"W2"}));
}

NodeRec At(float x, float y, float z, int floor) {
  NodeRec rec;
  rec.x = x;
  rec.y = y;
  rec.z = z;
  rec.floor = floor;
  return rec;
}

TEST(EtabsWallNodes, WithinNineMillimetresTheFirstWallNodeIsTakenAndNumbersContinueTheStory) {
  EtabsModel model;
  model.floorTable[3] = 17;  // the node reading and the extra nodes went up to 3,000,017
  NodeRec first = At(1000, 2000, 9000, 3);
  EXPECT_EQ(kvq::etabs::AddWallNode(model, first), 3'000'018);
  struct Case {
    float dx, dy, dz;
    int number;
  };
  const Case cases[] = {
      {9, 9, 9, 3'000'018}, {-9, 0, 0, 3'000'018}, {10, 0, 0, 3'000'019}, {0, 10, 0, 3'000'020},
      {0, 0, -10, 3'000'021}, {9.5f, 0, 0, 3'000'018},
  };
  for (const Case& c : cases) {
    NodeRec rec = At(1000 + c.dx, 2000 + c.dy, 9000 + c.dz, 3);
    EXPECT_EQ(kvq::etabs::AddWallNode(model, rec), c.number) << c.dx << " " << c.dy << " " << c.dz;
    EXPECT_EQ(rec.id, c.number);
  }
  EXPECT_EQ(model.wallAddedNodes.size(), 4u);
  EXPECT_EQ(model.usedNodes.count(3'000'021), 1u);
  EXPECT_EQ(model.allNodes.at(3'000'019).x, 1010.0f);
  // Extra nodes are another list: the same place gives a new number, and wall nodes go on after it.
  NodeRec extra = At(1000, 2000, 9000, 3);
  EXPECT_EQ(kvq::etabs::AddExtraNode(model, extra), 3'000'022);
  NodeRec again = At(5000, 2000, 9000, 3);
  EXPECT_EQ(kvq::etabs::AddWallNode(model, again), 3'000'023);
  EXPECT_EQ(model.addedNodes.size(), 1u);
}

// Nodes on both sides of cell borders (every 20 mm, and 0): the earliest node within 10 mm wins
// wherever it lies, and 10 mm apart is apart.
TEST(EtabsWallNodes, TheEarliestNearNodeWinsAcrossCellBorders) {
  EtabsModel model;
  const float xs[] = {25, 15, -5, 1000, -1e9f};  // numbers 1,000,001 … 1,000,005
  for (const float x : xs) {
    NodeRec rec = At(x, 0, 0, 1);
    kvq::etabs::AddExtraNode(model, rec);
  }
  struct Case {
    float x, y, z;
    int number;
  };
  const Case cases[] = {
      {19, 0, 0, 1'000'001},     // 6 from 25 and 4 from 15: 25 was made first
      {10, 0, 0, 1'000'002},     // 15 lies 5 away, 25 lies 15 away
      {4.9f, 0, 0, 1'000'003},   // -5 lies 9.9 away across the border at 0, 15 lies 10.1 away
      {-14.9f, 0, 0, 1'000'003}, // 9.9 below -5, across the border at -20
      {1009.99f, 9.99f, -9.99f, 1'000'004},
      {990, 0, 0, 1'000'006},    // exactly 10 below 1000: a node of its own
      {-1e9f, 5, 0, 1'000'005},
  };
  for (const Case& c : cases) {
    NodeRec rec = At(c.x, c.y, c.z, 1);
    EXPECT_EQ(kvq::etabs::AddExtraNode(model, rec), c.number) << c.x << " " << c.y << " " << c.z;
  }
  // A place that is not a number is near nothing, not even itself.
  NodeRec nan1 = At(std::nanf(""), 0, 0, 1), nan2 = At(std::nanf(""), 0, 0, 1);
  EXPECT_EQ(kvq::etabs::AddExtraNode(model, nan1), 1'000'007);
  EXPECT_EQ(kvq::etabs::AddExtraNode(model, nan2), 1'000'008);
}

TEST(EtabsWallNodes, MeanTemperaturesOfTheNodesThatCarryTheCase) {
  EtabsModel model;
  model.allNodes[1].loads[L"TEMPU"][L"T"] = 20;
  model.allNodes[2].loads[L"TEMPU"][L"T"] = 30;
  model.allNodes[2].loads[L"TEMPD"][L"T"] = -6;
  model.allNodes[3].loads[L"TEMPD"][L"FZ"] = 5;  // the case without T counts as 0
  model.allNodes[4].loads[L"DEAD"][L"T"] = 99;
  struct Case {
    std::vector<int> nodes;
    float up, down;
  };
  const Case cases[] = {
      {{1, 2, 4, 5}, 25, -6},    // 5 is not a node of the model
      {{1, 4}, 20, 0},           // no TEMPD: 0
      {{2, 3}, 30, -3},          // (−6 + 0) / 2
      {{}, 0, 0},
  };
  for (const Case& c : cases) {
    float up = 7, down = 7;
    kvq::etabs::MeanNodeTemperatures(model, c.nodes, up, down);
    EXPECT_FLOAT_EQ(up, c.up) << c.nodes.size();
    EXPECT_FLOAT_EQ(down, c.down) << c.nodes.size();
  }
}

}  // namespace etabs_labels

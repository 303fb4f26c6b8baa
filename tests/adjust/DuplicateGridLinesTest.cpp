// Grid lines on one pair of nodes made one, with what stood on the others.
#include "NodeMergeFixture.h"

#include "model/CPLoad.h"

namespace mergetest {
namespace {

class DuplicateLines : public NodeMergeTest {
 protected:
  DuplicateLines() {
    Node(1, 0.0f, 0.0f, 0.0f);
    Node(2, 1000.0f, 0.0f, 0.0f);
    Node(3, 1000.0f, 0.0f, 3000.0f);
  }
  // A grid line on nodes 1 and 2 whatever lines already join them.
  void Duplicate(int32_t id, bool reversed = false) {
    CPWG& line = store.gridLines[id];
    line.id = id;
    line.nodeI = reversed ? 2 : 1;
    line.nodeJ = reversed ? 1 : 2;
  }
  // A wall of that id, bounded by its own line and two more.
  void WallOn(int32_t id) {
    Line(50, 2, 3);
    Line(51, 3, 1);
    Wall(id, {1, 2, 3, 3}, {id, 50, 51});
  }
  float LoadValue(const CPBE& beam, std::size_t k) const { return beam.lineLoads.at(k).load->points[0][1]; }
};

TEST_F(DuplicateLines, AWallsLineSurvivesElseTheSmallestId) {
  struct Case {
    std::vector<int32_t> walls;
    int32_t survivor;
  };
  for (const Case& c : {Case{{}, 7}, Case{{30}, 30}, Case{{12, 30}, 12}, Case{{7}, 7}}) {
    store.gridLines.erase(7);
    store.gridLines.erase(12);
    store.gridLines.erase(30);
    store.walls.Clear();
    Duplicate(7);
    Duplicate(12, true);
    Duplicate(30);
    for (int32_t wall : c.walls) WallOn(wall);
    MergeDuplicateGridLines(pipeline);
    for (int32_t id : {7, 12, 30})
      EXPECT_EQ(store.gridLines.count(id), id == c.survivor ? 1u : 0u) << "survivor " << c.survivor << ", line " << id;
  }
}

// Two shared pairs whose ids interleave, among lines that share one node with them or none: each
// pair keeps its own smallest id, and no line merges into another pair's survivor.
TEST_F(DuplicateLines, EachSharedPairKeepsItsOwnSmallestId) {
  Node(4, 0.0f, 1000.0f, 0.0f);
  Node(5, 1000.0f, 1000.0f, 0.0f);
  const auto join = [this](int32_t id, int32_t nodeI, int32_t nodeJ) {
    CPWG& line = store.gridLines[id];
    line.id = id;
    line.nodeI = nodeI;
    line.nodeJ = nodeJ;
  };
  join(9, 1, 2);
  join(14, 4, 5);
  join(21, 2, 1);
  join(3, 5, 4);
  join(17, 1, 4);  // shares node 1 with the first pair, node 4 with the second
  join(26, 2, 5);
  join(40, 4, 5);

  MergeDuplicateGridLines(pipeline);

  std::vector<int32_t> kept;
  store.gridLines.ForEachId([&kept](int32_t id) { kept.push_back(id); });
  EXPECT_EQ(kept, (std::vector<int32_t>{3, 9, 17, 26}));
}

TEST_F(DuplicateLines, BeamsJoinTheirLoadsOnTheSurvivor) {
  const int32_t section = store.FindOrAddSect(CPSect::kBeam, 300, 600);
  // Beam 12 on the line that goes; beam 7 on the survivor, first without a section, then with one.
  for (const bool realSection : {false, true}) {
    store.beams.Clear();
    Duplicate(7);
    Duplicate(12);
    CPBE& survivor = Beam(7);
    survivor.section = realSection ? &store.sections.at(section) : nullptr;
    survivor.angle = 1.0f;
    LineLoad(survivor, -1.0f);
    CPBE& removed = Beam(12);
    removed.angle = 2.0f;
    LineLoad(removed, -2.0f);

    MergeDuplicateGridLines(pipeline);

    EXPECT_EQ(store.beams.Find(12), nullptr);
    const CPBE& kept = *store.beams.Find(7);
    EXPECT_EQ(kept.gridLine, &store.gridLines.at(7));
    ASSERT_EQ(kept.lineLoads.size(), 2u);
    if (realSection) {  // the survivor keeps its data and gains the loads
      EXPECT_EQ(kept.angle, 1.0f);
      EXPECT_EQ(LoadValue(kept, 0), -1.0f);
      EXPECT_EQ(LoadValue(kept, 1), -2.0f);
    } else {  // the removed beam's data take its place, its loads first
      EXPECT_EQ(kept.angle, 2.0f);
      EXPECT_EQ(LoadValue(kept, 0), -2.0f);
      EXPECT_EQ(LoadValue(kept, 1), -1.0f);
    }
  }
}

TEST_F(DuplicateLines, AColumnOnTheRemovedLineHandsItsLoadsToTheOneThere) {
  Duplicate(7);
  Duplicate(12);
  LineLoad(Column(7), -1.0f);
  LineLoad(Column(12), -2.0f);
  LineLoad(OnLine(store.braces, 12), -3.0f);

  MergeDuplicateGridLines(pipeline);

  EXPECT_EQ(store.columns.Find(12), nullptr);
  EXPECT_EQ(store.columns.Find(7)->lineLoads.size(), 2u);
  ASSERT_NE(store.braces.Find(7), nullptr);  // moved onto the survivor, which had none
  EXPECT_EQ(store.braces.Find(7)->gridLine, &store.gridLines.at(7));
  EXPECT_EQ(ModelFaults(store), "");
}

TEST_F(DuplicateLines, AWallBoundedByBothListsTheSurvivorTwiceWithBothEdgeLoads) {
  Duplicate(7);
  Duplicate(12);
  Line(50, 2, 3);
  Line(51, 3, 1);
  CPWA& wall = Wall(60, {1, 2, 3, 3}, {7, 50, 51, 12});
  CPLoadLn load;
  load.pointCount = 1;
  const int32_t first = store.loads.AddLoad(1, load);
  load.points[0][1] = 5.0f;
  const int32_t second = store.loads.AddLoad(1, load);
  wall.lineLoads[7] = {{1, &store.loads.lineLoads.at(first)}};
  wall.lineLoads[12] = {{1, &store.loads.lineLoads.at(second)}};

  MergeDuplicateGridLines(pipeline);

  EXPECT_EQ(wall.boundary, (std::vector<int32_t>{7, 50, 51, 7}));
  EXPECT_EQ(wall.lineLoads.count(12), 0u);
  EXPECT_EQ(wall.lineLoads.at(7).size(), 2u);
}

}  // namespace
}  // namespace mergetest

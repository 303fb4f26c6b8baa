// The search for the nodes that lie on a grid line between its ends: positions as the store
// answers them (adjusted where recorded), and coupled nodes left out.
#include "AnalysisStoreBuilder.h"

#include "generation/loading/IntermediateNodes.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>
#include <vector>

using kvqtest::StoreId;

TEST(IntermediateNodes, ALineRunsBetweenItsEndsAsAdjustedAndCoupledNodesCutNothing) {
  // Line 1 runs from node 1 at (0, 0) to node 2, built at (6000, 0) but adjusted to (6000, 2000):
  // node 3 lies on the line as built, node 4 at (3000, 1000) on the line as adjusted, and node 5 at
  // (1500, 500) on it too but coupled. Line 2 runs up from the coupled node 5, which has no band,
  // to node 6 at (1500, 4500), through node 7 at (1500, 2500).
  kvqtest::AnalysisStoreBuilder build;
  const float positions[][2] = {{0, 0}, {6000, 0}, {3000, 0}, {3000, 1000}, {1500, 500}, {1500, 4500}, {1500, 2500}};
  for (int n = 1; n <= 7; ++n) build.Node(StoreId(1, n), positions[n - 1][0], positions[n - 1][1], 3600);
  CPDataSS& store = build.Store();
  store.adjustedCoords[StoreId(1, 2)] = {6000, 2000, 3600};
  store.nodeCouplings[StoreId(1, 5)] = {StoreId(1, 1), 1};
  const CPWG& first = build.GridLine(StoreId(1, 1), StoreId(1, 1), StoreId(1, 2));
  const CPWG& second = build.GridLine(StoreId(1, 2), StoreId(1, 5), StoreId(1, 6));

  kvq::gen::IntermediateNodes search(store, {1800.0, 5400.0});
  search.Search(first);
  search.Search(second);
  const std::map<int32_t, std::vector<int32_t>> expected{{StoreId(1, 1), {StoreId(1, 4)}},
                                                         {StoreId(1, 2), {StoreId(1, 7)}}};
  EXPECT_EQ(search.Lines(), expected);
}

// Two columns' lines on x = y = 0 from z = 0 to 3000 (lines 40 and 50), a slab's corner and a
// beam's end on them, and a plain line (80) through the slab's corner. The nodes are numbered on
// floor 1 from first.
struct ColumnLineNodes {
  explicit ColumnLineNodes(int first) {
    auto id = [first](int k) { return StoreId(1, first + k); };
    const float positions[][3] = {{0, 0, 0},       {0, 0, 3000}, {0, 0, 1000},    {1000, 0, 1000}, {1000, 1000, 1000},
                                  {0, 1000, 1000}, {0, 0, 2000}, {1000, 0, 2000}, {-1000, 0, 1000}};
    for (int k = 0; k < 9; ++k) build.Node(id(k), positions[k][0], positions[k][1], positions[k][2]);
    slabCorner = id(2);
    beamEnd = id(6);
    firstColumn = build.SegmentedColumn(StoreId(1, 40), {id(0), id(1)}, StoreId(1, 400)).gridLine;
    secondColumn = build.SegmentedColumn(StoreId(1, 50), {id(0), id(1)}, StoreId(1, 500)).gridLine;
    build.SegmentedBeam(StoreId(1, 60), {id(6), id(7)}, StoreId(1, 600));
    build.MeshedSlab(StoreId(1, 70), {id(2), id(3), id(4), id(5)}, StoreId(1, 700), 1);
    plain = &build.GridLine(StoreId(1, 80), id(8), id(3));
  }

  kvqtest::AnalysisStoreBuilder build;
  int32_t slabCorner = 0;
  int32_t beamEnd = 0;
  const CPWG* firstColumn = nullptr;
  const CPWG* secondColumn = nullptr;
  const CPWG* plain = nullptr;
};

TEST(IntermediateNodes, AColumnsLinePassesOverNodesOnlySlabsUseWhateverTheIdsAndTheOrderAsked) {
  // A column's line takes the beam's end but not the slab's corner (the slab rests there, it is
  // no joint of the column); the plain line takes the slab's corner. Numbers from 1 put the nodes
  // in the floor's direct slots, numbers from 900,000 leave them to the search of the sorted list;
  // the second column's line is searched before the first's as well as after it.
  for (const int first : {1, 900000}) {
    for (const bool ascending : {true, false}) {
      SCOPED_TRACE(testing::Message() << "nodes from " << first << (ascending ? ", ascending" : ", descending"));
      ColumnLineNodes model(first);
      kvq::gen::IntermediateNodes search(model.build.Store(), {1500.0, 4500.0});
      const CPWG* columns[] = {model.firstColumn, model.secondColumn};
      if (!ascending) std::swap(columns[0], columns[1]);
      for (const CPWG* line : columns) search.Search(*line);
      search.Search(*model.plain);
      // The beam's end goes to the first column's line searched; the second is parallel to it.
      const std::map<int32_t, std::vector<int32_t>> expected{
          {StoreId(1, 40), {model.beamEnd}}, {StoreId(1, 50), {model.beamEnd}}, {StoreId(1, 80), {model.slabCorner}}};
      EXPECT_EQ(search.Lines(), expected);
    }
  }
}

TEST(IntermediateNodes, ANodeGivenToALineGoesOnlyToLinesParallelToOneGivenIt) {
  // Node 3 at (3000, 0) lies on line 1 (along x), line 2 (along x, inside line 1), line 3 (along
  // y) and line 4 (along x, inside line 2); node 8 at (3000, 1000) on line 3 alone.
  kvqtest::AnalysisStoreBuilder build;
  const float positions[][2] = {{0, 0},        {6000, 0},    {3000, 0},    {1000, 0}, {5000, 0},
                                {3000, -3000}, {3000, 3000}, {3000, 1000}, {2000, 0}, {4000, 0}};
  for (int n = 1; n <= 10; ++n) build.Node(StoreId(1, n), positions[n - 1][0], positions[n - 1][1], 3600);
  const CPWG& first = build.GridLine(StoreId(1, 1), StoreId(1, 1), StoreId(1, 2));
  const CPWG& inside = build.GridLine(StoreId(1, 2), StoreId(1, 4), StoreId(1, 5));
  const CPWG& across = build.GridLine(StoreId(1, 3), StoreId(1, 6), StoreId(1, 7));
  const CPWG& innermost = build.GridLine(StoreId(1, 4), StoreId(1, 9), StoreId(1, 10));

  kvq::gen::IntermediateNodes search(build.Store(), {1800.0, 5400.0});
  for (const CPWG* line : {&first, &inside, &across, &innermost}) search.Search(*line);
  const std::map<int32_t, std::vector<int32_t>> expected{
      {StoreId(1, 1), {StoreId(1, 3), StoreId(1, 4), StoreId(1, 5), StoreId(1, 9), StoreId(1, 10)}},
      {StoreId(1, 2), {StoreId(1, 3), StoreId(1, 9), StoreId(1, 10)}},
      {StoreId(1, 3), {StoreId(1, 8)}},
      {StoreId(1, 4), {StoreId(1, 3)}}};
  EXPECT_EQ(search.Lines(), expected);
}

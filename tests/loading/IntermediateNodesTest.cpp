// The search for the nodes that lie on a grid line between its ends: positions as the store
// answers them (adjusted where recorded), and coupled nodes left out.
#include "AnalysisStoreBuilder.h"

#include "generation/loading/IntermediateNodes.h"

#include <gtest/gtest.h>

#include <map>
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

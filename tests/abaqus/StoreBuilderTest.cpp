// The one-bay storey of the analysis-store builder, which the ABAQUS export tests start from: what
// it holds, and that its members, segments, loads and meshes hang together.
#include "AnalysisStoreBuilder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kvqtest::OneBayStorey;
using kvqtest::StoreId;

TEST(AnalysisStoreBuilder, OneBayStoreyHangsTogether) {
  kvqtest::AnalysisStoreBuilder builder;
  const OneBayStorey storey(builder);
  CPDataSS& store = builder.Store();
  EXPECT_EQ(CurrentAnalysisData, &store);
  EXPECT_EQ(store.floorCount, 1);
  EXPECT_EQ(store.nodes.size(), 9u);
  EXPECT_EQ(store.nodes.at(StoreId(0, 3)).kind, 1);

  const CPBE& beam = *store.beams.Find(OneBayStorey::kBeam);
  ASSERT_EQ(beam.segments.size(), 2u);
  EXPECT_EQ(beam.NodeI(), OneBayStorey::kCorner1);
  EXPECT_EQ(beam.NodeJ(), OneBayStorey::kCorner1 + 1);
  EXPECT_EQ(beam.segments[0]->nodeJ, OneBayStorey::kBeamMiddle);
  EXPECT_EQ(beam.segments[1]->nodeI, OneBayStorey::kBeamMiddle);
  EXPECT_EQ(beam.segments[1]->member, &beam);
  EXPECT_EQ(beam.segments[0]->lineLoads.size(), 1u);
  ASSERT_EQ(beam.segments[1]->lineLoads.size(), 2u);
  const auto& pointLoad = beam.segments[1]->lineLoads[1];
  EXPECT_EQ(pointLoad.loadCase, 2);
  EXPECT_FLOAT_EQ(pointLoad.load->points[0][CPLoadLn::kPosition], -0.5f);
  EXPECT_FLOAT_EQ(pointLoad.load->points[0][CPLoadLn::kValue], -20);
  EXPECT_EQ(store.columns.Find(OneBayStorey::kFirstColumn + 3)->segments.size(), 1u);

  const CPWA& wall = *store.walls.Find(OneBayStorey::kWall);
  ASSERT_TRUE(wall.mesh);
  EXPECT_TRUE(wall.HasOpening());
  EXPECT_EQ(wall.mesh->points.size(), 16u);
  EXPECT_EQ(wall.mesh->faces.size(), 8u);
  // The opening's corners: 1500 and 2700 along the wall, 900 and 2400 up.
  const auto& corner = wall.mesh->points[static_cast<std::size_t>(wall.mesh->openingCorners[3] - 1)];
  EXPECT_FLOAT_EQ(corner.x, 2700);
  EXPECT_FLOAT_EQ(corner.y, 2400);
  std::vector<int32_t> top;
  wall.EdgeGridLines(kvq::model::kTopEdge, top);
  EXPECT_EQ(top, (std::vector<int32_t>{OneBayStorey::kWallFirstLine + 2}));

  const CPSB& slab = *store.slabs.Find(OneBayStorey::kSlab);
  ASSERT_TRUE(slab.mesh);
  EXPECT_EQ(slab.mesh->faces.size(), 4u);
  EXPECT_EQ(slab.mesh->points[8].nodeId, StoreId(1, 3));
  EXPECT_EQ(slab.mesh->points[4].nodeId, 0);
  // The slab's third side is the wall's top grid line.
  EXPECT_EQ(slab.boundary[2], OneBayStorey::kWallFirstLine + 2);
}

}  // namespace

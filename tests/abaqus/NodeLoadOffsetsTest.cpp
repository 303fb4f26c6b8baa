// Taking a weight off the vertical dead loads of nodes: one node, or several in proportion.
#include "export/abaqus/model/FeaInfoReader.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kvq::abaqus;

void SetVertical(DataModel& model, int node, float value) {
  DmNodeLoad& load = model.m_mapNodeLoad3[node];
  load.node = node;
  load.components[2] = value;
}

float Vertical(const DataModel& model, int node) { return model.m_mapNodeLoad3.at(node).components[2]; }

TEST(AbaqusNodeLoadOffsets, OneNodeTakesWhatItsLoadCoversAndHandsBackTheRest) {
  struct Case {
    float load, amount, after, left;
  };
  for (const Case& c : {Case{-10, 4, -6, 0}, Case{-10, 15, 0, 5}, Case{-10, 10, 0, 0}, Case{-10, -3, -13, 0}}) {
    DataModel model;
    FeaInfoReader reader;
    SetVertical(model, 7, c.load);
    EXPECT_FLOAT_EQ(reader.OffsetNodeLoad(model, 7, c.amount), c.left) << c.amount;
    EXPECT_FLOAT_EQ(Vertical(model, 7), c.after) << c.amount;
  }
  DataModel model;
  EXPECT_FLOAT_EQ(FeaInfoReader().OffsetNodeLoad(model, 8, 4), 4);  // no load: all of it back
  EXPECT_TRUE(model.m_mapNodeLoad3.empty());
}

TEST(AbaqusNodeLoadOffsets, SeveralNodesShareInProportionOrAreCancelled) {
  struct Case {
    float amount;
    float first, second, left;
  };
  // Loads -6 and -4 (and node 3 without load): 5 takes 3 and 2; 12 cancels both and leaves 2.
  for (const Case& c : {Case{5, -3, -2, 0}, Case{12, 0, 0, 2}, Case{10, 0, 0, 0}}) {
    DataModel model;
    FeaInfoReader reader;
    SetVertical(model, 1, -6);
    SetVertical(model, 2, -4);
    EXPECT_FLOAT_EQ(reader.OffsetNodeLoads(model, {1, 2, 3}, c.amount), c.left) << c.amount;
    EXPECT_FLOAT_EQ(Vertical(model, 1), c.first) << c.amount;
    EXPECT_FLOAT_EQ(Vertical(model, 2), c.second) << c.amount;
    EXPECT_EQ(model.m_mapNodeLoad3.count(3), 0u);
  }
  // Loads that sum to nothing take nothing (no share by zero): the amount comes back whole.
  DataModel model;
  FeaInfoReader reader;
  SetVertical(model, 1, -5);
  SetVertical(model, 2, 5);
  EXPECT_FLOAT_EQ(reader.OffsetNodeLoads(model, {1, 2}, -3), -3);
  EXPECT_FALSE(std::isnan(Vertical(model, 1)));
}

}  // namespace

/*
 * Checks the lifetime of the module-wide store and of CurrentAnalysisData, a separate pointer that
 * may name that store or another one. GetAnalysisData makes the store when there is none,
 * ReleaseAnalysisData drops it, and a store that goes away while current must leave the pointer
 * null. Both outlast a single test, so each test that touches them clears or restores them before
 * it ends.
 */
#include "model/DataStore.h"
#include "plugin/AnalysisStoreLink.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

namespace {

TEST(StoreLifecycle, ModuleWideStoreIsMadeOnFirstUseAndReleased) {
  ReleaseAnalysisData();
  ReleaseAnalysisData();  // with no store: nothing happens
  CPDataSS* first = &GetAnalysisData();
  EXPECT_EQ(&GetAnalysisData(), first);
  EXPECT_EQ(first->floorCount, 0);
  EXPECT_EQ(first->subModelKind, 0);
  EXPECT_TRUE(first->nodes.empty());
  first->floorCount = 3;
  ReleaseAnalysisData();
  // A new store may land at the old address, so the count going from 3 back to 0 shows the
  // renewal, not a pointer comparison.
  CPDataSS* second = &GetAnalysisData();
  EXPECT_EQ(second->floorCount, 0);
  ReleaseAnalysisData();
}

TEST(StoreLifecycle, GetAnalysisDataDoesNotSetTheCurrentStore) {
  CPDataSS* previous = CurrentAnalysisData;
  CurrentAnalysisData = nullptr;
  GetAnalysisData();
  EXPECT_EQ(CurrentAnalysisData, nullptr);
  ReleaseAnalysisData();
  CurrentAnalysisData = previous;
}

TEST(StoreLifecycle, ReleasingTheCurrentStoreLeavesNoDanglingPointer) {
  CurrentAnalysisData = &GetAnalysisData();
  ReleaseAnalysisData();
  EXPECT_EQ(CurrentAnalysisData, nullptr);
}

TEST(StoreLifecycle, ReleasingAnotherStoreKeepsTheCurrentOne) {
  CPDataSS subModel;
  CurrentAnalysisData = &subModel;
  // Gives the release a store to destroy while a different one is current.
  GetAnalysisData();
  ReleaseAnalysisData();
  EXPECT_EQ(CurrentAnalysisData, &subModel);
  CurrentAnalysisData = nullptr;
}

TEST(StoreLifecycle, DestroyingACurrentSubModelStoreClearsThePointer) {
  {
    CPDataSS subModel;
    CurrentAnalysisData = &subModel;
  }
  EXPECT_EQ(CurrentAnalysisData, nullptr);
}

TEST(StoreLifecycle, FrameSeesTheFloorsOfTheCurrentStoreAndReleasesTheModuleStore) {
  modeltest::CurrentStore current;
  current.store.floorCount = 3;
  EXPECT_EQ(kvq::frame::AnalysisStoreFloorCount(), 3);
  // The helper's store still holds 3 floors; the count drops to 0 because it is read through the
  // pointer.
  CurrentAnalysisData = nullptr;
  EXPECT_EQ(kvq::frame::AnalysisStoreFloorCount(), 0);
  GetAnalysisData().floorCount = 2;
  kvq::frame::ReleaseAnalysisStore();  // as leaving the module does
  EXPECT_EQ(GetAnalysisData().floorCount, 0);
  ReleaseAnalysisData();
}

TEST(StoreLifecycle, NodeCoordPrefersAdjustedAndNeverInserts) {
  CPDataSS store;
  CPJD node;
  node.id = 1000001;
  node.SetPosition({1.0f, 2.0f, 3.0f});
  store.nodes[node.id] = node;
  EXPECT_TRUE(modeltest::IsAt(store.GetNodeCoord(1000001), 1.0f, 2.0f, 3.0f));
  store.adjustedCoords[1000001] = {5.0f, 6.0f, 7.0f};
  EXPECT_TRUE(modeltest::IsAt(store.GetNodeCoord(1000001), 5.0f, 6.0f, 7.0f));
  EXPECT_TRUE(modeltest::IsAt(store.nodes.at(1000001).Position(), 1.0f, 2.0f, 3.0f));
  // Id 42 has neither a node nor an adjusted position, so the origin comes back; the size check
  // below would catch a lookup that inserted it.
  EXPECT_TRUE(modeltest::IsAt(store.GetNodeCoord(42), 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(store.FindNode(42), nullptr);
  EXPECT_EQ(store.nodes.size(), 1u);
}

}  // namespace

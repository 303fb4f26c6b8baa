/*
 * Checks the container that holds nodal, line, panel and crane loads. AddLoad records the case,
 * then looks for an equal load through the dedup index and returns its id, or stores the load
 * under a new id of its kind; 0 means nothing was stored. Access by id creates missing entries
 * without entering them in the index, so loads filled in that way are matched only after
 * RebuildIndex. Crane loads go by another path, collected in lists under a key of floor and
 * member.
 */
#include "model/LoadContainer.h"

#include "ModelTestSupport.h"

#include <gtest/gtest.h>

#include <limits>

using namespace kvq::model;

namespace {

CPLoadJD NodalLoad(float fz) {
  CPLoadJD load;
  load.components = {0.0f, 0.0f, fz, 0.0f, 0.0f, 0.0f};
  return load;
}

CPLoadLn UniformLoad(float value) {
  CPLoadLn load;
  load.distribution = kDistributedForce;
  load.pointCount = 2;
  load.points[0][0] = 0.0f;
  load.points[0][1] = value;
  load.points[1][0] = -1.0f;
  load.points[1][1] = value;
  return load;
}

// A load of a kind the container does not keep.
class OtherLoad final : public CPLoad {
 public:
  int32_t Kind() const override { return 7; }
};

TEST(LoadContainer, SameNodalLoadUnderTwoCasesIsStoredOnce) {
  CPLoadData loads;
  CPLoadJD dead = NodalLoad(-10.0f);
  // Differs by 0.0005 from the load above and still counts as equal, so the comparison is not
  // exact.
  CPLoadJD live = NodalLoad(-10.0005f);
  EXPECT_EQ(loads.AddLoad(1, dead), 1);
  EXPECT_EQ(loads.AddLoad(2, live), 1);
  EXPECT_EQ(loads.nodalLoads.size(), 1u);
  // The second case is recorded although its load was already there.
  EXPECT_EQ(loads.usedCases, (std::set<int32_t>{1, 2}));
  EXPECT_EQ(dead.id, 1);
  EXPECT_EQ(live.id, 0) << "a matched load is left untouched";
  EXPECT_EQ(loads.nodalLoads.at(1).id, 1);
}

TEST(LoadContainer, IdentifiersArePerKind) {
  CPLoadData loads;
  CPLoadLn line = UniformLoad(-20.0f);
  CPLoadJD nodal = NodalLoad(-5.0f);
  CPLoadJD other = NodalLoad(-6.0f);
  CPLoadPn panel;
  EXPECT_EQ(loads.AddLoad(1, line), 1);
  // Each kind counts its ids from 1, so an id names a load only together with its kind.
  EXPECT_EQ(loads.AddLoad(1, nodal), 1);
  EXPECT_EQ(loads.AddLoad(1, other), 2);
  EXPECT_EQ(loads.AddLoad(1, panel), 1);
  EXPECT_EQ(loads.lineLoads.size(), 1u);
  EXPECT_EQ(loads.panelLoads.size(), 1u);
}

TEST(LoadContainer, LoadOfAnotherKindIsNotStoredButItsCaseIs) {
  CPLoadData loads;
  OtherLoad odd;
  EXPECT_EQ(loads.AddLoad(9, odd), 0);
  EXPECT_EQ(loads.usedCases, (std::set<int32_t>{9}));
  EXPECT_TRUE(loads.lineLoads.empty() && loads.nodalLoads.empty() && loads.panelLoads.empty());
}

TEST(LoadContainer, EntriesCreatedByIdAreNeverOverwritten) {
  CPLoadData loads;
  CPLoadJD& read = loads.NodalLoadAt(3);  // an archive reader resolving id 3 first
  EXPECT_EQ(read.id, 3);
  read.components[2] = -7.0f;
  EXPECT_EQ(&loads.NodalLoadAt(3), &read);
  CPLoadJD added = NodalLoad(-1.0f);
  // The new id is one past the largest in the table. Counting entries instead would give 2 here
  // and could later run into 3.
  EXPECT_EQ(loads.AddLoad(1, added), 4);
  EXPECT_EQ(loads.nodalLoads.at(3).components[2], -7.0f);
}

TEST(LoadContainer, TableWithNoIdLeftStoresNothing) {
  modeltest::LogRecorder log;
  CPLoadData loads;
  // No id is left above the largest 32-bit value, and adding one to it would overflow.
  loads.NodalLoadAt(std::numeric_limits<int32_t>::max());  // as a damaged archive can leave it
  CPLoadJD added = NodalLoad(-1.0f);
  EXPECT_EQ(loads.AddLoad(1, added), 0);
  EXPECT_EQ(loads.nodalLoads.size(), 1u);
  // A load that was not stored must not be indexed either, or an equal one added later would be
  // matched to an id with no load behind it.
  EXPECT_EQ(loads.dedupIndex.Size(), 0u);
  EXPECT_EQ(log.ErrorCount(), 1u);
  CPLoadLn line = UniformLoad(-2.0f);
  EXPECT_EQ(loads.AddLoad(1, line), 1) << "the other kinds go on";
}

TEST(LoadContainer, RebuiltIndexMatchesLoadsReadBefore) {
  CPLoadData loads;
  loads.NodalLoadAt(1).components[2] = -10.0f;
  loads.LineLoadAt(1) = UniformLoad(-20.0f);
  // Assigning the whole load also replaced the id that LineLoadAt had set, so it is set again.
  loads.LineLoadAt(1).id = 1;
  loads.RebuildIndex();
  CPLoadJD same = NodalLoad(-10.0f);
  CPLoadLn sameLine = UniformLoad(-20.0f);
  EXPECT_EQ(loads.AddLoad(1, same), 1);
  EXPECT_EQ(loads.AddLoad(1, sameLine), 1);
  EXPECT_EQ(loads.nodalLoads.size(), 1u);
  EXPECT_EQ(loads.lineLoads.size(), 1u);
}

TEST(LoadContainer, CraneLoadsAreKeyedByFloorAndMemberExactly) {
  CPLoadData loads;
  CPLoadData::HostCraneRecord record{};
  // Slot 16 carries the member number, as a float: floor 17 and member 3 make the key 17000003.
  record[16] = 3.0f;
  record[0] = 1.5f;
  loads.AddCraneLoad(17, record);
  // An equal crane record is kept a second time, since crane loads are not merged.
  loads.AddCraneLoad(17, record);
  ASSERT_TRUE(loads.craneLoads.contains(17000003));
  ASSERT_EQ(loads.craneLoads.at(17000003)->size(), 2u);
  EXPECT_EQ(loads.craneLoads.at(17000003)->front().values[0], 1.5);
  EXPECT_EQ(loads.craneLoads.at(17000003)->front().values[16], 3.0);
}

TEST(LoadContainer, CraneLoadWithABadMemberNumberIsReported) {
  // A fraction, a negative, a number past 999999 and a NaN: none can be a member number, and
  // converting the NaN to an integer would be undefined, so the test must come before the
  // conversion.
  for (float member : {2.5f, -1.0f, 1.0e7f, std::numeric_limits<float>::quiet_NaN()}) {
    modeltest::LogRecorder log;
    CPLoadData loads;
    CPLoadData::HostCraneRecord record{};
    record[16] = member;
    loads.AddCraneLoad(3, record);
    EXPECT_TRUE(loads.craneLoads.empty()) << member;
    EXPECT_EQ(log.ErrorCount(), 1u) << member;
  }
}

}  // namespace

// The set of analysis ids kept as bits by floor and number: each id its own, on floors, beyond a
// floor's last bit, and among the ids kept beside the bits (negative ones, numbers from 65,536 up).
#include "model/AnalysisIds.h"
#include "model/FloorIdSet.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using kvq::model::FloorIdSet;

TEST(FloorIdSet, EachIdIsHeldOnceAndNoOtherIdOfItsFloorOrNumberIs) {
  const int32_t ids[] = {1000102, 102, 0, 1999999, 499000007, kUnsetId, 500000102, INT32_MAX};
  FloorIdSet set;
  for (const int32_t id : ids) {
    EXPECT_FALSE(set.Contains(id)) << id;
    EXPECT_TRUE(set.Insert(id)) << id;
    EXPECT_FALSE(set.Insert(id)) << id << " again";
  }
  for (const int32_t id : ids) EXPECT_TRUE(set.Contains(id)) << id;
  // Neighbours, the same number on other floors, and numbers beyond a floor's last bit.
  for (const int32_t id : {1000101, 1000103, 2000102, 3000102, 101, 1, 1000000, 499000008, 498000007, -1, 500000101})
    EXPECT_FALSE(set.Contains(id)) << id;
}

TEST(FloorIdSet, AnIdIsFoundWhereverItIsKeptAndItsNeighboursAreNot) {
  // Added out of order and twice over: numbers kept as bits on floors 0, 2 and 60; numbers from
  // 65,536 up and negative ids (a beam plate's) beside them.
  FloorIdSet set;
  for (const int32_t id : {2000007, 0, 60000001, 2000003, 1900000, -1000011, 2065536, 2000007, -1000011, 65535})
    set.Insert(id);
  struct Case {
    int32_t id;
    bool found;
  };
  const Case cases[] = {
      {0, true},        {65535, true},     {2000003, true},   {2000007, true},   {60000001, true},
      {1900000, true},  {2065536, true},   {-1000011, true},  {1, false},        {2000005, false},
      {2000008, false}, {1000003, false},  {3000003, false},  {61000001, false}, {2065537, false},
      {1900001, false}, {-1000010, false}, {-2000011, false}, {65536, false},
  };
  for (const Case& c : cases) EXPECT_EQ(set.Contains(c.id), c.found) << c.id;
}

TEST(FloorIdSet, AnEmptySetHoldsNothing) {
  const FloorIdSet set;
  for (const int32_t id : {0, 1000001, -1, 1065536}) EXPECT_FALSE(set.Contains(id)) << id;
}

}  // namespace

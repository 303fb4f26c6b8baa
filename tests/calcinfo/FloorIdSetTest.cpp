#include "generation/calcinfo/FloorIdSet.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(FloorIdSet, AnIdIsFoundWhereverItIsKeptAndItsNeighboursAreNot) {
  // Added out of order and twice over: numbers kept as flags on floors 0, 2 and 60; numbers from
  // 65,536 up and negative ids (a beam plate's) in the list beside.
  kvq::gen::FloorIdSet set;
  for (const int32_t id : {2000007, 0, 60000001, 2000003, 1900000, -1000011, 2065536, 2000007, -1000011, 65535})
    set.Add(id);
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
  kvq::gen::FloorIdSet set;
  for (const int32_t id : {0, 1000001, -1, 1065536}) EXPECT_FALSE(set.Contains(id)) << id;
}

}  // namespace

// The set of ids the wall-line test keeps: ids of floors in the model's range as bits of their
// floor, any other id beside them, each id its own, also where a floor's bits end below it.
#include "model/AnalysisIds.h"
#include "output/designdata/WallLines.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using kvq::output::IdBits;

TEST(IdBits, EachIdIsHeldOnceAndNoOtherIdOfItsFloorOrNumberIs) {
  const int32_t ids[] = {1000102, 102, 0, 1999999, 499000007, kUnsetId, 500000102, INT32_MAX};
  IdBits set;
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

}  // namespace

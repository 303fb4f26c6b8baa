#include "model/LargeBlocks.h"
#include "model/ObjectBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

using kvq::model::kLargeBlockBytes;
using kvq::model::ObjectBlocks;

namespace {

// About a kilobyte, so that a few thousand records take the pool past its small blocks into large
// ones, and filled throughout, so that records sharing memory would overwrite each other.
struct Record {
  explicit Record(int32_t value) { payload.fill(value); }
  std::array<int32_t, 250> payload;
};

bool Holds(const Record& record, int32_t value) {
  return std::all_of(record.payload.begin(), record.payload.end(), [value](int32_t v) { return v == value; });
}

// Makes count records valued 0 .. count-1 and answers them in the order made.
std::vector<Record*> MakeRecords(ObjectBlocks<Record>& pool, int32_t count) {
  std::vector<Record*> made;
  for (int32_t value = 0; value < count; ++value) made.push_back(pool.Make(value));
  return made;
}

// Every record holds its own value and none lies across the edge of a large block's alignment (the
// small blocks hold 64 records each, the large ones as many as fit whole).
::testing::AssertionResult IntactAndWhole(const std::vector<Record*>& made, int32_t firstValue) {
  for (std::size_t k = 0; k < made.size(); ++k) {
    const auto first = reinterpret_cast<std::uintptr_t>(made[k]);
    const auto last = first + sizeof(Record) - 1;
    if (!Holds(*made[k], firstValue + static_cast<int32_t>(k)))
      return ::testing::AssertionFailure() << "record " << k << " was overwritten";
    if (k >= 64 * 40 && first / kLargeBlockBytes != last / kLargeBlockBytes)
      return ::testing::AssertionFailure() << "record " << k << " straddles a large block's edge";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

// 5,000 records of 1,000 bytes: 33 small blocks (2 MB), then large blocks of 2,097 records. Each
// record stays intact where it was made; a disposed record's room is taken first; a pool emptied or
// moved goes on making records whole.
TEST(ObjectBlocks, RecordsPastTheSmallBlocksGoIntoLargeOnesWhole) {
  ObjectBlocks<Record> pool;
  std::vector<Record*> made = MakeRecords(pool, 5000);
  ASSERT_TRUE(IntactAndWhole(made, 0));

  pool.Dispose(made[4000]);
  EXPECT_EQ(pool.Make(-1), made[4000]);
  made[4000]->payload.fill(4000);

  ObjectBlocks<Record> moved(std::move(pool));
  for (int32_t value = 5000; value < 7000; ++value) made.push_back(moved.Make(value));
  EXPECT_TRUE(IntactAndWhole(made, 0));

  for (Record* record : made) moved.Destroy(record);
  moved.Clear();
  made = MakeRecords(moved, 3000);
  EXPECT_TRUE(IntactAndWhole(made, 0));
  for (Record* record : made) moved.Destroy(record);
  moved.Clear();
}

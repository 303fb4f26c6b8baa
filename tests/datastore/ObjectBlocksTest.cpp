#include "model/LargeBlocks.h"
#include "model/ObjectBlocks.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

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

namespace {

// Which of the pages of [from, to) are resident, one flag a page.
std::vector<unsigned char> ResidentPages(const char* from, const char* to) {
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> resident((static_cast<std::size_t>(to - from) + page - 1) / page);
  EXPECT_EQ(mincore(const_cast<char*>(from), static_cast<std::size_t>(to - from), resident.data()), 0);
  for (unsigned char& flag : resident) flag &= 1;
  return resident;
}

}  // namespace

// 33 small blocks take 2,112 records; 100 more open a large block and fill 100,000 bytes of it,
// 24.4 pages. The release keeps those pages, the partly filled 25th too, and gives back every page
// after it (which a huge page had made resident); the pool then fills the block on and goes into
// the next one, every record whole. A pool whose last block is a small one keeps it as it is.
TEST(ObjectBlocks, ReleasingTheUnusedRoomOfTheLastLargeBlockKeepsEveryRecord) {
  ObjectBlocks<Record> pool;
  std::vector<Record*> made = MakeRecords(pool, 2212);
  const char* block = reinterpret_cast<const char*>(made[2112]);
  ASSERT_EQ(reinterpret_cast<std::uintptr_t>(block) % kLargeBlockBytes, 0u);
  pool.ReleaseUnusedRoom();
  EXPECT_TRUE(IntactAndWhole(made, 0));
  const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const std::size_t filledPages = (100 * sizeof(Record) + page - 1) / page;
  const std::vector<unsigned char> resident = ResidentPages(block, block + kLargeBlockBytes);
  EXPECT_EQ(std::count(resident.begin(), resident.begin() + static_cast<std::ptrdiff_t>(filledPages), 1),
            static_cast<std::ptrdiff_t>(filledPages));
  EXPECT_EQ(std::count(resident.begin() + static_cast<std::ptrdiff_t>(filledPages), resident.end(), 1), 0);

  for (int32_t value = 2212; value < 6500; ++value) made.push_back(pool.Make(value));
  pool.ReleaseUnusedRoom();
  EXPECT_TRUE(IntactAndWhole(made, 0));
  for (Record* record : made) pool.Destroy(record);
  pool.Clear();

  made = MakeRecords(pool, 100);
  pool.ReleaseUnusedRoom();
  EXPECT_TRUE(IntactAndWhole(made, 0));
  for (Record* record : made) pool.Destroy(record);
  pool.Clear();
}

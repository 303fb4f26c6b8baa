#include "model/PointAnswerCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

using kvq::model::PointAnswerCache;

namespace {

// The id recorded for the point; -1 for a recorded "none found", -2 when nothing is recorded.
int32_t Known(const PointAnswerCache& cache, const Point3f& p) {
  const std::optional<PointAnswerCache::Answer> answer = cache.Find(p);
  if (!answer) return -2;
  return answer->found ? answer->id : -1;
}

TEST(PointAnswerCache, AnswersOnlyTheExactPointsRecordedUntilForgotten) {
  PointAnswerCache cache;
  EXPECT_EQ(Known(cache, {0, 0, 0}), -2);
  cache.Record({1000, 2000, 3000}, {true, 7});
  cache.Record({-0.0f, 0, 0}, {false, 0});
  struct Case {
    Point3f query;
    int32_t expected;
  } cases[] = {
      {{1000, 2000, 3000}, 7},
      {{-0.0f, 0, 0}, -1},
      {{0.0f, 0, 0}, -2},  // other bits: the cache does not know that the index treats them alike
      {{1000.0001f, 2000, 3000}, -2},
      {{1000, 2000, 3000.0002f}, -2},
      {{2000, 1000, 3000}, -2},  // the same coordinates on other axes
  };
  for (const auto& c : cases) EXPECT_EQ(Known(cache, c.query), c.expected) << c.query.x << "," << c.query.z;

  cache.Forget();
  EXPECT_EQ(Known(cache, {1000, 2000, 3000}), -2);
  EXPECT_EQ(Known(cache, {-0.0f, 0, 0}), -2);
  // A new generation records afresh where the last one's slots lie.
  cache.Record({1000, 2000, 3000}, {true, 8});
  EXPECT_EQ(Known(cache, {1000, 2000, 3000}), 8);
}

TEST(PointAnswerCache, KeepsEveryAnswerOfAGenerationAsItGrows) {
  // More points than the first slots hold, on a grid where many coordinates repeat; a generation
  // that grew leaves no answer behind once forgotten.
  PointAnswerCache cache;
  auto point = [](int n) {
    return Point3f{1000.0f * static_cast<float>(n % 40), 500.0f * static_cast<float>(n / 40), 3000.0f};
  };
  for (int round = 0; round < 3; ++round) {
    for (int n = 0; n < 2000; ++n) cache.Record(point(n), {n % 3 != 0, round * 10000 + n});
    for (int n = 0; n < 2000; ++n)
      ASSERT_EQ(Known(cache, point(n)), n % 3 != 0 ? round * 10000 + n : -1) << round << " " << n;
    cache.Forget();
    for (int n = 0; n < 2000; n += 97) ASSERT_EQ(Known(cache, point(n)), -2) << round << " " << n;
  }
}

}  // namespace

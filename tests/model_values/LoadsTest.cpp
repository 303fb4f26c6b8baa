#include "model/CPLoad.h"
#include "model/LoadOrder.h"
#include "model/FuzzyOrderedMap.h"

#include <gtest/gtest.h>

#include <deque>
#include <limits>
#include <optional>
#include <vector>

using namespace kvq::model;

namespace {

// The load order on bare references, as the container's index once keyed it: what the keyed
// index must meet alike.
struct LoadBefore {
  bool operator()(const CPLoad* a, const CPLoad* b) const { return LoadSortsBefore(*a, *b); }
};

void SetPoint(CPLoadLn& load, int i, float position, float value) {
  load.points[i][CPLoadLn::kPosition] = position;
  load.points[i][CPLoadLn::kValue] = value;
}

CPLoadLn Distributed(float v0, float v1, float endPosition = -1.0f) {
  CPLoadLn load;
  load.distribution = kDistributedForce;
  load.pointCount = 2;
  SetPoint(load, 0, 0.0f, v0);
  SetPoint(load, 1, endPosition, v1);
  return load;
}

TEST(Loads, KindsAndResultants) {
  const CPLoadLn uniform = Distributed(-20, -20);
  EXPECT_EQ(uniform.Kind(), CPLoad::kLine);
  EXPECT_FLOAT_EQ(uniform.Resultant(6.0f), -120.0f);

  CPLoadLn trapezoid = Distributed(-10, -30, 4.0f);  // 4 m of load from 10 to 30 kN/m
  EXPECT_FLOAT_EQ(trapezoid.Resultant(6.0f), -80.0f);

  CPLoadLn point;
  point.pointCount = 1;
  SetPoint(point, 0, 2.0f, -15.0f);
  EXPECT_FLOAT_EQ(point.Resultant(6.0f), -15.0f);
  point.distribution = kConcentratedMoment;
  EXPECT_FLOAT_EQ(point.Resultant(6.0f), 0.0f);

  CPLoadLn single = Distributed(-20, -20);
  single.pointCount = 1;
  EXPECT_FLOAT_EQ(single.Resultant(6.0f), 0.0f);

  CPLoadJD nodal;
  CPLoadPn panel;
  EXPECT_EQ(nodal.Kind(), CPLoad::kNodal);
  EXPECT_EQ(panel.Kind(), CPLoad::kPanel);
  EXPECT_FLOAT_EQ(nodal.Resultant(6.0f), 0.0f);
}

TEST(Loads, ScaleByFactor) {
  CPLoadLn point;
  point.pointCount = 1;
  SetPoint(point, 0, 3000.0f, -15.0f);
  CPLoadLn unchanged = point;
  unchanged.ScaleByFactor(1.0005f);
  EXPECT_EQ(unchanged.points[0][CPLoadLn::kPosition], 3000.0f);

  point.ScaleByFactor(2.0f);
  EXPECT_FLOAT_EQ(point.points[0][CPLoadLn::kPosition], 1500.0f);
  EXPECT_FLOAT_EQ(point.points[0][CPLoadLn::kValue], -15.0f);

  CPLoadLn spread = Distributed(-10, -10, 3000.0f);
  spread.points[0][CPLoadLn::kPosition] = -0.5f;
  spread.ScaleByFactor(2.0f);
  EXPECT_FLOAT_EQ(spread.points[0][CPLoadLn::kPosition], -0.5f);
  EXPECT_FLOAT_EQ(spread.points[1][CPLoadLn::kPosition], 1500.0f);
  EXPECT_FLOAT_EQ(spread.points[0][CPLoadLn::kValue], -20.0f);
  EXPECT_FLOAT_EQ(spread.points[1][CPLoadLn::kValue], -20.0f);
}

TEST(Loads, SameLoadWithinTolerance) {
  CPLoadJD a, b;
  a.components = {1, 2, -30, 0, 0, 0};
  b = a;
  for (float& c : b.components) c += 0.0005f;
  EXPECT_TRUE(SameLoad(a, b));
  b = a;
  b.components[2] += 0.002f;
  EXPECT_FALSE(SameLoad(a, b));
  EXPECT_TRUE(LoadLess(a, b));
  b = a;
  b.id = 9;
  b.reservedInt = 4;
  b.coordFlag = 1;  // not compared for nodal loads
  EXPECT_TRUE(SameLoad(a, b));
  b.sourceRoom = 3;
  EXPECT_FALSE(SameLoad(a, b));

  CPLoadLn two = Distributed(-20, -20);
  CPLoadLn three = two;
  three.pointCount = 3;  // third point holds zeros in both
  EXPECT_FALSE(SameLoad(two, three));
  CPLoadLn junk = two;
  SetPoint(junk, 2, 5.0f, 7.0f);  // beyond the point count
  EXPECT_TRUE(SameLoad(two, junk));
  junk.coordFlag = 1;
  EXPECT_FALSE(SameLoad(two, junk));

  CPLoadPn p1, p2;
  p1.distribution = p2.distribution = 5;
  p1.values[0] = 3;
  EXPECT_TRUE(SameLoad(p1, p2));  // distribution 5 has no significant values
  p1.distribution = p2.distribution = kDistributedForce;
  EXPECT_FALSE(SameLoad(p1, p2));
  p2.sourceRoom = 8;
  p2.values[0] = 3;
  EXPECT_TRUE(SameLoad(p1, p2));  // room not compared for panel loads

  // Kind, then origin decide first.
  EXPECT_TRUE(LoadLess(two, a));
  CPLoadLn selfWeight = two;
  selfWeight.origin = kLoadSelfWeight;
  EXPECT_TRUE(LoadLess(two, selfWeight));
  EXPECT_FALSE(LoadLess(selfWeight, two));
}

// A number decides the order only when it lies more than 0.001 off; numbers of the same bits and
// numbers of different bits within the tolerance are level, so the next field decides.
TEST(Loads, NumbersOrderByTheToleranceWhateverTheirBits) {
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    float a, b;
    int order;  // -1: a before b, 1: b before a, 0: level
  };
  const Case cases[] = {
      {"same bits", -12.5f, -12.5f, 0},
      {"signed zeros", 0.0f, -0.0f, 0},
      {"within the tolerance", -20.0f, -20.0009f, 0},
      {"just beyond it", -20.0f, -20.0011f, 1},
      {"beyond it, upward", 3.0f, 3.002f, -1},
      {"NaN against itself", nan, nan, 0},
      {"NaN against a number", nan, 1.0f, 0},
      {"infinity against itself", kInf, kInf, 0},
      {"infinity against a number", 1.0f, kInf, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The number at every place a line load compares, after places that hold the same bits, and
    // with the source room left to decide when the numbers are level.
    for (int place = 0; place < 4; ++place) {
      CPLoadLn a = Distributed(-5, -6), b = a;
      a.pointCount = b.pointCount = 2 + place / 2;
      a.points[place / 2][place % 2] = c.a;
      b.points[place / 2][place % 2] = c.b;
      b.sourceRoom = 1;
      EXPECT_EQ(LoadLess(a, b), c.order <= 0) << "place " << place;
      EXPECT_EQ(LoadLess(b, a), c.order > 0) << "place " << place;
    }
    CPLoadJD nodalA, nodalB;
    nodalA.components = {1, 2, 3, 4, 5, c.a};
    nodalB.components = {1, 2, 3, 4, 5, c.b};
    EXPECT_EQ(SameLoad(nodalA, nodalB), c.order == 0);
    EXPECT_EQ(LoadLess(nodalA, nodalB), c.order < 0);
  }
}

TEST(Loads, RecordsRoundTripAndRefuseDamage) {
  CPLoadLn line = Distributed(-20, -25);
  line.reservedInt = 11;
  line.id = 4;
  line.origin = kLoadSkin;
  line.sourceRoom = 6;
  MemoryRecordSink sink;
  line.WriteRecord(sink);
  ASSERT_EQ(sink.Bytes().size(), (3 + 4 + 8) * 4u);
  EXPECT_EQ(sink.Bytes()[4], 11);  // coordinate flag, then the reservedInt integer, little-endian

  MemoryRecordSource source(sink.Bytes());
  CPLoadLn read;
  ASSERT_TRUE(read.ReadRecord(source));
  EXPECT_EQ(read.reservedInt, 11);
  EXPECT_EQ(read.id, 4);
  EXPECT_EQ(read.origin, kLoadSkin);
  EXPECT_EQ(read.sourceRoom, 0);  // not in the record
  EXPECT_EQ(read.points[1][CPLoadLn::kValue], -25.0f);

  // Cut short, or with a point count beyond the four places: refused, the load untouched.
  std::vector<uint8_t> cut(sink.Bytes().begin(), sink.Bytes().end() - 4);
  MemoryRecordSource shortSource(cut);
  CPLoadLn untouched;
  EXPECT_FALSE(untouched.ReadRecord(shortSource));
  EXPECT_EQ(untouched.distribution, kConcentratedForce);
  std::vector<uint8_t> bad = sink.Bytes();
  bad[12] = 200;  // point count
  MemoryRecordSource badSource(bad);
  EXPECT_FALSE(untouched.ReadRecord(badSource));
  EXPECT_EQ(untouched.pointCount, 0);

  CPLoadJD nodal;
  nodal.components = {1, 2, 3, 4, 5, 6};
  CPLoadPn panel;
  panel.distribution = kDistributedForce;
  panel.values[7] = 8;
  MemoryRecordSink both;
  nodal.WriteRecord(both);
  panel.WriteRecord(both);
  EXPECT_EQ(both.Bytes().size(), (3 + 6 + 3 + 2 + 8) * 4u);
  MemoryRecordSource bothSource(both.Bytes());
  CPLoadJD nodalRead;
  CPLoadPn panelRead;
  ASSERT_TRUE(nodalRead.ReadRecord(bothSource));
  ASSERT_TRUE(panelRead.ReadRecord(bothSource));
  EXPECT_TRUE(SameLoad(nodalRead, nodal));
  EXPECT_TRUE(SameLoad(panelRead, panel));
}

// Loads that differ in each compared field, with leading fields at the edges of what a prefix holds
// (0 and 63) and beyond them (-1 and 64), so that prefixed and wide keys meet in every pairing.
struct LoadsOfEveryShape {
  LoadsOfEveryShape() {
    auto line = [this](int32_t origin, int32_t distribution, int32_t points, int32_t direction, float value,
                       int32_t room = 0, int32_t coordFlag = 0) {
      CPLoadLn& load = lines.emplace_back(Distributed(value, value));
      load.origin = origin;
      load.distribution = distribution;
      load.pointCount = points;
      load.direction = direction;
      load.sourceRoom = room;
      load.coordFlag = coordFlag;
      all.push_back(&load);
    };
    for (int32_t origin : {0, 1, 63, 64, -1}) line(origin, kDistributedForce, 2, 2, -20);
    for (int32_t distribution : {0, 1, 4, 63, 64, -3}) line(1, distribution, 2, 2, -20);
    for (int32_t points : {0, 1, 4, 7, 63, 64, -1}) line(1, kDistributedForce, points, 2, -20);
    for (int32_t direction : {0, 1, 3, 63, 64, -2}) line(1, kDistributedForce, 2, direction, -20);
    for (float value : {-20.0005f, -20.002f, -19.0f}) line(1, kDistributedForce, 2, 2, value);
    line(1, kDistributedForce, 2, 2, -20, 7);
    line(1, kDistributedForce, 2, 2, -20, 0, 1);
    line(64, kDistributedForce, 2, 2, -20, 7);
    for (int32_t origin : {0, 2, 63, 64}) {
      for (float fz : {-10.0f, -10.0008f, -12.0f}) {
        CPLoadJD& load = nodals.emplace_back();
        load.origin = origin;
        load.components = {0, 0, fz, 0, 0, 0};
        all.push_back(&load);
      }
    }
    for (int32_t distribution : {3, 2, 63, 64}) {
      for (int32_t direction : {0, 3, 63, 64, -1}) {
        CPLoadPn& load = panels.emplace_back();
        load.origin = 5;
        load.distribution = distribution;
        load.direction = direction;
        load.values[0] = static_cast<float>(direction);
        all.push_back(&load);
      }
    }
  }

  std::deque<CPLoadLn> lines;
  std::deque<CPLoadJD> nodals;
  std::deque<CPLoadPn> panels;
  std::vector<CPLoad*> all;
};

TEST(Loads, PrefixPacksTheLeadingFieldsOrWidens) {
  CPLoadLn line = Distributed(-20, -20);
  line.origin = 1;
  line.direction = 2;
  // Kind 1, origin 1, distribution 3, 2 points, direction 2 in six bits each.
  EXPECT_EQ(LoadPrefix(line), (((1u * 64 + 1) * 64 + 3) * 64 + 2) * 64 + 2);
  CPLoadJD nodal;
  nodal.origin = 63;
  EXPECT_EQ(LoadPrefix(nodal), (2u * 64 + 63) * 64 * 64 * 64);
  EXPECT_EQ(KindOfPrefix(LoadPrefix(nodal)), CPLoad::kNodal);
  nodal.origin = 64;
  EXPECT_EQ(LoadPrefix(nodal), kWideLoadPrefix);
  line.direction = -1;
  EXPECT_EQ(LoadPrefix(line), kWideLoadPrefix);
}

// The index's key order is the order of the loads themselves, for every pair of loads.
TEST(Loads, KeyOrderIsTheLoadOrder) {
  const LoadsOfEveryShape loads;
  const LoadKeyBefore before;
  for (CPLoad* a : loads.all) {
    for (CPLoad* b : loads.all) {
      EXPECT_EQ(before(KeyOfLoad(*a), KeyOfLoad(*b)), LoadSortsBefore(*a, *b))
          << "kinds " << a->Kind() << ", " << b->Kind() << "; prefixes " << LoadPrefix(*a) << ", " << LoadPrefix(*b);
    }
  }
}

// Keyed, the index meets the same entries as on bare load references: the same loads are taken
// for equal, in the same places, whatever order the loads come in.
TEST(Loads, KeyedIndexMeetsWhatTheLoadOrderMeets) {
  const LoadsOfEveryShape shapes;
  const std::vector<CPLoad*>& loads = shapes.all;
  for (int turn = 0; turn < 3; ++turn) {
    FuzzyOrderedMap<const CPLoad*, int32_t, LoadBefore> plain;
    FuzzyOrderedMap<LoadKey, int32_t, LoadKeyBefore> keyed;
    for (std::size_t k = 0; k < loads.size(); ++k) {
      // Every load twice, in an order that differs from turn to turn.
      CPLoad& load = *loads[(k * (2 * turn + 5) + turn) % loads.size()];
      for (int again = 0; again < 2; ++again) {
        const auto [plainEntry, plainStored] = plain.FindOrInsert(&load, [&] {
          return std::optional<std::pair<const CPLoad*, int32_t>>({&load, static_cast<int32_t>(k)});
        });
        const auto [keyedEntry, keyedStored] = keyed.FindOrInsert(KeyOfLoad(load), [&] {
          return std::optional<std::pair<LoadKey, int32_t>>({KeyOfLoad(load), static_cast<int32_t>(k)});
        });
        EXPECT_EQ(keyedEntry, plainEntry);
        EXPECT_EQ(keyedStored, plainStored);
      }
    }
    EXPECT_EQ(keyed.Size(), plain.Size());
    EXPECT_TRUE(keyed.HasValidStructure());
  }
}

TEST(Loads, DeduplicationIndexKeepsTheFirstOfEqualLoads) {
  // The container's index: loads keyed with their prefixes.
  FuzzyOrderedMap<LoadKey, int32_t, LoadKeyBefore> index;
  CPLoadJD dead, almostDead, wind;
  dead.components = {0, 0, -10, 0, 0, 0};
  almostDead.components = {0, 0, -10.0008f, 0, 0, 0};
  wind.components = {5, 0, 0, 0, 0, 0};
  CPLoadLn line = Distributed(-20, -20);
  EXPECT_TRUE(index.Insert(KeyOfLoad(dead), 1));
  EXPECT_FALSE(index.Insert(KeyOfLoad(almostDead), 2));
  EXPECT_TRUE(index.Insert(KeyOfLoad(wind), 2));
  EXPECT_TRUE(index.Insert(KeyOfLoad(line), 1));
  ASSERT_NE(index.Find(KeyOfLoad(almostDead)), nullptr);
  EXPECT_EQ(*index.Find(KeyOfLoad(almostDead)), 1);
  EXPECT_EQ(index.Size(), 3u);
  EXPECT_TRUE(index.HasValidStructure());
}

}  // namespace

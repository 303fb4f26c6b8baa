#include "model/LoadContainer.h"

#include "ModelTestSupport.h"
#include "model/LineLoadShapes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
  CPLoadJD live = NodalLoad(-10.0005f);
  EXPECT_EQ(loads.AddLoad(1, dead), 1);
  EXPECT_EQ(loads.AddLoad(2, live), 1);
  EXPECT_EQ(loads.nodalLoads.size(), 1u);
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
  EXPECT_EQ(loads.AddLoad(1, added), 4);
  EXPECT_EQ(loads.nodalLoads.at(3).components[2], -7.0f);
}

TEST(LoadContainer, TableWithNoIdLeftStoresNothing) {
  modeltest::LogRecorder log;
  CPLoadData loads;
  loads.NodalLoadAt(std::numeric_limits<int32_t>::max());  // as a damaged archive can leave it
  CPLoadJD added = NodalLoad(-1.0f);
  EXPECT_EQ(loads.AddLoad(1, added), 0);
  EXPECT_EQ(loads.nodalLoads.size(), 1u);
  EXPECT_EQ(loads.IndexedLoadCount(), 0u);
  EXPECT_EQ(log.ErrorCount(), 1u);
  CPLoadLn line = UniformLoad(-2.0f);
  EXPECT_EQ(loads.AddLoad(1, line), 1) << "the other kinds go on";
}

TEST(LoadContainer, RebuiltIndexMatchesLoadsReadBefore) {
  CPLoadData loads;
  loads.NodalLoadAt(1).components[2] = -10.0f;
  loads.LineLoadAt(1) = UniformLoad(-20.0f);
  loads.LineLoadAt(1).id = 1;
  loads.RebuildIndex();
  CPLoadJD same = NodalLoad(-10.0f);
  CPLoadLn sameLine = UniformLoad(-20.0f);
  EXPECT_EQ(loads.AddLoad(1, same), 1);
  EXPECT_EQ(loads.AddLoad(1, sameLine), 1);
  EXPECT_EQ(loads.nodalLoads.size(), 1u);
  EXPECT_EQ(loads.lineLoads.size(), 1u);
}

// A concentrated line load: one point.
CPLoadLn PointLoad(float position, float value, int32_t room = 0) {
  CPLoadLn load;
  load.pointCount = 1;
  load.points[0][0] = position;
  load.points[0][1] = value;
  load.sourceRoom = room;
  return load;
}

// The identifiers a container answers as the bare search of the load order gives them: what its
// search memo must answer alike.
class PlainSearch {
 public:
  int32_t Add(const CPLoad& load) {
    int32_t& last = lastId_[load.Kind()];
    const auto [entry, stored] = index_.FindOrInsert(&load, [&] {
      return std::optional<std::pair<const CPLoad*, int32_t>>({&load, last + 1});
    });
    if (stored) ++last;
    return index_.ValueAt(entry);
  }
  // A load already in the container's table, as its index is rebuilt.
  void Index(const CPLoad& load, int32_t id) {
    index_.Insert(&load, id);
    lastId_[load.Kind()] = std::max(lastId_[load.Kind()], id);
  }

 private:
  struct Before {
    bool operator()(const CPLoad* a, const CPLoad* b) const { return LoadSortsBefore(*a, *b); }
  };
  FuzzyOrderedMap<const CPLoad*, int32_t, Before> index_;
  std::map<int32_t, int32_t> lastId_;
};

// Adds every load to both and expects the same identifiers, the stored load of every other one
// asked for as well.
void ExpectPlainAnswers(CPLoadData& container, PlainSearch& plain, const std::vector<CPLoad*>& loads,
                        const std::string& what) {
  for (std::size_t k = 0; k < loads.size(); ++k) {
    CPLoad& load = *loads[k];
    const int32_t expected = plain.Add(load);
    if (k % 2 == 0) {
      EXPECT_EQ(container.AddLoad(static_cast<int32_t>(k % 3), load), expected) << what << ", load " << k;
      continue;
    }
    const CPLoad* stored = container.AddLoadAndGetStored(static_cast<int32_t>(k % 3), load);
    ASSERT_NE(stored, nullptr) << what << ", load " << k;
    EXPECT_EQ(stored->Kind(), load.Kind()) << what << ", load " << k;
    EXPECT_EQ(stored->id, expected) << what << ", load " << k;
  }
}

// Streams of loads, each met several times: line loads of a few shapes in several rooms under
// both coordinate flags, among fuzzy nodal loads, panel loads and line loads too wide for a
// prefix; signed zeros and NaN where an earlier point already tells the shapes apart (there the
// memo stays on); and the two ways the search can meet a load other than the one of the same bits:
// shapes level with each other, and shapes that compare in a cycle (there the memo turns off).
struct LoadStreams {
  LoadStreams() {
    auto line = [this](CPLoadLn load, int32_t room, int32_t coordFlag = 0, int32_t origin = 0) {
      load.sourceRoom = room;
      load.coordFlag = coordFlag;
      load.origin = origin;
      return &lines.emplace_back(load);
    };
    std::vector<CPLoad*> kinds;
    for (int32_t room : {0, 3, 7}) {
      for (int32_t coordFlag : {0, 1}) {
        kinds.push_back(line(UniformLoad(-20.0f), room, coordFlag));
        kinds.push_back(line(UniformLoad(-30.0f), room, coordFlag));
        kinds.push_back(line(PointLoad(2.0f, -15.0f), room, coordFlag));
      }
      kinds.push_back(line(UniformLoad(-20.0f), room, 0, 64));
    }
    CPLoadLn signedZero = UniformLoad(-40.0f), nan = UniformLoad(-50.0f);
    signedZero.points[1][1] = -0.0f;
    nan.points[1][1] = std::numeric_limits<float>::quiet_NaN();
    kinds.push_back(line(signedZero, 0));
    kinds.push_back(line(nan, 0));
    signedZero.points[0][1] = -41.0f;
    signedZero.points[1][1] = 0.0f;
    kinds.push_back(line(signedZero, 0));
    for (float fz : {-10.0f, -10.0008f, -10.0016f, -12.0f}) kinds.push_back(&nodals.emplace_back(NodalLoad(fz)));
    CPLoadPn& panel = panels.emplace_back();
    panel.distribution = kDistributedForce;
    panel.values[0] = -3.0f;
    kinds.push_back(&panel);
    for (int turn = 0; turn < 3; ++turn) {
      for (std::size_t k = 0; k < kinds.size(); ++k) mixed.push_back(kinds[(k * (2 * turn + 5) + turn) % kinds.size()]);
    }

    for (const auto& [position, value] : std::vector<std::pair<float, float>>{
             {0.0008f, 3.0f}, {0.0016f, 1.0f}, {0.0008f, 1.0f}, {0.0f, 1.0f}, {0.0008f, 1.0f}})
      level.push_back(line(PointLoad(position, value), 0));
    // Shape k: position k × 0.0008, value (4 − k) × 2.
    for (const auto& [shape, room] : std::vector<std::pair<int, int32_t>>{
             {2, 2}, {0, 0}, {1, 0}, {3, 0}, {0, 2}, {2, 1}, {3, 2}, {1, 2}, {2, 0}, {1, 0}})
      cycle.push_back(line(PointLoad(static_cast<float>(shape) * 0.0008f, static_cast<float>((4 - shape) * 2)), room));
  }

  std::deque<CPLoadLn> lines;
  std::deque<CPLoadJD> nodals;
  std::deque<CPLoadPn> panels;
  std::vector<CPLoad*> mixed, level, cycle;
};

// Whether the memo stays on for the stream: every shape of a line load of a packed prefix ranked.
bool ShapesStayOrdered(const std::vector<CPLoad*>& loads) {
  LineLoadShapes shapes;
  for (const CPLoad* load : loads) {
    if (load->Kind() == CPLoad::kLine && LoadPrefix(*load) != kWideLoadPrefix)
      shapes.NumberOf(ShapeOfLineLoad(static_cast<const CPLoadLn&>(*load)));
  }
  return shapes.Ordered();
}

TEST(LoadContainer, SearchMemoAnswersAsTheSearchDoes) {
  LoadStreams streams;
  EXPECT_TRUE(ShapesStayOrdered(streams.mixed));
  EXPECT_FALSE(ShapesStayOrdered(streams.level));
  EXPECT_FALSE(ShapesStayOrdered(streams.cycle));
  // Without the memo turned off, the last load of either of those would be answered the entry of
  // the same bits met before; the search meets another one (level) or stores a copy (cycle).
  for (const auto& [what, loads] : {std::pair{"mixed", &streams.mixed}, std::pair{"level", &streams.level},
                                    std::pair{"cycle", &streams.cycle}}) {
    CPLoadData container;
    PlainSearch plain;
    ExpectPlainAnswers(container, plain, *loads, what);
    ExpectPlainAnswers(container, plain, *loads, std::string(what) + " again");
  }
}

// The memo's entries refer to the index's: a rebuilt index is another one.
TEST(LoadContainer, RebuildForgetsWhatTheMemoKnew) {
  CPLoadData loads;
  CPLoadJD nodal = NodalLoad(-10.0f);
  CPLoadLn line = UniformLoad(-20.0f);
  // The line load's second add is answered by the memo.
  for (CPLoad* load : {static_cast<CPLoad*>(&nodal), static_cast<CPLoad*>(&line), static_cast<CPLoad*>(&line)})
    ASSERT_EQ(loads.AddLoad(1, *load), 1);
  // The tables as an archive reader leaves them: the line load under another identifier, indexed
  // first now.
  loads.lineLoads = IdMap<CPLoadLn>();
  loads.LineLoadAt(7) = UniformLoad(-20.0f);
  loads.LineLoadAt(7).id = 7;
  loads.RebuildIndex();
  EXPECT_EQ(loads.AddLoad(1, line), 7);
  EXPECT_EQ(loads.AddLoadAndGetStored(1, line), &loads.lineLoads.at(7));
  EXPECT_EQ(loads.AddLoad(1, nodal), 1);
}

// The memo holds only while it has ranked the shape of every line load indexed, read ones too:
// here the loads added are of one shape, but level with one read.
TEST(LoadContainer, RebuildRanksTheShapesOfTheLoadsIndexed) {
  CPLoadData container;
  PlainSearch plain;
  const CPLoadLn read[] = {PointLoad(0.0f, 3.0f), PointLoad(0.0016f, 1.0f)};
  for (int32_t id = 1; id <= 2; ++id) {
    container.LineLoadAt(id) = read[id - 1];
    container.LineLoadAt(id).id = id;
    plain.Index(container.lineLoads.at(id), id);
  }
  container.RebuildIndex();
  std::deque<CPLoadLn> lines;
  std::vector<CPLoad*> added;
  for (int32_t room : {0, 1, 1, 0}) added.push_back(&lines.emplace_back(PointLoad(0.0008f, 3.0f, room)));
  ExpectPlainAnswers(container, plain, added, "after the rebuild");
}

TEST(LoadContainer, CraneLoadsAreKeyedByFloorAndMemberExactly) {
  CPLoadData loads;
  CPLoadData::HostCraneRecord record{};
  record[16] = 3.0f;
  record[0] = 1.5f;
  loads.AddCraneLoad(17, record);
  loads.AddCraneLoad(17, record);
  ASSERT_TRUE(loads.craneLoads.contains(17000003));
  ASSERT_EQ(loads.craneLoads.at(17000003)->size(), 2u);
  EXPECT_EQ(loads.craneLoads.at(17000003)->front().values[0], 1.5);
  EXPECT_EQ(loads.craneLoads.at(17000003)->front().values[16], 3.0);
}

TEST(LoadContainer, CraneLoadWithABadMemberNumberIsReported) {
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

// Civil air-defence members, floor by floor from the top down: on a basement floor the slab with a
// civil-defence load, its edge beams and walls and its corner columns; the columns and walls under
// those of the floor above, carried down through the joints and grid lines at the same places.
#include "FloorStore.h"
#include "SpecDefTestSupport.h"

#include "specdef/DefaultRules.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

using namespace SpecialDefine;

namespace {

// Four storeys on standard floors 1 to 4, three of them basements (parameter 106 = 3). Floor 3:
// two bays, joints 1 to 6 (x 0, 6000, 12000 on y 0, then on y 6000); room 1 over the left bay has a
// civil-defence load of 60; walls on the left and right sides. Floor 2 numbers its joints and grid
// lines otherwise; floor 1 splits the left side at joint 7 into two walls.
class CivilDefence : public ::testing::Test {
 protected:
  void SetUp() override {
    project_.emplace("specdef/civil-defence/civil-defence.building.json", nullptr);
    kvqSetPvel(106, 3);
  }
  void TearDown() override { project_.reset(); }

  template <class Record>
  static void Define(std::int32_t id, std::int32_t civilDefence, void (*get)(std::int32_t, Record&),
                     void (*put)(std::int32_t, const Record&)) {
    Record record;
    get(id, record);
    record.civilDefence = civilDefence;
    put(id, record);
  }

  // The standard floors from the top down, each read, marked and written back.
  static SpecDefStore& RunFromTheTop() {
    SpecDefStore& store = *GetSpecDefStore();
    for (int s = 4; s >= 1; --s) {
      specdeftest::LoadFloor(store, s);
      DefaultCivilDefenceMembers(&store);
      store.WriteFloorDefs();
    }
    return store;
  }

  template <class Record>
  static std::map<std::int32_t, int> Flags(std::initializer_list<std::int32_t> ids,
                                           void (*get)(std::int32_t, Record&)) {
    std::map<std::int32_t, int> flags;
    for (std::int32_t id : ids) {
      Record record;
      get(id, record);
      flags[id] = record.civilDefence;
    }
    return flags;
  }

  static int SlabFlag(std::int32_t id) {
    SSlab slab;
    GetSSlab(id, slab);
    return slab.civilDefence;
  }

 private:
  std::optional<specdeftest::OpenProject> project_;
};

using Expected = std::map<std::int32_t, int>;

TEST_F(CivilDefence, TheShelterFloorMarksItsRoomAndCarriesDownToTheFloorsBelow) {
  Define<SBeam>(30303, 1, GetSBeam, PutSBeam);        // an edge beam the engineer marked
  Define<SColumn>(30405, 2, GetSColumn, PutSColumn);  // a corner column the engineer excluded
  Define<SWall>(30501, 1, GetSWall, PutSWall);        // the left wall, marked by the engineer
  Define<SBeam>(20301, -1, GetSBeam, PutSBeam);       // a default left from an earlier pass
  const SpecDefStore& store = RunFromTheTop();

  EXPECT_EQ(SlabFlag(30601), -1);
  EXPECT_EQ(SlabFlag(30602), 0);
  EXPECT_EQ(Flags<SBeam>({30301, 30302, 30303, 30304, 30305}, GetSBeam),
            (Expected{{30301, -1}, {30302, 0}, {30303, 1}, {30304, 0}, {30305, -1}}));
  EXPECT_EQ(Flags<SWall>({30501, 30502}, GetSWall), (Expected{{30501, 1}, {30502, 0}}));
  EXPECT_EQ(Flags<SColumn>({30401, 30402, 30403, 30404, 30405, 30406}, GetSColumn),
            (Expected{{30401, -1}, {30402, -1}, {30403, 0}, {30404, -1}, {30405, 2}, {30406, 0}}));
  // Columns on joints 1, 2 and 4 and the wall on grid line 5.
  EXPECT_EQ(store.civilDefenceCarry.at(3), (std::set<int>{-5, 1, 2, 4}));

  // Floor 2: joints 6, 5 and 3 stand under joints 1, 2 and 4 of floor 3; its grid line 1 under
  // grid line 5. No room of its own, and the old default is gone.
  EXPECT_EQ(Flags<SColumn>({20401, 20402, 20403, 20404, 20405, 20406}, GetSColumn),
            (Expected{{20401, 0}, {20402, 0}, {20403, -1}, {20404, 0}, {20405, -1}, {20406, -1}}));
  EXPECT_EQ(Flags<SWall>({20501, 20502}, GetSWall), (Expected{{20501, -1}, {20502, 0}}));
  EXPECT_EQ(Flags<SBeam>({20301, 20302}, GetSBeam), (Expected{{20301, 0}, {20302, 0}}));
  EXPECT_EQ(store.civilDefenceCarry.at(2), (std::set<int>{-1, 3, 5, 6}));

  // Floor 1: the left side below is two grid lines (5 and 8), each with its wall.
  EXPECT_EQ(Flags<SColumn>({10401, 10402, 10403, 10404, 10405, 10406}, GetSColumn),
            (Expected{{10401, -1}, {10402, -1}, {10403, 0}, {10404, -1}, {10405, 0}, {10406, 0}}));
  EXPECT_EQ(Flags<SWall>({10501, 10502, 10503}, GetSWall), (Expected{{10501, -1}, {10502, -1}, {10503, 0}}));
  EXPECT_EQ(store.civilDefenceCarry.at(1), (std::set<int>{-8, -5, 1, 2, 4}));
}

TEST_F(CivilDefence, AboveTheBasementEveryDefaultIsClearedAndNoneSet) {
  Define<SBeam>(40301, -1, GetSBeam, PutSBeam);
  Define<SColumn>(40401, 1, GetSColumn, PutSColumn);
  Define<SColumn>(40402, -1, GetSColumn, PutSColumn);
  Define<SWall>(40501, -1, GetSWall, PutSWall);
  Define<SSlab>(
      40601, -1, [](std::int32_t id, SSlab& s) { GetSSlab(id, s); }, PutSSlab);
  const SpecDefStore& store = RunFromTheTop();
  EXPECT_EQ(Flags<SBeam>({40301}, GetSBeam), (Expected{{40301, 0}}));
  EXPECT_EQ(Flags<SColumn>({40401, 40402}, GetSColumn), (Expected{{40401, 1}, {40402, 0}}));
  EXPECT_EQ(Flags<SWall>({40501}, GetSWall), (Expected{{40501, 0}}));
  EXPECT_EQ(SlabFlag(40601), 0) << "its load of 60 makes nothing of a floor above the basement";
  EXPECT_EQ(store.civilDefenceCarry.count(4), 0u);
}

}  // namespace

// The definition store: one per process, members located through its index or the host, the
// floor's records written back and read again unchanged; the predicates other subsystems ask.
#include "FloorStore.h"
#include "RulesFloor.h"

#include "services/Invariant.h"
#include "specdef/DefaultRules.h"
#include "specdef/MemberIndex.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace SpecialDefine;

namespace {

class DefinitionStore : public specdeftest::RulesFloor {
 protected:
  void SharedParameters() override {
    specdeftest::SetParameters({{106, 1}, {701, 70102}, {702, 70103}, {703, 70102}});
    specdeftest::SetFloatParameters({{501, 0.85f}, {503, 0.4f}, {611, 2.0f}, {663, 1.3f}, {819, 0.25f}});
  }

  // Every array and grade the floor's members and slabs hold, by (entity, property).
  static std::map<std::pair<int, std::wstring>, std::vector<double>> StoredDefinitions() {
    std::map<std::pair<int, std::wstring>, std::vector<double>> stored;
    const ModelRelationData& floor = *Get();
    auto keep = [&](int id, const wchar_t* name) { stored[{id, name}] = specdeftest::Stored(id, name); };
    auto keepGrades = [&](int id) {
      for (const wchar_t* grade : {L"HNTDJ", L"GANGH", L"hntdjinner"})
        if (auto value = specdeftest::StoredScalar(id, grade)) stored[{id, grade}] = {*value};
    };
    for (const auto& b : floor.beams) keep(b.id, L"SpBeam"), keepGrades(b.id);
    for (const auto& c : floor.columns) keep(c.id, L"SpColm"), keepGrades(c.id);
    for (const auto& b : floor.braces) keep(b.id, L"SpBrac"), keepGrades(b.id);
    for (const auto& w : floor.walls) keep(w.id, L"SpWall"), keepGrades(w.id);
    for (int k = 1; k <= floor.slabCount; ++k) {
      std::int32_t id = 0;
      floor.SlabHostId(k, id);
      keep(id, L"SpSlab");
    }
    return stored;
  }
};

TEST_F(DefinitionStore, OneStorePerProcessUntilItIsFreed) {
  SpecDefStore* store = GetSpecDefStore();
  EXPECT_EQ(GetSpecDefStore(), store);
  store->memberIndex.Enter(10301, 1, 1);
  store->civilDefenceCarry[1] = {4};
  store->beams.resize(1);
  FreeSpecDefStore();
  const SpecDefStore* fresh = GetSpecDefStore();
  EXPECT_TRUE(fresh->memberIndex.empty());
  EXPECT_TRUE(fresh->civilDefenceCarry.empty());
  EXPECT_TRUE(fresh->beams.empty());
}

TEST_F(DefinitionStore, AMemberTheIndexDoesNotHoldIsLocatedByTheHost) {
  SpecDefStore& store = *GetSpecDefStore();
  store.memberIndex.Enter(10301, 7, 9);  // unlike the host's answer, to tell where it came from
  int floor = -1, number = -1;
  EXPECT_EQ(store.LocateMember(10301, &floor, &number), 1);
  EXPECT_EQ(std::make_pair(floor, number), std::make_pair(7, 9));
  EXPECT_EQ(store.LocateMember(20503, &floor, &number), 1);
  EXPECT_EQ(std::make_pair(floor, number), std::make_pair(2, 3));
  EXPECT_EQ(store.LocateMember(999999, &floor, &number), 1);
  EXPECT_EQ(std::make_pair(floor, number), std::make_pair(0, 0));
  FreeSpecDefStore();
  EXPECT_EQ(GetSpecDefStore()->LocateMember(10301, &floor, &number), 1);
  EXPECT_EQ(std::make_pair(floor, number), std::make_pair(1, 1)) << "after the store was freed, the host";
}

// The pass enters the floors from the top down, each floor's ids rising, and a floor entered again
// re-enters its members: a look-up between entries, and after them, finds each id at the place it
// was last entered, whether the earlier entry was looked at already or not.
TEST(MemberIndexTest, AnIdEnteredAgainTakesItsLatestPlace) {
  MemberIndex index;
  EXPECT_TRUE(index.empty());
  for (int k = 1; k <= 3; ++k) index.Enter(300 + k, 3, k);
  for (int k = 1; k <= 3; ++k) index.Enter(200 + k, 2, k);
  index.Enter(302, 3, 7);
  EXPECT_EQ(index.Find(302), MemberIndex::Place(3, 7));
  EXPECT_EQ(index.Find(201), MemberIndex::Place(2, 1));
  index.Enter(102, 1, 2);
  index.Enter(101, 1, 1);
  index.Enter(201, 2, 9);
  index.Enter(102, 1, 5);
  struct Case {
    std::int32_t id;
    std::optional<MemberIndex::Place> place;
  };
  const Case cases[] = {{101, {{1, 1}}}, {102, {{1, 5}}}, {201, {{2, 9}}}, {203, {{2, 3}}}, {301, {{3, 1}}},
                        {302, {{3, 7}}}, {303, {{3, 3}}}, {100, std::nullopt}, {204, std::nullopt},
                        {400, std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(index.Find(c.id), c.place) << c.id;
}

// Room made ahead of a pass, before the first entries and again after a look-up settled them,
// leaves every entry where it was: passes one after another find their latest places.
TEST(MemberIndexTest, RoomMadeAheadOfEachPassKeepsTheEntries) {
  MemberIndex index;
  for (int pass = 1; pass <= 3; ++pass) {
    index.Reserve(100);
    for (int k = 1; k <= 100; ++k) index.Enter(1000 + k, pass, k + pass);
    EXPECT_EQ(index.Find(1001), MemberIndex::Place(pass, 1 + pass)) << pass;
    EXPECT_EQ(index.size(), 100u) << "each pass holds each id once, pass " << pass;
  }
  for (int k = 1; k <= 100; ++k) EXPECT_EQ(index.Find(1000 + k), MemberIndex::Place(3, k + 3)) << k;
  EXPECT_EQ(index.Find(1101), std::nullopt);
}

// A building's worth of ids entered without room made first, the floors' runs of ids side by side
// with ids of every sign: each is found at its place after the table has grown many times, and an
// id never entered is not.
TEST(MemberIndexTest, ManyIdsEnteredWithoutRoomMadeAreAllFound) {
  MemberIndex index;
  const std::int32_t odd[] = {0, -1, -100001, 2147483647, -2147483647 - 1};
  for (std::size_t k = 0; k < std::size(odd); ++k) index.Enter(odd[k], -1, static_cast<int>(k));
  for (int s = 1; s <= 40; ++s)
    for (int k = 1; k <= 250; ++k) index.Enter(100000 * s + k, s, k);
  EXPECT_EQ(index.size(), 40u * 250u + std::size(odd));
  for (int s = 1; s <= 40; ++s)
    for (int k = 1; k <= 250; ++k) ASSERT_EQ(index.Find(100000 * s + k), MemberIndex::Place(s, k)) << s << " " << k;
  for (std::size_t k = 0; k < std::size(odd); ++k)
    EXPECT_EQ(index.Find(odd[k]), MemberIndex::Place(-1, static_cast<int>(k))) << odd[k];
  for (const std::int32_t absent : {1, 100000, 100251, 4100001, -2, 2147483646})
    EXPECT_EQ(index.Find(absent), std::nullopt) << absent;
}

TEST_F(DefinitionStore, WrittenDefinitionsReadBackUnchanged) {
  SpecDefStore store;
  specdeftest::LoadFloor(store, 1);
  SetColumnMarks(&store);
  SetBraceMaterial(&store);
  MarkWallMarks(&store);
  for (SBeam& b : store.beams) b.slabSides = 1, BeamDefaultRule(b, 1);
  for (std::size_t i = 0; i < store.columns.size(); ++i)
    ColumnDefaultRule(store.columns[i], 1, static_cast<int>(i + 1));
  for (std::size_t i = 0; i < store.braces.size(); ++i) BraceDefaultRule(store.braces[i], 1, static_cast<int>(i + 1));
  for (std::size_t i = 0; i < 6; ++i) WallDefaultRule(store.walls[i], 1, static_cast<int>(i + 1));
  store.columns[0].barRig = std::make_shared<SBarRig>(SBarRig{2.0f, -1, -1, -1, 1.5f, 1.5f});
  store.slabs[0].slabKindCode = -21;
  store.slabs[1].civilDefence = 1;
  store.slabs[1].values = {1, 0, 0, 0, 1, 0, 5};
  store.WriteFloorDefs();
  const auto written = StoredDefinitions();
  EXPECT_EQ(written.at({10502, L"SpWall"}).at(0), -1.0) << "the exterior wall of grid line 1";

  Reopen();
  SpecDefStore read;
  specdeftest::LoadFloor(read, 1);
  EXPECT_EQ(read.slabs, store.slabs);
  ASSERT_TRUE(read.columns[0].barRig);
  EXPECT_EQ(*read.columns[0].barRig, *store.columns[0].barRig);
  EXPECT_EQ(read.walls[1].wallKind, -1);
  EXPECT_EQ(read.beams[0].stiffnessFactor, store.beams[0].stiffnessFactor);
  EXPECT_EQ(read.braces[1].topEndRestraint, 1);
  // Every stored field: what the records read back write exactly what was written. The slab sides
  // are written for other programs but never read: the geometry gives them on every pass.
  for (std::size_t i = 0; i < read.beams.size(); ++i) read.beams[i].slabSides = store.beams[i].slabSides;
  read.WriteFloorDefs();
  EXPECT_EQ(StoredDefinitions(), written);
}

TEST_F(DefinitionStore, AWallTheDefaultPassSkipsKeepsItsDefinition) {
  SWall engineers;
  engineers.seismicGrade = 70102;
  engineers.wallKind = 2;
  PutSWall(10507, engineers);  // wall 7: section code 37
  const std::vector<double> stored = specdeftest::Stored(10507, L"SpWall");
  SpecDefStore store;
  specdeftest::LoadFloor(store, 1);
  EXPECT_EQ(store.walls[6].seismicGrade, -1) << "not read";
  store.WriteFloorDefs();
  EXPECT_EQ(specdeftest::Stored(10507, L"SpWall"), stored);
  EXPECT_FALSE(specdeftest::Stored(10501, L"SpWall").empty()) << "the other walls are written";
}

TEST_F(DefinitionStore, RecordsOfAnotherFloorAreNotWritten) {
  SpecDefStore store;
  specdeftest::LoadFloor(store, 2);
  Get()->ReadFlr(1);
  EXPECT_THROW(store.WriteFloorDefs(), kvq::InvariantBroken);
  EXPECT_TRUE(specdeftest::Stored(10301, L"SpBeam").empty());
}

TEST_F(DefinitionStore, ThePredicatesOtherSubsystemsAsk) {
  struct LinkCase {
    int type;
    int activeDof;  // -1: none
    float ke;
    int isLink;
  };
  const LinkCase links[] = {{1, -1, 1.5f, 1}, {1, -1, 1.0f, 0}, {2, -1, 5.0f, 0}, {2, 3, 0.0f, 1}};
  std::int32_t id = 10701;
  for (const LinkCase& c : links) {
    SNLProp link;
    link.linkType = c.type;
    link.ke[2] = c.ke;
    if (c.activeDof >= 0) link.dofActive[c.activeDof] = 1;
    PutSNLProp(id, link);
    EXPECT_EQ(IsLinkMember(id), c.isLink) << "type " << c.type << ", ke " << c.ke;
  }
  SCombBeam composite;
  composite.be = 1200;
  PutSCombBeam(10301, composite);
  EXPECT_EQ(IsCompositeBeam(10301), 0) << "no slab thickness";
  composite.hc1 = 120;
  PutSCombBeam(10301, composite);
  EXPECT_EQ(IsCompositeBeam(10301), 1);
  EXPECT_EQ(IsBasementFloor(1), 1);
  EXPECT_EQ(IsBasementFloor(2), 0);
}

}  // namespace

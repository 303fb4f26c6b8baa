// The record-set provider over a .2ds written into the test's folder: the zero-record rule, the
// translations of stored values, floor and tower ranges, the capacity-checked forms and the
// addresses handed out.
#include "DesignDataTestSupport.h"

#include "building/Parameters.h"
#include "host/Project.h"
#include "model/Beam.h"
#include "model/CPLoad.h"
#include "model/DataStore.h"
#include "output/designdata/DesignDataFile.h"
#include "output/provider/CToQelmSS.h"
#include "tower/Tower.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <vector>

using namespace kvq::output;

namespace {

// The upper 16 bits hold 3 and the lower 16 hold 4: 3 * 65536 + 4 = 196612. The split query must
// give back both halves.
constexpr int32_t kHalves34 = (3 << 16) | 4;

// Two floors: towers 1 and 2 on the first, tower 1 on the second. Beams 1000001 to 1000003 on
// floor 1 and beam 5 without a host number; a column, a brace, a coupling beam, a panel and a
// slab. Some stored counts are larger than their arrays, as a damaged file may give them.
void BuildProviderSet(CToQelmData& set) {
  // TowerFloors counts from 0 while the queries count floors from 1, so floor n lies at index n -
  // 1. Within a floor, the records are keyed by tower number.
  set.FloorCount = 2;
  set.TowerFloors.resize(2);
  DsdTowerFloor& first = set.TowerFloors[0][1];
  first.TowerHeight = 3.5f;
  first.Rel1Count = 1;
  first.Rel1Floor[0] = 2;
  first.Rel1Tower[0] = 1;
  first.Rel2Count = 120;
  first.CaseCount = 150;
  set.TowerFloors[0][2].TowerHeight = 4.5f;
  set.TowerFloors[1][1].TowerHeight = 3.0f;
  // The floor is the id divided by a million: 1000001 and 1000002 give 1, 2000001 gives 2.
  for (const int32_t id : {1000001, 1000002, 2000001}) set.NodeMap[id].Floor = id / 1000000;

  DsdBeam& misses = set.BeamMap[1000001];
  misses.Floor = 1;
  misses.CaseFactors = {{8.001f, 0.5f}, {7.999f, 0.25f}};
  misses.CaseFactorCount = 2;
  misses.Attr56 = 21;
  misses.Attr60 = 12;
  misses.Spec24 = kHalves34;
  misses.MatKind = 4;
  DsdBeam& finds = set.BeamMap[1000002];
  // The first entry lies at the edge that must be refused, the second half a thousandth from case
  // 8. A search that gave up at the first refused entry would miss the 0.75.
  finds.CaseFactors = {{8.001f, 0.5f}, {8.0005f, 0.75f}};
  finds.CaseFactorCount = 2;
  finds.Attr56 = 7;
  // Only the upper half is set here, which gives the split query its case with a lower half of 0.
  finds.Spec24 = 3 << 16;
  finds.MatKind = 3;
  // The second grade stays at its default, so a query that mixed up the two grades would answer
  // 70102 instead of 0.
  finds.SeisGrade = 70102;
  set.BeamMap[1000003].MatKind = 7;
  set.BeamMap[5].Floor = 0;
  for (auto& [id, beam] : set.BeamMap) beam.NodeI = 1000001, beam.NodeJ = 1000002;
  DsdColumn& column = set.ColumnMap[1000001];
  column.SeisGrade = 70104;
  column.NodeI = 1000001, column.NodeJ = 2000001;
  DsdBrace& brace = set.BraceMap[1000001];
  brace.SeisGrade = 70105;
  brace.NodeI = 1000002, brace.NodeJ = 2000001;
  DsdWallBeam& wallBeam = set.WallBeamMap[1000001];
  // Reading the file adds a coupling beam's nodes to the node map. Both ids are already there,
  // which keeps the count at the 3 nodes that the node test starts from.
  wallBeam.Nodes = {1000001, 1000002};
  wallBeam.NodeCount = 2;
  wallBeam.MergeCount = 12;
  set.PanelMap[1000001].SubRegions = {{4, {11, 12, 13}}};
  DsdSlab& slab = set.SlabMap[1000001];
  slab.HasSubRegions = 1;
  slab.SubRegions = {{6, {21, 22, 23}}};

  // Group 0 serves floor 1. Group 1 stays empty on purpose, so floor 2 exists but has no members
  // to list.
  set.FloorGroups.resize(2);
  set.FloorGroups[0].Beams = {1000001, 1000002, 1000003};
  set.FloorGroups[0].Columns = {1000001};
  set.FloorGroups[0].Braces = {1000001};
  set.FreeGroup.Beams = {5};
}

// GoogleTest builds a new fixture for each test, so the set is written afresh every time. The
// provider is left to the test body, which runs after this constructor and so finds the file in
// place.
class RecordSetProvider : public ::testing::Test {
 protected:
  RecordSetProvider() {
    kvqhost::SetProjectName(L"tower");
    CToQelmData set;
    BuildProviderSet(set);
    // EXPECT rather than ASSERT: the fatal form returns from the function it stands in and does
    // not compile in a constructor.
    EXPECT_TRUE(WriteDesignData(set, DesignDataPath(false)).Succeeded());
  }
};

// The floor query is not a pure read. The first one for node 999 raises the count from 3 to 4; the
// second finds the record already made and leaves it at 4.
TEST_F(RecordSetProvider, AQueryForAnUnknownNodeAddsItsRecordOfZeros) {
  CToQelmSS provider;
  EXPECT_EQ(provider.GetNodeCount(), 3);
  EXPECT_EQ(provider.GetNodeFloor(999), 0);
  EXPECT_EQ(provider.GetNodeCount(), 4);
  EXPECT_EQ(provider.GetNodeFloor(999), 0);
  EXPECT_EQ(provider.GetNodeCount(), 4);
  EXPECT_EQ(provider.GetNodeFloor(2000001), 2);
}

TEST_F(RecordSetProvider, ACaseFactorIsFoundStrictlyWithinAThousandthOfTheCase) {
  CToQelmSS provider;
  // The -1 is a marker: after a miss it must still be there, so a caller has to go by the return
  // value and not by the factor.
  float factor = -1.0f;
  EXPECT_EQ(provider.GetBeamCaseFactor(1000001, 8, &factor), 0) << "8.001 and 7.999 lie a thousandth away";
  EXPECT_EQ(factor, -1.0f);
  EXPECT_EQ(provider.GetBeamCaseFactor(1000002, 8, &factor), 1);
  EXPECT_EQ(factor, 0.75f) << "8.0005";
  EXPECT_EQ(provider.GetBeamCaseFactor(1000003, 8, &factor), 0) << "a beam without factors";
}

TEST_F(RecordSetProvider, StoredValuesAreTranslated) {
  CToQelmSS provider;
  int hi = 0, lo = 0;
  EXPECT_EQ(provider.GetBeamSpec24Split(1000001, &hi, &lo), 1);
  EXPECT_EQ(std::pair(hi, lo), std::pair(3, 4));
  // lo still holds 4 from the query before, so the 0 expected next proves that the halves are
  // written even when the answer is 0.
  EXPECT_EQ(provider.GetBeamSpec24Split(1000002, &hi, &lo), 0);
  EXPECT_EQ(std::pair(hi, lo), std::pair(3, 0));

  int code1 = -1, code2 = -1;
  // Stored 21 becomes 3 and stored 12 becomes 0. As both outputs start at -1, that 0 must have
  // been written. In the next query, 7 likewise has to replace the 3 left in code1.
  provider.GetBeamAttrCodes(1000001, &code1, &code2);
  EXPECT_EQ(std::pair(code1, code2), std::pair(3, 0)) << "21 and 12";
  provider.GetBeamAttrCodes(1000002, &code1, &code2);
  EXPECT_EQ(code1, 0) << "7";

  int kind = 0;
  float concrete = 0, steel = 0;
  // Stored kind 4 is answered as 1 and 3 as 101, while 7 comes back unchanged.
  provider.GetBeamMaterial(1000001, &kind, &concrete, &steel);
  EXPECT_EQ(kind, 1);
  provider.GetBeamMaterial(1000002, &kind, &concrete, &steel);
  EXPECT_EQ(kind, 101);
  provider.GetBeamMaterial(1000003, &kind, &concrete, &steel);
  EXPECT_EQ(kind, 7);
}

TEST_F(RecordSetProvider, SeismicGradesByKind) {
  CToQelmSS provider;
  // BuildProviderSet stores no wall and no grade 70103, so this answer does not come from a stored
  // grade. For the other kinds the number picks the map: 12 beams, 11 columns, 13 braces. The kind
  // matters because column, brace and beam share the id 1000001.
  EXPECT_EQ(provider.GetMemberSeisGrade(1, 1000001), 70103) << "a wall";
  EXPECT_EQ(provider.GetMemberSeisGrade(12, 1000002), 70102);
  EXPECT_EQ(provider.GetMemberSeisGrade(11, 1000001), 70104);
  EXPECT_EQ(provider.GetMemberSeisGrade(13, 1000001), 70105);
  EXPECT_EQ(provider.GetBeamSeisGrade2(1000002), 0) << "the record's second grade, not the first";
}

TEST_F(RecordSetProvider, FloorZeroIsTheFreeGroupOfBeamsAndSlabsOnly) {
  CToQelmSS provider;
  ASSERT_EQ(provider.GetFloorBeamCount(0), 1);
  EXPECT_EQ(provider.GetFloorBeams(0)[0], 5);
  EXPECT_EQ(provider.GetFloorMemberCount(12, 0), 1);
  // The free group holds no slabs, so its count is 0 and its list null. Callers must check the
  // count or the pointer before indexing.
  EXPECT_EQ(provider.GetFloorSlabCount(0), 0);
  EXPECT_EQ(provider.GetFloorSlabs(0), nullptr);
  EXPECT_EQ(provider.GetFloorColumnCount(0), 0);
  EXPECT_EQ(provider.GetFloorColumns(0), nullptr);
  ASSERT_EQ(provider.GetFloorBeamCount(1), 3);
  EXPECT_EQ(provider.GetFloorBeams(1)[2], 1000003);
  // Floor 2 has an empty group, while -1 and 3 have no group at all; all three must give the same
  // answer.
  for (const int floor : {-1, 2, 3}) {
    EXPECT_EQ(provider.GetFloorBeamCount(floor), 0) << floor;
    EXPECT_EQ(provider.GetFloorBeams(floor), nullptr) << floor;
    EXPECT_EQ(provider.GetFloorWalls(floor), nullptr) << floor;
    EXPECT_EQ(provider.GetFloorNodeLinks(floor), nullptr) << floor;
  }
}

// Floors outside the tower floors answer 0 and add nothing; an unknown tower on a floor gains its
// record of zeros; stored counts never reach beyond the lists they count.
TEST_F(RecordSetProvider, TowerQueriesStayWithinTheTowerFloors) {
  CToQelmSS provider;
  for (const int floor : {-1, 0, 3}) {
    EXPECT_EQ(provider.GetTowerHeight(floor, 1), 0.0f) << floor;
    EXPECT_EQ(provider.GetTowerFloorFlag(floor, 1, 0), 0) << floor;
    // A non-null marker that is never dereferenced: only a query that really writes its output can
    // turn it into nullptr. The count of 5 below serves the same purpose.
    const int* towers = reinterpret_cast<const int*>(1);
    EXPECT_EQ(provider.GetFloorTowers(floor, &towers), 0) << floor;
    EXPECT_EQ(towers, nullptr) << floor;
    int count = 5;
    const int* floors = nullptr;
    provider.GetTowerRel1(floor, 1, &count, &floors, &towers);
    EXPECT_EQ(count, 0) << floor;
  }
  EXPECT_EQ(provider.Data().TowerFloors.size(), 2u);
  EXPECT_EQ(provider.GetTowerHeight(1, 2), 4.5f);
  // Floor 1 starts with towers 1 and 2. Asking for tower 7 gives height 0 and leaves three
  // records, whereas the floors out of range above left the two floors as they were.
  EXPECT_EQ(provider.GetTowerHeight(1, 7), 0.0f);
  EXPECT_EQ(provider.Data().TowerFloors[0].size(), 3u) << "tower 7 gained its record";

  const int* towers = nullptr;
  ASSERT_EQ(provider.GetFloorTowers(1, &towers), 2);
  EXPECT_EQ(std::vector<int>(towers, towers + 2), (std::vector<int>{1, 2}));
  int count = 0;
  const int* floors = nullptr;
  provider.GetTowerRel1(1, 1, &count, &floors, &towers);
  ASSERT_EQ(count, 1);
  EXPECT_EQ(std::pair(floors[0], towers[0]), std::pair(2, 1));
  // The count is cut to the 100 entries of the lists, so a caller may loop up to it without
  // running past their end. The case sums and the merged list, with its 9 entries, follow the same
  // rule.
  provider.GetTowerRel2(1, 1, &count, &floors, &towers);
  EXPECT_EQ(count, 100) << "120 stored";
  const int* codes = nullptr;
  const float* sums = nullptr;
  provider.GetTowerCaseSums(1, 1, &count, &codes, &sums);
  EXPECT_EQ(count, 100) << "150 stored";
  const int* merged = nullptr;
  EXPECT_EQ(provider.GetWallBeamMerged(1000001, &merged), 9) << "12 stored";
}

// A plain TEST, without the fixture that writes the file, so the provider starts with no floors.
// Lists are then null, and queries for a single member still answer zero.
TEST(RecordSetProviderWithoutFile, ServesNoFloorsAndZeroRecords) {
  kvqhost::SetProjectName(L"tower");
  CToQelmSS provider;
  EXPECT_EQ(provider.GetFloorCount(), 0);
  const int* towers = reinterpret_cast<const int*>(1);
  EXPECT_EQ(provider.GetFloorTowers(1, &towers), 0);
  EXPECT_EQ(towers, nullptr);
  for (const int floor : {0, 1}) {
    EXPECT_EQ(provider.GetFloorBeamCount(floor), 0);
    EXPECT_EQ(provider.GetFloorBeams(floor), nullptr);
    EXPECT_EQ(provider.GetFloorSlabs(floor), nullptr);
    EXPECT_EQ(provider.GetFloorMemberList(11, floor), nullptr);
  }
  EXPECT_EQ(provider.GetTowerHeight(1, 1), 0.0f);
  EXPECT_EQ(provider.GetColumnFloor(7), 0);
  EXPECT_EQ(provider.GetBeamLength(7), 0.0f);
}

// What a sub-region query writes, for each form: -1 marks what it left alone.
struct SubRegionCase {
  const char* what;
  int index;
  std::size_t room;  // of the capacity-checked form
  // count is the size of the whole region, not the number of items copied: with room for two of
  // three items it is still 3, which tells the caller that the copy is partial.
  int number, count;
  std::array<int, 4> items;
};

TEST_F(RecordSetProvider, SubRegionsAreCopiedAsFarAsTheCallerHasRoom) {
  // Regions are numbered from 1, so with one region stored both 0 and 2 miss. A miss writes 0 to
  // number but leaves count and items alone, so number is the output to test.
  const SubRegionCase cases[] = {
      {"room for all", 1, 4, 4, 3, {11, 12, 13, -1}},
      {"room for two", 1, 2, 4, 3, {11, 12, -1, -1}},
      {"no such region", 2, 4, 0, -1, {-1, -1, -1, -1}},
      {"index 0", 0, 4, 0, -1, {-1, -1, -1, -1}},
  };
  CToQelmSS provider;
  for (const SubRegionCase& c : cases) {
    int number = -1, count = -1;
    std::array<int, 4> items{-1, -1, -1, -1};
    // The span covers only the first room items of the four, so a -1 behind it shows that nothing
    // was written past the caller's room.
    provider.GetPanelSubRegion(1000001, c.index, &number, &count, std::span<int>(items.data(), c.room));
    EXPECT_EQ(number, c.number) << c.what;
    EXPECT_EQ(count, c.count) << c.what;
    EXPECT_EQ(items, c.items) << c.what;
    number = count = -1;
    items = {-1, -1, -1, -1};
    provider.GetSlabSubRegion(1000001, c.index, &number, &count, std::span<int>(items.data(), c.room));
    // The slab's region is number 6 where the panel's is 4; a miss gives 0 for both.
    EXPECT_EQ(number, c.number == 4 ? 6 : 0) << c.what;
    EXPECT_EQ(count, c.count) << c.what;
  }
  int number = -1, count = -1;
  std::array<int, 4> items{-1, -1, -1, -1};
  // This form gets a bare pointer and cannot check the room: the caller must provide space for the
  // whole region, here three items.
  provider.GetPanelSubRegion(1000001, 1, &number, &count, items.data());
  EXPECT_EQ(items, (std::array<int, 4>{11, 12, 13, -1})) << "the fixed form writes the whole region";
  EXPECT_EQ(provider.GetPanelSubRegionCount(1000001), 1);
  EXPECT_EQ(provider.GetPanelSubRegionCount(1000002), 0);
  provider.GetPanelSubRegion(1000002, 1, &number, &count, items.data());
  EXPECT_EQ(number, 0) << "no panel";
  // Unlike the node and tower queries, the panel queries look up without inserting, so asking for
  // panel 1000002 leaves the map at one record.
  EXPECT_EQ(provider.Data().PanelMap.size(), 1u) << "finding adds no panel";
}

// Beam 40 of the analysis data carries a uniform load of case 1 and a point load of case 2.
class BeamLoads : public RecordSetProvider {
 protected:
  // The base constructor has already written the .2ds. The loads do not come from that file but
  // from the analysis data filled here.
  BeamLoads() {
    CPDataSS& store = GetAnalysisData();
    store.floorCount = 1;
    CPLoadLn& uniform = store.loads.lineLoads[1];
    uniform.distribution = kvq::model::kDistributedForce;
    uniform.direction = 2;
    uniform.coordFlag = 1;
    uniform.pointCount = 2;
    // Each point is a position followed by its value: -10 all the way from 0 to 6, which makes the
    // resultant -10 * 6 = -60.
    uniform.points[0][0] = 0.0f, uniform.points[0][1] = -10.0f;
    uniform.points[1][0] = 6.0f, uniform.points[1][1] = -10.0f;
    CPLoadLn& point = store.loads.lineLoads[2];
    point.distribution = kvq::model::kConcentratedForce;
    point.direction = 3;
    point.pointCount = 1;
    point.points[0][0] = 2.0f, point.points[0][1] = -20.0f;
    CPBE beam;
    beam.id = 40;
    // The beam refers to the store's own load entries by address, so these must stay in place
    // after both have been made.
    beam.lineLoads = {{1, &uniform}, {2, &point}};
    store.beams.Put(40, beam);
  }
};

TEST_F(BeamLoads, AreHandedOutInTheBeamsOrderAsFarAsTheCallerHasRoom) {
  CToQelmSS provider;
  std::array<BeamLoad, 1> one;
  // The return value is the number of loads the beam has, not the number copied: 2 here, although
  // the span takes only one.
  ASSERT_EQ(provider.GetBeamLoads(40, one), 2);
  EXPECT_EQ(one[0].loadNo, 1);
  EXPECT_EQ(one[0].resultant, -60.0f);

  int loadNo[2], kind[2], projection[2], direction[2], pointCount[2];
  // Each load takes eight floats, four positions and four values, with unused places set to 0. The
  // second load therefore starts at values + 8.
  float values[16], resultant[2];
  ASSERT_EQ(provider.GetBeamLoads(40, loadNo, kind, projection, direction, pointCount, values, resultant), 2);
  EXPECT_EQ(std::vector<int>(loadNo, loadNo + 2), (std::vector<int>{1, 2}));
  EXPECT_EQ(std::vector<int>(kind, kind + 2), (std::vector<int>{1, 1}));
  EXPECT_EQ(std::vector<int>(projection, projection + 2), (std::vector<int>{1, 0}));
  EXPECT_EQ(std::vector<int>(direction, direction + 2), (std::vector<int>{2, 3}));
  EXPECT_EQ(std::vector<int>(pointCount, pointCount + 2), (std::vector<int>{2, 1}));
  // Positions first, then values.
  EXPECT_EQ(std::vector<float>(values, values + 8), (std::vector<float>{0, 6, 0, 0, -10, -10, 0, 0}));
  EXPECT_EQ(std::vector<float>(values + 8, values + 16), (std::vector<float>{2, 0, 0, 0, -20, 0, 0, 0}));
  EXPECT_EQ(std::vector<float>(resultant, resultant + 2), (std::vector<float>{-60, -20}));
  EXPECT_EQ(provider.GetBeamLoads(41, one), 0) << "no beam of the analysis data";
}

// Records added by later queries move no record: lists handed out before still read the same.
TEST_F(RecordSetProvider, AddressesHandedOutSurviveRecordsAddedLater) {
  CToQelmSS provider;
  const int* beams = provider.GetFloorBeams(1);
  const int* nodes = nullptr;
  ASSERT_EQ(provider.GetWallBeamNodes(1000001, &nodes), 2);
  const int* towerRelations = nullptr;
  const int* relFloors = nullptr;
  int count = 0;
  provider.GetTowerRel1(1, 1, &count, &relFloors, &towerRelations);
  // Each round asks for ids not seen before, so the record maps grow by thousands of entries. The
  // pointers taken above lead into records of those maps, so a container that moves its elements
  // on growth would leave them dangling.
  for (int id = 1; id <= 2000; ++id) {
    provider.GetBeamLength(3000000 + id);
    provider.GetNodeFloor(3000000 + id);
    provider.GetWallBeamFloor(3000000 + id);
    provider.GetTowerHeight(1, 10 + id);
  }
  EXPECT_EQ(std::vector<int>(beams, beams + 3), (std::vector<int>{1000001, 1000002, 1000003}));
  EXPECT_EQ(std::vector<int>(nodes, nodes + 2), (std::vector<int>{1000001, 1000002}));
  EXPECT_EQ(std::pair(relFloors[0], towerRelations[0]), std::pair(2, 1));
}

TEST_F(RecordSetProvider, TowerParametersComeFromTheTowerDataElseTheAnalysisParameters) {
  // Parameter 101 is the fallback for a tower without a record. Only tower 2 gets one below, so
  // tower 1 answers 4.
  kvqSetPvel(101, 4);
  StructureTowerInfo::STowPara& para = GetTowerData()->m_mapTowPara[2];
  // A stored 0 must win over the fallback of 4: what decides is whether the record exists, not
  // whether its value is set.
  para.StructSys.value = 0;
  para.V02SegCount.value = 3;
  para.V02BaseShear.value = 1.5f;
  para.V02VfmaxFactor.value = 2.25f;
  para.V02SegStart.value[0] = 7;
  CToQelmSS provider;
  EXPECT_EQ(provider.GetParam101(1), 4);
  EXPECT_EQ(provider.GetParam101(2), 0) << "the record's value, even 0";

  int a = -1, b = -1, c = -1;
  const void* start = nullptr;
  const void* end = nullptr;
  // Without a record the query returns 0 and writes nothing, so a keeps its -1.
  EXPECT_EQ(provider.GetTowerParams(1, &a, &start, &end, &b, &c), 0);
  EXPECT_EQ(a, -1);
  ASSERT_EQ(provider.GetTowerParams(2, &a, &start, &end, &b, &c), 1);
  EXPECT_EQ(a, 3);
  EXPECT_EQ(static_cast<const int*>(start)[0], 7);
  // The range pointers lead straight into the tower record's arrays rather than to copies, so they
  // are good only as long as that record stays in place.
  EXPECT_EQ(end, para.V02SegEnd.value.data());
  float shear = 0, vfmax = 0;
  // The int outputs carry the bit patterns of floats: 1.5f arrives as 1069547520. Copying the
  // bytes restores the value, while a numeric conversion would not.
  std::memcpy(&shear, &b, 4);
  std::memcpy(&vfmax, &c, 4);
  EXPECT_EQ(std::pair(shear, vfmax), std::pair(1.5f, 2.25f)) << "the floats' four bytes";
}

}  // namespace

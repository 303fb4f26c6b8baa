// The load-transfer library's own floor-load transfer: a room's surface loads handed to the beams
// and walls on its sides, in the host's load records (N/m and mm), when the project brings no
// transfer results.
#include "TempFolder.h"

#include "building/HostModel.h"
#include "building/HostState.h"
#include "building/LoadLibraries.h"
#include "building/ModelReader.h"
#include "building/TributaryAreas.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <map>
#include <set>

namespace {

using nlohmann::json;
using kvqhost::PlanPoint;
using Record = std::array<float, 6>;

constexpr int kFirstBeam = 3001;

// One storey: a joint at each corner, a grid line from each corner to the next with a beam on it
// (none on the sides listed as bare), and one room of thickness 0 over them with the room fields
// given.
json OneRoomBuilding(const std::vector<PlanPoint>& corners, const json& roomFields, const std::set<int>& bare = {}) {
  json joints = json::array(), grids = json::array(), beams = json::array(), edges = json::array();
  json outline = json::array();
  for (std::size_t k = 0; k < corners.size(); ++k) {
    joints.push_back({{"id", 1001 + k}, {"x", corners[k].x}, {"y", corners[k].y}});
    grids.push_back({{"id", 2001 + k}, {"i", k + 1}, {"j", (k + 1) % corners.size() + 1}});
    if (!bare.count(static_cast<int>(k))) beams.push_back({{"id", kFirstBeam + k}, {"sect", 1}, {"grid", k + 1}});
    edges.push_back(k + 1);
    outline.push_back({corners[k].x, corners[k].y});
  }
  json room = {{"id", 6001}, {"edges", edges}, {"outline", outline}};
  room.update(roomFields);
  return {{"format", "kvq-building-model"},
          {"version", 1},
          {"parameters", {{"801", {{"float", 25.0}}}}},
          {"naturalFloors", {{{"std", 1}, {"height", 3000}, {"base", 0.0}}}},
          {"beamSections", {{{"type", 1}, {"b", 300}, {"h", 600}}}},
          {"standardFloors",
           {{{"hostId", 1}, {"height", 3000}, {"joints", joints}, {"grids", grids}, {"beams", beams}, {"rooms", {room}}}}}};
}

class FloorLoadTransferTest : public ::testing::Test {
 protected:
  void Install(const json& document) {
    kvqhost::BuildingModel model = kvqhost::ReadBuildingModelText(document.dump());
    model.projectName = L"demo";
    kvqhost::InstallBuildingModel(std::move(model), folder.path());
  }
  // The records of beam k (from 0) on natural floor 1, with their cases.
  std::vector<std::pair<int, Record>> Records(int k) {
    std::vector<std::int32_t> cases;
    std::vector<Record> records;
    StructModelTransLoad::GetPlaneTransLoad(1, kFirstBeam + k, cases, records);
    std::vector<std::pair<int, Record>> result;
    for (std::size_t r = 0; r < records.size(); ++r) result.emplace_back(cases[r], records[r]);
    return result;
  }
  // The total the records hand to the beams on the room's sides under a case, kN.
  double Handed(const std::vector<PlanPoint>& corners, int loadCase) {
    double total = 0;
    for (std::size_t k = 0; k < corners.size(); ++k) {
      const PlanPoint& a = corners[k];
      const PlanPoint& b = corners[(k + 1) % corners.size()];
      for (const auto& [c, record] : Records(static_cast<int>(k)))
        if (c == loadCase) total += kvqhost::TransferredRecordResultant(record, std::hypot(b.x - a.x, b.y - a.y));
    }
    return total;
  }
  kvqtest::TempFolder folder;
};

void ExpectRecord(const std::pair<int, Record>& actual, int loadCase, const Record& expected) {
  EXPECT_EQ(actual.first, loadCase);
  for (std::size_t k = 0; k < expected.size(); ++k) EXPECT_NEAR(actual.second[k], expected[k], 1e-3) << "value " << k;
}

const std::vector<PlanPoint> kRoom6x4 = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};

}  // namespace

TEST(TributaryAreasTest, TwoWayRectangleTrapezoidsOnTheLongSidesTrianglesOnTheShort) {
  const auto profiles = kvqhost::TwoWayProfiles(kRoom6x4);
  ASSERT_TRUE(profiles);
  const std::vector<std::vector<kvqhost::WidthPoint>> expected = {
      {{0, 0}, {2000, 2000}, {4000, 2000}, {6000, 0}},
      {{0, 0}, {2000, 2000}, {4000, 0}},
      {{0, 0}, {2000, 2000}, {4000, 2000}, {6000, 0}},
      {{0, 0}, {2000, 2000}, {4000, 0}}};
  for (std::size_t side = 0; side < 4; ++side) {
    ASSERT_EQ((*profiles)[side].size(), expected[side].size()) << side;
    for (std::size_t k = 0; k < expected[side].size(); ++k) {
      EXPECT_NEAR((*profiles)[side][k].s, expected[side][k].s, 1e-6) << side;
      EXPECT_NEAR((*profiles)[side][k].width, expected[side][k].width, 1e-6) << side;
    }
  }
}

TEST(TributaryAreasTest, TheSidesTakeTheWholeAreaOfAConvexOutline) {
  // A pentagon with a slanted side, and a triangle.
  const std::vector<std::vector<PlanPoint>> outlines = {{{0, 0}, {7000, 0}, {8000, 3000}, {4000, 6000}, {0, 4500}},
                                                        {{0, 0}, {5000, 1000}, {1000, 4000}}};
  for (const auto& outline : outlines) {
    const double area = kvqhost::SignedArea(outline);
    for (const auto& profiles : {kvqhost::TwoWayProfiles(outline), kvqhost::OneWayProfiles(outline, 1, 2)}) {
      ASSERT_TRUE(profiles);
      double total = 0;
      for (const auto& profile : *profiles) total += kvqhost::ProfileArea(profile);
      EXPECT_NEAR(total, area, 1e-6 * area);
    }
  }
  // Neither applies to an outline with a re-entrant corner.
  const std::vector<PlanPoint> ell = {{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}};
  EXPECT_FALSE(kvqhost::TwoWayProfiles(ell));
  EXPECT_FALSE(kvqhost::OneWayProfiles(ell, 0, 1));
}

TEST(TributaryAreasTest, AnLShapeIsCutAtItsReentrantCornerIntoConvexParts) {
  // Cut on along (6000, 3000)-(3000, 3000): a 6 × 3 part below, a 3 × 3 part above. The lower
  // part's top trapezoid (rise 1.5 m) lies half on the cut: its 3.375 m² go to the part's other
  // sides, × 18 / 14.625; the upper square's cut triangle (2.25 m²) to its others, × 9 / 6.75.
  const std::vector<PlanPoint> ell = {{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}};
  const auto profiles = kvqhost::SkeletonProfiles(ell);
  ASSERT_TRUE(profiles);
  double total = 0;
  for (const auto& profile : *profiles) total += kvqhost::ProfileArea(profile);
  EXPECT_NEAR(total, 27e6, 1e-6 * 27e6);
  EXPECT_NEAR(kvqhost::ProfileArea((*profiles)[3]), 3e6, 1);
  EXPECT_NEAR(kvqhost::ProfileArea((*profiles)[4]), 3e6, 1);
  EXPECT_NEAR(kvqhost::ProfileArea((*profiles)[2]), 3.375e6 * 18 / 14.625, 1);
  EXPECT_NEAR(kvqhost::ProfileArea((*profiles)[0]), 6.75e6 * 18 / 14.625, 1);
  EXPECT_FALSE(kvqhost::SkeletonProfiles({{0, 0}, {0, 6000}, {6000, 6000}, {6000, 0}}));  // clockwise
}

TEST_F(FloorLoadTransferTest, ATwoWayRoomGivesTrapezoidsAndTrianglesOfPeakQTimesHalfTheShortSpan) {
  Install(OneRoomBuilding(kRoom6x4, {{"dead", 5.0}}));
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    const auto records = Records(k);
    ASSERT_EQ(records.size(), 1u);
    // 10 kN/m rising over 2 m at both ends; on the 4 m sides that is a triangle.
    ExpectRecord(records[0], 1, {6, 10000, 2000, 0, 0, 1});
  }
  EXPECT_NEAR(Handed(kRoom6x4, 1), 120.0, 1e-6);
  EXPECT_DOUBLE_EQ(StructModelTransLoad::GetFBLoadArea(1, 1), 24e6);
}

TEST_F(FloorLoadTransferTest, ASquareRoomGivesFourEqualTriangles) {
  const std::vector<PlanPoint> square = {{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}};
  Install(OneRoomBuilding(square, {{"live", 2.0}}));
  for (int k = 0; k < 4; ++k) {
    const auto records = Records(k);
    ASSERT_EQ(records.size(), 1u);
    ExpectRecord(records[0], 2, {6, 5000, 2500, 0, 0, 1});
  }
  EXPECT_NEAR(Handed(square, 2), 50.0, 1e-6);
}

TEST_F(FloorLoadTransferTest, ARoomThreeTimesAsLongAsWideSpansOneWayOntoItsLongSides) {
  // GB 50010-2010, 9.1.1: 9 × 3 m spans one way; the 3 m sides take nothing.
  const std::vector<PlanPoint> room = {{0, 0}, {3000, 0}, {3000, 9000}, {0, 9000}};
  Install(OneRoomBuilding(room, {{"dead", 5.0}}));
  EXPECT_TRUE(Records(0).empty());
  EXPECT_TRUE(Records(2).empty());
  for (int k : {1, 3}) {
    const auto records = Records(k);
    ASSERT_EQ(records.size(), 1u);
    ExpectRecord(records[0], 1, {1, 7500, 0, 0, 0, 1});
  }
  EXPECT_NEAR(Handed(room, 1), 135.0, 1e-6);
}

TEST_F(FloorLoadTransferTest, TheRoomsModeChoosesHowItSpans) {
  const std::vector<PlanPoint> room = {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
  struct Case {
    json fields;
    std::vector<Record> perSide;  // the record of each side, type 0: none
  };
  const std::vector<Case> cases = {
      // One way across the long sides by default; spanning along x onto the 4 m sides.
      {{{"transfer", "oneWay"}}, {{1, 10000, 0, 0, 0, 1}, {}, {1, 10000, 0, 0, 0, 1}, {}}},
      {{{"transfer", "oneWay"}, {"spanDirection", 0}}, {{}, {1, 15000, 0, 0, 0, 1}, {}, {1, 15000, 0, 0, 0, 1}}},
      // Spread along the perimeter: 120 kN over 20 m.
      {{{"transfer", "perimeter"}}, {{1, 6000, 0, 0, 0, 1}, {1, 6000, 0, 0, 0, 1}, {1, 6000, 0, 0, 0, 1}, {1, 6000, 0, 0, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fields.dump());
    json fields = c.fields;
    fields["dead"] = 5.0;
    Install(OneRoomBuilding(room, fields));
    for (int k = 0; k < 4; ++k) {
      const auto records = Records(k);
      ASSERT_EQ(records.size(), c.perSide[k][0] == 0 ? 0u : 1u) << k;
      if (!records.empty()) ExpectRecord(records[0], 1, c.perSide[k]);
    }
    EXPECT_NEAR(Handed(room, 1), 120.0, 1e-6);
  }
}

// Floors whose rooms repeat an outline take its profiles from the memo: each mode and span direction
// keeps its own, and every floor's records are those it gets when worked out alone.
TEST_F(FloorLoadTransferTest, RepeatedOutlinesTakeTheirProfilesFromTheMemo) {
  Install(OneRoomBuilding(kRoom6x4, {{"dead", 5.0}}));
  const kvqhost::StandardFloor& floor = *kvqhost::FloorAt(1);
  const kvqhost::FloorIndex& index = *kvqhost::FloorIndexAt(1);
  const kvqhost::FloorLoadTransferSettings settings;
  kvqhost::SideProfileMemo memo;
  kvqhost::StandardFloor oneWay = floor, alongX = floor;
  oneWay.rooms[0].transfer = kvqhost::RoomTransferMode::kOneWay;
  alongX.rooms[0].transfer = kvqhost::RoomTransferMode::kOneWay;
  alongX.rooms[0].spanDirection = 0.0;
  // Twice each, the second time from the memo.
  for (const kvqhost::StandardFloor* variant :
       std::initializer_list<const kvqhost::StandardFloor*>{&floor, &oneWay, &alongX, &floor, &oneWay, &alongX}) {
    const auto alone = kvqhost::TransferFloorLoads(*variant, index, settings);
    EXPECT_EQ(kvqhost::TransferFloorLoads(*variant, index, settings, &memo).memberRecords, alone.memberRecords);
  }
  // Three outlines and modes, three different hand-outs: 10 kN/m on the long sides one way, 15 kN/m
  // on the short sides along x.
  const auto records = [&](const kvqhost::StandardFloor& f) {
    return kvqhost::TransferFloorLoads(f, index, settings, &memo).memberRecords;
  };
  EXPECT_NE(records(floor), records(oneWay));
  EXPECT_NE(records(oneWay), records(alongX));
  const kvqhost::MemberRecordLists shortSides = records(alongX);
  const auto second = shortSides.find(kFirstBeam + 1);
  ASSERT_NE(second, shortSides.end());
  EXPECT_EQ(second->second[0].second, (Record{1, 15000, 0, 0, 0, 1}));
}

// The memo goes once every standard floor has its transfer; a change of the settings afterwards
// works the floor out anew, as from scratch.
TEST_F(FloorLoadTransferTest, TheMemoGoesOnceEveryFloorIsTransferredAndNewSettingsStillTransfer) {
  Install(OneRoomBuilding({{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}}, {{"thickness", 100}, {"dead", 1.5}}));
  // (1.5 + 0.1 m x 25 kN/m3) x 5 m / 2 = 10 kN/m at the triangle's peak, 2.5 m along the side.
  ExpectRecord(Records(0).at(0), 1, {6, 10000, 2500, 0, 0, 1});
  EXPECT_TRUE(kvqhost::State().sideProfiles.Empty());
  kvqhost::State().model.slabSelfWeight = 0;
  ExpectRecord(Records(0).at(0), 1, {6, 3750, 2500, 0, 0, 1});
  EXPECT_TRUE(kvqhost::State().sideProfiles.Empty());
}

// The members' loads ask floor after floor upwards: a standard floor's transfer goes once they turn
// to a natural floor above all of its own, and is worked out again, the same, should they come back.
TEST_F(FloorLoadTransferTest, AFloorsTransferGoesOnceTheMembersLoadsPassItsLastNaturalFloor) {
  json document = OneRoomBuilding(kRoom6x4, {{"dead", 5.0}});
  // Standard floor 2: the same storey, its entity ids 10000 on, and twice the dead load.
  json upper = document["standardFloors"][0];
  for (const char* table : {"joints", "grids", "beams", "rooms"})
    for (json& record : upper[table]) record["id"] = record["id"].get<int>() + 10000;
  upper["rooms"][0]["dead"] = 10.0;
  upper["hostId"] = 2;
  document["standardFloors"].push_back(upper);
  document["naturalFloors"] = {{{"std", 1}, {"height", 3000}, {"base", 0.0}},
                               {{"std", 2}, {"height", 3000}, {"base", 3.0}},
                               {{"std", 1}, {"height", 3000}, {"base", 6.0}}};
  Install(document);
  const auto records = [](int natural, int beam) {
    std::vector<std::int32_t> cases;
    std::vector<Record> out;
    StructModelTransLoad::GetPlaneTransLoad(natural, beam, cases, out);
    return out;
  };
  const auto kept = [] {
    std::vector<std::int32_t> floors;
    for (const auto& entry : kvqhost::State().floorTransfers) floors.push_back(entry.first);
    return floors;
  };
  const std::vector<Record> lower = records(1, kFirstBeam), upperFirst = records(2, kFirstBeam + 10000);
  ASSERT_EQ(lower.size(), 1u);
  ASSERT_EQ(upperFirst.size(), 1u);
  EXPECT_EQ(upperFirst[0][1], 2 * lower[0][1]);
  // Natural floor 3 stands on standard floor 1 again: floor 1 stays, floor 2 has served its last.
  EXPECT_EQ(kept(), (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(records(3, kFirstBeam), lower);
  EXPECT_EQ(kept(), (std::vector<std::int32_t>{1}));
  EXPECT_EQ(records(2, kFirstBeam + 10000), upperFirst);
  // The summary holds both floors without keeping their transfers.
  kvqhost::State().floorTransfers.clear();
  const FloorLoadTransferSummary summary = kvqGetFloorLoadTransferSummary();
  // 5 + 10 + 5 kN/m2 on 24 m2.
  EXPECT_NEAR(summary.totals.at(1).roomLoads, 480.0, 1e-9);
  EXPECT_TRUE(kvqhost::State().floorTransfers.empty());
}

TEST_F(FloorLoadTransferTest, AnLShapedRoomHandsOnItsWholeLoad) {
  const std::vector<PlanPoint> ell = {{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}};
  Install(OneRoomBuilding(ell, {{"dead", 4.0}}));
  EXPECT_NEAR(Handed(ell, 1), 27e6 * 4.0 * 1e-6, 27 * 4.0 * 1e-6);
}

TEST_F(FloorLoadTransferTest, ASideOnTwoGridLinesSharesItsTrapezoidBetweenTheirBeams) {
  // The 6 m side runs over two grid lines of 3 m: each beam takes its half of the trapezoid.
  const std::vector<PlanPoint> room = {{0, 0}, {3000, 0}, {6000, 0}, {6000, 4000}, {0, 4000}};
  Install(OneRoomBuilding(room, {{"dead", 5.0}}));
  const auto first = Records(0), second = Records(1);
  ASSERT_EQ(first.size(), 2u);
  ExpectRecord(first[0], 1, {11, 0, 10000, 0, 2000, 1});
  ExpectRecord(first[1], 1, {11, 10000, 10000, 2000, 1000, 1});
  ASSERT_EQ(second.size(), 2u);
  ExpectRecord(second[0], 1, {11, 10000, 10000, 0, 1000, 1});
  ExpectRecord(second[1], 1, {11, 10000, 0, 1000, 2000, 1});
  EXPECT_NEAR(Handed(room, 1), 120.0, 1e-6);
}

TEST_F(FloorLoadTransferTest, AClockwiseRoomHandsEachGridLineItsShareFromTheGridsOwnStart) {
  // The room above listed the other way round: its grid lines run against the room, so the 6 m
  // side's trapezoid reaches each beam mirrored, measured from the beam's joint i: beam 3 runs from
  // (6000, 0) to the middle, beam 4 from the middle to the origin.
  const std::vector<PlanPoint> room = {{0, 0}, {0, 4000}, {6000, 4000}, {6000, 0}, {3000, 0}};
  Install(OneRoomBuilding(room, {{"dead", 5.0}}));
  const std::map<int, std::vector<Record>> expected = {
      {3, {{11, 0, 10000, 0, 2000, 1}, {11, 10000, 10000, 2000, 1000, 1}}},
      {4, {{11, 10000, 10000, 0, 1000, 1}, {11, 10000, 0, 1000, 2000, 1}}}};
  for (const auto& [beam, records] : expected) {
    SCOPED_TRACE(beam);
    const auto actual = Records(beam);
    ASSERT_EQ(actual.size(), records.size());
    for (std::size_t r = 0; r < records.size(); ++r) ExpectRecord(actual[r], 1, records[r]);
  }
  EXPECT_NEAR(Handed(room, 1), 120.0, 1e-6);
  EXPECT_DOUBLE_EQ(StructModelTransLoad::GetFBLoadArea(1, 1), 24e6);
}

TEST_F(FloorLoadTransferTest, ASideWithoutABeamHandsItsShareToTheCarriedSides) {
  Install(OneRoomBuilding(kRoom6x4, {{"dead", 5.0}}, {1}));
  EXPECT_TRUE(Records(1).empty());
  // The 120 kN on the three carried sides, each scaled by 24 / (24 - 4).
  ExpectRecord(Records(0).at(0), 1, {6, 12000, 2000, 0, 0, 1});
  ExpectRecord(Records(3).at(0), 1, {6, 12000, 2000, 0, 0, 1});
  EXPECT_NEAR(Handed(kRoom6x4, 1), 120.0, 1e-6);
  const FloorLoadTransferSummary summary = kvqGetFloorLoadTransferSummary();
  EXPECT_TRUE(summary.unsupportedRooms.empty());
}

TEST_F(FloorLoadTransferTest, ARoomThatNothingCarriesIsReportedAndHandsNothing) {
  Install(OneRoomBuilding(kRoom6x4, {{"dead", 5.0}}, {0, 1, 2, 3}));
  const FloorLoadTransferSummary summary = kvqGetFloorLoadTransferSummary();
  ASSERT_TRUE(summary.computed);
  EXPECT_EQ(summary.unsupportedRooms, (std::vector<std::pair<std::int32_t, std::int32_t>>{{1, 6001}}));
  EXPECT_NEAR(summary.totals.at(1).roomLoads, 120.0, 1e-9);
  EXPECT_EQ(summary.totals.at(1).handed, 0.0);
}

TEST_F(FloorLoadTransferTest, EveryCaseOfTheRoomIsHandedOnTheSlabsWeightWithTheDeadLoad) {
  // 100 mm at 25 kN/m3 adds 2.5 kN/m2 to the dead load; a project case and air defence go as given.
  json document = OneRoomBuilding({{0, 0}, {5000, 0}, {5000, 5000}, {0, 5000}},
                                  {{"thickness", 100}, {"dead", 1.5}, {"live", 2.0}, {"airDefence", 50.0},
                                   {"customLoads", {{10001, 0.8}}}});
  Install(document);
  const auto records = Records(0);
  ASSERT_EQ(records.size(), 3u);
  ExpectRecord(records[0], 1, {6, 10000, 2500, 0, 0, 1});
  ExpectRecord(records[1], 2, {6, 5000, 2500, 0, 0, 1});
  ExpectRecord(records[2], 10001, {6, 2000, 2500, 0, 0, 1});
  std::vector<Record> airDefence;
  EXPECT_EQ(StructModelTransLoad::GetPlaneTransLoad(10, 1, kFirstBeam, airDefence), 1);
  EXPECT_NEAR(airDefence[0][1], 125000, 1e-2);
  EXPECT_EQ(StructModelTransLoad::GetPlaneTransLoad(0, 1, kFirstBeam, airDefence), 0);
  const FloorLoadTransferSummary summary = kvqGetFloorLoadTransferSummary();
  EXPECT_NEAR(summary.totals.at(1).roomLoads, 100.0, 1e-9);
  EXPECT_NEAR(summary.totals.at(1).handed, 100.0, 1e-6);
  EXPECT_NEAR(summary.totals.at(kvqhost::kAirDefenceTransferCode).handed, 1250.0, 1e-3);
  // Without the host's self-weight switch the dead load is the room's own.
  document["slabSelfWeight"] = 0;
  Install(document);
  ExpectRecord(Records(0).at(0), 1, {6, 3750, 2500, 0, 0, 1});
}

TEST_F(FloorLoadTransferTest, TransferResultsOfTheProjectAreItsOnlyAnswers) {
  json document = OneRoomBuilding(kRoom6x4, {{"dead", 5.0}});
  document["libraries"] = {{"transferred", {{{"floor", 1}, {"member", kFirstBeam}, {"case", 2}, {"record", {1, 7, 0, 0, 0, 1}}}}}};
  Install(document);
  const auto records = Records(0);
  ASSERT_EQ(records.size(), 1u);
  ExpectRecord(records[0], 2, {1, 7, 0, 0, 0, 1});
  EXPECT_TRUE(Records(1).empty());
  EXPECT_FALSE(kvqGetFloorLoadTransferSummary().computed);
}

TEST_F(FloorLoadTransferTest, OpeningAProjectSavesTheTransferMarkOnlyWhenTheTransferHandsLoads) {
  kvqtest::WriteBytes(folder / "demo.building.json", OneRoomBuilding(kRoom6x4, {{"dead", 5.0}}).dump());
  std::string error;
  ASSERT_TRUE(kvqhost::OpenBuildingModel(folder.path(), error)) << error;
  EXPECT_TRUE(std::filesystem::exists(folder / "drevo.sav"));
  kvqtest::TempFolder other;
  kvqtest::WriteBytes(other / "demo.building.json", OneRoomBuilding(kRoom6x4, json::object()).dump());
  ASSERT_TRUE(kvqhost::OpenBuildingModel(other.path(), error)) << error;
  EXPECT_FALSE(std::filesystem::exists(other / "drevo.sav"));
}

namespace {

// A one-way room (3 × 9 m) with a point load of 30 kN (live) nearer its short side than its second
// long side, and a line load of 10 kN/m (dead) over 4 m along its length, 0.5 m off the first long
// side: each goes to the nearest long side, the point load at its projection, the line load over
// its projection; the summary gives their totals.
TEST_F(FloorLoadTransferTest, SlabPointAndLineLoadsGoToTheNearestSideThatTakesAShare) {
  const std::vector<PlanPoint> room = {{0, 0}, {3000, 0}, {3000, 9000}, {0, 9000}};
  json document = OneRoomBuilding(room, json::object());
  json& floor = document["standardFloors"][0];
  floor["slabPointLoads"] = json::parse(
      R"([{"room": 1, "case": 2, "footprint": [[900, 1900], [1100, 1900], [1100, 2100], [900, 2100]], "value": 30}])");
  floor["slabLineLoads"] = json::parse(
      R"([{"room": 1, "case": 1, "footprint": [[2450, 1000], [2450, 5000], [2550, 5000], [2550, 1000]], "value": 10}])");
  Install(document);
  EXPECT_TRUE(Records(0).empty());
  EXPECT_TRUE(Records(2).empty());
  // Side 3 runs from (0, 9000) to (0, 0): the point at y = 2000 lies 7000 mm from its start.
  ASSERT_EQ(Records(3).size(), 1u);
  ExpectRecord(Records(3)[0], 2, {4, 30000, 7000, 0, 0, 1});
  // Side 1 runs from (3000, 0) up: 40 kN over its stretch from 1000 to 5000 mm, 10 kN/m.
  ASSERT_EQ(Records(1).size(), 1u);
  ExpectRecord(Records(1)[0], 1, {11, 10000, 10000, 1000, 4000, 1});
  EXPECT_NEAR(Handed(room, 1), 40.0, 1e-6);
  EXPECT_NEAR(Handed(room, 2), 30.0, 1e-6);
  const FloorLoadTransferSummary summary = kvqGetFloorLoadTransferSummary();
  ASSERT_TRUE(summary.computed);
  EXPECT_TRUE(summary.unsupportedRooms.empty());
  EXPECT_NEAR(summary.totals.at(1).slabPointAndLineLoads, 40.0, 1e-9);
  EXPECT_NEAR(summary.totals.at(2).slabPointAndLineLoads, 30.0, 1e-9);
  EXPECT_NEAR(summary.totals.at(2).handed, 30.0, 1e-6);
}

}  // namespace

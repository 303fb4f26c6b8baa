// Line loads of members as ETABS load records: positions, values, types, distributions, directions
// and the loads left out.
#include "export/etabs/EtabsMemberLoads.h"
#include "model/CPLoad.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace etabs_member_loads {

using kvq::etabs::EtabsLineLoad;
using kvq::etabs::EtabsModel;
using kvq::etabs::LoadPoints;

CPLoadLn Load(int form, int direction, std::vector<std::array<float, 2>> points, int origin = 0, int coordFlag = 0) {
  CPLoadLn load;
  load.distribution = form;
  load.direction = direction;
  load.pointCount = static_cast<int>(points.size());
  for (std::size_t k = 0; k < points.size(); ++k) {
    load.points[k][0] = points[k][0];
    load.points[k][1] = points[k][1];
  }
  load.origin = origin;
  load.coordFlag = coordFlag;
  return load;
}

TEST(EtabsMemberLoads, LoadPointsKeepPositionOrderAndTheFirstValueOfAPosition) {
  LoadPoints points;
  EXPECT_TRUE(points.emplace(0.5f, 2.0f).second);
  EXPECT_TRUE(points.emplace(1.0f, 3.0f).second);
  EXPECT_TRUE(points.emplace(0.0f, 1.0f).second);
  EXPECT_TRUE(points.emplace(0.75f, 4.0f).second);
  const auto [kept, added] = points.emplace(0.5f, 9.0f);
  EXPECT_FALSE(added);
  EXPECT_EQ(kept->second, 2.0f);
  EXPECT_EQ(points, (LoadPoints{{0.0f, 1.0f}, {0.5f, 2.0f}, {0.75f, 4.0f}, {1.0f, 3.0f}}));
  EXPECT_EQ(points.rbegin()->first, 1.0f);
  EXPECT_EQ(points.at(0.75f), 4.0f);
  EXPECT_THROW(points.at(0.25f), std::out_of_range);
  EXPECT_EQ((LoadPoints{{1.0f, 5.0f}, {0.0f, 6.0f}, {1.0f, 7.0f}}), (LoadPoints{{0.0f, 6.0f}, {1.0f, 5.0f}}));
}

TEST(EtabsMemberLoads, TypesDistributionsAndPointsOnA4MetreMember) {
  struct Case {
    const char* what;
    int kind;
    CPLoadLn load;
    const wchar_t *type, *distribution, *direction;
    LoadPoints points;
  };
  const Case cases[] = {
      {"uniform from 0 to the end", 1, Load(3, 2, {{0, 5}, {-1, 5}}), L"UNILOAD", L"UNIF", L"GRAV", {{0, -5}, {1, -5}}},
      {"0 to 2 m", 1, Load(3, 1, {{0, 4}, {2, 6}}), L"UNILOAD", L"TRAP", L"1",
       {{0, 4}, {0.5f, 6}, {0.5f + 1e-6f, 0}, {1, 0}}},
      {"1 m to the end", 1, Load(3, 3, {{1, 3}, {-1, 3}}), L"UNILOAD", L"TRAP", L"3",
       {{0, 0}, {0.25f - 1e-6f, 0}, {0.25f, 3}, {1, 3}}},
      {"a point 6 m along is at the end", 1, Load(1, 2, {{6, 10}}), L"CONLOAD", L"POINT", L"GRAV", {{1, -10}}},
      {"a moment of 2 at a quarter", 3, Load(2, 1, {{-0.25f, 2}}), L"CONMENT", L"POINT", L"1", {{0.25f, 2000}}},
      {"a distributed moment", 1, Load(4, 1, {{0, 1}, {-1, 1}}), L"UNIMENT", L"UNIF", L"1", {{0, 1000}, {1, 1000}}},
      {"three points", 1, Load(3, 1, {{0, 1}, {2, 2}, {-1, 3}}), L"UNILOAD", L"TRAP", L"1", {{0, 1}, {0.5f, 2}, {1, 3}}},
      {"a force below 1e-6 is 0", 1, Load(1, 1, {{2, 5e-7f}}), L"CONLOAD", L"POINT", L"1", {{0.5f, 0}}},
      {"a column from the other end", 2, Load(3, 1, {{1, 3}, {-1, 3}}), L"UNILOAD", L"TRAP", L"1",
       {{0, -3}, {0.75f, -3}, {0.75f + 1e-6f, 0}, {1, 0}}},
  };
  for (const Case& c : cases) {
    EtabsModel model;
    CPLoadLn load = c.load;
    const kvq::model::LineLoadList list{{1, &load}};
    std::vector<EtabsLineLoad> records;
    kvq::etabs::ConvertMemberLoads(model, c.kind, list, 4000, records);
    ASSERT_EQ(records.size(), 1u) << c.what;
    EXPECT_EQ(records[0].caseName, L"DEAD") << c.what;
    EXPECT_EQ(records[0].type, c.type) << c.what;
    EXPECT_EQ(records[0].distribution, c.distribution) << c.what;
    EXPECT_EQ(records[0].direction, c.direction) << c.what;
    ASSERT_EQ(records[0].points.size(), c.points.size()) << c.what;
    const std::vector<std::pair<float, float>> got(records[0].points.begin(), records[0].points.end());
    const std::vector<std::pair<float, float>> want(c.points.begin(), c.points.end());
    for (std::size_t k = 0; k < want.size(); ++k) {
      EXPECT_FLOAT_EQ(got[k].first, want[k].first) << c.what << " " << k;
      EXPECT_FLOAT_EQ(got[k].second, want[k].second) << c.what << " " << k;
    }
  }
}

TEST(EtabsMemberLoads, LoadsLeftOutByTheirOriginCaseOrPoints) {
  struct Case {
    const char* what;
    int massSource, floorLoadMode, origin, loadCase;
    std::size_t records;
  };
  const Case cases[] = {
      {"self-weight, model masses", 0, 0, 3, 1, 1},   {"self-weight, ETABS masses", 1, 0, 3, 1, 0},
      {"from a slab, onto members", 0, 0, 1, 1, 1},   {"from a slab, loads on slabs", 0, 1, 1, 1, 0},
      {"a case ETABS does not get", 0, 0, 0, 3, 0},   {"live", 1, 1, 0, 2, 1},
  };
  for (const Case& c : cases) {
    EtabsModel model;
    model.options.massSource = c.massSource;
    model.options.floorLoadMode = c.floorLoadMode;
    CPLoadLn load = Load(3, 2, {{0, 5}, {-1, 5}}, c.origin);
    std::vector<EtabsLineLoad> records;
    kvq::etabs::ConvertMemberLoads(model, 1, {{c.loadCase, &load}}, 4000, records);
    EXPECT_EQ(records.size(), c.records) << c.what;
  }
  EtabsModel model;
  CPLoadLn empty = Load(1, 2, {});
  std::vector<EtabsLineLoad> records;
  kvq::etabs::ConvertMemberLoads(model, 1, {{1, &empty}}, 4000, records);
  EXPECT_TRUE(records.empty()) << "a load of no points";
}

// A column's vertical load acts in the gravity direction with a beam's sign, however often it is
// converted and however many columns share it.
TEST(EtabsMemberLoads, AColumnsVerticalLoadIsAGravityLoadOverConversionsAndSharingColumns) {
  EtabsModel model;
  CPLoadLn global = Load(1, 2, {{1, 7}});
  const kvq::model::LineLoadList shared{{1, &global}};
  for (int conversion = 0; conversion < 2; ++conversion) {
    for (int column = 0; column < 2; ++column) {
      std::vector<EtabsLineLoad> records;
      kvq::etabs::ConvertMemberLoads(model, 2, shared, 4000, records);
      ASSERT_EQ(records.size(), 1u);
      EXPECT_EQ(records[0].direction, L"GRAV");
      EXPECT_FLOAT_EQ(records[0].points.at(0.75f), -7.0f) << conversion << " " << column;
    }
  }
  EXPECT_EQ(global.coordFlag, 0) << "the store's load is not marked";
}

// A load held in the member's axes stays on the member's axis in ETABS, with the sign of ETABS's
// axis: a beam's axes are the store's, so a sloping beam's axis-2 load is not turned into gravity;
// a column's axis 1 points up where the store's points down, its axis 2 is the store's second axis
// (its angle is written 90 degrees on) and its axis 3 the store's third reversed.
TEST(EtabsMemberLoads, ALoadInMemberAxesKeepsTheAxisWithEtabssSign) {
  struct Case {
    const char* what;
    int kind, direction;
    const wchar_t* word;
    float value;  // at the point 1 m along (a column's 0.75 from its other end)
  };
  const Case cases[] = {
      {"beam, axis 2", 1, 2, L"2", 7},    {"beam, axis 3", 1, 3, L"3", 7},    {"beam, axis 1", 1, 1, L"1", 7},
      {"brace, axis 2", 3, 2, L"2", 7},   {"column, axis 1", 2, 1, L"1", -7}, {"column, axis 2", 2, 2, L"2", 7},
      {"column, axis 3", 2, 3, L"3", -7},
  };
  for (const Case& c : cases) {
    EtabsModel model;
    CPLoadLn local = Load(1, c.direction, {{1, 7}}, 0, 1);
    std::vector<EtabsLineLoad> records;
    kvq::etabs::ConvertMemberLoads(model, c.kind, {{1, &local}}, 4000, records);
    ASSERT_EQ(records.size(), 1u) << c.what;
    EXPECT_EQ(records[0].direction, c.word) << c.what;
    EXPECT_FLOAT_EQ(records[0].points.begin()->second, c.value) << c.what;
  }
}

}  // namespace etabs_member_loads

// The automatic live-load reduction: the tributary-area rules of beams, the floors-above rules of
// columns, the room rules with one-way slabs, the gravity value around archive rooms and the
// factors of the custom live cases, each on a small plan of rectangular rooms.
#include "StoreProject.h"

#include "coefficients/Coefficients.h"
#include "coefficients/LiveLoadRules.h"
#include "host/HostApp.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace LiveLoadReduce;
using nlohmann::json;

namespace {

struct RoomSpec {
  double x0, y0, w, h;
  int type;  // "roomtype"; 0: none given
};

// Rooms of rectangles on standard floor 1 (natural floors 1 to 3); standard floor 2 (natural floors
// 4 to 6) holds one joint at the origin. Every corner is a joint with a column, every side a grid
// line with a beam (a side shared by two rooms once). Ids: joints 1000 + k, beams 3000 + k,
// columns 4000 + k, rooms 6000 + k, k counted from 1 in the order they are made.
class Plan {
 public:
  explicit Plan(const std::vector<RoomSpec>& rooms) {
    for (const RoomSpec& r : rooms) {
      const int a = Joint(r.x0, r.y0), b = Joint(r.x0 + r.w, r.y0), c = Joint(r.x0 + r.w, r.y0 + r.h),
                d = Joint(r.x0, r.y0 + r.h);
      const json edges = {Grid(a, b), Grid(b, c), Grid(c, d), Grid(d, a)};
      const int id = 6000 + static_cast<int>(rooms_.size()) + 1;
      const json outline = {{r.x0, r.y0}, {r.x0 + r.w, r.y0}, {r.x0 + r.w, r.y0 + r.h}, {r.x0, r.y0 + r.h}};
      rooms_.push_back({{"id", id}, {"thickness", 100}, {"edges", edges}, {"outline", outline}});
      if (r.type != 0) properties_.push_back({{"entity", id}, {"name", "roomtype"}, {"type", 3}, {"values", {r.type}}});
    }
  }
  int BeamAt(double x1, double y1, double x2, double y2) const {
    const int a = FindJoint(x1, y1), b = FindJoint(x2, y2);
    return 3000 + grids_.at({std::min(a, b), std::max(a, b)});
  }
  int ColumnAt(double x, double y) const { return 4000 + FindJoint(x, y); }

  json Document(const json& parameters, const json& loadCases = json::array(),
                const std::vector<std::pair<int, double>>& widths = {}) const {
    json joints = json::array(), columns = json::array(), grids = json::array(), beams = json::array();
    for (std::size_t k = 0; k < points_.size(); ++k) {
      joints.push_back({{"id", 1001 + static_cast<int>(k)}, {"x", points_[k].first}, {"y", points_[k].second}});
      columns.push_back({{"id", 4001 + static_cast<int>(k)}, {"sect", 1}, {"joint", k + 1}});
    }
    std::vector<std::pair<int, int>> ends(grids_.size());
    for (const auto& [pair, number] : grids_) ends[static_cast<std::size_t>(number - 1)] = pair;
    for (std::size_t g = 0; g < ends.size(); ++g) {
      grids.push_back({{"id", 2001 + static_cast<int>(g)}, {"i", ends[g].first}, {"j", ends[g].second}});
      beams.push_back({{"id", 3001 + static_cast<int>(g)}, {"sect", 1}, {"grid", g + 1}});
    }
    json floors = json::array();
    for (int n = 0; n < 6; ++n) floors.push_back({{"std", n < 3 ? 1 : 2}, {"height", 3000}, {"base", 3.0 * n}});
    // Code-0 transferred loads on floor 1: one strip of the given width (mm) on each beam named.
    json coded = json::array();
    for (const auto& [beam, width] : widths)
      coded.push_back({{"code", 0}, {"floor", 1}, {"member", beam}, {"record", {1, width, 0, 0, 0, 0}}});
    json document = {{"format", "kvq-building-model"},
                     {"version", 1},
                     {"parameters", parameters},
                     {"loadCases", loadCases},
                     {"naturalFloors", floors},
                     {"columnSections", {{{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}}},
                     {"beamSections", {{{"type", 1}, {"material", 6}, {"b", 250}, {"h", 600}}}},
                     {"properties", properties_},
                     {"standardFloors",
                      {{{"hostId", 1},
                        {"height", 3000},
                        {"joints", joints},
                        {"grids", grids},
                        {"columns", columns},
                        {"beams", beams},
                        {"rooms", rooms_}},
                       {{"hostId", 2}, {"height", 3000}, {"joints", {{{"id", 1900}, {"x", 0}, {"y", 0}}}}}}}};
    if (!coded.empty()) document["libraries"] = {{"codedTransferred", coded}};
    return document;
  }

 private:
  int Joint(double x, double y) {
    for (std::size_t k = 0; k < points_.size(); ++k)
      if (points_[k] == std::make_pair(x, y)) return static_cast<int>(k) + 1;
    points_.emplace_back(x, y);
    return static_cast<int>(points_.size());
  }
  int FindJoint(double x, double y) const {
    for (std::size_t k = 0; k < points_.size(); ++k)
      if (points_[k] == std::make_pair(x, y)) return static_cast<int>(k) + 1;
    return 0;
  }
  int Grid(int a, int b) {
    const auto key = std::make_pair(std::min(a, b), std::max(a, b));
    auto [at, added] = grids_.try_emplace(key, static_cast<int>(grids_.size()) + 1);
    return at->second;
  }
  std::vector<std::pair<double, double>> points_;
  std::map<std::pair<int, int>, int> grids_;  // (joint, joint) → grid number
  json rooms_ = json::array();
  json properties_ = json::array();
};

json Int(int value) { return {{"int", value}}; }
json Float(double value) { return {{"float", value}}; }

void Install(const json& document, int codeFamily) {
  storetest::InstallDocument(document.dump());
  kvqhost::SetBuildingCodeType(codeFamily);
}

using Values = std::map<int, std::optional<float>>;  // member id → value of floor 1 (none: no entry)

std::optional<float> ReduceOf(const CVornLLReduce& store, int id) {
  float value = 0;
  return store.GetReduceCoef(1, 0, id, &value) ? std::optional(value) : std::nullopt;
}
std::optional<float> GravityOf(const CVornLLReduce& store, int id) {
  float value = 0;
  return store.GetGravCoef(1, 0, id, &value) ? std::optional(value) : std::nullopt;
}

TEST(LiveLoadRules, MembersTakeTheRulesOfTheirFamilyAndParameters) {
  const std::optional<float> none;
  // One room of 5 m x 6 m: beams of 5 m at the bottom and top, of 6 m at the sides.
  const Plan bay({{0, 0, 5000, 6000, 0}});
  const int bottom = bay.BeamAt(0, 0, 5000, 0), top = bay.BeamAt(0, 6000, 5000, 6000);
  const int right = bay.BeamAt(5000, 0, 5000, 6000), left = bay.BeamAt(0, 0, 0, 6000);
  // Class-3 rooms of 9 m x 3 m (one way) and 9 m x 3.01 m (two ways), apart.
  const Plan slabs({{0, 0, 9000, 3000, 8110}, {0, 10000, 9000, 3010, 8110}});
  // Archive rooms 6100 and 6200 side by side, then a class-1 room 1100.
  const Plan archive({{0, 0, 5000, 5000, 6100}, {5000, 0, 5000, 5000, 6200}, {10000, 0, 5000, 5000, 1100}});
  const json family1 = {{"406", Int(1)}, {"407", Int(1)}, {"408", Float(0.6)}, {"904", Float(0.7)}};

  struct Case {
    const char* name;
    json document;
    int family;
    Values engineer;  // set before the run
    Values reduce, gravity;
  };
  const Case cases[] = {
      {"family 0, 0.9 above 25 m2",
       bay.Document({{"405", Int(40502)}}, json::array(), {{bottom, 6000}, {top, 4000}, {right, 9000}}),
       0,
       {{right, 0.7f}},
       {{bottom, -0.9f}, {top, -1.0f}, {right, 0.7f}, {left, -1.0f}},
       {}},
      {"family 1, area factor", bay.Document(family1, json::array(), {{bottom, 4000}, {top, 20000}}), 1, {},
       {{bottom, -1.0f}, {top, -0.6f}, {left, -1.0f}},
       {}},
      // The origin's column has 5 floors above, the others 2 (standard floor 2 has no joint there).
      {"family 1, floors above", bay.Document(family1), 1, {},
       {{bay.ColumnAt(0, 0), -0.82f}, {bay.ColumnAt(5000, 0), none}},
       {}},
      {"family 0, class-3 rooms", slabs.Document({{"409", Int(1)}}), 0, {},
       {{slabs.BeamAt(0, 0, 0, 3000), -0.6f},
        {slabs.BeamAt(9000, 0, 9000, 3000), -0.6f},
        {slabs.BeamAt(0, 0, 9000, 0), -0.8f},
        {slabs.BeamAt(0, 3000, 9000, 3000), -0.8f},
        {slabs.ColumnAt(0, 0), -0.5f},
        {slabs.BeamAt(0, 10000, 0, 13010), -0.8f},
        {slabs.BeamAt(0, 10000, 9000, 10000), -0.8f},
        {slabs.ColumnAt(0, 10000), -0.8f}},
       {{slabs.BeamAt(0, 0, 0, 3000), none}}},
      // Class 1 at a joint with 2 floors above: 0.85 of the load code's table.
      {"family 0, archive rooms", archive.Document({{"409", Int(1)}}), 0, {},
       {{archive.ColumnAt(15000, 0), -0.85f}, {archive.BeamAt(5000, 0, 5000, 5000), -1.0f}},
       {{archive.BeamAt(5000, 0, 5000, 5000), -0.8f},
        {archive.ColumnAt(5000, 0), -0.8f},
        {archive.BeamAt(0, 0, 5000, 0), -0.8f},
        {archive.BeamAt(10000, 0, 10000, 5000), none},
        {archive.ColumnAt(10000, 0), none}}},
  };
  for (const Case& c : cases) {
    Install(c.document, c.family);
    CVornLLReduce store;
    for (const auto& [id, value] : c.engineer) store.SetReduceCoef(1, 0, id, *value);
    ComputeLiveLoadReduction(&store);
    for (const auto& [id, value] : c.reduce) EXPECT_EQ(ReduceOf(store, id), value) << c.name << ", member " << id;
    for (const auto& [id, value] : c.gravity) EXPECT_EQ(GravityOf(store, id), value) << c.name << ", member " << id;
  }
}

// Natural floors 1 to 3 share standard floor 1; above them only the origin's joint goes on to floor
// 6. Each storey counts the floors above its own joints: the load code's table gives 0.70 for four
// or five, 0.85 for two or three, 1.00 for one or none.
TEST(LiveLoadRules, StoreysOfOneStandardFloorCountTheirOwnFloorsAbove) {
  const Plan bay({{0, 0, 5000, 6000, 0}});
  Install(bay.Document({{"401", Int(1)}}), 0);
  CVornLLReduce store;
  ComputeLiveLoadReduction(&store);
  struct Case {
    int floor;
    float origin, corner;  // the columns at (0, 0) and at (5000, 0)
  };
  for (const Case& c : {Case{1, -0.70f, -0.85f}, Case{2, -0.70f, -1.0f}, Case{3, -0.85f, -1.0f}}) {
    float value = 0;
    EXPECT_TRUE(store.GetReduceCoef(c.floor, 0, bay.ColumnAt(0, 0), &value)) << c.floor;
    EXPECT_EQ(value, c.origin) << c.floor;
    EXPECT_TRUE(store.GetReduceCoef(c.floor, 0, bay.ColumnAt(5000, 0), &value)) << c.floor;
    EXPECT_EQ(value, c.corner) << c.floor;
  }
}

TEST(LiveLoadRules, CustomLiveCasesGiveTheirFirstFactorAlongTheShortSidesOfOneWaySlabs) {
  const Plan slabs({{0, 0, 9000, 3000, 0}, {0, 10000, 9000, 3010, 0}});
  const json cases = {{{"code", 10001}, {"name", "书库"}, {"kind", 2}, {"reduction", {0.5, 0.7}}},
                      {{"code", 10002}, {"name", "small"}, {"kind", 2}, {"reduction", {0.00001, 0.9}}},
                      {{"code", 10003}, {"name", "dead"}, {"kind", 0}, {"reduction", {0.5, 0.5}}}};
  Install(slabs.Document({{"405", Int(40501)}}, cases), 0);
  CVornLLReduce store;
  store.SetCaseCoef(10001, 1, 12, slabs.BeamAt(0, 0, 9000, 0), 0.95f);  // the engineer's
  ComputeLiveLoadReduction(&store);
  EXPECT_EQ(store.caseNames, (std::map<std::int32_t, std::wstring>{{10001, L"书库"}}));
  const std::pair<int, float> expected[] = {{slabs.BeamAt(0, 0, 0, 3000), -0.5f},
                                            {slabs.BeamAt(9000, 0, 9000, 3000), -0.5f},
                                            {slabs.BeamAt(0, 0, 9000, 0), 0.95f},
                                            {slabs.BeamAt(0, 3000, 9000, 3000), -0.7f},
                                            {slabs.BeamAt(0, 10000, 0, 13010), -0.7f}};
  for (const auto& [beam, factor] : expected) {
    float value = 0;
    EXPECT_EQ(GetCaseCoef(&store, 10001, 1, 12, beam, &value), 1) << beam;
    EXPECT_EQ(value, factor) << beam;
  }
  EXPECT_EQ(store.caseCoefs.size(), 1u);
}

TEST(LiveLoadRules, TheFloorsAboveTableTakesItsBands) {
  const FloorsAboveTable given({0, 0.95f, 0.9f, 0.8f, 0.7f, 0.6f, 0.5f});
  const FloorsAboveTable loadCode({});
  struct Case {
    int floors;
    float given, loadCode;
  };
  for (const Case& c : {Case{0, 1.0f, 1.0f}, Case{1, 0.95f, 1.0f}, Case{2, 0.9f, 0.85f}, Case{3, 0.9f, 0.85f},
                        Case{4, 0.8f, 0.7f}, Case{5, 0.8f, 0.7f}, Case{6, 0.7f, 0.65f}, Case{8, 0.7f, 0.65f},
                        Case{9, 0.6f, 0.6f}, Case{20, 0.6f, 0.6f}, Case{21, 0.5f, 0.55f}, Case{25, 0.5f, 0.55f},
                        Case{-1, 0.5f, 0.55f}}) {
    EXPECT_EQ(given.At(c.floors), c.given) << c.floors;
    EXPECT_EQ(loadCode.At(c.floors), c.loadCode) << c.floors;
  }
}

TEST(LiveLoadRules, RoomTypesFallIntoTheirClasses) {
  const std::pair<int, int> cases[] = {{1100, 1},  {11100, 1}, {12100, 1}, {1199, 0}, {1200, 2}, {7000, 2},
                                       {7001, 0},  {8110, 3},  {8220, 3},  {8221, 0}, {9100, 2}, {13200, 2},
                                       {13201, 0}, {6100, 2},  {0, 0}};
  for (const auto& [type, reductionClass] : cases) EXPECT_EQ(RoomReductionClass(type), reductionClass) << type;
}

TEST(LiveLoadRules, RecordAreasFollowTheirShapes) {
  struct Case {
    std::array<float, 6> record;
    double length, area;
  };
  const Case cases[] = {
      {{1, 2000, 0, 0, 0, 0}, 6000, 12.0},        // a strip 2 m wide on 6 m
      {{6, 2000, 1000, 0, 0, 0}, 6000, 10.0},     // a trapezoid rising over 1 m at each end
      {{6, 2000, 4000, 0, 0, 0}, 6000, 6.0},      // a triangle: the rises overlap
      {{11, 1000, 3000, 0, 2000, 0}, 6000, 4.0},  // a piece from 1 m to 3 m deep over 2 m
      {{0.9995f, 2000, 0, 0, 0, 0}, 6000, 12.0},  // the shape code is read to 0.001
      {{2, 2000, 0, 0, 0, 0}, 6000, 0.0},
  };
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(RecordArea(c.record, c.length), c.area) << c.record[0];
}

}  // namespace

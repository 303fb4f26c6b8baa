// The STAAD load records: joint loads in STAAD's axes and units, member and wall-panel loads by
// their point count and distribution, positions clamped to the member, directions, the self weight.
#include "CommandLineSearch.h"
#include "StaadModelBuild.h"
#include "export/staad/StaadLoads.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using kvq::staad::StaadLoad;
using kvq::staad::StaadModel;
using staadtest::MemberLoadOf;

// One load line reduced to what the file shows. The defaulted comparison is exact on floats and
// also on the number of values, so {-30, 2.5} and {-30, 2.5, 0} are different records. The two
// views own no characters: the text they point to must outlive the record.
struct Record {
  std::wstring_view type, direction;
  std::vector<float> values;
  bool operator==(const Record&) const = default;
};

// The records of a case, as the blocks of the file read them.
std::vector<StaadLoad> LoadsOfCase(const StaadModel& model, kvq::staad::StaadCase loadCase) {
  std::vector<StaadLoad> loads;
  // The callback copies each load, as the reference is only handed over for the call. Returning
  // true lets the walk go on to the next load.
  kvq::staad::ForEachLoadOfCase(model, loadCase, [&loads](StaadLoad& load) {
    loads.push_back(load);
    return true;
  });
  return loads;
}

// The dead member records.
std::vector<StaadLoad> DeadMemberLoads(const StaadModel& model) {
  std::vector<StaadLoad> loads;
  // The dead case can also hold joint loads and a self weight record, which would upset the counts
  // in the member tests.
  for (const StaadLoad& load : LoadsOfCase(model, kvq::staad::StaadCase::kDead))
    if (load.kind == kvq::staad::StaadLoadKind::kMember) loads.push_back(load);
  return loads;
}

std::vector<Record> Records(const StaadModel& model) {
  std::vector<Record> records;
  // The direction must be a code from 0 to 5 here: LoadDirectionName gives null for others, and a
  // wstring_view cannot be built from null. A load with a bad code therefore has to be dropped
  // before this point.
  for (const StaadLoad& load : DeadMemberLoads(model))
    records.push_back({kvq::staad::StaadLoadTypeName(load.type), kvq::staad::LoadDirectionName(load.direction),
                       {load.values.begin(), load.values.end()}});
  return records;
}

// A beam of 5 m along STAAD X (joints 1 and 2) and a column of 3 m up STAAD Y (joints 1 and 3).
StaadModel BeamAndColumn() {
  StaadModel model;
  // Coordinates not named stay 0, so joint 1 is the origin. Members are numbered from 1 but
  // indexed from 0, which the tests rely on when they compare a record's member with index + 1.
  model.joints = {{.number = 1}, {.number = 2, .x = 5}, {.number = 3, .y = 3}};
  model.members.push_back({.number = 1, .startJoint = 1, .endJoint = 2, .kind = 0});
  model.members.push_back({.number = 2, .startJoint = 1, .endJoint = 3, .kind = 1});
  return model;
}

// Positions go in as mm and come out as m, while member load values keep their size. UNI holds
// value, start, end, 0; TRAP holds both values, then start and end. For 0 at 0, 10 at 2000 and 0
// at 4000, each neighbouring pair of points gives a piece: {0, 10, 0, 2} and {10, 0, 2, 4}. The
// sign along Z depends on both the load's shape and the member's kind, so a beam's trapezoid keeps
// its sign where its uniform load loses it.
TEST(StaadLoadsMembers, RecordsByPointCountAndDistribution) {
  using kvq::exporter::ExportMemberLoad;
  struct Case {
    const char* what;
    int member;  // 0 the beam, 1 the column
    ExportMemberLoad load;
    std::vector<Record> want;
  } cases[] = {
      {"uniform beyond the end: clamped to 5 m", 0, MemberLoadOf(0, 2, 4, {{0, -10}, {6000, -10}}), {{L"UNI", L"GY", {-10, 0, 5, 0}}}},
      {"uniform of no length", 0, MemberLoadOf(0, 2, 4, {{2000, -10}, {2000, -10}}), {}},
      {"uniform ending before its start", 0, MemberLoadOf(0, 2, 4, {{3000, -10}, {1000, -10}}), {}},
      {"point force: two values", 0, MemberLoadOf(0, 0, 4, {{2500, -30}}), {{L"CON", L"GY", {-30, 2.5f}}}},
      {"point moment", 0, MemberLoadOf(0, 1, 4, {{1000, 7}}), {{L"CMOM", L"GY", {7, 1, 1}}}},
      {"trapezoid along local Z, column: negated", 1, MemberLoadOf(0, 2, 2, {{0, 5}, {3000, 10}}), {{L"TRAP", L"Z", {-5, -10, 0, 3}}}},
      {"trapezoid along local Z, beam: kept", 0, MemberLoadOf(0, 2, 2, {{0, 5}, {3000, 10}}), {{L"TRAP", L"Z", {5, 10, 0, 3}}}},
      {"uniform along local Z, beam: negated", 0, MemberLoadOf(0, 2, 2, {{0, 5}, {3000, 5}}), {{L"UNI", L"Z", {-5, 0, 3, 0}}}},
      {"uniform along local Z, column: negated", 1, MemberLoadOf(0, 2, 2, {{0, 5}, {3000, 5}}), {{L"UNI", L"Z", {-5, 0, 3, 0}}}},
      {"three points: two trapezoids", 0, MemberLoadOf(0, 2, 4, {{0, 0}, {2000, 10}, {4000, 0}}),
       {{L"TRAP", L"GY", {0, 10, 0, 2}}, {L"TRAP", L"GY", {10, 0, 2, 4}}}},
      {"four points, equal middle values", 0, MemberLoadOf(0, 2, 4, {{0, 0}, {1000, 10}, {3000, 10}, {4000, 0}}),
       {{L"TRAP", L"GY", {0, 10, 0, 1}}, {L"UNI", L"GY", {10, 1, 3, 0}}, {L"TRAP", L"GY", {10, 0, 3, 4}}}},
      {"four points, first piece of no length", 0, MemberLoadOf(0, 2, 4, {{1000, 0}, {1000, 10}, {3000, 10}, {4000, 0}}),
       {{L"TRAP", L"GY", {0, 10, 1, 1}}, {L"TRAP", L"GY", {10, 10, 1, 3}}, {L"TRAP", L"GY", {10, 0, 3, 4}}}},
      {"distributed moment about GX on a beam", 0, MemberLoadOf(0, 3, 3, {{0, 2}, {5000, 2}}), {{L"UMOM", L"X", {-2, 0, 5, 1, 0}}}},
      {"distributed moment about GX on a column", 1, MemberLoadOf(0, 3, 3, {{0, 2}, {3000, 2}}), {{L"UMOM", L"GX", {2, 0, 3, 1, 0}}}},
      {"a point count the table lacks", 0, MemberLoadOf(0, 2, 4, {}), {}},
      {"a direction code outside 0 to 5", 0, MemberLoadOf(0, 2, 7, {{0, -10}, {5000, -10}}), {}},
      {"the live case", 0, MemberLoadOf(1, 2, 4, {{0, -10}, {5000, -10}}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StaadModel model = BeamAndColumn();
    // A pointer and a count: the member looks at the case's own load, which must stay alive while
    // the model is read.
    model.members[static_cast<std::size_t>(c.member)].loads = {&c.load, 1};
    kvq::staad::AddStaadLoads({}, model);
    EXPECT_EQ(Records(model), c.want);
    for (const StaadLoad& load : DeadMemberLoads(model)) {
      EXPECT_EQ(load.member, c.member + 1);
      EXPECT_EQ(load.loadCase, kvq::staad::StaadCase::kDead);
      // These members have no radius set; the next test sets one and expects 1.
      EXPECT_EQ(load.convertToUniform, 0);
    }
  }
  // The bad direction gives no record, but the user is told its code.
  EXPECT_TRUE(exporttest::CommandLineHolds(L"方向代码7"));
}

// The member's loads are the export model's: a position is clamped in the record, never in them.
TEST(StaadLoadsMembers, LoadsLeftOutOrMarkedAndPositionsClampedInTheRecordOnly) {
  StaadModel model = BeamAndColumn();
  // Dead case, valid direction and a real length: only load type 2 can be the reason it gives no
  // record.
  auto withType2 = MemberLoadOf(0, 2, 4, {{0, -1}, {1000, -1}});
  withType2.loadType = 2;
  const std::vector<kvq::exporter::ExportMemberLoad> exported{withType2, MemberLoadOf(0, 2, 4, {{0, -10}, {9000, -10}})};
  model.members[0].loads = exported;
  model.members[0].radius = 10;
  // AddStaadLoads is not called here: walking the case is enough to derive member records from the
  // member's loads.
  const std::vector<StaadLoad> loads = DeadMemberLoads(model);
  ASSERT_EQ(loads.size(), 1u);
  EXPECT_EQ(loads[0].convertToUniform, 1);  // a curved member
  EXPECT_EQ(loads[0].values, (kvq::staad::StaadLoadValues{-10, 0, 5, 0}));
  // The record ends at 5 m, yet the source still says 9000 mm, so a second walk starts from
  // unchanged loads.
  EXPECT_EQ(exported[1].points[1].position, 9000.0f);
}

// Wall loads follow other rules than member loads: a point force has a third value, and a uniform
// load of no length is kept. Member 5 is not in the model, so there is no length to clamp to and
// 6000 mm stays 6 m.
TEST(StaadLoadsWalls, OnTheTopMemberWithTheWallsOwnRows) {
  StaadModel model;
  kvq::staad::StaadSurface surface;
  surface.topMember = 5;
  surface.loads = {MemberLoadOf(0, 0, 4, {{3000, 30}}), MemberLoadOf(0, 2, 4, {{2000, 5}, {2000, 5}}), MemberLoadOf(0, 2, 2, {{0, 5}, {3000, 10}}),
                   MemberLoadOf(0, 3, 3, {{0, 2}, {6000, 2}}), MemberLoadOf(1, 2, 4, {{0, 1}, {6000, 1}})};
  model.surfaces.push_back(surface);
  const std::vector<Record> want{{L"CON", L"GY", {30, 3, 0}},
                                 {L"UNI", L"GY", {5, 2, 2, 0}},  // written although it has no length
                                 {L"TRAP", L"Z", {5, 10, 0, 3}},  // never negated on a wall
                                 {L"UMOM", L"X", {-2, 0, 6, 1, 0}}};
  EXPECT_EQ(Records(model), want);
  for (const StaadLoad& load : DeadMemberLoads(model)) EXPECT_EQ(load.member, 5);
}

TEST(StaadLoadsJoints, InStaadAxesInKilonewtonsAndTheDeadCaseFirst) {
  StaadModel model = BeamAndColumn();
  kvq::exporter::ExportNodalLoad dead{.caseCode = 0, .values = {1000, 0, 0, 0, 0, 2000000}};
  kvq::exporter::ExportNodalLoad live{.caseCode = 1, .values = {0, 0, -3000, 0, 0, 0}};
  // If it were counted, it would put -9 kN into the dead record's FY.
  kvq::exporter::ExportNodalLoad leftOut{.caseCode = 0, .loadType = 2, .values = {0, 0, -9000, 0, 0, 0}};
  // Live comes first on purpose, so the dead-first order checked below cannot come from the input
  // order.
  const std::vector<kvq::exporter::ExportNodalLoad> nodal{live, leftOut, dead};
  model.joints[1].loads = nodal;
  const std::vector<kvq::exporter::ExportMemberLoad> onBeam{MemberLoadOf(1, 0, 4, {{1000, -2}})};
  model.members[0].loads = onBeam;
  kvq::staad::AddStaadLoads({}, model);

  std::vector<StaadLoad> loads = LoadsOfCase(model, kvq::staad::StaadCase::kDead);
  for (const StaadLoad& live : LoadsOfCase(model, kvq::staad::StaadCase::kLive)) loads.push_back(live);
  ASSERT_EQ(loads.size(), 4u);
  std::vector<std::wstring> order;
  for (const StaadLoad& load : loads)
    order.push_back(std::wstring(kvq::staad::StaadCaseName(load.loadCase)) + L" " + kvq::staad::StaadLoadKindName(load.kind));
  // Within a case the order is joint loads, self weight, then member loads.
  EXPECT_EQ(order, (std::vector<std::wstring>{L"Dead JOINT LOAD", L"Dead SW LOAD", L"Live JOINT LOAD", L"Live MEMBER LOAD"}));
  // Fx 1000 N is STAAD FZ 1 kN; Mz 2e6 N·mm is STAAD MY 2 kN·m.
  EXPECT_EQ(loads[0].values, (kvq::staad::StaadLoadValues{0, 0, 1, 0, 2, 0}));
  // The joint's number, not its index 1 in the list.
  EXPECT_EQ(loads[0].joint, 2);
  // Model z is STAAD Y, so Fz -3000 N lands in the second place as FY -3 kN.
  EXPECT_EQ(loads[2].values, (kvq::staad::StaadLoadValues{0, -3, 0, 0, 0, 0}));
  // Self weight belongs to no single member, which -1 marks.
  EXPECT_EQ(loads[1].member, -1);
  EXPECT_EQ(kvq::staad::StaadLoadCases(model), (std::vector<kvq::staad::StaadCase>{kvq::staad::StaadCase::kDead, kvq::staad::StaadCase::kLive}));
}

// Codes 0 to 2 are the member's own axes and 3 to 5 the global ones. Both neighbours of the range
// must give null, not an empty name.
TEST(StaadLoadsDirections, CodesZeroToFiveOnly) {
  const wchar_t* want[] = {L"X", L"Y", L"Z", L"GX", L"GY", L"GZ"};
  for (int code = 0; code < 6; ++code) EXPECT_STREQ(kvq::staad::LoadDirectionName(code), want[code]);
  EXPECT_EQ(kvq::staad::LoadDirectionName(-1), nullptr);
  EXPECT_EQ(kvq::staad::LoadDirectionName(6), nullptr);
}

}  // namespace

// The floor loop: node numbering and supports, column bottoms, the floor-count cut, the order of a
// floor's steps with its progress, and what a floor leaves of the host's tables.
#include "LoadingFixture.h"

#include "building/ModelError.h"
#include "building/ModelRelationData.h"
#include "building/Parameters.h"
#include "generation/loading/FloorPreparation.h"
#include "generation/loading/IntermediateNodes.h"
#include "generation/loading/LoadingState.h"
#include "host/VornProgress.h"
#include "model/CPSect.h"
#include "services/FrameTrace.h"
#include "win/CodePage.h"

#include <algorithm>
#include <set>

using namespace loadingtest;

namespace {

std::set<int32_t> Ids(const auto& table) {
  std::set<int32_t> ids;
  for (const auto& [id, object] : table) ids.insert(id);
  return ids;
}

}  // namespace

TEST_F(LoadingTest, NodesTakeTheirJointNumbersMembersTheirGridLinesAndBasesOnTheLowestFloorAreSupports) {
  Load(FrameDocument(2));
  EXPECT_EQ(store.floorCount, 2);
  for (int floor = 1; floor <= 2; ++floor) {
    for (int joint = 1; joint <= 4; ++joint) {
      const CPJD& top = Node(FloorId(floor, joint));
      EXPECT_EQ(top.z, 3600.0f * floor);
      EXPECT_EQ(top.kind, kFreeNode);
      EXPECT_EQ(top.numberOnFloor, joint);
      EXPECT_EQ(top.hostEntityId, 1000 + joint);
      // Beams lie on the host's grid lines, numbered by them.
      const CPBE* beam = store.beams.Find(FloorId(floor, joint));
      ASSERT_NE(beam, nullptr);
      EXPECT_EQ(beam->gridLine->id, beam->id);
      EXPECT_EQ(beam->hostEntityId, 1300 + joint);
      EXPECT_EQ(beam->numberOnFloor, joint);
    }
  }
  // The bases: one support node per joint on floor 0, numbered by the base's own counter.
  for (int32_t base = 1; base <= 4; ++base) {
    EXPECT_EQ(Node(base).kind, kSupportNode);
    EXPECT_EQ(Node(base).z, 0.0f);
    EXPECT_EQ(Node(base).floor, 0);
  }
  EXPECT_EQ(store.nodes.size(), 12u);
  // Columns take the ids of their grid lines, after the floor's host grid lines.
  EXPECT_EQ(Ids(store.columns),
            (std::set<int32_t>{1000005, 1000006, 1000007, 1000008, 2000005, 2000006, 2000007, 2000008}));
  for (const auto& [id, column] : store.columns) EXPECT_EQ(column.gridLine->id, id);
  const CPCL* upper = ColumnOf(store, 2, 1201);
  ASSERT_NE(upper, nullptr);
  EXPECT_EQ(upper->NodeI(), 2000001);
  EXPECT_EQ(upper->NodeJ(), 1000001);
  EXPECT_EQ(ColumnOf(store, 1, 1201)->NodeJ(), 1);
}

// Floor 2 shares the standard floor of floor 1: a bottom of floor 2 that finds no node makes one
// above the joint count, and it is no support although the joint is marked one.
TEST_F(LoadingTest, OnlyTheLowestFloorOfAStandardFloorHasSupportsAndExtraNodesCountOnFromTheJoints) {
  json document = FrameDocument(2);
  document["standardFloors"][0]["columns"][1]["bottom"] = -1000;
  Load(document);
  const CPCL* lower = ColumnOf(store, 1, 1202);
  const CPCL* upper = ColumnOf(store, 2, 1202);
  ASSERT_TRUE(lower && upper);
  EXPECT_EQ(Node(lower->NodeJ()).kind, kSupportNode);
  EXPECT_EQ(Node(lower->NodeJ()).z, -1000.0f);
  EXPECT_EQ(upper->NodeJ(), FloorId(1, 5));
  EXPECT_EQ(Node(upper->NodeJ()).z, 2600.0f);
  EXPECT_EQ(Node(upper->NodeJ()).kind, kFreeNode);
}

TEST_F(LoadingTest, AColumnBottomWithinTheMemberToleranceSnapsToTheFloorUnlessANodeStandsThere) {
  struct Case {
    int offset;
    float bottom;
  };
  for (Case c : {Case{250, 0.0f}, Case{-250, 0.0f}, Case{300, 300.0f}, Case{-310, -310.0f}}) {
    json document = FrameDocument(1);
    document["standardFloors"][0]["columns"][0]["bottom"] = c.offset;
    CPDataSS fresh;
    Load(document, fresh);
    EXPECT_EQ(NodeIn(fresh, ColumnOf(fresh, 1, 1201)->NodeJ()).z, c.bottom) << c.offset;
  }
  // A column 270 mm up on joint 2 finds the node a first column made there at 300, and stays.
  json document = FrameDocument(1);
  auto& columns = document["standardFloors"][0]["columns"];
  columns[1]["bottom"] = 300;
  columns[1]["height"] = 0;
  Load(document, [](kvqhost::BuildingModel& model) {
    kvqhost::HostColumn column;
    column.sect = 1;
    column.joint = 2;
    column.bottom = 270;
    column.id = 1205;
    model.standardFloors[0].columns.push_back(column);
    model.standardFloors[0].columnExtras.emplace_back();
  });
  const CPCL* second = ColumnOf(store, 1, 1205);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(Node(second->NodeJ()).z, 300.0f);
}

// A model document with such a column is refused; one the host's tables hold is left out and named
// in the check report, since its loads go with it.
TEST_F(LoadingTest, AColumnWhoseTopAndBottomAreOneNodeIsDroppedAndNamed) {
  json document = FrameDocument(1);
  json withoutHeight = document;
  withoutHeight["standardFloors"][0]["joints"][0]["dz"] = -3600;
  EXPECT_THROW(kvqhost::ReadBuildingModelText(withoutHeight.dump()), kvqhost::ModelError);
  LogRecorder log;
  Load(document, [](kvqhost::BuildingModel& model) { model.standardFloors[0].joints[0].dz = -3600; });
  EXPECT_EQ(store.columns.Size(), 3u);
  EXPECT_EQ(ColumnOf(store, 1, 1201), nullptr);
  EXPECT_EQ(log.At(KVQLogNS::ERRO),
            std::vector<std::wstring>{L"第1层柱(构件号1201)的顶部与底部为同一节点，柱高度为零，未生成该柱"});
}

TEST_F(LoadingTest, TheStructuralLoadKindLoadsOnlyUpToItsFloorLimitExceptIntoQt3d) {
  json document = FrameDocument(2);
  document["parameters"] = {{"101", {{"int", 10112}}}, {"1110", {{"int", 1}}}};
  Load(document);
  EXPECT_EQ(store.floorCount, 1);
  EXPECT_EQ(store.FindNode(FloorId(2, 1)), nullptr);

  CPDataSS qt3d;
  CurrentAnalysisData = &qt3d;
  CPProcSS qt3dRun(&qt3d);
  qt3dRun.options.qt3d = true;
  qt3dRun.LoadModel();
  EXPECT_EQ(qt3d.floorCount, 2);
  EXPECT_NE(qt3d.FindNode(FloorId(2, 1)), nullptr);
}

TEST_F(LoadingTest, AModelOfMoreFloorsThanTheCountersHoldIsRefusedWithAnError) {
  LogRecorder log;
  Load(FrameDocument(499), [](kvqhost::BuildingModel& model) {
    model.naturalFloors.push_back(model.naturalFloors.back());  // a document gives at most 499
  });
  EXPECT_EQ(store.floorCount, 0);
  EXPECT_TRUE(store.nodes.empty());
  EXPECT_EQ(log.At(KVQLogNS::ERRO),
            std::vector<std::wstring>{L"模型有500个自然层，多于可生成的499层，未载入结构模型。"});
}

// Two host beams on one grid line: the one whose end offsets sum closer to 0 is the floor-level
// beam, and only when that sum is at most 1000. Two beams at one level make one beam (flag -1: no
// beam of the second host beam is left).
TEST_F(LoadingTest, TheFloorLevelBeamOfAGridLineIsTheOneNearestTheFloorWithin1000) {
  struct Case {
    int first, second;
    int firstFlag, secondFlag;
  };
  for (Case c : {Case{0, -300, 1, 0}, Case{-600, -700, 0, 0}, Case{-300, -300, 1, -1}}) {
    json document = FrameDocument(1);
    auto& beams = document["standardFloors"][0]["beams"];
    beams[0]["dzi"] = beams[0]["dzj"] = c.first;
    beams.push_back({{"id", 1305}, {"sect", 1}, {"grid", 1}, {"dzi", c.second}, {"dzj", c.second}});
    CPDataSS fresh;
    Load(document, fresh);
    int flags[2] = {-1, -1};
    for (const auto& [id, beam] : fresh.beams)
      if (beam.hostEntityId == 1301 || beam.hostEntityId == 1305)
        flags[beam.hostEntityId == 1305] = beam.floorLevelFlag;
    EXPECT_EQ(flags[0], c.firstFlag) << c.first << " " << c.second;
    EXPECT_EQ(flags[1], c.secondFlag) << c.first << " " << c.second;
  }
}

// Ten host beams on one grid line, the nearest the floor the last of them: the host is asked for
// every beam on the line, not for a first few.
TEST_F(LoadingTest, TheFloorLevelBeamIsFoundAmongManyBeamsOnOneGridLine) {
  json document = FrameDocument(1);
  auto& beams = document["standardFloors"][0]["beams"];
  beams[0]["dzi"] = beams[0]["dzj"] = -600;
  for (int k = 0; k < 9; ++k) {
    const int dz = k == 8 ? -100 : -600;
    beams.push_back({{"id", 1305 + k}, {"sect", 1}, {"grid", 1}, {"dzi", dz}, {"dzj", dz}});
  }
  CPDataSS fresh;
  Load(document, fresh);
  int nearest = -1;
  for (const auto& [id, beam] : fresh.beams)
    if (beam.hostEntityId == 1313) nearest = beam.floorLevelFlag;
  EXPECT_EQ(nearest, 1);
}

// An arc beam from joint 2 to joint 3 about a joint of its own at the middle of the bay.
TEST_F(LoadingTest, AnArcBeamGetsACentreNodeOnlyWhenItsEndsAreLevelWithin50) {
  // A member elevation tolerance of 0 keeps the elevation matching from levelling the end.
  kvqtest::WriteBytes(project / "dsnctrl.ini", kvq::WideToAnsi(L"[Vorn]\r\n构件标高忽略=0\r\n"));
  for (int dz : {0, 50, 51}) {
    json document = FrameDocument(1);
    auto& floor = document["standardFloors"][0];
    floor["joints"].push_back({{"id", 1005}, {"x", 3000}, {"y", 3000}});
    floor["axes"] = {{{"centre", 5}, {"j", 2}}};
    floor["grids"][3] = {{"id", 1104}, {"i", 2}, {"j", 3}, {"axis", 1}};
    floor["beams"][3]["dzj"] = dz;
    CPDataSS fresh;
    Load(document, fresh);
    const CPBE* arc = fresh.beams.Find(FloorId(1, 4));
    ASSERT_NE(arc, nullptr);
    if (dz <= 50) {
      ASSERT_NE(arc->gridLine->arcCentre, 0) << dz;
      EXPECT_EQ(NodeIn(fresh, arc->gridLine->arcCentre).z, 3600.0f + dz / 2.0f);
    } else {
      EXPECT_EQ(arc->gridLine->arcCentre, 0);
    }
  }
}

// Value 17 of "SpColm" (a column of the wind truss) gives a column that nothing continues above a
// top node of its own, tied to the floor's node in every component but the vertical one.
TEST_F(LoadingTest, AWindColumnWithNoColumnAboveGetsItsOwnTopTiedToTheFloorNode) {
  json document = FrameDocument(2);
  json values = json::array();
  for (int k = 0; k < 23; ++k) values.push_back(k == 17 ? 1 : 0);
  AddArrayProperty(document, 1201, "SpColm", values);
  Load(document);
  EXPECT_EQ(ColumnOf(store, 1, 1201)->NodeI(), FloorId(1, 1));
  const int32_t own = ColumnOf(store, 2, 1201)->NodeI();
  EXPECT_EQ(own, FloorId(2, 5));
  EXPECT_EQ(Node(own).z, 7200.0f);
  EXPECT_EQ(Node(own).numberOnFloor, 0);
  EXPECT_EQ(store.nodeConstraints.at(own), (kvq::model::NodeConstraint{FloorId(2, 1), 0, 1, 1, 0, 1, 1, 1}));
}

// Crane records name joints 1 and 2 and member 1; the loads go to the nodes there, whose ids (17
// million and more) a single-precision value could not hold.
TEST_F(LoadingTest, CraneLoadsGoToTheNodesOfTheirJointsWithExactIds) {
  json document = FrameDocument(17);
  document["parameters"] = {{"617", {{"int", 1}}}};
  json crane = json::array();
  for (int k = 0; k < 30; ++k) crane.push_back(k == 14 ? 1 : k == 15 ? 2 : k == 16 ? 1 : 0);
  document["standardFloors"][0]["cranes"] = {{{"values", crane}}};
  Load(document);
  ASSERT_EQ(store.loads.craneLoads.size(), 17u);
  const auto& top = *store.loads.craneLoads.at(FloorId(17, 1));
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(top[0].values[14], 17000001.0);
  EXPECT_EQ(top[0].values[15], 17000002.0);
}

// Foundation-beam definitions become sections after the host's: a T with its flange at the bottom
// where the definition is flanged, else a rectangle.
TEST_F(LoadingTest, FoundationBeamDefinitionsBecomeSectionsAfterTheHostSections) {
  json document = FrameDocument(1);
  document["foundationBeamDefs"] = {{{"values", {500, 1000, 1500, 200, 300, 0, 7}}},
                                    {{"values", {400, 800, 0, 0, 0, 0, 8}}}};
  Load(document);
  ASSERT_EQ(store.sections.size(), 4u);
  EXPECT_DOUBLE_EQ(GetMemberSectAc(store.sections.at(3)), 1500.0 * 300 + 500.0 * 700);
  EXPECT_DOUBLE_EQ(GetMemberSectAc(store.sections.at(4)), 400.0 * 800);
}

TEST_F(LoadingTest, TheStageReportsItsProgressPerFloor) {
  kvqhost::ClearProgressCalls();
  Load(FrameDocument(2));
  auto has = [](const std::wstring& operation, const std::wstring& text, int first = 0) {
    const auto& calls = kvqhost::ProgressCalls();
    return std::any_of(calls.begin(), calls.end(), [&](const kvqhost::ProgressCall& call) {
      return call.operation == operation && call.text == text && call.first == first;
    });
  };
  EXPECT_TRUE(has(L"SetCaption", L"生成计算模型——载入结构模型"));
  EXPECT_TRUE(has(L"SetText", L"    载入第1层结构模型..."));
  EXPECT_TRUE(has(L"SetText", L"    载入第2层结构模型..."));
  EXPECT_TRUE(has(L"SetText", L"载入结构模型及荷载信息完毕!"));
  EXPECT_TRUE(has(L"SetPos", L"", 2));
  EXPECT_EQ(VornProc()->Caption(), L"");
}

// The steps of a floor in their order: wall chains and foundations only on the lowest floor of a
// standard floor, the load libraries, cranes and stairs only with their parameters.
TEST_F(LoadingTest, AFloorRunsItsStepsInTheirOrder) {
  using Steps = std::vector<std::wstring>;
  const Steps lowest = {L"ComputeColumnCapitalWeights",
                        L"MatchMemberElevations",
                        L"LoadColumns",
                        L"LoadBeams",
                        L"LoadFloorBraces",
                        L"LoadFloorWalls",
                        L"LoadFloorInfillWalls",
                        L"LinkShiftedBeamEnds",
                        L"BuildWallChains",
                        L"LoadFloorSlabs",
                        L"LoadFreeJoints",
                        L"AddFloorCraneLoads",
                        L"CollectMovingLoads",
                        L"LoadRaftsAndFoundationBeams"};
  Steps upper = lowest;
  std::erase(upper, L"BuildWallChains");
  std::erase(upper, L"LoadRaftsAndFoundationBeams");
  Steps expected = lowest;
  expected.insert(expected.end(), upper.begin(), upper.end());
  expected.push_back(L"LoadSkinsAndDevices");

  auto floorSteps = [] {
    Steps traced = kvq::services::Traced();
    auto first = std::find(traced.begin(), traced.end(), L"ComputeColumnCapitalWeights");
    auto last = std::find(traced.begin(), traced.end(), L"AnalyseModel");
    return Steps(first, last);
  };
  Load(FrameDocument(2));
  EXPECT_EQ(floorSteps(), expected);

  kvq::services::ClearTrace();
  json document = FrameDocument(1);
  document["parameters"] = {{"608", {{"int", 1}}}, {"125", {{"int", 1}}}, {"617", {{"int", 1}}}, {"641", {{"int", 1}}}};
  CPDataSS fresh;
  Load(document, fresh);
  const Steps withParameters = floorSteps();
  const Steps optional = {
      L"ReadTransferredLoads", L"ReadEquivalentBeamLoads", L"ReadFloorCranes",   L"CollectStairRooms",
      L"LoadColumns",          L"LoadFloorStairs",         L"AddFloorCraneLoads"};
  Steps inOrder;
  for (const auto& step : withParameters)
    if (std::find(optional.begin(), optional.end(), step) != optional.end()) inOrder.push_back(step);
  EXPECT_EQ(inOrder, optional);
}

// What the elevation matching corrects in the host's floor tables is put back after the floor.
TEST_F(LoadingTest, TheHostFloorTablesComeBackAsTheEngineerGaveThem) {
  Install(FrameDocument(2));
  ModelRelationData* host = Get();
  host->ReadModel();
  host->ReadFlr(1);
  const auto joints = host->joints;
  const auto beams = host->beams;
  const auto columns = host->columns;
  const kvq::gen::HostFloorSnapshot saved;
  host->joints[0].dz = 500;
  host->beams[1].dzI = -200;
  host->columns[2].bottom = 150;
  saved.Restore();
  EXPECT_EQ(host->joints[0].dz, joints[0].dz);
  EXPECT_EQ(host->beams[1].dzI, beams[1].dzI);
  EXPECT_EQ(host->columns[2].bottom, columns[2].bottom);
}

// Without calculation lengths in the coefficient store, a column's coefficients are 1 and its
// calculation lengths its own length.
TEST_F(LoadingTest, ColumnsWithoutStoredLengthsTakeTheirOwnLength) {
  LoadAndAnalyse(FrameDocument(1));
  ASSERT_EQ(store.columns.Size(), 4u);
  for (const auto& [id, column] : store.columns) {
    EXPECT_EQ(column.muX, 1.0f);
    EXPECT_EQ(column.muY2, 1.0f);
    EXPECT_EQ(column.calcLenX, 3600.0f);
    EXPECT_EQ(column.calcLenY, 3600.0f);
  }
}

// The bands of the intermediate-node search lie half a storey above each floor's base, in mm.
TEST_F(LoadingTest, TheNodeSearchBandsLieHalfAStoreyAboveEachFloorBase) {
  Install(FrameDocument(3));
  Get()->ReadModel();
  EXPECT_EQ(kvq::gen::FloorBandLevels(Get(), 3), (std::vector<double>{1800.0, 5400.0, 9000.0}));
  EXPECT_EQ(kvq::gen::FloorBandLevels(Get(), 2).size(), 2u);
}

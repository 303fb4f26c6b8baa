// Loads of the host's load libraries: transferred loads at columns and walls (with and without the
// library's saved results), loads transferred onto beams, composite-beam, infill-wall and civil
// air-defence loads, the structural-load library's member loads floor by floor, and equivalent
// beam loads.
#include "LoadsFixture.h"

#include "building/ModelRelationData.h"
#include "generation/loading/LoadingSteps.h"

using namespace loadingtest;
using namespace loadstest;

namespace {

json WithParameters(json document, const json& parameters) {
  for (const auto& [number, value] : parameters.items()) document["parameters"][number] = value;
  return document;
}

json FloatParameter(double value) { return {{"float", value}}; }
json IntParameter(int value) { return {{"int", value}}; }

// The beam on grid 1 of floor n.
const CPBE& Beam(const CPDataSS& store, int floor) {
  const CPBE* beam = store.beams.Find(FloorId(floor, 1));
  EXPECT_NE(beam, nullptr);
  static const CPBE none;
  return beam ? *beam : none;
}

// (case, origin, source room, shape) of each of the beam's loads.
struct BeamLoad {
  int32_t loadCase;
  int32_t origin;
  int32_t sourceRoom;
  LineShape shape;
};

void ExpectBeamLoads(const CPBE& beam, const std::vector<BeamLoad>& expected) {
  ASSERT_EQ(beam.lineLoads.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(beam.lineLoads[k].loadCase, expected[k].loadCase);
    EXPECT_EQ(beam.lineLoads[k].load->origin, expected[k].origin);
    EXPECT_EQ(beam.lineLoads[k].load->sourceRoom, expected[k].sourceRoom);
    ExpectShape(*beam.lineLoads[k].load, expected[k].shape);
  }
}

}  // namespace

TEST_F(LoadingTest, AColumnTakesTheWeightedTransferredLoadOfItsJoint) {
  json document = WithParameters(
      FrameDocument(1), {{"608", IntParameter(1)}, {"652", FloatParameter(1.0)}, {"653", FloatParameter(0.5)}});
  document["libraries"] = {
      {"transferredJoints", {{{"floor", 1}, {"joint", 1001}, {"a", 10}, {"b", 20}, {"baseA", 1}, {"baseB", 2}}}}};
  // The plain loads and those handed on to the base: 0.5 × (20 + 2) + 1 × (10 + 1).
  Load(document);
  EXPECT_FLOAT_EQ(ColumnOf(store, 1, 1201)->colAux, 22.0f);
  EXPECT_FLOAT_EQ(ColumnOf(store, 1, 1202)->colAux, 0.0f);
  // The library's saved results hold only its own values: 0.5 × 20 + 1 × 10.
  kvqtest::WriteBytes(project / "drevo.sav", "");
  CPDataSS saved;
  Load(document, saved);
  EXPECT_FLOAT_EQ(ColumnOf(saved, 1, 1201)->colAux, 20.0f);
}

TEST_F(LoadingTest, AJointWithoutAColumnSharesItsTransferredLoadAmongItsWalls) {
  // Walls from joint 1 to joints 2, 3 and 4; a column stands on joint 2 only.
  json document = {
      {"format", "kvq-building-model"},
      {"version", 1},
      {"parameters", {{"652", FloatParameter(1.0)}, {"653", FloatParameter(1.0)}}},
      {"naturalFloors", {{{"std", 1}, {"height", 3600}, {"base", 0.0}}}},
      {"columnSections", {{{"type", 1}, {"material", 6}, {"b", 500}, {"h", 500}}}},
      {"wallSections", {{{"type", 1}, {"thickness", 200}}}},
      {"standardFloors",
       {{{"hostId", 1},
         {"height", 3600},
         {"joints",
          {{{"id", 1001}, {"x", 0}, {"y", 0}},
           {{"id", 1002}, {"x", 6000}, {"y", 0}},
           {{"id", 1003}, {"x", 0}, {"y", 6000}},
           {{"id", 1004}, {"x", -6000}, {"y", 0}}}},
         {"grids",
          {{{"id", 1101}, {"i", 1}, {"j", 2}}, {{"id", 1102}, {"i", 1}, {"j", 3}}, {{"id", 1103}, {"i", 1}, {"j", 4}}}},
         {"columns", {{{"id", 1201}, {"sect", 1}, {"joint", 2}}}},
         {"walls",
          {{{"id", 1401}, {"sect", 1}, {"grid", 1}},
           {{"id", 1402}, {"sect", 1}, {"grid", 2}},
           {{"id", 1403}, {"sect", 1}, {"grid", 3}}}}}}},
      {"libraries",
       {{"transferredJoints",
         {{{"floor", 1}, {"joint", 1001}, {"a", 30}},
          {{"floor", 1}, {"joint", 1002}, {"a", 40}},
          {{"floor", 1}, {"joint", 1003}, {"b", 5}}}},
        {"transferredWalls", {{{"floor", 1}, {"wall", 1401}, {"startA", 1}, {"endA", 2}}}}}}};
  Install(document);
  Get()->ReadModel();
  Get()->ReadFlr(1);
  CPProcSS pipeline(&store);
  ReadTransferredLoads(pipeline, 1);
  const TransferredLoadCache& cache = pipeline.transLoadCache;
  float start = -1, end = -1;
  // Joint 1 carries no column: a third of its 30 to each wall; joint 2's column keeps its 40.
  cache.WallTransferredLoads(1, start, end);
  EXPECT_FLOAT_EQ(start, 11.0f);
  EXPECT_FLOAT_EQ(end, 2.0f);
  cache.WallTransferredLoads(2, start, end);
  EXPECT_FLOAT_EQ(start, 10.0f);
  EXPECT_FLOAT_EQ(end, 5.0f);
  // Numbers outside the floor's walls and joints leave the targets as they were.
  start = end = -1;
  cache.WallTransferredLoads(4, start, end);
  cache.ColumnTransferredLoad(0, start);
  EXPECT_EQ(start, -1.0f);
  EXPECT_EQ(end, -1.0f);
}

TEST_F(LoadingTest, LoadsFromOtherStructuresReachABeamOnlyWithTheTransferredLoadFile) {
  json document = WithParameters(FrameDocument(1),
                                 {{"742", FloatParameter(2.0)}, {"623", IntParameter(1)}, {"106", IntParameter(1)}});
  document["properties"] = {
      {{"entity", 1301}, {"name", "SpCombBeam"}, {"type", 27}, {"values", {1200, 120, 0, 0, 0, 0, 0, 0, 0, 0}}}};
  // Records in N and mm: type, r1 … r4, source room.
  document["libraries"] = {
      {"transferred", {{{"floor", 1}, {"member", 1301}, {"case", 2}, {"record", {1, 5000, 0, 0, 0, 3}}}}},
      {"infillWalls", {{{"floor", 1}, {"member", 1301}, {"records", {{2, 2000, 1500, 0, 0, 0}}}}}},
      {"codedTransferred",
       {{{"code", 0}, {"floor", 1}, {"member", 1301}, {"record", {1, 1000, 0, 0, 0, 0}}},
        {{"code", 102}, {"floor", 1}, {"member", 1301}, {"record", {1, 3000, 0, 0, 0, 0}}},
        {{"code", 10}, {"floor", 1}, {"member", 1301}, {"record", {4, 3000, 2000, 0, 0, 7}}}}}};
  // Without the file only the civil air-defence load of the basement floor.
  const BeamLoad airDefence{7, 1, 1000007, {1, 0, 2, {{2, -3}}}};
  Load(document);
  ExpectBeamLoads(Beam(store, 1), {airDefence});
  kvqtest::WriteBytes(project / "drevo.sav", "");
  CPDataSS withFile;
  Load(document, withFile);
  ExpectBeamLoads(Beam(withFile, 1), {{2, 1, 1000003, {3, 0, 2, {{0, -5}, {-1, -5}}}},
                                      {15, 1, 1000000, {3, 0, 2, {{0, -2}, {-1, -2}}}},
                                      {31, 1, 1000000, {3, 0, 2, {{0, -3}, {-1, -3}}}},
                                      {1, 1, 0, {3, 0, 2, {{0, -2}, {1.5f, -2}}}},
                                      airDefence});
  // No civil air defence above the basement.
  CPDataSS above;
  Load(WithParameters(document, {{"106", IntParameter(0)}}), above);
  EXPECT_EQ(Beam(above, 1).lineLoads.size(), 4u);
}

TEST_F(LoadingTest, TheStructuralLibrarysMemberLoadsComeInMetresAndStayOnTheirFloor) {
  json document = WithParameters(FrameDocument(2), {{"101", IntParameter(10112)}, {"1110", IntParameter(2)}});
  document["libraries"] = {{"structural",
                            {{"members",
                              {{{"floor", 1},
                                {"member", 1301},
                                {"case", 2},
                                {"records", {{4, 20, 3000, 0, 0}, {11, 2, 4, 1000, 3000}}}}}}}}};
  Load(document);
  ExpectBeamLoads(Beam(store, 1), {{2, 0, 0, {1, 0, 2, {{3, -20}}}}, {2, 0, 0, {3, 0, 2, {{1, -2}, {4, -4}}}}});
  // The second floor uses the same standard floor, but the library gave nothing for it.
  EXPECT_TRUE(Beam(store, 2).lineLoads.empty());
}

TEST_F(LoadingTest, EquivalentLoadsOfUnknownCodesAreReportedAndLeftOut) {
  json document = WithParameters(FrameDocument(1), {{"125", IntParameter(1)}});
  // Kind, direction, position 1, value 1, position 2, value 2.
  document["libraries"] = {{"equivalent",
                            {{{"floor", 1},
                              {"segment", 1301},
                              {"records",
                               {{2, 5, 0, -10, -1, -10},
                                {0, 1, 2, 5, 0, 0},
                                {7, 0, 0, 1, 0, 0},
                                {2, 3, 0, 1, -1, 1},
                                {3, 2, 1, 2, 3, 4},
                                {1, 0, 2, 6, 0, 0}}}}}}};
  LogRecorder log;
  Load(document);
  ExpectBeamLoads(Beam(store, 1), {{14, 0, 0, {3, 0, 2, {{0, -10}, {-1, -10}}}},
                                   {14, 0, 0, {1, 1, 2, {{2, 5}}}},
                                   {14, 0, 0, {4, 1, 3, {{1, 2}, {3, 4}}}},
                                   {14, 0, 0, {2, 1, 1, {{2, 6}}}}});
  const auto warnings = log.At(KVQLogNS::WARN);
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[0].rfind(L"等效荷载的类型7或方向0无法识别", 0), 0u) << warnings[0];
  EXPECT_EQ(warnings[1].rfind(L"等效荷载的类型2或方向3无法识别", 0), 0u) << warnings[1];
}

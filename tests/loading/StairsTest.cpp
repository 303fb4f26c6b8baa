// Stairs: a two-flight stair of the main kind gives its landing slab, landing beams, posts and
// flight slabs; the kind that builds nothing builds nothing; stacked stairs are tied when their
// corners meet; offsets snap to the stair sub-beam of the floor below; short flat strips are left
// out; a flight with a middle landing is divided by its run shares.
#include "LoadingFixture.h"

#include "building/ModelRelationData.h"
#include "generation/loading/StairBuildContext.h"
#include "generation/loading/StairRecord.h"
#include "generation/loading/StairSlabOverlap.h"
#include "model/CPSect.h"
#include "model/Slab.h"

#include <cmath>
#include <optional>

using namespace loadingtest;

namespace {

// A stair room of 6000 × 3000 mm on storeys of 3000 mm of one standard floor: joints 1001 to 1004
// at (0, 0), (6000, 0), (6000, 3000), (0, 3000), columns on all four, beams on the four grids, and
// room 1501 (dead 6, live 3.5 kN/m²) whose corners are the four joints. Stairs are on (parameter
// 641). The stair is a two-flight stair of type 20 starting at corner 1, corners ascending:
// flight 1 runs along y = 0 from x = 0 (its width towards +y), landing 1 at 1500 mm is 1200 deep
// (slab 150 thick, beams 200 × 400, also on its free edge), flight 2 runs back along y = 3000
// (its width towards -y) to the storey top. Flights are 1400 wide and 120 thick; flight 1 has a
// bottom flat of 300, flight 2 a top flat of 400.
json StairDocument(int storeys) {
  json floors = json::array();
  for (int n = 0; n < storeys; ++n) floors.push_back({{"std", 1}, {"height", 3000}, {"base", 3.0 * n}});
  json joints = json::array(), columns = json::array(), beams = json::array(), grids = json::array();
  const double xy[4][2] = {{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}};
  for (int j = 0; j < 4; ++j) {
    joints.push_back({{"id", 1001 + j}, {"x", xy[j][0]}, {"y", xy[j][1]}, {"support", true}});
    columns.push_back({{"id", 1201 + j}, {"sect", 1}, {"joint", j + 1}});
    grids.push_back({{"id", 1101 + j}, {"i", j + 1}, {"j", (j + 1) % 4 + 1}});
    beams.push_back({{"id", 1301 + j}, {"sect", 1}, {"grid", j + 1}});
  }
  json room = {{"id", 1501},
               {"thickness", 120},
               {"dead", 6.0},
               {"live", 3.5},
               {"edges", {1, 2, 3, 4}},
               {"corners", {1001, 1002, 1003, 1004}},
               {"outline", {{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}}}};
  json stairDef = {{"type", 20},
                   {"offset", 0},
                   {"edgeBeam", 1},
                   {"landings", {1500, 1200, 150, 200, 400, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
                   {"flights", {1, 1400, 120, 300, 0, 0, 0, 0, 1, 1400, 120, 0, 0, 400, 0, 0,
                                0, 0,    0,   0,   0, 0, 0, 0, 0, 0,    0,   0, 0, 0,   0, 0}},
                   {"heights", {0}}};
  return {{"format", "kvq-building-model"},
          {"version", 1},
          // The beam stiffness factors given, so that only the stairs' own findings are logged.
          {"parameters", {{"641", {{"int", 1}}}, {"611", {{"float", 2.0}}}, {"663", {{"float", 1.5}}}}},
          {"naturalFloors", floors},
          {"columnSections", {{{"type", 1}, {"material", 6}, {"b", 400}, {"h", 400}}}},
          {"beamSections", {{{"type", 1}, {"material", 6}, {"b", 250}, {"h", 500}}}},
          {"stairDefs", {stairDef}},
          {"standardFloors",
           {{{"hostId", 1},
             {"height", 3000},
             {"joints", joints},
             {"grids", grids},
             {"columns", columns},
             {"beams", beams},
             {"rooms", {room}},
             {"stairs", {{{"def", 1}, {"room", 1}, {"corner", 1}, {"direction", 1}}}}}}}};
}

json& StairDefinition(json& document) { return document["stairDefs"][0]; }
// Value `place` of flight k (1 to 4) of the stair definition.
json& FlightValue(json& document, int k, int place) {
  return StairDefinition(document)["flights"][(k - 1) * 8 + place];
}

// A stair sub-beam (secondary beam marked for stairs) across the room at x, on the storey top.
void AddStairSubBeam(json& document, double x) {
  document["standardFloors"][0]["secondaryBeams"] = {
      {{"id", 1601}, {"sect", 1}, {"x1", x}, {"y1", 0}, {"x2", x}, {"y2", 3000}, {"gridi", 1}, {"gridj", 3}}};
  document["properties"].push_back({{"entity", 1601}, {"name", "SubBeamForStair"}, {"type", 3}, {"values", {1}}});
}

// The node at a position (within 1 mm), if any.
std::optional<int32_t> NodeAt(const CPDataSS& store, float x, float y, float z) {
  for (const auto& [id, node] : store.nodes)
    if (std::fabs(node.x - x) <= 1.0f && std::fabs(node.y - y) <= 1.0f && std::fabs(node.z - z) <= 1.0f) return id;
  return std::nullopt;
}

// The corner positions of a slab (the ends of its boundary lines), each once, in boundary order.
std::vector<Point3f> SlabCorners(const CPDataSS& store, const CPSB& slab) {
  std::vector<Point3f> corners;
  for (const int32_t id : slab.boundary) {
    const CPWG* line = store.FindGridLine(id);
    if (line == nullptr) continue;
    for (const int32_t node : {line->nodeI, line->nodeJ}) {
      const Point3f p = store.GetNodeCoord(node);
      bool seen = false;
      for (const Point3f& c : corners) seen = seen || (c.x == p.x && c.y == p.y && c.z == p.z);
      if (!seen) corners.push_back(p);
    }
  }
  return corners;
}

bool HasCorner(const std::vector<Point3f>& corners, float x, float y, float z) {
  for (const Point3f& c : corners)
    if (std::fabs(c.x - x) <= 1.0f && std::fabs(c.y - y) <= 1.0f && std::fabs(c.z - z) <= 1.0f) return true;
  return false;
}

std::vector<const CPBE*> BeamsWithoutHost(const CPDataSS& store) {
  std::vector<const CPBE*> beams;
  for (const auto& [id, beam] : store.beams)
    if (beam.hostEntityId == 0) beams.push_back(&beam);
  return beams;
}

std::vector<const CPCL*> PostsOf(const CPDataSS& store) {
  std::vector<const CPCL*> posts;
  for (const auto& [id, column] : store.columns)
    if (column.hostEntityId == 0) posts.push_back(&column);
  return posts;
}

class Stairs : public LoadingTest {};

TEST_F(Stairs, ATwoFlightStairGivesItsLandingBeamsPostsAndFlightSlabs) {
  Load(StairDocument(1));
  // The room's own slab, then the stair slabs numbered after the floor's one room: the landing,
  // flight 1's bottom strip (on the base: floor 0), its inclined strip, flight 2's inclined strip
  // and its top strip. Flight 1 has no top strip and flight 2 no bottom strip (flats of 0).
  std::vector<int32_t> ids;
  for (const auto& [id, slab] : store.slabs) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 1000001, 1000002, 1000004, 1000005, 1000006}));

  const CPSB& landing = *store.slabs.Find(1000002);
  EXPECT_EQ(landing.slabKind, 3);
  EXPECT_EQ(landing.thickness, 150);
  EXPECT_EQ(landing.hostEntityId, 0);
  EXPECT_FLOAT_EQ(landing.deadPressure, 6.0f);
  EXPECT_FLOAT_EQ(landing.livePressure, 3.5f);
  EXPECT_NE(landing.material, nullptr);
  const auto landingCorners = SlabCorners(store, landing);
  EXPECT_EQ(landingCorners.size(), 4u);
  for (const auto& [x, y] : {std::pair{4800.0f, 0.0f}, {4800.0f, 3000.0f}, {6000.0f, 0.0f}, {6000.0f, 3000.0f}})
    EXPECT_TRUE(HasCorner(landingCorners, x, y, 1500.0f)) << x << ", " << y;

  const CPSB& bottom = *store.slabs.Find(3);
  EXPECT_EQ(bottom.floor, 0);
  EXPECT_EQ(bottom.tower, 0);
  EXPECT_EQ(bottom.thickness, 120);
  const auto bottomCorners = SlabCorners(store, bottom);
  for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, {0.0f, 1400.0f}, {300.0f, 0.0f}, {300.0f, 1400.0f}})
    EXPECT_TRUE(HasCorner(bottomCorners, x, y, 0.0f)) << x << ", " << y;
  const auto inclined = SlabCorners(store, *store.slabs.Find(1000004));
  EXPECT_TRUE(HasCorner(inclined, 300.0f, 1400.0f, 0.0f));
  EXPECT_TRUE(HasCorner(inclined, 4800.0f, 1400.0f, 1500.0f));
  // Flight 2 starts behind the landing and climbs to the storey top 400 short of x = 0.
  const auto second = SlabCorners(store, *store.slabs.Find(1000005));
  EXPECT_TRUE(HasCorner(second, 4800.0f, 1600.0f, 1500.0f));
  EXPECT_TRUE(HasCorner(second, 400.0f, 1600.0f, 3000.0f));
  const auto top = SlabCorners(store, *store.slabs.Find(1000006));
  EXPECT_TRUE(HasCorner(top, 0.0f, 3000.0f, 3000.0f));
  EXPECT_TRUE(HasCorner(top, 0.0f, 1600.0f, 3000.0f));
  for (const int32_t id : {3, 1000004, 1000005, 1000006}) {
    EXPECT_EQ(store.slabs.Find(id)->slabKind, 3);
    EXPECT_EQ(store.slabs.Find(id)->thickness, 120);
  }
  // The foot of the first flight stands on supports: the stair room stands on the base.
  EXPECT_EQ(Node(*NodeAt(store, 0.0f, 1400.0f, 0.0f)).kind, kSupportNode);
  EXPECT_EQ(Node(*NodeAt(store, 300.0f, 1400.0f, 0.0f)).kind, kFreeNode);

  // Landing beams along the free edge (x = 4800) and the inner edge (x = 6000) at 1500.
  const auto beams = BeamsWithoutHost(store);
  ASSERT_EQ(beams.size(), 2u);
  for (const CPBE* beam : beams) {
    const Point3f i = store.GetNodeCoord(beam->gridLine->nodeI);
    EXPECT_FLOAT_EQ(i.z, 1500.0f);
    EXPECT_TRUE(i.x == 4800.0f || i.x == 6000.0f) << i.x;
    ASSERT_NE(beam->section, nullptr);
    EXPECT_EQ(beam->section->kind, CPSect::kBeam);
    EXPECT_EQ(store.generatedSections.at(static_cast<std::size_t>(-beam->section->number - 1)).firstDimension, 200);
    EXPECT_EQ(beam->stairSubBeam, 0);
  }
  // Posts under the free edge's beam only: the inner beam's ends are at columns.
  const auto posts = PostsOf(store);
  ASSERT_EQ(posts.size(), 2u);
  for (const CPCL* post : posts) {
    const CPJD& head = Node(post->gridLine->nodeI);
    const CPJD& foot = Node(post->gridLine->nodeJ);
    EXPECT_FLOAT_EQ(head.x, 4800.0f);
    EXPECT_FLOAT_EQ(head.z, 1500.0f);
    EXPECT_FLOAT_EQ(foot.z, 0.0f);
    EXPECT_EQ(foot.floor, 0);
    EXPECT_EQ(foot.kind, kSupportNode);
    EXPECT_EQ(post->floor, 1);
  }
}

TEST_F(Stairs, TheKindThatBuildsNothingBuildsNothingAndAnUnknownTypeBuildsAsTheTwoFlightStair) {
  struct Case {
    int type;
    int stairsParameter;
    std::size_t slabs, beams, posts;
  };
  for (const Case& c : {Case{20, 1, 6, 2, 2}, Case{99, 1, 6, 2, 2}, Case{23, 1, 1, 0, 0}, Case{20, 0, 1, 0, 0}}) {
    json document = StairDocument(1);
    StairDefinition(document)["type"] = c.type;
    document["parameters"]["641"] = {{"int", c.stairsParameter}};
    CPDataSS built;
    Load(document, built);
    EXPECT_EQ(built.slabs.Size(), c.slabs) << "type " << c.type << ", parameter " << c.stairsParameter;
    EXPECT_EQ(BeamsWithoutHost(built).size(), c.beams) << "type " << c.type;
    EXPECT_EQ(PostsOf(built).size(), c.posts) << "type " << c.type;
  }
}

TEST_F(Stairs, EachKindWalksItsFlightsAndLandingsAroundTheRoom) {
  struct Case {
    int type;
    std::size_t slabs;  // the room's and the stair's
    Point3f mark;       // a node only that kind's walk makes
  };
  const Case cases[] = {
      {21, 8, {0, 2200, 0}},        // flight 1 centred (inset 800), flight 2 in two side runs
      {24, 8, {0, 800, 3000}},      // flight 1 in two side runs, flight 2 centred
      {22, 5, {6000, 1600, 0}},     // one flight, a second run from the opposite corner
      {26, 6, {3600, 1400, 1500}},  // both flights on one edge, the landing centred on it
      {25, 6, {4600, 3000, 3000}},  // flights on consecutive edges, the landing as deep as flight 2 is wide
  };
  for (const Case& c : cases) {
    json document = StairDocument(1);
    StairDefinition(document)["type"] = c.type;
    CPDataSS built;
    Load(document, built);
    EXPECT_EQ(built.slabs.Size(), c.slabs) << "type " << c.type;
    EXPECT_TRUE(NodeAt(built, c.mark.x, c.mark.y, c.mark.z)) << "type " << c.type;
  }
}

TEST_F(Stairs, ALandingOf50HasBeamsAndPostsButNoSlab) {
  json document = StairDocument(1);
  StairDefinition(document)["landings"][1] = 50;
  Load(document);
  std::vector<int32_t> ids;
  for (const auto& [id, slab] : store.slabs) {
    ids.push_back(id);
    EXPECT_NE(slab.thickness, 150) << id;
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{2, 1000001, 1000003, 1000004, 1000005})) << "flight slabs only";
  EXPECT_FALSE(BeamsWithoutHost(store).empty());
  EXPECT_EQ(PostsOf(store).size(), 2u);
}

TEST_F(Stairs, TheInnerLandingBeamHasPostsWhereNoColumnStands) {
  json document = StairDocument(1);
  document["standardFloors"][0]["columns"] = {{{"id", 1201}, {"sect", 1}, {"joint", 1}},
                                              {{"id", 1204}, {"sect", 1}, {"joint", 4}}};
  Load(document);
  EXPECT_EQ(PostsOf(store).size(), 4u);
  EXPECT_TRUE(NodeAt(store, 6000.0f, 0.0f, 0.0f));
  EXPECT_TRUE(NodeAt(store, 6000.0f, 3000.0f, 0.0f));
}

TEST_F(Stairs, AFlightSlabOnAnotherFloorTakesTheNextFreeIdAndNoTower) {
  Install(StairDocument(2));
  Get()->ReadModel();
  Get()->ReadFlr(1);
  CPSB taken;
  taken.id = 1000002;
  taken.floor = 1;
  store.AddSlab(taken);
  kvq::gen::StairTopNodes tops;
  kvq::model::FloorCounters nodeCounters, gridCounters;
  StairBuildContext context(store, tops, nodeCounters, gridCounters, nullptr, 2, 1);
  StairRecord stair;
  ASSERT_TRUE(stair.Read(1));
  kvq::gen::FlightCorners corners;
  corners.p[0] = {0, 3000};
  corners.p[1] = {0, 0};
  corners.p[2] = {6000, 0};
  corners.p[3] = {6000, 3000};
  corners.z1 = 3000;
  corners.z2 = 6000;
  BuildFlightSlabs(context, stair, 1, corners, 1, 1, 5);
  // The bottom strip (at 3000) lies on floor 1: 1,000,000 + 1 room + 0 + 1 is taken.
  const CPSB* bottom = store.slabs.Find(1000003);
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(bottom->floor, 1);
  EXPECT_EQ(bottom->tower, 0);
  EXPECT_EQ(store.slabs.Find(1000002)->thickness, 0) << "the slab there stays";
  const CPSB* inclined = store.slabs.Find(2000003);
  ASSERT_NE(inclined, nullptr);
  EXPECT_EQ(inclined->tower, 5);
  EXPECT_EQ(store.slabs.Size(), 3u) << "no top strip";
}

TEST_F(Stairs, StackedStairsAreTiedWhenTheFootMeetsTheTopBelowWithin300) {
  struct Case {
    int secondWidth;  // flight 2: its outer top corner lies at y = 3000 - width
    bool tied;
  };
  for (const Case& c : {Case{1350, true}, Case{1250, false}}) {
    json document = StairDocument(2);
    FlightValue(document, 2, 1) = c.secondWidth;
    CPDataSS built;
    Load(document, built);
    // Floor 2's stair starts at the top of floor 1 (its foot nodes on floor 1): its outer foot
    // corner at y = 1400 lies 250 (350) from floor 1's outer top corner.
    const auto foot = NodeAt(built, 0.0f, 1400.0f, 3000.0f);
    const auto top = NodeAt(built, 0.0f, static_cast<float>(3000 - c.secondWidth), 3000.0f);
    ASSERT_TRUE(foot && top);
    EXPECT_EQ(NodeIn(built, *foot).kind, kFreeNode) << "floor 2's stair stands on floor 1";
    const auto tie = built.nodeCouplings.find(*foot);
    ASSERT_EQ(tie != built.nodeCouplings.end(), c.tied) << c.secondWidth;
    if (c.tied) {
      EXPECT_EQ(tie->second.partnerNode, *top);
      EXPECT_EQ(tie->second.flags, 0);
    }
    EXPECT_EQ(built.nodeCouplings.size(), c.tied ? 1u : 0u);
    // Floor 2's bottom strip lies on floor 1, after floor 2's landing in the numbering.
    const CPSB* bottom = built.slabs.Find(1000003);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->tower, 0);
    EXPECT_TRUE(HasCorner(SlabCorners(built, *bottom), 300.0f, 1400.0f, 3000.0f));
  }
}

TEST_F(Stairs, TheFirstFlightsOffsetSnapsToTheSubBeamBelowAndTheLastFlightEndsAtItsOwn) {
  struct Case {
    int offset;
    double subBeamX;  // 0: none
    float startX;     // where floor 2's first flight starts
  };
  for (const Case& c : {Case{600, 0, 0.0f}, Case{1200, 0, 1200.0f}, Case{600, 1150, 1150.0f}}) {
    json document = StairDocument(2);
    StairDefinition(document)["offset"] = c.offset;
    if (c.subBeamX > 0) AddStairSubBeam(document, c.subBeamX);
    CPDataSS built;
    Load(document, built);
    EXPECT_TRUE(NodeAt(built, c.startX, 1400.0f, 3000.0f)) << c.offset << " / " << c.subBeamX;
    // Floor 1 stands on the base: its offset is taken as given.
    EXPECT_TRUE(NodeAt(built, static_cast<float>(c.offset), 1400.0f, 0.0f)) << c.offset;
    if (c.subBeamX == 0) continue;
    int subBeams = 0;
    for (const auto& [id, beam] : built.beams) subBeams += beam.stairSubBeam;
    EXPECT_EQ(subBeams, 2) << "one per floor";
    // Flight 2 ends at the sub-beam: its outer top corner is at x = 1150 on each floor.
    EXPECT_TRUE(NodeAt(built, 1150.0f, 1600.0f, 3000.0f));
    EXPECT_TRUE(NodeAt(built, 1150.0f, 1600.0f, 6000.0f));
  }
}

TEST_F(Stairs, ShortFlatStripsAreLeftOutAndTheirInnerCornersTakeTheirPlace) {
  json document = StairDocument(1);
  StairDefinition(document)["type"] = 10;  // one flight from corner 1 to the storey top
  StairDefinition(document)["offset"] = 600;
  FlightValue(document, 1, 3) = 50;
  FlightValue(document, 1, 5) = 30;
  Load(document);
  ASSERT_EQ(store.slabs.Size(), 2u) << "the room and one inclined strip";
  const auto corners = SlabCorners(store, *store.slabs.Find(1000002));
  EXPECT_TRUE(HasCorner(corners, 650.0f, 0.0f, 0.0f));
  EXPECT_TRUE(HasCorner(corners, 5970.0f, 1400.0f, 3000.0f));
  EXPECT_EQ(Node(*NodeAt(store, 650.0f, 0.0f, 0.0f)).kind, kSupportNode);
  EXPECT_EQ(Node(*NodeAt(store, 650.0f, 1400.0f, 0.0f)).kind, kSupportNode);
  EXPECT_FALSE(NodeAt(store, 600.0f, 1400.0f, 0.0f));
}

TEST_F(Stairs, AFlightWithAMiddleLandingIsDividedByItsRunShares) {
  json document = StairDocument(1);
  StairDefinition(document)["type"] = 10;
  FlightValue(document, 1, 0) = 4;
  FlightValue(document, 1, 4) = 1200;
  FlightValue(document, 1, 6) = 9;
  FlightValue(document, 1, 7) = 9;
  Load(document);
  // Run 6000: (6000 - 1200) / 18 × 9 = 2400 each, the middle landing at 1500.
  EXPECT_EQ(store.slabs.Size(), 4u);
  for (const float x : {2400.0f, 3600.0f})
    for (const float y : {0.0f, 1400.0f}) EXPECT_TRUE(NodeAt(store, x, y, 1500.0f)) << x << ", " << y;

  FlightValue(document, 1, 6) = 0;
  FlightValue(document, 1, 7) = 0;
  CPDataSS undivided;
  LogRecorder log;
  Load(document, undivided);
  EXPECT_EQ(undivided.slabs.Size(), 1u) << "shares of 0 cannot divide the flight";
  EXPECT_EQ(log.At(4).size(), 1u);
}

}  // namespace

// A level strip of a flight on a slab at its level: the stair room's own slab at the storey top
// (under flight 2's top strip) and, a storey up, the slab below under flight 1's bottom strip. Both
// shells stay and the report names the stair and the slab, once per strip; a room left open (no
// thickness, no slab) gives nothing to report.
TEST_F(Stairs, ALevelStripLyingOnASlabAtItsLevelIsReportedWithTheSlab) {
  struct Strip {
    int floor;
    int flight;
    float level;  // of the strip and of the slab under it
  };
  struct Case {
    int storeys;
    int roomThickness;
    std::vector<Strip> reported;
  };
  const Case cases[] = {
      {2, 0, {}},
      {1, 120, {{1, 2, 3000.0f}}},
      {2, 120, {{1, 2, 3000.0f}, {2, 1, 3000.0f}, {2, 2, 6000.0f}}},
  };
  for (const Case& c : cases) {
    json document = StairDocument(c.storeys);
    document["standardFloors"][0]["rooms"][0]["thickness"] = c.roomThickness;
    LogRecorder log;
    CPDataSS built;
    Load(document, built);
    const std::vector<std::wstring> warnings = log.At(KVQLogNS::WARN);
    ASSERT_EQ(warnings.size(), c.reported.size()) << c.storeys << " / " << c.roomThickness;
    for (std::size_t k = 0; k < c.reported.size(); ++k) {
      const Strip& strip = c.reported[k];
      const CPSB* room = nullptr;
      for (const auto& [id, slab] : built.slabs)
        if (slab.hostEntityId == 1501 && HasCorner(SlabCorners(built, slab), 0.0f, 0.0f, strip.level)) room = &slab;
      ASSERT_NE(room, nullptr) << strip.level;
      CString text;
      room->Describe(text);
      EXPECT_EQ(warnings[k], L"第" + std::to_wstring(strip.floor) + L"层房间1的楼梯第" + std::to_wstring(strip.flight) +
                                 L"跑：水平段与同标高的楼板重叠，两者均按壳元计算(" + std::wstring(text.GetString()) +
                                 L")")
          << k;
    }
  }
}

namespace {

// A rectangular slab of floor 1 (x0 … x1, y0 … y1) whose edge at x0 lies at level z0 and whose
// edge at x1 at z1, on nodes shared within 50 mm.
struct PlanRectangle {
  double x0, y0, x1, y1;
  double z0, z1;
};

// Adds rectangular slabs of floor 1 to a store, numbering their nodes and lines on.
class RectangularSlabs {
 public:
  explicit RectangularSlabs(CPDataSS& store) : store_(store) {}

  void Add(int32_t id, const PlanRectangle& r) {
    const double corners[4][3] = {{r.x0, r.y0, r.z0}, {r.x1, r.y0, r.z1}, {r.x1, r.y1, r.z1}, {r.x0, r.y1, r.z0}};
    int32_t nodes[4];
    for (int k = 0; k < 4; ++k) {
      CPJD node;
      node.floor = 1;
      node.x = static_cast<float>(corners[k][0]);
      node.y = static_cast<float>(corners[k][1]);
      node.z = static_cast<float>(corners[k][2]);
      nodes[k] = store_.FindOrAddNode(node, nodeCounter_, -1);
    }
    CPSB slab;
    slab.id = id;
    slab.floor = 1;
    slab.slabKind = 3;
    for (int k = 0; k < 4; ++k) {
      CPWG line;
      line.floor = 1;
      line.nodeI = nodes[k];
      line.nodeJ = nodes[(k + 1) % 4];
      slab.boundary.push_back(store_.AddGridLine(line, lineCounter_));
    }
    store_.AddSlab(slab);
  }

 private:
  CPDataSS& store_;
  int nodeCounter_ = 0;
  int lineCounter_ = 0;
};

}  // namespace

// A strip of 400 × 1400 at level 3000 (x 0 … 400, y 1600 … 3000) over one other slab at a time:
// the slab is under it when it lies at its level (within 50 mm) and shares part of its area, not
// when it only meets it along an edge; a strip that is not level lies on nothing.
TEST(StairStripOnSlab, ASlabAtTheStripsLevelSharingPartOfItsAreaLiesUnderIt) {
  struct Case {
    const char* name;
    PlanRectangle strip;
    PlanRectangle slab;
    bool under;
  };
  const PlanRectangle level{0, 1600, 400, 3000, 3000, 3000};
  const Case cases[] = {
      {"the same area", level, level, true},
      {"a room around it", level, {-1000, 0, 6000, 3000, 3000, 3000}, true},
      {"a slab inside it", level, {100, 2000, 300, 2500, 3000, 3000}, true},
      {"a slab over its half beyond x = 200", level, {200, 0, 6000, 3000, 3000, 3000}, true},
      {"a room 40 above it", level, {-1000, 0, 6000, 3000, 3040, 3040}, true},
      {"a room beside it along x = 400", level, {400, 0, 6000, 3000, 3000, 3000}, false},
      {"a room 100 above it", level, {-1000, 0, 6000, 3000, 3100, 3100}, false},
      {"a room sloping across its level", level, {-1000, 0, 6000, 3000, 2500, 3500}, false},
      {"a strip that is not level", {0, 1600, 400, 3000, 3000, 3200}, level, false},
  };
  for (const Case& c : cases) {
    CPDataSS store;
    CurrentAnalysisData = &store;
    RectangularSlabs slabs(store);
    slabs.Add(1000001, c.strip);
    slabs.Add(1000002, c.slab);
    EXPECT_EQ(kvq::gen::SlabsUnderLevelStrip(store, *store.slabs.Find(1000001)),
              c.under ? std::vector<int32_t>{1000002} : std::vector<int32_t>{})
        << c.name;
    CurrentAnalysisData = nullptr;
  }
}

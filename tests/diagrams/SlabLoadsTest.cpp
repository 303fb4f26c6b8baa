// Slab load labels of the 3D line diagram: which slabs are labelled, the lines of a room slab and
// of a slab without room, the strokes and where the text stands, downward normals, skin slabs and
// the case names.
#include "LineFixture.h"
#include "LogRecorder.h"
#include "building/HostModel.h"
#include "building/ModelReader.h"
#include "building/Parameters.h"
#include "diagrams/LineSymbols.h"
#include "generation/SlabLoads.h"
#include "model/CPLoad.h"

#include <cmath>
#include <deque>
#include <filesystem>

using namespace kvq::diagrams;
using linetest::json;

namespace {

// Standard floor 1 holds room 1 (dead 5, live 2), room 2 (dead 3, live 0, air defence 1.5 and a
// custom load of case 10001) and room 3 (dead 0, live 0). Host slab 901 has its axes stored: x
// along x, y along -y, so that its normal points down.
constexpr int kDownwardHostSlab = 901;
void InstallRooms(bool selfWeight = false, bool liveLoadOnRoom3 = false) {
  std::string text = R"%({"format": "kvq-building-model", "version": 1,
      "naturalFloors": [{"std": 1, "height": 3000, "base": 0}],
      "standardFloors": [{"hostId": 1, "height": 3000, "rooms": [
        {"id": 71, "dead": 5.0, "live": 2.0, "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]]},
        {"id": 72, "dead": 3.0, "live": 0.0, "airDefence": 1.5, "customLoads": [[10001, 1.25]],
         "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]]},
        {"id": 73, "outline": [[0, 0], [6000, 0], [6000, 6000], [0, 6000]]}]}]})%";
  // A host load of case 2 on room 3.
  if (liveLoadOnRoom3)
    text.insert(text.size() - 1, R"(, "loadDefs": [{"type": 1, "r": [2.0]}],
        "memberLoads": [{"kind": 65, "std": 1, "no": 3, "case": 2, "def": 1, "id": 0}])");
  kvqhost::BuildingModel building = kvqhost::ReadBuildingModelText(text);
  building.slabSelfWeight = selfWeight ? 1 : 0;
  building.properties.Add(kDownwardHostSlab, L"SpSlab", {kvqhost::kPropertyArray, {-11, 0, 1, 0, 0, 0, -1, 0, 0}});
  kvqhost::InstallBuildingModel(std::move(building), std::filesystem::current_path());
}

// Slab 501 of floor 1 on nodes 1 (0, 0), 2 (6000, 0) and 3 (6000, 6000) at 3000, with a fourth mesh
// point of no node at plane coordinates (3000, 1000); its boundary runs counter-clockwise, so its
// normal points up and its first axis along x.
class SlabLoadsTest : public linetest::LineDiagramTest {
 protected:
  void SetUp() override {
    LineDiagramTest::SetUp();
    InstallRooms();
    Node(1, 1, 0, 0, 3000);
    Node(2, 1, 6000, 0, 3000);
    Node(3, 1, 6000, 6000, 3000);
    Line(1, 1, 2);
    Line(2, 2, 3);
    Line(3, 3, 1);
    CPSB slab;
    slab.id = 501;
    slab.floor = 1;
    slab.slabKind = 2;
    slab.boundary = {1, 2, 3};
    slab.mesh = Mesh({{0, 0}, {6000, 0}, {6000, 6000}, {3000, 1000}}, {{{1, 2, 3}, 0}});
    for (int32_t k = 0; k < 3; ++k) slab.mesh->points[static_cast<std::size_t>(k)].nodeId = k + 1;
    Store().slabs.Put(slab.id, slab);
    Settings().switches[kShowSlabLoads] = 1;
    kvqSetPvel(118, 11802);
  }

  static CPSB& TheSlab() { return *Store().slabs.Find(501); }
  CPLoadPn* Load(int32_t direction, float value) {
    CPLoadPn& load = loads_.emplace_back();
    load.direction = direction;
    load.values[0] = value;
    return &load;
  }
  static json Drawn() {
    CurrentDrawing().ClearEntities();
    DrawSlabLoads(Scene(kSlabMeshLayer), TheSlab());
    return diagramtest::DrawnEntities();
  }
  static std::string TextOf(const json& drawn) {
    for (const json& e : drawn)
      if (e["type"] == "mtext") return e["text"];
    return "";
  }

  std::deque<CPLoadPn> loads_;
};

TEST_F(SlabLoadsTest, OnlyMeshedIncludedSlabsOfKindsTwoAndThreeUnderTheRoomRuleAreLabelled) {
  TheSlab().deadPressure = 5.0f;
  struct Case {
    const char* what;
    std::function<void()> change;
    bool labelled;
  };
  const Case cases[] = {
      {"a slab without room", [] {}, true},
      {"kind 3", [] { TheSlab().slabKind = 3; }, true},
      {"kind 1", [] { TheSlab().slabKind = 1; }, false},
      {"no mesh", [] { TheSlab().mesh.reset(); }, false},
      {"excluded", [] { TheSlab().excluded = 1; }, false},
      {"switch off", [] { Settings().switches[kShowSlabLoads] = 0; }, false},
      {"room slab under 11802", [] { TheSlab().numberOnFloor = 1; }, true},
      {"room slab under 11801", [] { TheSlab().numberOnFloor = 1, kvqSetPvel(118, 11801); }, false},
      {"slab without room under 11801", [] { kvqSetPvel(118, 11801); }, true},
  };
  for (const Case& c : cases) {
    SetUp();
    TheSlab().deadPressure = 5.0f;
    c.change();
    EXPECT_EQ(!Drawn().empty(), c.labelled) << c.what;
  }
}

// Dead 5 and live 2: S = 7, strokes of 200·√7 = 529.150 up from every mesh point, the text at the
// mean of the points ((0 + 6000 + 6000 + 3000) / 4, (0 + 0 + 6000 + 1000) / 4) at the highest, 3000.
// The point without node stands at its plane coordinates at the first boundary node's height.
TEST_F(SlabLoadsTest, ARoomSlabListsDeadAndLiveAndStrokesItsMeshPoints) {
  TheSlab().numberOnFloor = 1;
  const json drawn = Drawn();
  EXPECT_EQ(TextOf(drawn), "DEAD: 5.00kN/m2\\PLIVE: 2.00kN/m2\\P");
  std::vector<json> strokes;
  for (const json& e : drawn) {
    EXPECT_EQ(e["layer"], "VORNMODEL_SLABLOAD");
    if (e["type"] == "line") strokes.push_back(e["coords"]);
  }
  EXPECT_EQ(strokes, (std::vector<json>{{0, 0, 3000, 0, 0, 3529.150},
                                        {6000, 0, 3000, 6000, 0, 3529.150},
                                        {6000, 6000, 3000, 6000, 6000, 3529.150},
                                        {3000, 1000, 3000, 3000, 1000, 3529.150}}));
  for (const json& e : drawn) {
    if (e["type"] != "mtext") continue;
    EXPECT_EQ(e["coords"], json({3750, 1750, 3000}));
    EXPECT_EQ(e["height"], 150);
  }
  EXPECT_EQ(CurrentLayer(), "VORNMODEL_SMESH");
}

TEST_F(SlabLoadsTest, RoomLinesFollowTheRoomsLoadsAndTheSelfWeightSwitch) {
  struct Case {
    int room;
    bool selfWeight;
    bool liveLoad;
    std::string text;
  };
  // A 100 mm slab at 25 kN/m³ weighs 2.5 kN/m² when the host adds self-weight. A live load of 0
  // is listed only when the slab carries a host load of the live case.
  const Case cases[] = {
      {2, false, false, "DEAD: 3.00kN/m2\\PAIRD: 1.50kN/m2\\P: 1.25kN/m2\\P"},
      {3, false, false, ""},
      {3, false, true, "LIVE: 0.00kN/m2\\P"},
      {1, true, false, "DEAD: 7.50kN/m2\\PLIVE: 2.00kN/m2\\P"},
  };
  for (const Case& c : cases) {
    InstallRooms(c.selfWeight, c.liveLoad);
    kvqSetPvel(118, 11802);
    kvqSetPvel(801, 25.0f);
    TheSlab().numberOnFloor = c.room;
    TheSlab().thickness = 100;
    EXPECT_EQ(TextOf(Drawn()), c.text) << c.room;
  }
}

// A slab without room lists its own dead and live loads; with the special value set its list's
// water and project cases too, and its self-weight. A downward normal negates every value and
// turns the strokes down.
TEST_F(SlabLoadsTest, ASlabWithoutRoomListsItsOwnLoadsNegatedUnderADownwardNormal) {
  TheSlab().deadPressure = 5.0f;
  TheSlab().livePressure = 2.0f;
  EXPECT_EQ(TextOf(Drawn()), "DEAD: 5.00kN/m2\\PLIVE: 2.00kN/m2\\P");

  TheSlab().loads = std::make_shared<std::vector<kvq::model::CaseLoad<CPLoadPn>>>();
  TheSlab().loads->push_back({13, Load(1, 1.0f)});
  TheSlab().loads->push_back({13, Load(1, 0.5f)});
  TheSlab().loads->push_back({10002, Load(1, 4.0f)});
  TheSlab().specialValue = 1.0f;
  TheSlab().thickness = 0;
  EXPECT_EQ(TextOf(Drawn()), "DEAD: 5.00kN/m2\\PLIVE: 2.00kN/m2\\PWATER: 1.50kN/m2\\P: 4.00kN/m2\\P");

  TheSlab().hostEntityId = kDownwardHostSlab;
  const json drawn = Drawn();
  EXPECT_EQ(TextOf(drawn), "DEAD: -5.00kN/m2\\PLIVE: -2.00kN/m2\\PWATER: -1.50kN/m2\\P: -4.00kN/m2\\P");
  // S = -12.5: strokes of 200·√12.5 = 707.107 down.
  for (const json& e : drawn)
    if (e["type"] == "line") {
      EXPECT_NEAR(e["coords"][5].get<double>() - e["coords"][2].get<double>(), -707.107, 1e-3);
    }
}

TEST_F(SlabLoadsTest, ASkinSlabListsItsLoadsWithTheirDirectionAndZeroStrokes) {
  TheSlab().skinFlag = 1;
  TheSlab().loads = std::make_shared<std::vector<kvq::model::CaseLoad<CPLoadPn>>>();
  TheSlab().loads->push_back({1, Load(1, 0.8f)});
  TheSlab().loads->push_back({101, Load(2, -0.45f)});
  TheSlab().loads->push_back({2, Load(3, 9.0f)});
  Store().loads.usedCases = {1, 2, 101};
  const json drawn = Drawn();
  EXPECT_EQ(TextOf(drawn), "DEAD: 0.80kN/m2(竖向)\\PWIND1 : -0.45kN/m2(法向)\\P");
  for (const json& e : drawn)
    if (e["type"] == "line") {
      EXPECT_EQ(e["coords"][2], e["coords"][5]);
    }
}

// The wind names depend on the last run: a run that wrote the calculation data only names none.
TEST_F(SlabLoadsTest, WindCasesAreNamedUnlessTheLastRunWroteTheCalculationDataOnly) {
  TheSlab().skinFlag = 1;
  TheSlab().loads = std::make_shared<std::vector<kvq::model::CaseLoad<CPLoadPn>>>();
  TheSlab().loads->push_back({101, Load(1, 1.0f)});
  Store().loads.usedCases = {101};
  EXPECT_EQ(TextOf(Drawn()), "WIND1 : 1.00kN/m2(竖向)\\P");
  Store().calculationDataRun = true;
  EXPECT_EQ(TextOf(Drawn()), ": 1.00kN/m2(竖向)\\P");
}

TEST_F(SlabLoadsTest, MoreThanTwoHundredCustomCasesAreCutWithAWarning) {
  TheSlab().specialValue = 1.0f;
  TheSlab().deadPressure = 1.0f;
  TheSlab().loads = std::make_shared<std::vector<kvq::model::CaseLoad<CPLoadPn>>>();
  for (int k = 1; k <= 201; ++k) TheSlab().loads->push_back({10000 + k, Load(1, 1.0f)});
  kvqtest::LogRecorder log;
  const std::string text = TextOf(Drawn());
  std::size_t lines = 0;
  for (std::size_t at = text.find("\\P"); at != std::string::npos; at = text.find("\\P", at + 1)) ++lines;
  EXPECT_EQ(lines, 1u + 200u);  // dead (live 0 has no line), then the first 200 project cases
  ASSERT_EQ(log.warnings.size(), 1u);
  EXPECT_NE(log.warnings[0].find(L"501"), std::wstring::npos);
}

// The two services the labels read: the collection empties the map it is given and keys it by the
// cases of the slab's host line and point loads, listing the dead-load case for every meshed slab
// (for the infill walls it may carry); the self-weight is per unit area, 100 mm at 25 kN/m³ giving
// 2.5 kN/m² for a slab with its own values.
TEST_F(SlabLoadsTest, TheSlabServicesAnswerAsTheLabelsReadThem) {
  InstallRooms(false, true);
  TheSlab().numberOnFloor = 3;
  std::map<int, std::vector<float>> loads{{99, {1.0f}}};
  CollectSlabLineAndPointLoads(Store(), TheSlab(), loads);
  std::vector<int> keys;
  for (const auto& [code, values] : loads) keys.push_back(code);
  EXPECT_EQ(keys, (std::vector<int>{1, 2}));
  EXPECT_TRUE(std::all_of(loads[1].begin(), loads[1].end(), [](float v) { return v == 0.0f; }));

  kvqSetPvel(801, 25.0f);
  TheSlab().numberOnFloor = 0;
  TheSlab().thickness = 100;
  TheSlab().specialValue = 1.0f;
  EXPECT_FLOAT_EQ(CalcSlabSelfWeight(Store(), TheSlab()), 2.5f);
}

}  // namespace

// The 3D line drawer's full draw: which objects each floor of the list takes, the construction-step
// view, the grey overlay, the line weights a new draw resets, the switches that gate the passes and
// the index of tagged entities.
#include "LineFixture.h"
#include "LogRecorder.h"
#include "diagrams/EntityTags.h"
#include "host/Color.h"
#include "host/CommandFunc.h"

#include <map>
#include <set>

using namespace kvq::diagrams;
using linetest::json;

namespace {

// Floors 0, 1 and 2 at heights 0, 3000 and 6000, two nodes each (ids 1 … 6). Each floor has a beam
// (100 + floor; floor 1 also beams 103 and 105 in steps 3 and 5, beam 101 in step 1), a column
// (200 + floor), a brace (300 + floor), a wall (400 + floor, its top on the floor's nodes) and a
// meshed slab (500 + floor). Node 3 is rigidly linked to node 4.
class LinePassTest : public linetest::LineDiagramTest {
 protected:
  void SetUp() override {
    LineDiagramTest::SetUp();
    for (int32_t floor = 0; floor <= 2; ++floor) {
      const float z = 3000.0f * floor;
      Node(1 + 2 * floor, floor, 0, 0, z);
      Node(2 + 2 * floor, floor, 6000, 0, z);
      Node(11 + 2 * floor, floor, 0, 0, z - 1000);
      Node(12 + 2 * floor, floor, 6000, 0, z - 1000);
      const int32_t a = 1 + 2 * floor, b = 2 + 2 * floor;
      Beam(100 + floor, floor, {{a, b}}).constructionStage = floor == 1 ? 1 : 0;
      Column(200 + floor, floor, 11 + 2 * floor, a);
      Brace(300 + floor, floor, 12 + 2 * floor, a);
      Wall(400 + floor, floor, {11 + 2 * floor, 12 + 2 * floor, b, a});
      CPSB slab;
      slab.id = 500 + floor;
      slab.floor = floor;
      slab.globalPoints = 1;
      slab.mesh = Mesh({{0, 0}, {6000, 0}, {6000, 6000}}, {{{1, 2, 3}, 0}});
      for (auto& point : slab.mesh->points) point.z = z;
      Store().slabs.Put(slab.id, slab);
    }
    Beam(103, 1, {{3, 4}}).constructionStage = 3;
    Beam(105, 1, {{3, 4}}).constructionStage = 5;
    Store().nodes[3].replacementNode = 4;
    Settings().switches[kShowNodeIds] = 1;
  }

  // How many entities carry each tag.
  static std::map<std::pair<int, int>, int> Tags(const json& entities) {
    std::map<std::pair<int, int>, int> tags;
    for (const json& e : entities)
      if (const json tag = linetest::TagOf(e); !tag.is_null()) ++tags[{tag[0].get<int>(), tag[1].get<int>()}];
    return tags;
  }

  static std::set<std::string> Layers(const json& entities) {
    std::set<std::string> layers;
    for (const json& e : entities) layers.insert(e["layer"].get<std::string>());
    return layers;
  }
};

using TagCounts = std::map<std::pair<int, int>, int>;

// Ground-level nodes, beams and slabs join floor 1 unless the ground level is listed itself, so that
// nothing is drawn or tagged twice; its columns, braces and walls never do.
TEST_F(LinePassTest, EachFloorTakesItsOwnObjectsAndTheGroundLevelJoinsFloorOneOnce) {
  const auto common = [](TagCounts tags) {
    for (const auto& [kind, number] : std::vector<std::pair<int, int>>{
             {kTagBeam, 101}, {kTagBeam, 103}, {kTagBeam, 105}, {kTagColumn, 201}, {kTagBrace, 301}, {kTagNode, 3},
             {kTagNode, 4}, {kTagNode, 13}, {kTagNode, 14}})
      tags[{kind, number}] = 1;
    tags[{kTagWall, 401}] = 4;
    return tags;
  };
  struct Case {
    std::vector<int> floors;
    TagCounts tags;
    std::size_t slabLines;
  };
  const Case cases[] = {
      {{1}, common({{{kTagBeam, 100}, 1}, {{kTagNode, 1}, 1}, {{kTagNode, 2}, 1}, {{kTagNode, 11}, 1}, {{kTagNode, 12}, 1}}), 6},
      {{0, 1},
       common({{{kTagBeam, 100}, 1}, {{kTagNode, 1}, 1}, {{kTagNode, 2}, 1}, {{kTagNode, 11}, 1}, {{kTagNode, 12}, 1},
               {{kTagColumn, 200}, 1}, {{kTagBrace, 300}, 1}, {{kTagWall, 400}, 4}}),
       6},
      {{1, 0},
       common({{{kTagBeam, 100}, 1}, {{kTagNode, 1}, 1}, {{kTagNode, 2}, 1}, {{kTagNode, 11}, 1}, {{kTagNode, 12}, 1},
               {{kTagColumn, 200}, 1}, {{kTagBrace, 300}, 1}, {{kTagWall, 400}, 4}}),
       6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floors.size() * 10 + c.floors.front());
    GraphicFunc::ClearCurrentMdl();
    const json entities = Drawn(c.floors);
    EXPECT_EQ(Tags(entities), c.tags);
    EXPECT_EQ(linetest::OnLayer(entities, "VORNMODEL_SMESH").size(), c.slabLines);  // slabs 500 and 501
    EXPECT_EQ(linetest::OnLayer(entities, "VORNMODEL_RIGLINK").size(), 1u);
  }
  GraphicFunc::ClearCurrentMdl();
  EXPECT_EQ(Tags(Drawn({2})).count({kTagBeam, 100}), 0u);
}

// Step 3: the step-5 beam is left out, step 3 drawn at weight 50, earlier steps as usual; links,
// slab meshes and ground-level beams are not drawn. A later plain draw puts every weight back.
TEST_F(LinePassTest, TheStepViewHighlightsItsStepAndALaterDrawResetsTheWeights) {
  Settings().constructionStep = 3;
  const json step = Drawn({1, 2});
  const TagCounts tags = Tags(step);
  EXPECT_EQ(tags.count({kTagBeam, 105}), 0u);
  EXPECT_EQ(tags.count({kTagBeam, 100}), 0u);
  EXPECT_EQ(tags.count({kTagBeam, 101}), 1u);
  std::vector<int> heavy;
  for (const json& e : step)
    if (e.contains("lineWeight")) {
      EXPECT_EQ(e["lineWeight"], 50);
      heavy.push_back(linetest::TagOf(e)[1].get<int>());
    }
  EXPECT_EQ(heavy, std::vector<int>{103});
  EXPECT_TRUE(linetest::OnLayer(step, "VORNMODEL_SMESH").empty());
  EXPECT_TRUE(linetest::OnLayer(step, "VORNMODEL_RIGLINK").empty());
  EXPECT_EQ(CommandFunc::IsShowLineWidth(), 1);
  EXPECT_EQ(CommandFunc::GetShowScaleofLineWidth(), 4.0);

  Settings().constructionStep = 0;
  const json plain = Drawn({1});
  for (const json& e : plain) EXPECT_FALSE(e.contains("lineWeight")) << e.dump();
  EXPECT_EQ(CommandFunc::IsShowLineWidth(), 0);
  EXPECT_EQ(CommandFunc::GetShowScaleofLineWidth(), 1.0);
}

// The grey background: node points and their labels, members and walls only, every entity on the
// grey layer.
TEST_F(LinePassTest, TheOverlayDrawsMembersAndWallsGreyWithoutMeshesOrLinks) {
  Settings().overlayMode = 1;
  Settings().switches[kShowRigidSlabLinks] = 1;
  Store().nodes[3].rigidFloor = 4;
  const json entities = Drawn({1});
  EXPECT_EQ(Layers(entities), std::set<std::string>{"VORNMODEL_GRAY"});
  // Points and their labels, beams 100 … 105, column, brace, wall.
  EXPECT_EQ(entities.size(), 8u + 8u + 4u + 1u + 1u + 4u);
}

// Each switch adds its pass's layer; with all of them off only members and walls are drawn.
TEST_F(LinePassTest, SwitchesGateTheirPasses) {
  Store().nodes[3].rigidFloor = 4;
  Store().nodes[3].masterCode = 4;
  Store().beams.Find(101)->endCodeI = 1;
  CPWA& wall = *Store().walls.Find(401);
  wall.mesh = Mesh({{0, 0}, {6000, 0}, {6000, 1000}}, {{{1, 2, 3}, 0}});
  struct Case {
    DiagramSwitch which;
    const char* layer;
    std::size_t count;
  };
  const Case cases[] = {
      {kShowNodeIds, "VORNMODEL_NODE", 8},        {kShowNodeMass, "VORNMODEL_NODE", 8},
      {kShowEndRestraints, "VORNMODEL_ELRES", 1}, {kShowWallMesh, "VORNMODEL_WMESH", 3},
      {kFillWallMesh, "VORNMODEL_WMESH", 1},      {kShowSlabMesh, "VORNMODEL_SMESH", 6},
      {kShowRigidSlabLinks, "VORNMODEL_MAIN", 1}, {kShowStrongRigidLinks, "VORNMODEL_MAINQG", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.layer);
    Settings().switches = {};
    GraphicFunc::ClearCurrentMdl();
    const json none = Drawn({1});
    EXPECT_EQ(Layers(none), (std::set<std::string>{"VORNMODEL_BEAM", "VORNMODEL_COLUMN", "VORNMODEL_BRACE",
                                                   "VORNMODEL_WALL", "VORNMODEL_RIGLINK"}));
    Settings().switches[c.which] = 1;
    GraphicFunc::ClearCurrentMdl();
    EXPECT_EQ(linetest::OnLayer(Drawn({1}), c.layer).size(), c.count);
  }
}

// Nodes 2, 4 and 6 are rigid-slab slaves of nodes 1, 3 and 5 of their floors; node 1 has an adjusted
// position. Each floor's pass draws its own nodes' lines: every line once whatever the list, the
// ground level's only when the list holds it, the ends at adjusted positions.
TEST_F(LinePassTest, MasterSlaveLinesAreDrawnOncePerListedFloor) {
  for (int32_t floor = 0; floor <= 2; ++floor) Store().nodes[2 + 2 * floor].rigidFloor = 1 + 2 * floor;
  Store().adjustedCoords[1] = {10, 0, 0};
  Settings().switches = {};
  Settings().switches[kShowRigidSlabLinks] = 1;
  const json ground = json::array({6000, 0, 0, 10, 0, 0});
  const json first = json::array({6000, 0, 3000, 0, 0, 3000});
  const json second = json::array({6000, 0, 6000, 0, 0, 6000});
  struct Case {
    std::vector<int> floors;
    std::vector<json> lines;
  };
  const Case cases[] = {
      {{0, 1, 2}, {ground, first, second}},
      {{2, 1, 0}, {second, first, ground}},
      {{1, 2}, {first, second}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.floors.size() * 10 + c.floors.front());
    GraphicFunc::ClearCurrentMdl();
    EXPECT_EQ(linetest::CoordsOf(linetest::OnLayer(Drawn(c.floors), "VORNMODEL_MAIN")), c.lines);
  }
}

// Filled wall cells take colour 0 of the host's table; the override ends with the pass.
TEST_F(LinePassTest, FilledCellsTakeTheFirstConfiguredColourForThatPassOnly) {
  Store().walls.Find(401)->mesh = Mesh({{0, 0}, {6000, 0}, {6000, 1000}}, {{{1, 2, 3}, 0}});
  Settings().switches[kFillWallMesh] = 1;
  Settings().switches[kShowSlabMesh] = 1;
  const json entities = Drawn({1});
  const std::vector<json> planes = linetest::OnLayer(entities, "VORNMODEL_WMESH", "plane");
  ASSERT_EQ(planes.size(), 1u);
  const hoxColor& first = hoxColor::ColorCFG[0];
  EXPECT_EQ(planes[0]["colour"], json::array({first.Red(), first.Green(), first.Blue()}));
  for (const json& e : linetest::OnLayer(entities, "VORNMODEL_SMESH")) EXPECT_FALSE(e.contains("colour"));
}

// Every entry of the index names a live entity that carries the entry's tag, and every tagged
// entity drawn has its entry.
TEST_F(LinePassTest, TheIndexNamesLiveEntitiesWithTheirTags) {
  Drawn({0, 1, 2});
  const json entities = diagramtest::DrawnEntities();
  std::map<int64_t, json> byId;
  for (const json& e : entities) byId[e["id"].get<int64_t>()] = e;
  std::set<std::pair<int, int>> drawn;
  for (const auto& [tag, count] : Tags(entities)) drawn.insert(tag);
  std::set<std::pair<int, int>> indexed;
  for (const auto& [key, entity] : DiagramEntityIndex()) {
    indexed.insert(key);
    ASSERT_TRUE(byId.contains(static_cast<int64_t>(entity))) << key.first << " " << key.second;
    EXPECT_EQ(linetest::TagOf(byId[static_cast<int64_t>(entity)]), json::array({key.first, key.second}));
  }
  EXPECT_EQ(indexed, drawn);
  EXPECT_EQ(indexed.size(), 12u + 3u + 3u + 3u + 5u);  // nodes, columns, braces, walls, beams
}

TEST_F(LinePassTest, AnEmptyFloorListDrawsNothingAndLeavesTheView) {
  CommandFunc::SetShowLineWidth(1);
  EXPECT_TRUE(Drawn({}).empty());
  EXPECT_EQ(CommandFunc::IsShowLineWidth(), 1);
}

}  // namespace

// A node coupling stored on the ground level is drawn with floor 1 when the ground level is not
// listed, once when it is, as the restraint records are; records naming a node the store does not
// hold are logged and left out.
TEST_F(LinePassTest, GroundCouplingsJoinFloorOneOnceAndRecordsOfMissingNodesAreLogged) {
  Settings().switches[kShowNodeIds] = 0;
  const auto count = [](std::vector<int> floors) {
    GraphicFunc::ClearCurrentMdl();
    return Drawn(std::move(floors)).size();
  };
  const std::size_t plain1 = count({1}), plainBoth = count({0, 1}), plain2 = count({2});
  Store().nodeCouplings[1] = {2, 0};
  EXPECT_GT(count({1}), plain1);
  const std::size_t symbol = count({1}) - plain1;
  EXPECT_EQ(count({0, 1}) - plainBoth, symbol);
  EXPECT_EQ(count({2}), plain2);

  kvqtest::LogRecorder log;
  Store().nodeCouplings[999] = {2, 0};
  Store().nodeConstraints[998] = {};
  EXPECT_EQ(count({1}) - plain1, symbol);
  ASSERT_EQ(log.warnings.size(), 2u);
  const std::wstring both = log.warnings[0] + log.warnings[1];
  EXPECT_NE(both.find(L"998"), std::wstring::npos);
  EXPECT_NE(both.find(L"999"), std::wstring::npos);
}

// The load sketch drawn flat into the current drawing: which walls and slabs a picked line
// crosses, the sketch plane they are projected into, a wall's line and its surface-load profile
// (the values written balance the ticked cell values at the i-end nodes), a slab's line and band,
// and the text style and zoom around it.
#include "LogRecorder.h"
#include "WallLoadsFixture.h"
#include "building/Parameters.h"
#include "core/HostRecord.h"
#include "host/HoxEntities.h"

using namespace kvq::diagrams;
using linetest::json;

namespace {

constexpr int kSketchDead = 1;
constexpr int kSketchLive = 2;
constexpr int kSketchWind = 3;

// Wall 7 (WallLoadsFixture.h) stands on the x axis from (0, 0) to (6000, 0), 3000 high. Slab 501
// is the 6000 square from the origin at height 3000 on nodes 5, 6, 8, 7.
// Across the wall (x = 3000, y from -1000 to 7000) the plane passes through the wall's bottom-j
// corner with normal -x: plane x = -y, plane y = z. The wall's frame: d1 = x, d2 = z,
// n = (0, -1, 0) = nh, u = z.
class LoadSketchTest : public walltest::WallLoadsFixture {
 protected:
  void SetUp() override {
    WallLoadsFixture::SetUp();
    Node(7, 1, 0, 6000, 3000);
    Node(8, 1, 6000, 6000, 3000);
    Line(91, 5, 6), Line(92, 6, 8), Line(93, 8, 7), Line(94, 7, 5);
    CPSB slab;
    slab.id = 501;
    slab.floor = 1;
    slab.slabKind = 2;
    slab.boundary = {91, 92, 93, 94};
    slab.mesh = Mesh({{0, 0}, {6000, 0}, {6000, 6000}}, {{{1, 2, 3}, 0}});
    slab.deadPressure = 5.0f;
    slab.livePressure = 2.0f;
    Store().slabs.Put(slab.id, slab);
    Settings().floors = {1};
    Settings().loadCaseFilter = {{kFilterWallSurfaceLoads, {kSketchDead, kSketchWind}}};
    kvqSetPvel(605, 1.0f);
    kvqSetPvel(118, 11802);
  }

  static json Sketch(float x1, float y1, float x2, float y2) {
    CurrentDrawing().ClearEntities();
    Drawer().DrawLoadSketch(x1, y1, 0, x2, y2, 0);
    return diagramtest::DrawnEntities();
  }
  static json Across() { return Sketch(3000, -1000, 3000, 7000); }
  static std::vector<json> Lines(const json& drawn) {
    std::vector<json> lines;
    for (const json& e : drawn)
      if (e["type"] == "line") lines.push_back(e["coords"]);
    return lines;
  }
  static std::vector<std::string> Texts(const json& drawn) {
    std::vector<std::string> texts;
    for (const json& e : drawn)
      if (e["type"] == "text") texts.push_back(e["text"]);
    return texts;
  }
};

// Cell 1 carries dead {10, 1, 1, 4} at points 1, 2, 4, 3; cell 2 dead {7, 1, 1, 20} and wind
// {2, 2, 2, 2} at 3, 4, 6, 5. A point counts once per case: points 3 and 4 take dead from cell 1
// and wind from cell 2, so the i-end nodes sum to 10 (node 1), 4 + 2 = 6 (node 3) and 20 + 2 = 22
// (node 5). Each ordinate runs from Q = P - 18·v·nh to P on the centre line at the node's foot:
// (-180, 0), (-108, 1500), (-396, 3000) in the plane, its text at Q on the left; the tips are
// joined node to node.
TEST_F(LoadSketchTest, AWallShowsItsLineAndAProfileOfTheTickedValuesAtItsIEndNodes) {
  Cell({1, 2, 4, 3}, {{kSketchDead, Load({10, 1, 1, 4})}});
  Cell({3, 4, 6, 5}, {{kSketchDead, Load({7, 1, 1, 20})}, {kSketchWind, Load({2, 2, 2, 2})}});
  const json drawn = Across();
  const std::vector<json> lines = Lines(drawn);
  ASSERT_GE(lines.size(), 6u);
  EXPECT_EQ(std::vector<json>(lines.begin(), lines.begin() + 6), (std::vector<json>{{0, 3000, 0, 0, 0, 0},
                                                                                    {-180, 0, 0, 0, 0, 0},
                                                                                    {-108, 1500, 0, 0, 1500, 0},
                                                                                    {-108, 1500, 0, -180, 0, 0},
                                                                                    {-396, 3000, 0, 0, 3000, 0},
                                                                                    {-396, 3000, 0, -108, 1500, 0}}));
  EXPECT_EQ(drawn[0]["lineWeight"], 50);
  EXPECT_EQ(Texts(drawn), (std::vector<std::string>{"10.00kN/m", "6.00kN/m", "22.00kN/m", "5.00kN/m"}));
  for (const json& e : drawn) {
    if (e["type"] == "text" && e["text"] != "5.00kN/m") {
      EXPECT_EQ(e["alignment"], 18);
    }
  }
}

// Code 3: node 3 (2) stands 200 off along n, reaching 0.8 of the 1500 to node 5's foot down along
// u, with its barb at the tip; node 5 (5), the last of the side, only writes its value at its
// moved base.
TEST_F(LoadSketchTest, CodeThreeValuesStandOffTheWallAndTheLastNodeOnlyWritesItsValue) {
  Cell({3, 4, 5}, {{kSketchWind, Load({2, 0, 5}, 3)}});
  const json drawn = Across();
  std::vector<json> wallLines = Lines(drawn);
  wallLines.resize(3);
  EXPECT_EQ(wallLines,
            (std::vector<json>{{0, 3000, 0, 0, 0, 0}, {200, 300, 0, 200, 1500, 0}, {200, 300, 0, 260, 360, 0}}));
  std::vector<json> texts;
  for (const json& e : drawn)
    if (e["type"] == "text" && e["text"] != "5.00kN/m") texts.push_back({e["text"], e["coords"][0], e["coords"][1]});
  EXPECT_EQ(texts, (std::vector<json>{{"2.00kN/m", 200, 1500}}));
  std::size_t lastNodeTexts = 0;
  for (const json& e : drawn)
    if (e["type"] == "text" && e["text"] == "5.00kN/m" && e["coords"][0] == 200) ++lastNodeTexts;
  EXPECT_EQ(lastNodeTexts, 1u);
}

// The slab's outline projects to W = (-6000, 3000) and V = (0, 3000). Ticked dead 5 (live 2 is not
// ticked): the band stands 20 · 5 = 100 higher, with round(6000 · 0.001 / 1 + 0.5) = 6 spaces,
// 7 ordinates, and "5.00kN/m" at its middle.
TEST_F(LoadSketchTest, ASlabShowsItsLineAndABandOfItsTickedTotal) {
  const json drawn = Across();
  std::vector<json> slabLines = Lines(drawn);
  slabLines.erase(slabLines.begin());  // the wall's line
  std::vector<json> expected{{-6000, 3000, 0, 0, 3000, 0}, {-6000, 3100, 0, 0, 3100, 0}};
  for (int j = 0; j <= 6; ++j) expected.push_back({-6000 + 1000 * j, 3000, 0, -6000 + 1000 * j, 3100, 0});
  EXPECT_EQ(slabLines, expected);
  EXPECT_EQ(Texts(drawn), (std::vector<std::string>{"5.00kN/m"}));
  EXPECT_EQ(drawn.back()["alignment"], 17);
  EXPECT_EQ(drawn.back()["coords"], json({-3000, 3100, 0}));
  Settings().loadCaseFilter[kFilterWallSurfaceLoads].insert(kSketchLive);
  EXPECT_EQ(Texts(Across()), (std::vector<std::string>{"7.00kN/m"}));
}

// The band sums the cases the slab's 3D label lists, ticked: a slab without room and without the
// special value lists no water case, so its water entry of 1.5 stays out (dead 5 alone); with the
// special value set (and no thickness, so no self-weight) the water counts: 5 + 1.5 = 6.5.
TEST_F(LoadSketchTest, TheBandSumsTheTickedCasesTheSlabLabelLists) {
  Settings().loadCaseFilter[kFilterWallSurfaceLoads].insert(13);
  CPSB& slab = *Store().slabs.Find(501);
  slab.loads = std::make_shared<std::vector<kvq::model::CaseLoad<CPLoadPn>>>();
  slab.loads->push_back({13, Load({1.5f})});
  EXPECT_EQ(Texts(Across()), (std::vector<std::string>{"5.00kN/m"}));
  slab.specialValue = 1.0f;
  slab.thickness = 0;
  EXPECT_EQ(Texts(Across()), (std::vector<std::string>{"6.50kN/m"}));
}

// Crossing only the slab (along y = 3000), the plane passes through its first boundary node with
// its normal the picked direction turned a quarter about z: plane x = -x, plane y = z - 3000.
TEST_F(LoadSketchTest, ASegmentCrossingOnlySlabsSetsThePlaneFromTheSegment) {
  const std::vector<json> lines = Lines(Sketch(-1000, 3000, 7000, 3000));
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], json({-6000, 0, 0, 0, 0, 0}));
  EXPECT_EQ(lines[1], json({-6000, 100, 0, 0, 100, 0}));
}

TEST_F(LoadSketchTest, AWallWithoutMeshOrTickedLoadsShowsItsLineOnly) {
  Cell({1, 2, 4, 3}, {{kSketchLive, Load({10, 1, 1, 4})}});
  Store().slabs.Clear();
  EXPECT_EQ(Lines(Across()), (std::vector<json>{{0, 3000, 0, 0, 0, 0}}));
  TheWall().mesh.reset();
  EXPECT_EQ(Lines(Across()), (std::vector<json>{{0, 3000, 0, 0, 0, 0}}));
}

// The sketch draws with its own text style and gives the one before back; crossing nothing still
// zooms the view; the overlay and construction-step views draw no sketch at all.
TEST_F(LoadSketchTest, TheTextStyleComesBackAndTheViewZoomsEvenWhenNothingIsCrossed) {
  GraphicFunc::SetCurrentTextStyle(L"Standard");
  kvqhost::ClearRecordedCalls();
  EXPECT_TRUE(Sketch(-5000, -5000, -4000, -5000).empty());
  const auto& calls = kvqhost::RecordedCalls();
  EXPECT_EQ(std::count(calls.begin(), calls.end(), L"Zoome"), 1);
  hoxTextStyle style;
  GraphicFunc::GetCurrentTextStyle(style);
  EXPECT_EQ(style.GetName(), L"Standard");
  for (auto view : {std::pair{1, 0}, std::pair{0, 3}}) {
    Settings().overlayMode = view.first;
    Settings().constructionStep = view.second;
    kvqhost::ClearRecordedCalls();
    EXPECT_TRUE(Across().empty());
    EXPECT_TRUE(kvqhost::RecordedCalls().empty());
  }
}

// A band spacing of 0 or less, or one that leaves no space on the slab, is logged and gives no
// band; the slab's line stays (in the plane the slab sets: plane x = -y, plane y = z - 3000).
TEST_F(LoadSketchTest, ABandWithoutOrdinatesIsLoggedAndLeftOut) {
  Store().walls.Clear();
  for (float spacing : {0.0f, -1.0f, 20.0f}) {
    kvqSetPvel(605, spacing);
    kvqtest::LogRecorder log;
    const json drawn = Across();
    EXPECT_EQ(Lines(drawn), (std::vector<json>{{-6000, 0, 0, 0, 0, 0}})) << spacing;
    EXPECT_TRUE(Texts(drawn).empty());
    ASSERT_EQ(log.warnings.size(), 1u);
    EXPECT_NE(log.warnings[0].find(L"501"), std::wstring::npos);
    if (spacing > 0.0f) {
      const std::wstring& text = log.warnings[0];
      EXPECT_TRUE(text.find(L"不画荷载带") != std::wstring::npos ||
                  text.find(L"no load band is drawn") != std::wstring::npos);
    }
  }
}

}  // namespace

// The drawing services the views draw through: layers, overrides, extrusions and their dump, the
// layer index, the walk over the entities, text styles and colours.
#include "host/GraphicFunc.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

namespace {

using nlohmann::json;

// Every real number rounded to a millionth, so that the trigonometry of arcs compares exactly.
json Rounded(json value) {
  if (value.is_number_float()) return std::round(value.get<double>() * 1e6) / 1e6 + 0.0;  // no -0
  if (!value.is_structured()) return value;
  for (auto& item : value) item = Rounded(item);
  return value;
}

json DumpOf(const DrawingDatabase& drawing) { return Rounded(json::parse(drawing.DumpJson())); }

hoxLayer Described(const wchar_t* name, const hoxColor& colour) {
  hoxLayer layer;
  layer.SetName(name);
  layer.SetColor(colour);
  return layer;
}

// Two layers: an arc and a two-line text on the grid layer, a column block under override colour,
// line weight and extended data and a plain line on the member layer.
void DrawScriptedDrawing() {
  ASSERT_EQ(GraphicFunc::AddLayer(Described(L"轴网", hoxColor::ColorCFG[8]), 1), 0);
  ASSERT_EQ(GraphicFunc::AddLayer(Described(L"构件", hoxColor::ColorACI[1]), 1), 0);
  hoxLayerId again = 0;
  ASSERT_EQ(GraphicFunc::AddLayer(Described(L"轴网", hoxColor::ColorCFG[8]), 1, &again), 0);  // harmless
  EXPECT_EQ(again, 1);

  ASSERT_EQ(GraphicFunc::SetCurrentLayer(L"轴网"), 0);
  GraphicFunc::AddArc3d(geArc2d({1000, 0}, {0, 1000}, {0, 0}), 3000);
  GraphicFunc::AddMText(L"梁\\P300x600", gePoint3d(500, 500, 3000), nullptr, 16, 0, 150, 0, {0, 0, 1}, {1, 0, 0});

  ASSERT_EQ(GraphicFunc::SetCurrentLayer(L"构件"), 0);
  GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[11]);
  GraphicFunc::SetOverrideLineWeight(50);
  GraphicFunc::GetOverrideXDataDict().SetXDataset(L"VORN_TOW_3D", {3, 1});
  hoxEntityId block = 0;
  ASSERT_EQ(GraphicFunc::AddExtrude({{0, 0}, {400, 0}, {400, 600}, {0, 600}}, {0, 0}, 0, 3000, 30, &block), 0);
  EXPECT_EQ(block, 3);
  GraphicFunc::SetOverrideColor(hoxColor::ColorNone);
  GraphicFunc::SetOverrideLineWeight(kLineWeightDefault);
  GraphicFunc::GetOverrideXDataDict().clear();
  GraphicFunc::AddLine3d(0, 0, 0, 0, 0, 3000);
}

TEST(DrawingServices, AScriptedDrawingDumpsAsItsGolden) {
  DrawScriptedDrawing();
  std::ifstream golden(std::string(KVQ_FIXTURES_DIR) + "/platform/drawing-services.json");
  ASSERT_TRUE(golden);
  EXPECT_EQ(DumpOf(CurrentDrawing()), Rounded(json::parse(golden)));
}

TEST(DrawingServices, DeletingALayersEntitiesLeavesTheOtherLayers) {
  DrawScriptedDrawing();
  EXPECT_EQ(GraphicFunc::DelEntitiesOnLayer(L"构件"), 2);
  EXPECT_EQ(GraphicFunc::DelEntitiesOnLayer(L"构件"), 0);
  EXPECT_EQ(GraphicFunc::DelEntitiesOnLayer(L"no such layer"), 0);
  json dump = DumpOf(CurrentDrawing());
  ASSERT_EQ(dump["entities"].size(), 2u);
  EXPECT_EQ(dump["entities"][0]["id"], 1);
  EXPECT_EQ(dump["entities"][1]["id"], 2);
  EXPECT_EQ(dump["layers"].size(), 2u);  // the layer stays, empty

  // The index follows an entity moved to another layer, and new entities after the deletion.
  hoxEntityId line = 0;
  GraphicFunc::AddLine2d(0, 0, 1, 1, &line);  // on 构件, still current
  ASSERT_EQ(GraphicFunc::SetEntLayerAt(1, GraphicFunc::GetLayerIDByName(L"构件")), 0);
  EXPECT_EQ(CurrentDrawing().EntitiesOnLayer(L"构件"), (std::vector<hoxEntityId>{1, line}));
  EXPECT_EQ(GraphicFunc::DelEntitiesOnLayer(L"轴网"), 1);  // the text alone
  EXPECT_EQ(CurrentDrawing().entities().size(), 2u);
  GraphicFunc::ClearCurrentMdl();
  EXPECT_TRUE(CurrentDrawing().EntitiesOnLayer(L"构件").empty());
}

TEST(DrawingServices, TheCurrentLayerIsReadBackAndRestored) {
  hoxLayer layer;
  hoxLayerId id = 7;
  ASSERT_EQ(GraphicFunc::GetCurrentLayer(layer, &id), 0);
  EXPECT_STREQ(layer.Name(), L"0");  // no layer chosen yet
  EXPECT_EQ(id, 0);
  GraphicFunc::AddLayer(Described(L"标注", hoxColor::ColorCFG[2]), 1);
  GraphicFunc::SetCurrentLayer(L"标注");
  ASSERT_EQ(GraphicFunc::GetCurrentLayer(layer, &id), 0);
  EXPECT_STREQ(layer.Name(), L"标注");
  EXPECT_EQ(layer.GetColor(), hoxColor::ColorCFG[2]);
  EXPECT_EQ(id, GraphicFunc::GetLayerIDByName(L"标注"));
}

TEST(DrawingServices, ShapesOfTooFewPointsAddNothing) {
  hoxEntityId id = 5;
  const double x[] = {0, 1}, y[] = {0, 1}, z[] = {0, 1};
  EXPECT_EQ(GraphicFunc::AddPolyLine3d(1, x, y, z, 1, &id), -1);
  EXPECT_EQ(GraphicFunc::AddExtrude({{0, 0}, {1, 0}}, {0, 0}, 0, 1, 30, &id), -1);
  EXPECT_EQ(GraphicFunc::AddPlane(hoxPlane(gePoint3dArray({{0, 0, 0}, {1, 0, 0}})), &id), -1);
  // A tapered extrusion needs a top profile of as many points as the bottom one.
  const hoxVariableExtrude uneven({{0, 0}, {1, 0}, {1, 1}}, {{0, 0}, {1, 1}}, {0, 0}, {0, 0, 0}, {0, 0, 1}, 30);
  EXPECT_EQ(GraphicFunc::AddEntity(uneven, &id), -1);
  EXPECT_EQ(id, 5);
  EXPECT_TRUE(CurrentDrawing().entities().empty());

  const hoxVariableExtrude tapered({{-300, -300}, {300, -300}, {300, 300}, {-300, 300}},
                                   {{-200, -200}, {200, -200}, {200, 200}, {-200, 200}}, {0, 0}, {0, 0, 0},
                                   {0, 0, 3000}, 30);
  ASSERT_EQ(GraphicFunc::AddEntity(tapered, &id), 0);
  ASSERT_EQ(GraphicFunc::AddPolyLine3d(2, x, y, z, 1), 0);
  GraphicFunc::AddPoint3d(1, 2, 3, 600);
  json e = DumpOf(CurrentDrawing())["entities"];
  EXPECT_EQ(e[0]["extrude"]["topProfile"], json::parse("[[-200,-200],[200,-200],[200,200],[-200,200]]"));
  EXPECT_EQ(e[1]["closed"], true);
  EXPECT_EQ(e[2]["pointStyle"], 600);
}

TEST(DrawingServices, TheWalkSetsLineWeightsAndSkipsDeletedEntities) {
  for (int i = 0; i < 4; ++i) GraphicFunc::AddPoint2d(i, 0);
  hoxEntityIterator walk;
  walk.IteratorCurrentDB();
  std::vector<hoxEntityId> seen;
  for (; !walk.IsEnd(); ++walk) {
    seen.push_back(walk.GetEntityId());
    if (walk.GetEntityId() == 2) GraphicFunc::DelEntity(3);  // deleted ahead of the walk
    EXPECT_EQ(walk.SetEntLineWeight(kLineWeightDefault + 1), 0);
  }
  EXPECT_EQ(seen, (std::vector<hoxEntityId>{1, 2, 4}));
  EXPECT_EQ(walk.SetEntLineWeight(50), -1);  // at the end
  EXPECT_EQ(CurrentDrawing().Find(4)->lineWeight, kLineWeightDefault + 1);
  walk.SetToBegin();
  EXPECT_EQ(walk.GetEntityId(), 1);
}

TEST(DrawingServices, TextStylesAreMadeChosenAndRestored) {
  hoxTextStyle saved;
  ASSERT_EQ(GraphicFunc::GetCurrentTextStyle(saved), 0);
  EXPECT_EQ(saved.GetName(), L"Standard");

  hoxTextStyle sketch;
  sketch.SetName(L"sketchfont");
  sketch.SetFont(L"eng.shx");
  sketch.SetBigFont(L"chn.shx");
  sketch.SetFlags(1);
  EXPECT_EQ(GraphicFunc::SetTextStyle(sketch, 0), -1);  // missing and not to be made
  ASSERT_EQ(GraphicFunc::SetTextStyle(sketch, 1), 0);
  GraphicFunc::AddText(L"q", gePoint2d(0, 0), nullptr, 0, 100);
  ASSERT_EQ(GraphicFunc::SetTextStyle(saved, 1), 0);
  GraphicFunc::AddText(L"r", gePoint2d(0, 0), nullptr, 0, 100);

  json e = DumpOf(CurrentDrawing())["entities"];
  EXPECT_EQ(e[0]["style"], "sketchfont");
  EXPECT_EQ(e[1]["style"], "Standard");
  EXPECT_EQ(CurrentDrawing().textStyles.at(L"sketchfont").bigFont, L"chn.shx");
  EXPECT_EQ(CurrentDrawing().textStyles.at(L"sketchfont").flags, 1);
}

TEST(DrawingServices, IndexedColoursAndTheColourThatIsNone) {
  // Index: hue (index / 10 - 1) × 15 degrees, brightness by index % 10 / 2, odd indices half
  // saturated (the least channel half the greatest); 250 to 255 greys.
  struct Case {
    int index;
    hoxColor colour;
  } cases[] = {
      {0, {0, 0, 0}},         {1, {255, 0, 0}},    {5, {0, 0, 255}},     {7, {255, 255, 255}},
      {8, {128, 128, 128}},   {10, {255, 0, 0}},   {11, {255, 127, 127}},  // hue 0, full and half saturated
      {12, {204, 0, 0}},      // hue 0 at 80 %: 255 × 0.8
      {30, {255, 127, 0}},    // hue 30: green rises half way, 255 × 30 / 60
      {50, {255, 255, 0}},    // hue 60
      {90, {0, 255, 0}},      // hue 120
      {170, {0, 0, 255}},     // hue 240
      {250, {51, 51, 51}},    {255, {255, 255, 255}},
  };
  for (const auto& c : cases) EXPECT_EQ(hoxColor::ColorACI[c.index], c.colour) << c.index;

  EXPECT_TRUE(hoxColor::ColorNone.IsNone());
  EXPECT_FALSE(hoxColor::ColorCFG[7].IsNone());
  EXPECT_NE(hoxColor::ColorNone, hoxColor::ColorCFG[7]);  // not white, although its channels are
  GraphicFunc::SetOverrideColor(hoxColor::ColorACI[3]);
  GraphicFunc::AddPoint2d(0, 0);
  GraphicFunc::SetOverrideColor(hoxColor::ColorNone);  // ends the override
  GraphicFunc::AddPoint2d(1, 0);
  EXPECT_EQ(CurrentDrawing().Find(1)->colour, hoxColor(0, 255, 0));
  EXPECT_FALSE(CurrentDrawing().Find(2)->colour.has_value());
}

}  // namespace

/*
 * Draws through GraphicFunc into the current drawing and checks what landed there, by parsing the
 * drawing's JSON dump or by finding an entity by its id. Layer, text style and override colour are
 * state of the drawing session: a setter changes what later Add calls record, so the order of
 * calls is part of each test. The tests count entities from zero and index them in the order
 * added, so each needs an empty drawing at its start. Refusals show as -1 from the calls that
 * change something, and as 0 from lookups that return an id.
 */
#include "host/GraphicFunc.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using nlohmann::json;

// Parses the whole drawing anew on each call, so the result is a snapshot: an entity added
// afterwards is not in it.
json Dump() { return json::parse(CurrentDrawing().DumpJson()); }

// Passes 1 as the create flag, so a missing layer is made. The check is EXPECT because ASSERT
// cannot be used in a function that returns a value; the id starts at 0, which is also what a
// lookup of an unknown name gives.
hoxLayerId MakeLayer(const wchar_t* name, const hoxColor& colour) {
  hoxLayer layer;
  layer.SetName(name);
  layer.SetColor(colour);
  hoxLayerId id = 0;
  EXPECT_EQ(GraphicFunc::SetLayer(layer, 1, &id), 0);
  return id;
}

TEST(GraphicFunc, EntitiesKeepEveryAttributeTheyArePassed) {
  MakeLayer(L"标注", hoxColor::ColorCFG[9]);
  ASSERT_EQ(GraphicFunc::SetCurrentLayer(L"标注"), 0);
  GraphicFunc::SetCurrentTextStyle(L"Standard");
  // The override holds only until ClearOverrideColor, so of the four entities below just the first
  // carries a colour of its own.
  GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[12]);
  GraphicFunc::AddMText(L"1", gePoint3d(1, 2, 3), nullptr, 16, 0, 120.0, 0.0, {0, 0, 1}, {1, 0, 0});
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::AddText(L"梁", gePoint2d(5, 6), nullptr, 48, 300, 30, 0.7);
  GraphicFunc::AddHatch(L"SOLID", 0.25, 257, {{0, 0}, {10, 0}, {10, 10}});
  // An open curve of two points has one segment, hence exactly one bulge.
  GraphicFunc::AddPolyCurve2d({{0, 0}, {10, 0}}, {1.0}, false);

  json e = Dump()["entities"];
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0]["type"], "mtext");
  EXPECT_EQ(e[0]["layer"], "标注");
  // The override, entry 12, wins over the layer's own colour, entry 9.
  EXPECT_EQ(e[0]["colour"], json::array({255, 64, 64}));
  EXPECT_EQ(e[0]["coords"], json::array({1, 2, 3}));
  EXPECT_EQ(e[0]["alignment"], 16);
  EXPECT_EQ(e[0]["secondCode"], 0);
  EXPECT_EQ(e[0]["height"], 120.0);
  EXPECT_EQ(e[0]["boxWidth"], 0.0);
  EXPECT_EQ(e[0]["style"], "Standard");
  EXPECT_EQ(e[0]["vectors"], json::parse("[[0,0,1],[1,0,0]]"));
  EXPECT_FALSE(e[1].contains("colour"));  // drawn in its layer's colour
  EXPECT_EQ(e[1]["text"], "梁");
  EXPECT_EQ(e[1]["rotation"], 30.0);
  EXPECT_EQ(e[1]["widthFactor"], 0.7);
  EXPECT_FALSE(e[1].contains("vectors"));
  EXPECT_EQ(e[2]["hatch"], json::parse(R"({"pattern": "SOLID", "scale": 0.25, "flags": 257})"));
  EXPECT_EQ(e[3]["bulges"], json::array({1.0}));
  EXPECT_EQ(e[3]["closed"], false);
}

TEST(GraphicFunc, PlanLinesAndArcsLieAtHeightZero) {
  GraphicFunc::AddLine2d(geLine2d(gePoint2d(100, 200), gePoint2d(-300, 400)));
  // The arguments are start, end and centre. From (0, 500) to (-500, 0) about the origin gives
  // radius 500, a start angle of 90 degrees and a sweep of 90.
  GraphicFunc::AddArc2d(geArc2d({0, 500}, {-500, 0}, {0, 0}));  // a quarter, counter-clockwise from 90 degrees

  json e = Dump()["entities"];
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0]["type"], "line");
  EXPECT_EQ(e[0]["coords"], json::array({100, 200, 0, -300, 400, 0}));
  EXPECT_EQ(e[1]["type"], "arc");
  const double ends[] = {0, 500, 0, -500, 0, 0};  // the x and y of the ends come from the angles
  // A cosine of 90 degrees computed in floating point is not exactly 0, so the ends are compared
  // within 1e-9. The heights involve no angle and are checked exactly below.
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(e[1]["coords"][k].get<double>(), ends[k], 1e-9) << k;
  EXPECT_EQ(e[1]["coords"][2], 0.0);
  EXPECT_EQ(e[1]["coords"][5], 0.0);
  EXPECT_EQ(e[1]["centre"], json::array({0, 0, 0}));
  EXPECT_EQ(e[1]["radius"], 500);
  EXPECT_NEAR(e[1]["startAngle"].get<double>(), 90, 1e-9);
  EXPECT_NEAR(e[1]["sweep"].get<double>(), 90, 1e-9);
}

TEST(GraphicFunc, BadShapesAddNothing) {
  // 77 is a marker: a refused call must leave the caller's id untouched, not set it to 0.
  hoxEntityId id = 77;
  EXPECT_EQ(GraphicFunc::AddPolyCurve2d({{0, 0}}, {}, false, &id), -1);
  // Closing the curve adds the segment from the last point back to the first, so three points need
  // three bulges; left open they would need two.
  EXPECT_EQ(GraphicFunc::AddPolyCurve2d({{0, 0}, {1, 0}, {1, 1}}, {0.5}, true, &id), -1);  // 3 segments, 1 bulge
  // Two points enclose no area, so there is nothing to hatch.
  EXPECT_EQ(GraphicFunc::AddHatch(L"SOLID", 1, 257, {{0, 0}, {1, 0}}, &id), -1);
  EXPECT_EQ(GraphicFunc::AddText(nullptr, gePoint2d(), &id, 0, 1), -1);
  EXPECT_EQ(id, 77);
  EXPECT_TRUE(CurrentDrawing().entities().empty());
}

TEST(GraphicFunc, ArcsAreLiftedOntoThePlaneOfTheirNormal) {
  // Quarter circle of radius 1000 about the origin, from (1000, 0) to (0, 1000).
  geArc2d quarter(gePoint2d(1000, 0), gePoint2d(0, 1000), gePoint2d(0, 0));
  hoxEntityId tilted = 0, flat = 0;
  // The plane through (0, 0, 500) rising by 1 in z per 1 in y.
  GraphicFunc::AddArc3d(quarter, 500, 0, -1, 1, &tilted);
  GraphicFunc::AddArc3d(quarter, 500, &flat);
  // With the normal (0, -1, 1) a point's height is 500 + y. The start has y = 0 and stays at 500;
  // the end has y = 1000 and rises to 1500. The x and y of both ends stay those of the plan arc.
  EXPECT_THAT(CurrentDrawing().Find(tilted)->coords,
              ::testing::Pointwise(::testing::DoubleNear(1e-9), std::vector<double>{1000, 0, 500, 0, 1000, 1500}));
  EXPECT_NEAR(CurrentDrawing().Find(flat)->coords[5], 500, 1e-9);
  json arc = Dump()["entities"][0];
  EXPECT_EQ(arc["centre"], json::array({0, 0, 500}));
  // The radius, start angle and sweep remain those of the flat arc, although the lifted curve is
  // longer in space.
  EXPECT_EQ(arc["radius"], 1000.0);
  EXPECT_NEAR(arc["startAngle"].get<double>(), 0, 1e-9);
  EXPECT_NEAR(arc["sweep"].get<double>(), 90, 1e-9);
}

TEST(GraphicFunc, LayersAreFoundByNameAndIdAndOnlyMadeWhenAsked) {
  hoxLayer layer;
  EXPECT_EQ(GraphicFunc::GetLayerByName(L"VORN_3DMOD_BEAM", layer), -1);
  layer.SetName(L"VORN_3DMOD_BEAM");
  layer.SetColor(hoxColor::ColorCFG[11]);
  EXPECT_EQ(GraphicFunc::SetLayer(layer, 0), -1);  // not made without create
  hoxLayerId beam = MakeLayer(L"VORN_3DMOD_BEAM", hoxColor::ColorCFG[11]);
  hoxLayerId wall = MakeLayer(L"VORN_3DMOD_WALL", hoxColor::ColorCFG[10]);

  hoxLayer found;
  hoxLayerId id = 0;
  ASSERT_EQ(GraphicFunc::GetLayerByName(L"VORN_3DMOD_BEAM", found, &id), 0);
  EXPECT_EQ(id, beam);
  EXPECT_EQ(found.GetColor(), hoxColor::ColorCFG[11]);
  EXPECT_EQ(GraphicFunc::GetLayerIDByName(L"VORN_3DMOD_WALL"), wall);
  EXPECT_EQ(GraphicFunc::GetLayerIDByName(L"nowhere"), 0);
  std::vector<hoxLayerId> all;
  EXPECT_EQ(GraphicFunc::GetAllLayerID(all), 2);
  EXPECT_EQ(all, (std::vector<hoxLayerId>{beam, wall}));  // name order

  ASSERT_EQ(GraphicFunc::SetCurrentLayer(L"VORN_3DMOD_WALL"), 0);
  // A refused switch must keep the wall layer current; the layer of w2 proves it below.
  EXPECT_EQ(GraphicFunc::SetCurrentLayer(L"nowhere"), -1);
  hoxEntityId w1 = 0, w2 = 0, b1 = 0;
  GraphicFunc::AddLine3d(0, 0, 0, 1, 0, 0, &w1);
  GraphicFunc::AddPoint3d(1, 1, 1, &w2);  // still on the wall layer
  GraphicFunc::SetCurrentLayer(L"VORN_3DMOD_BEAM");
  GraphicFunc::AddLine2d(0, 0, 5, 5, &b1);
  EXPECT_EQ(GraphicFunc::GetEntLayerAt(w2), wall);
  EXPECT_EQ(GraphicFunc::GetEntLayerAt(999), 0);

  // The result is the number of entities removed: w1 and w2. The line b1 is on the beam layer and
  // survives until it is deleted by id.
  EXPECT_EQ(GraphicFunc::DelEntitiesOnLayer(L"VORN_3DMOD_WALL"), 2);
  EXPECT_EQ(GraphicFunc::DelEntity(w1), -1);  // gone already: nothing happens
  EXPECT_EQ(GraphicFunc::DelEntity(b1), 0);
  EXPECT_TRUE(CurrentDrawing().entities().empty());
  EXPECT_EQ(GraphicFunc::SetLayerProperty(beam, GraphicFunc::kLayerPickLock, 1), 0);
  EXPECT_TRUE(CurrentDrawing().FindLayer(beam)->pickLocked);
  // 9 is not a known property, and 12345 in the next call is not a known layer; either one is
  // refused.
  EXPECT_EQ(GraphicFunc::SetLayerProperty(beam, 9, 1), -1);
  EXPECT_EQ(GraphicFunc::SetLayerProperty(12345, GraphicFunc::kLayerPickLock, 1), -1);
}

TEST(GraphicFunc, TheFilterTakesEveryEntityOrThoseOfOneMember) {
  hoxEntityId beam1 = 0, beam2 = 0, wall = 0, bare = 0;
  GraphicFunc::AddLine2d(0, 0, 1, 0, &beam1);
  GraphicFunc::AddLine2d(0, 1, 1, 1, &beam2);
  GraphicFunc::AddLine2d(0, 2, 1, 2, &wall);
  GraphicFunc::AddPoint3d(0, 0, 0, &bare);
  GraphicFunc::SetXDatasetAt(beam1, kQotarSet, {12, 1301});
  GraphicFunc::SetXDatasetAt(beam2, kQotarSet, {12, 1302});
  hoxXDataDict dict;
  // The wall gets its data through a whole dictionary, the beams through one set each; the filter
  // has to see both alike.
  dict.SetXDataset(kQotarSet, {1, 1401, 2});
  EXPECT_EQ(GraphicFunc::SetXDataDictAt(wall, dict), 0);
  EXPECT_EQ(GraphicFunc::SetXDataDictAt(999, dict), -1);

  hoxSelection all;
  // Without a filter everything is taken, even the point that carries no extended data.
  EXPECT_EQ(GraphicFunc::FilterEntities(all), 4);
  hoxSelection beams;
  // A second value of 0 leaves the member open, so 1301 and 1302 both match. The wall's data
  // starts with 1 and the bare point has none, so they drop out.
  beams.SetFilter(hxcQotarCompare(12, 0));
  EXPECT_EQ(GraphicFunc::FilterEntities(beams), 2);
  hoxSelection one;
  one.SetFilter(hxcQotarCompare(12, 1302));
  GraphicFunc::FilterEntities(one);
  EXPECT_EQ(one.ids(), std::vector<hoxEntityId>{beam2});
}

TEST(GraphicFunc, ExtendedDataItemsAreSizedAndTypedInPlace) {
  hoxXDataArray qotar;
  qotar.SetSize(2);
  EXPECT_EQ(qotar.size(), 2);
  EXPECT_TRUE(qotar.at(1).IsInt());
  // Assigning a value changes the item's type as well: the integer made by SetSize becomes a
  // double here, and the next one a string.
  qotar.at(0) = 12.9;
  qotar.at(1) = std::wstring(L"x");
  // SetType converts in place: 12.9 is cut to 12, not rounded to 13. Text that is no number
  // becomes 0, and the call still succeeds.
  EXPECT_TRUE(qotar.at(0).SetType(hoxXData::kTypeInt32));
  EXPECT_TRUE(qotar.at(0).IsInt());
  EXPECT_EQ(qotar.at(0).I32(), 12);
  EXPECT_TRUE(qotar.at(1).SetType(hoxXData::kTypeInt32));
  EXPECT_EQ(qotar.at(1).I32(), 0);
  EXPECT_FALSE(qotar.at(0).SetType(1));
  EXPECT_THROW(qotar.at(2), std::out_of_range);
}

}  // namespace

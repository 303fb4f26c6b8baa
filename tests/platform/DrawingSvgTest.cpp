#include "host/DrawingSvg.h"
#include "host/GraphicFunc.h"

#include "SvgCheck.h"

#include <gtest/gtest.h>

namespace {

bool Has(const std::string& svg, const std::string& part) { return svg.find(part) != std::string::npos; }

void UseNewLayer(const wchar_t* name, const hoxColor& colour) {
  hoxLayer layer;
  layer.SetName(name);
  layer.SetColor(colour);
  GraphicFunc::SetLayer(layer, 1);
  GraphicFunc::SetCurrentLayer(name);
}

TEST(DrawingSvg, ShowsTheVisibleEntitiesFromAboveInTheirColours) {
  UseNewLayer(L"beams", hoxColor::ColorCFG[11]);
  hoxEntityId beam = 0;
  GraphicFunc::AddLine3d(0, 0, 3000, 6000, 0, 3000, &beam);
  GraphicFunc::SetXDatasetAt(beam, kQotarSet, {12, 1301});
  GraphicFunc::SetOverrideColor(hoxColor::ColorCFG[1]);
  GraphicFunc::AddArc3d(geArc2d(gePoint2d(1000, 0), gePoint2d(0, 1000), gePoint2d(0, 0)), 0);
  GraphicFunc::ClearOverrideColor();
  GraphicFunc::AddText(L"a<b&c", gePoint2d(100, 200), nullptr, 33, 300, 90);
  GraphicFunc::AddText(L"1", gePoint2d(0, 0), nullptr, 48, 120);
  UseNewLayer(L"hidden", hoxColor::ColorCFG[3]);
  GraphicFunc::AddLine2d(-50000, 0, 0, 0);
  GraphicFunc::SetLayerProperty(GraphicFunc::GetLayerIDByName(L"hidden"), GraphicFunc::kLayerVisible, 0);

  const std::string svg = DrawingSvg(CurrentDrawing());
  EXPECT_TRUE(Has(svg,
                  "fill=\"none\" stroke=\"rgb(255,192,0)\" x1=\"0\" y1=\"0\" x2=\"6000\" "
                  "y2=\"0\"><title>QOTAR 12 1301</title></line>"))
      << svg;
  // A counter-clockwise quarter circle in the override colour.
  EXPECT_TRUE(Has(svg,
                  "stroke=\"rgb(255,0,0)\" d=\"M 1000 0 A 1000 1000 0 0 1 0 "
                  "1000\"/>"));
  EXPECT_TRUE(Has(svg, "transform=\"translate(100 200) scale(1 -1) rotate(-90)\" font-size=\"300\""));
  EXPECT_TRUE(Has(svg, "text-anchor=\"middle\" dominant-baseline=\"central\">a&lt;b&amp;c</text>"));
  EXPECT_TRUE(Has(svg, "text-anchor=\"start\" dominant-baseline=\"text-before-edge\">1</text>"));
  EXPECT_FALSE(Has(svg, "data-layer=\"hidden\""));
  // The picture spans the visible entities (an arc counts with its whole circle: x and y from -1000)
  // with a margin of 5 % of the larger side: x from -1000 to 6000, y from -1000 to 1000.
  EXPECT_TRUE(Has(svg, "viewBox=\"-1350 -1350 7700 2700\"")) << svg.substr(0, 200);
  // Lines 0.2 % of the larger side (7000) wide, in drawing units.
  EXPECT_TRUE(Has(svg, "<g transform=\"scale(1 -1)\" stroke-width=\"14\""));
  KVQ_EXPECT_VALID_SVG(svg, "plan.svg");
}

// The frame takes in the texts' extents, not only their insertion points. A narrow character counts
// 0.6 of the height, a wide (CJK) one the whole height: "第1塔 标签很长" is 6 wide and 2 narrow,
// 7.2 heights, 720 at a height of 100.
TEST(DrawingSvg, ThePlanFrameHoldsTheTextsThatRunPastTheDrawing) {
  GraphicFunc::AddLine2d(0, 0, 1000, 0);
  GraphicFunc::AddText(L"第1塔 标签很长", gePoint2d(1000, 0), nullptr, 0, 100);
  // x from 0 to 1720; y from 25 below the baseline (descenders) to 100 above: the larger side
  // 1720, a margin of 86.
  const std::string plan = DrawingSvg(CurrentDrawing());
  EXPECT_TRUE(Has(plan, "viewBox=\"-86 -186 1892 297\"")) << plan.substr(0, 200);
}

TEST(DrawingSvg, TheIsometricFrameHoldsTheTextsThatRunPastTheDrawing) {
  // Seen isometrically a label runs to the right from its projected point, each further line 1.2
  // heights lower. A column line from (0, 0, 0) up to (0, 0, 2000) (u 0, v 0 to 2000), a label at
  // its foot: its longer line "第3层标签" (4 wide, 1 narrow: 4.6 heights) 460 wide at a height of
  // 100, from v 0 − 120 − 25 = −145 to 100. The frame: u from 0 to 460, v from −145 to 2000; the
  // larger side 2145, a margin of 107.25.
  GraphicFunc::SetQ3dRendMode(2);
  GraphicFunc::AddLine3d(0, 0, 0, 0, 0, 2000);
  GraphicFunc::AddMText(L"1塔\\P第3层标签", gePoint3d(0, 0, 0), nullptr, 16, 0, 100, 0, {0, 0, 1}, {1, 0, 0});
  const std::string iso = DrawingSvg(CurrentDrawing());
  EXPECT_TRUE(Has(iso, "viewBox=\"-107.25 -2107.25 674.5 2359.5\"")) << iso.substr(0, 200);
}

// A colour whose contrast with the black ground is below 4.5 to 1 (relative luminance 0.175) is
// lifted towards white by the least step of 1/255 that reaches it. Blue (0,0,255), luminance 0.0722:
// r = g = 93 gives 0.0722 + 0.9278 * 0.10947 = 0.1738, too dark; 94 gives 0.0722 + 0.9278 * 0.11194
// = 0.1761. Red (luminance 0.2126) and mid grey (0.2159) stay as they are.
TEST(DrawingSvg, DarkColoursAreLiftedAndTheOutlinesOfFilledLayersAreFilled) {
  UseNewLayer(L"walls", hoxColor::ColorCFG[5]);
  GraphicFunc::AddPolyCurve2d({{0, 0}, {3000, 0}, {3000, 200}, {0, 200}}, {}, true);
  GraphicFunc::AddLine2d(0, 1000, 3000, 1000);
  UseNewLayer(L"rooms", hoxColor::ColorCFG[8]);
  GraphicFunc::AddPolyCurve2d({{0, 0}, {3000, 0}, {3000, 3000}, {0, 3000}}, {}, true);

  SvgStyle style;
  style.filledLayers = {L"walls"};
  const std::string svg = DrawingSvg(CurrentDrawing(), style);
  EXPECT_TRUE(Has(svg, "data-layer=\"walls\" fill=\"rgb(94,94,255)\" fill-opacity=\"0.5\" stroke=\"rgb(94,94,255)\" d=\"M 0 0"))
      << svg;
  // A line of a filled layer, and a closed outline of another layer, are strokes only.
  EXPECT_TRUE(Has(svg, "data-layer=\"walls\" fill=\"none\" stroke=\"rgb(94,94,255)\" x1=\"0\" y1=\"1000\""));
  EXPECT_TRUE(Has(svg, "data-layer=\"rooms\" fill=\"none\" stroke=\"rgb(128,128,128)\" d=\"M 0 0"));
}

TEST(DrawingSvg, BulgedSegmentsBecomeArcsAndAnEmptyDrawingIsStillAPicture) {
  // A slot: two half circles of radius 500 joined by straight sides.
  GraphicFunc::AddPolyCurve2d({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}}, {0, 1, 0, 1}, true);
  EXPECT_TRUE(Has(DrawingSvg(CurrentDrawing()),
                  "d=\"M 0 0 L 2000 0 A 500 500 0 0 1 2000 1000 L 0 1000 A 500 500 0 0 "
                  "1 0 0 Z\""));
  CurrentDrawing().Reset();
  const std::string empty = DrawingSvg(CurrentDrawing());
  EXPECT_TRUE(Has(empty, "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"-50 -1050 1100 1100\">"));
  EXPECT_TRUE(Has(empty, "</svg>"));
}

// A 3D drawing is seen isometrically: plan x to the right and up by cos 30° and sin 30°, plan y to
// the left and up, z up; solids far from the viewer (south-west, above) are drawn first.
TEST(DrawingSvg, ShowsA3dDrawingIsometricallyFarToNearWithTips) {
  GraphicFunc::SetQ3dRendMode(2);
  UseNewLayer(L"towers", hoxColor::ColorCFG[14]);
  const std::vector<gePoint2d> square{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
  GraphicFunc::GetOverrideXDataDict().SetXDataset(L"VORN_TOW_3D", {3, 1});
  hoxEntityId nearBlock = 0, farBlock = 0;
  GraphicFunc::AddExtrude(square, {0, 0}, 0, 3000, 30, &nearBlock);
  GraphicFunc::GetOverrideXDataDict().clear();
  GraphicFunc::AddExtrude({{8000, 8000}, {9000, 8000}, {9000, 9000}, {8000, 9000}}, {0, 0}, 0, 3000, 30, &farBlock);
  GraphicFunc::AddMText(L"1塔\\P第3层", gePoint3d(0, 0, 3000), nullptr, 16, 0, 300, 0, {0, 0, 1}, {1, 0, 0});
  GraphicFunc::AddPoint3d(1000, 0, 0, 600);
  GraphicFunc::AddPlane(hoxPlane(gePoint3dArray({{0, 0, 0}, {1000, 0, 0}, {1000, 0, 3000}})));

  SvgStyle style;
  style.tip = [&](hoxEntityId id) { return id == nearBlock ? std::wstring(L"塔号 3") : std::wstring(); };
  const std::string svg = DrawingSvg(CurrentDrawing(), style);
  const size_t nearAt = svg.find("data-id=\"" + std::to_string(nearBlock) + "\"");
  const size_t farAt = svg.find("data-id=\"" + std::to_string(farBlock) + "\"");
  ASSERT_NE(nearAt, std::string::npos);
  ASSERT_NE(farAt, std::string::npos);
  EXPECT_LT(farAt, nearAt);
  EXPECT_TRUE(Has(svg, "<title>VORN_TOW_3D 3 1\n塔号 3</title>"));
  // The near block's bottom face: (0,0,0), (1000,0,0), (1000,1000,0), (0,1000,0) at u = (x − y)·0.866025,
  // v = (x + y)·0.5 + z.
  EXPECT_TRUE(Has(svg, "d=\"M 0 0 L 866.025 500 L 0 1000 L -866.025 500 Z\""));
  // Its top face, 3000 higher.
  EXPECT_TRUE(Has(svg, "d=\"M 0 3000 L 866.025 3500 L 0 4000 L -866.025 3500 Z\""));
  // The far block's bottom starts at (8000, 8000, 0): u 0, v 8000.
  EXPECT_TRUE(Has(svg, "d=\"M 0 8000 L "));
  EXPECT_TRUE(Has(svg, "<tspan x=\"0\" dy=\"0\">1塔</tspan><tspan x=\"0\" dy=\"1.2em\">第3层</tspan>"));
  EXPECT_TRUE(Has(svg, "<circle cx=\"866.025\" cy=\"500\""));  // the ring of point style 600
  EXPECT_TRUE(Has(svg, "fill=\"none\" stroke=\"rgb(0,208,208)\"/>"));
  KVQ_EXPECT_VALID_SVG(svg, "towers.svg");
}

}  // namespace


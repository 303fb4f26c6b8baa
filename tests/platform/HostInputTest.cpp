// Polygon, rubber-band and point input from the script, the view commands with values, and second
// drawing views with their own drawings.
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "host/CommandFunc.h"
#include "host/DrawingViews.h"
#include "host/GraphicFunc.h"

#include <gtest/gtest.h>

namespace {

// A failed ASSERT leaves only this helper, not the test that called it, so the test goes on
// without its answers.
void AnswerInput(const std::wstring& lines) {
  std::wstring error;
  ASSERT_TRUE(kvqhost::Script().Parse(lines, error)) << error;
}

TEST(HostInput, PolygonsComeAsScriptedAndEndWhenTheScriptRunsOut) {
  // Each input call takes the next line, so the order of the lines is the order of the calls
  // below.
  AnswerInput(L"polygon 0 0 6000 0 6000 4000\npolygon end\npolygon -1.5 2 3 4 5 6 7 8\n");
  // The stale point shows that the input replaces the list instead of adding to it.
  std::vector<gePoint2d> points{{9, 9}};
  EXPECT_EQ(CommandFunc::GetPolygon2d(points, L"outline"), 0);
  EXPECT_EQ(points, (std::vector<gePoint2d>{{0, 0}, {6000, 0}, {6000, 4000}}));
  EXPECT_EQ(CommandFunc::GetPolygon2d(points), 1);  // the engineer ended the input
  EXPECT_TRUE(points.empty());
  EXPECT_EQ(CommandFunc::GetPolygon2d(points), 0);
  // Eight numbers are read in pairs, giving four points.
  EXPECT_EQ(points.size(), 4u);
  EXPECT_EQ(points[0], gePoint2d(-1.5, 2));
  for (int again = 0; again < 2; ++again) {  // an exhausted script ends every later input
    EXPECT_EQ(CommandFunc::GetPolygon2d(points), 1);
    EXPECT_TRUE(points.empty());
  }
}

TEST(HostInput, ARubberBandGivesAtMostTheAskedPointsAndOnePointIsNoPair) {
  // A "points" line holds x and y pairs that lie at height 0; a "line" answer holds two points of
  // three coordinates each.
  AnswerInput(L"points 0 0 3000 4000 9 9\npoints 100 200\nline 1 2 3 4 5 6\npoints end\n");
  std::vector<gePoint3d> points;
  struct Case {
    int count;
    std::vector<gePoint3d> expected;
  } cases[] = {
      {2, {{0, 0, 0}, {3000, 4000, 0}}},  // the third point is beyond what was asked
      {2, {{100, 200, 0}}},               // one point: no pair
      {2, {{1, 2, 3}, {4, 5, 6}}},        // a line in space
      {2, {}},                            // ended
      {2, {}},                            // the script ran out
  };
  // The cases share one script and one vector: each call consumes the next line, so they cannot be
  // reordered, and points left from the case before must be gone. The return value is the number
  // of points given, so an ended input is 0 here, unlike the 1 that GetPolygon2d returns.
  for (const auto& c : cases) {
    EXPECT_EQ(GraphicFunc::DrawEraserLine(points, c.count, 0), static_cast<int>(c.expected.size()));
    EXPECT_EQ(points, c.expected);
  }
}

TEST(HostInput, PointsInSpaceComeAsScriptedAndNothingLeavesThePointAsItWas) {
  AnswerInput(L"point 1.5 -2 3000\npoint nothing\npoint end\n");
  gePoint3d point(7, 8, 9);
  EXPECT_EQ(CommandFunc::GetPoint3d(point, L"where"), 0);
  EXPECT_EQ(point, gePoint3d(1.5, -2, 3000));
  // The first call overwrote the point, so it is reset before the three calls that must not touch
  // it. They tell "nothing there" (-1) apart from "input ended" (1).
  point = gePoint3d(7, 8, 9);
  EXPECT_EQ(CommandFunc::GetPoint3d(point), -1);
  EXPECT_EQ(CommandFunc::GetPoint3d(point), 1);
  EXPECT_EQ(CommandFunc::GetPoint3d(point), 1);  // the script ran out
  EXPECT_EQ(point, gePoint3d(7, 8, 9));
  // A point needs exactly three finite numbers: these have too few, too many, a word and a NaN.
  // The error must name the line so that a script's author can find it.
  for (const wchar_t* bad : {L"point 1 2", L"point 1 2 3 4", L"point 1 x 3", L"point nan 0 0"}) {
    std::wstring error;
    EXPECT_FALSE(kvqhost::Script().Parse(bad, error)) << bad;
    EXPECT_NE(error.find(L"line 1"), std::wstring::npos) << bad;
  }
}

TEST(HostInput, ViewCommandsWithValuesAndViewSettingsAreRecorded) {
  EXPECT_TRUE(CommandFunc::RunCommand(L"PanView", 0, 0));
  EXPECT_TRUE(CommandFunc::RunCommand(L"ZoomView", -7864320, 13107400));
  // A refused command returns false and leaves no record, which is why it is absent from the list
  // below.
  EXPECT_FALSE(CommandFunc::RunCommand(L"NoSuchView", 1, 2));
  CommandFunc::ZoomEntity(12, 0);
  CommandFunc::ZoomByScale(0.3);
  CommandFunc::Zoome();
  CommandFunc::SetShowLineWidth(1);
  CommandFunc::SetShowScaleofLineWidth(4);
  GraphicFunc::SetQ3dDisplayMode(1);
  GraphicFunc::SetQ3dRenderSDK(3);
  CommandFunc::SetPreSelect(1);
  // The list is compared whole, so it also fixes the order of the calls and the way numbers are
  // written: 0.3 stays short and whole values have no decimals.
  EXPECT_EQ(kvqhost::RecordedCalls(),
            (std::vector<std::wstring>{L"RunCommand PanView 0 0", L"RunCommand ZoomView -7864320 13107400",
                                       L"ZoomEntity 12 0", L"ZoomByScale 0.3", L"Zoome", L"SetShowLineWidth 1",
                                       L"SetShowScaleofLineWidth 4", L"SetQ3dDisplayMode 1", L"SetQ3dRenderSDK 3",
                                       L"SetPreSelect 1"}));
  // Beyond being recorded, the settings are kept and can be read back.
  EXPECT_EQ(CommandFunc::IsShowLineWidth(), 1);
  EXPECT_EQ(CommandFunc::GetShowScaleofLineWidth(), 4.0);
  EXPECT_EQ(GraphicFunc::GetQ3dDisplayMode(), 1);
  EXPECT_EQ(GraphicFunc::GetQ3dRenderSDK(), 3);
}

TEST(HostViews, EntitiesAddedWhileASecondViewIsCurrentLandInItsDrawing) {
  // Only the addresses of these structs are used, as distinct window handles; no real window is
  // opened.
  HWND__ sketchWindow{}, otherWindow{};
  HWND sketch = &sketchWindow;
  const HWND main = CommandFunc::GetMainDrawingView();
  ASSERT_EQ(CommandFunc::GetCurrentDrawingView(), main);
  GraphicFunc::AddLine2d(0, 0, 1, 0);  // on the main view

  EXPECT_EQ(CommandFunc::InitializeDrawingViewWithEngine(nullptr, 0, 2), -1);
  ASSERT_EQ(CommandFunc::InitializeDrawingViewWithEngine(sketch, 0, 2), 0);
  EXPECT_EQ(CommandFunc::InitializeDrawingViewWithEngine(sketch, 0, 2), -1);  // once
  // A failed switch must leave the main view current, or the entities that follow would land in
  // the wrong drawing.
  EXPECT_EQ(CommandFunc::SetCurrentDrawingView(&otherWindow), -1);           // hosts no view
  EXPECT_EQ(CommandFunc::GetCurrentDrawingView(), main);
  ASSERT_EQ(CommandFunc::SetCurrentDrawingView(sketch), 0);
  // Display settings belong to a drawing, not to the program: the main drawing still has render
  // mode 1 further down.
  GraphicFunc::SetQ3dRendMode(2);  // the sketch's own display settings
  GraphicFunc::AddText(L"N=12.5", gePoint2d(0, 0), nullptr, 0, 100);
  GraphicFunc::AddLine2d(0, 0, 0, 1);

  const DrawingDatabase* sketchDrawing = kvqhost::ViewDrawing(sketch);
  ASSERT_NE(sketchDrawing, nullptr);
  EXPECT_EQ(sketchDrawing->entities().size(), 2u);
  // The text was added first, so it comes first among the entities.
  EXPECT_EQ(sketchDrawing->entities().begin()->second.text, L"N=12.5");
  EXPECT_EQ(sketchDrawing->display.renderMode, 2);
  const DrawingDatabase* mainDrawing = kvqhost::ViewDrawing(main);
  EXPECT_EQ(mainDrawing->entities().size(), 1u);
  EXPECT_EQ(mainDrawing->display.renderMode, 1);

  ASSERT_EQ(CommandFunc::ReleaseDrawingView(sketch), 0);  // the current view: the main one takes over
  EXPECT_EQ(CommandFunc::GetCurrentDrawingView(), main);
  EXPECT_EQ(kvqhost::ViewDrawing(sketch), nullptr);
  EXPECT_EQ(CommandFunc::ReleaseDrawingView(sketch), -1);
  EXPECT_EQ(CommandFunc::SetCurrentDrawingView(sketch), -1);
  // Drawn after the release, this joins the line from the start of the test in the main drawing,
  // making two.
  GraphicFunc::AddLine2d(0, 0, 2, 0);
  EXPECT_EQ(CurrentDrawing().entities().size(), 2u);
}

}  // namespace

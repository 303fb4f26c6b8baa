// The load-sketch window: its view takes the host's current drawing view and 3D display settings
// while it has the focus and gives them back, draws the sketch at its first paint only, keeps
// Enter from closing it, and passes the view keys to the host only while it is the current view.
#include "core/HostRecord.h"
#include "diagrams/LoadSketchWindow.h"
#include "diagrams/SwitchPanel.h"
#include "host/DrawingViews.h"
#include "host/GraphicFunc.h"

#include <gtest/gtest.h>

namespace {

class LoadSketchWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GraphicFunc::SetQ3dRendMode(2);
    GraphicFunc::SetQ3dRenderSDK(1);
    GraphicFunc::SetQ3dDisplayMode(4);
    before_ = DisplaySettings();
    redraw_ = std::make_unique<VwiRILoadSketch>([this] { ++sketches_; });
    dialog_.View().redrawInterface = redraw_.get();
    ASSERT_TRUE(dialog_.Create(CDlgLoadSketch::kTemplateId));
  }
  void TearDown() override { dialog_.DestroyWindow(); }

  vwiShowWnd& View() { return dialog_.View(); }
  static std::array<int, 3> DisplaySettings() {
    return {GraphicFunc::GetQ3dRendMode(), GraphicFunc::GetQ3dRenderSDK(), GraphicFunc::GetQ3dDisplayMode()};
  }
  static std::size_t Recorded(const std::wstring& call) {
    const auto& calls = kvqhost::RecordedCalls();
    return static_cast<std::size_t>(std::count(calls.begin(), calls.end(), call));
  }
  // The view loses the focus and takes it back: it becomes current with its own settings.
  void Refocus() {
    View().OnKillFocus();
    View().OnSetFocus();
  }

  std::array<int, 3> before_{};  // the main view's settings before the sketch opened
  int sketches_ = 0;
  std::unique_ptr<VwiRILoadSketch> redraw_;
  CDlgLoadSketch dialog_;
};

TEST_F(LoadSketchWindowTest, TheViewIsCurrentAfterInitialisationAndTheSketchDrawsAtTheFirstPaintOnly) {
  EXPECT_EQ(CommandFunc::GetCurrentDrawingView(), View().GetSafeHwnd());
  EXPECT_EQ(Recorded(L"RunCommand _clax"), 1u);
  EXPECT_EQ(sketches_, 1);
  View().UpdateWindow();
  View().UpdateWindow();
  EXPECT_EQ(sketches_, 1);
  EXPECT_EQ(Recorded(L"OnDrawingViewPaint " + std::to_wstring(reinterpret_cast<std::uintptr_t>(View().GetSafeHwnd()))),
            3u);
}

// A dialog whose view cannot be made (here: its window exists already) keeps the current view and
// clears no drawing.
TEST_F(LoadSketchWindowTest, ADialogWithoutItsViewLeavesTheCurrentViewAlone) {
  const HWND current = CommandFunc::GetCurrentDrawingView();
  kvqhost::ClearRecordedCalls();
  CDlgLoadSketch other;
  ASSERT_TRUE(other.View().CreateEx(L"", nullptr, CRect(0, 0, 10, 10)));
  ASSERT_TRUE(other.Create(CDlgLoadSketch::kTemplateId));
  EXPECT_EQ(CommandFunc::GetCurrentDrawingView(), current);
  EXPECT_EQ(Recorded(L"RunCommand _clax"), 0u);
  other.DestroyWindow();
}

TEST_F(LoadSketchWindowTest, TheFocusSwitchesTheDisplaySettingsAndClosingGivesThemBack) {
  Refocus();
  EXPECT_EQ(DisplaySettings(), (std::array<int, 3>{1, 3, 1}));
  View().OnKillFocus();
  EXPECT_EQ(DisplaySettings(), before_);
  EXPECT_EQ(CommandFunc::GetCurrentDrawingView(), CommandFunc::GetMainDrawingView());
  Refocus();
  dialog_.OnClose();
  EXPECT_TRUE(dialog_.ended());
  EXPECT_EQ(DisplaySettings(), before_);
  EXPECT_EQ(CommandFunc::GetCurrentDrawingView(), CommandFunc::GetMainDrawingView());
  EXPECT_TRUE(kvqhost::SecondViews().empty());
}

TEST_F(LoadSketchWindowTest, TheCloseButtonReleasesTheViewLikeTheCloseBox) {
  Refocus();
  dialog_.PressButton(CDlgLoadSketch::kCloseButton);
  EXPECT_TRUE(dialog_.ended());
  EXPECT_EQ(Recorded(L"KillDrawingViewFocus"), 1u);
  EXPECT_EQ(DisplaySettings(), before_);
  EXPECT_EQ(CommandFunc::GetCurrentDrawingView(), CommandFunc::GetMainDrawingView());
  EXPECT_TRUE(kvqhost::SecondViews().empty());
}

TEST_F(LoadSketchWindowTest, EnterClosesNothing) {
  EXPECT_TRUE(dialog_.PreTranslateKeyDown(0x0D));
  EXPECT_FALSE(dialog_.PreTranslateKeyDown('F'));
  dialog_.PressButton(1);
  EXPECT_FALSE(dialog_.ended());
  EXPECT_EQ(CommandFunc::GetCurrentDrawingView(), View().GetSafeHwnd());
}

TEST_F(LoadSketchWindowTest, ViewKeysActOnlyWhileTheSketchViewIsCurrent) {
  struct Case {
    UINT key;
    const wchar_t* command;
  };
  for (const Case& c :
       {Case{'F', L"RunCommand FrontView"}, Case{'L', L"RunCommand LeftView"}, Case{'T', L"RunCommand TopView"}}) {
    kvqhost::ClearRecordedCalls();
    View().OnKeyDown(c.key);
    EXPECT_EQ(Recorded(c.command), 1u);
    View().OnKillFocus();
    View().OnKeyDown(c.key);
    EXPECT_EQ(Recorded(c.command), 1u);
    View().OnSetFocus();
  }
  kvqhost::ClearRecordedCalls();
  View().OnMButtonDown(0);
  View().OnMButtonDown(vwiShowWnd::kControlKey);
  EXPECT_EQ(Recorded(L"RunCommand PanView 0 0"), 1u);
  EXPECT_EQ(Recorded(L"RunCommand orbit 1 1"), 1u);
}

TEST_F(LoadSketchWindowTest, MinimisingLeavesTheViewAndSizingTellsTheHost) {
  kvqhost::ClearRecordedCalls();
  View().MoveWindow(0, 0, 400, 300);
  EXPECT_EQ(Recorded(L"OnDrawingVewSize " + std::to_wstring(reinterpret_cast<std::uintptr_t>(View().GetSafeHwnd())) +
                     L" 0 0 400 300"),
            1u);
  View().MoveWindow(0, 0, 0, 300);
  EXPECT_EQ(CommandFunc::GetCurrentDrawingView(), CommandFunc::GetMainDrawingView());
}

}  // namespace

#pragma once
// The host's drawing views: the main view and the second views that windows of the module host
// (CommandFunc::InitializeDrawingViewWithEngine), each with a drawing database of its own. One of
// them is current: the drawing calls (GraphicFunc) and picks go to its database.
#include "host/DrawingDatabase.h"
#include "win/MessageTypes.h"
#include "win/WinTypes.h"

#include <vector>

namespace CommandFunc {

// Second drawing views, hosted by windows of the module. Initialize: 0, or -1 for no window or one that hosts a view already.
// SetCurrentDrawingView: 0 when the view is the main one or a second one, -1 (nothing changes)
// otherwise. Releasing the current view makes the main view current.
int InitializeDrawingViewWithEngine(HWND window, int engine, int kind);
int ReleaseDrawingView(HWND window);
HWND GetCurrentDrawingView();
HWND GetMainDrawingView();
int SetCurrentDrawingView(HWND view);
void KillDrawingViewFocus();
void OnDrawingVewSize(HWND view, int type, int reserved, int width, int height);
void OnDrawingViewPaint(HWND view);
// 1: the window's own handlers run (the headless host takes no message for itself).
LRESULT OnDrawingViewMessage(HWND view, UINT message, WPARAM wParam, LPARAM lParam);
void SetCursorType(int type);
void ResumeCursorType(int type);

}  // namespace CommandFunc

namespace kvqhost {

// The handle that names the main view (no window of the module has it).
HWND MainDrawingView();
// The database of a view; null for a window that hosts no view.
DrawingDatabase* ViewDrawing(HWND view);
// The second views in the order they were made.
std::vector<HWND> SecondViews();

}  // namespace kvqhost

// The drawing views and the host calls that make, switch and release them.
#include "host/DrawingViews.h"

#include "core/HostRecord.h"
#include "core/ProcessState.h"
#include "host/CommandFunc.h"

#include <cstdint>
#include <memory>
#include <utility>

namespace {

std::wstring Handle(HWND view) {
  return view == kvqhost::MainDrawingView() ? L"main" : std::to_wstring(reinterpret_cast<std::uintptr_t>(view));
}

struct Views {
  HWND__ mainHandle{};
  DrawingDatabase main;
  std::vector<std::pair<HWND, std::unique_ptr<DrawingDatabase>>> second;
  HWND current = &mainHandle;

  DrawingDatabase* Find(HWND view) {
    if (view == &mainHandle) return &main;
    for (auto& [handle, database] : second)
      if (handle == view) return database.get();
    return nullptr;
  }
};

Views& TheViews() {
  static Views views;
  return views;
}

const kvq::core::ResetRegistration kResetViews(L"drawing views", kvq::core::ResetOrder::kHost, [] {
  Views& views = TheViews();
  views.main.Reset();
  views.second.clear();
  views.current = &views.mainHandle;
});

}  // namespace

DrawingDatabase& CurrentDrawing() {
  Views& views = TheViews();
  DrawingDatabase* current = views.Find(views.current);
  return current ? *current : views.main;
}

namespace kvqhost {

HWND MainDrawingView() { return &TheViews().mainHandle; }
DrawingDatabase* ViewDrawing(HWND view) { return TheViews().Find(view); }

std::vector<HWND> SecondViews() {
  std::vector<HWND> handles;
  for (const auto& [handle, database] : TheViews().second) handles.push_back(handle);
  return handles;
}

}  // namespace kvqhost

namespace CommandFunc {

int InitializeDrawingViewWithEngine(HWND window, int engine, int kind) {
  Views& views = TheViews();
  if (!window || views.Find(window)) return -1;
  views.second.emplace_back(window, std::make_unique<DrawingDatabase>());
  kvqhost::RecordCall(L"InitializeDrawingViewWithEngine " + Handle(window) + L" " + std::to_wstring(engine) + L" " +
                      std::to_wstring(kind));
  return 0;
}

int ReleaseDrawingView(HWND window) {
  Views& views = TheViews();
  for (auto it = views.second.begin(); it != views.second.end(); ++it)
    if (it->first == window) {
      kvqhost::RecordCall(L"ReleaseDrawingView " + Handle(window));
      if (views.current == window) views.current = &views.mainHandle;
      views.second.erase(it);
      return 0;
    }
  return -1;
}

HWND GetCurrentDrawingView() { return TheViews().current; }
HWND GetMainDrawingView() { return kvqhost::MainDrawingView(); }

int SetCurrentDrawingView(HWND view) {
  Views& views = TheViews();
  if (!views.Find(view)) return -1;
  if (views.current != view) kvqhost::RecordCall(L"SetCurrentDrawingView " + Handle(view));
  views.current = view;
  return 0;
}

void KillDrawingViewFocus() { kvqhost::RecordCall(L"KillDrawingViewFocus"); }

void OnDrawingVewSize(HWND view, int type, int reserved, int width, int height) {
  kvqhost::RecordCall(L"OnDrawingVewSize " + Handle(view) + L" " + std::to_wstring(type) + L" " +
                      std::to_wstring(reserved) + L" " + std::to_wstring(width) + L" " + std::to_wstring(height));
}

void OnDrawingViewPaint(HWND view) { kvqhost::RecordCall(L"OnDrawingViewPaint " + Handle(view)); }

// The headless host takes no message of a view for itself: the window's own handlers run.
LRESULT OnDrawingViewMessage(HWND, UINT, WPARAM, LPARAM) { return 1; }

void SetCursorType(int type) { kvqhost::RecordCall(L"SetCursorType " + std::to_wstring(type)); }
void ResumeCursorType(int type) { kvqhost::RecordCall(L"ResumeCursorType " + std::to_wstring(type)); }

}  // namespace CommandFunc

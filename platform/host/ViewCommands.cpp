// The host's view settings the module changes through CommandFunc: shading, line widths and zoom.
// Each is recorded; the settings are kept with the current view's drawing.
#include "core/HostRecord.h"
#include "host/CommandFunc.h"
#include "win/Format.h"

namespace {

DrawingDisplay& Display() { return CurrentDrawing().display; }
std::wstring Number(double value) { return kvq::FormatWide(L"%g", value); }

}  // namespace

namespace CommandFunc {

void SetOpenAutoShade(int on) {
  kvqhost::RecordCall(L"SetOpenAutoShade " + std::to_wstring(on));
  Display().autoShade = on != 0;
}

void SetShowLineWidth(int on) {
  kvqhost::RecordCall(L"SetShowLineWidth " + std::to_wstring(on));
  Display().showLineWidth = on != 0;
}

int IsShowLineWidth() { return Display().showLineWidth ? 1 : 0; }

void SetShowScaleofLineWidth(double scale) {
  kvqhost::RecordCall(L"SetShowScaleofLineWidth " + Number(scale));
  Display().lineWidthScale = scale;
}

double GetShowScaleofLineWidth() { return Display().lineWidthScale; }

void Zoome() { kvqhost::RecordCall(L"Zoome"); }
void ZoomEntity(hoxEntityId entity, int mode) {
  kvqhost::RecordCall(L"ZoomEntity " + std::to_wstring(entity) + L" " + std::to_wstring(mode));
}
void ZoomByScale(double scale) { kvqhost::RecordCall(L"ZoomByScale " + Number(scale)); }

}  // namespace CommandFunc

// How the current drawing is shown (render and display modes, the render engine), its text styles,
// and the walk over its entities.
#include "core/HostRecord.h"
#include "host/GraphicFunc.h"

namespace {

DrawingDatabase& Db() { return CurrentDrawing(); }

// Sets a display value and records the call.
void SetDisplay(int DrawingDisplay::*value, const wchar_t* call, int mode) {
  kvqhost::RecordCall(std::wstring(call) + L" " + std::to_wstring(mode));
  Db().display.*value = mode;
}

}  // namespace

namespace GraphicFunc {

void SetQ3dRendMode(int mode) { SetDisplay(&DrawingDisplay::renderMode, L"SetQ3dRendMode", mode); }
int GetQ3dRendMode() { return Db().display.renderMode; }
void SetQ3dDisplayMode(int mode) { SetDisplay(&DrawingDisplay::displayMode, L"SetQ3dDisplayMode", mode); }
int GetQ3dDisplayMode() { return Db().display.displayMode; }
void SetQ3dRenderSDK(int sdk) { SetDisplay(&DrawingDisplay::renderSdk, L"SetQ3dRenderSDK", sdk); }
int GetQ3dRenderSDK() { return Db().display.renderSdk; }

void SetCurrentTextStyle(const wchar_t* style) {
  const std::wstring name = style ? style : L"";
  Db().textStyles.try_emplace(name);
  Db().textStyle = name;
}

int GetCurrentTextStyle(hoxTextStyle& style) {
  style.SetName(Db().textStyle.c_str());
  style.SetStyle(Db().textStyles[Db().textStyle]);
  return 0;
}

int SetTextStyle(const hoxTextStyle& style, int create, int*) {
  if (style.GetName().empty()) return -1;
  auto found = Db().textStyles.find(style.GetName());
  if (found == Db().textStyles.end() && create != 1) return -1;
  Db().textStyles[style.GetName()] = style.Style();
  Db().textStyle = style.GetName();
  return 0;
}

}  // namespace GraphicFunc

void hoxEntityIterator::IteratorCurrentDB() {
  drawing_ = &CurrentDrawing();
  SetToBegin();
}

void hoxEntityIterator::SetToBegin() {
  current_ = 0;
  if (drawing_ && !drawing_->entities().empty()) current_ = drawing_->entities().begin()->first;
}

bool hoxEntityIterator::IsEnd() const { return current_ == 0; }

hoxEntityIterator& hoxEntityIterator::operator++() {
  if (!drawing_ || current_ == 0) return *this;
  auto next = drawing_->entities().upper_bound(current_);
  current_ = next == drawing_->entities().end() ? 0 : next->first;
  return *this;
}

int hoxEntityIterator::SetEntLineWeight(int weight) {
  DrawingEntity* entity = drawing_ && current_ != 0 ? drawing_->Find(current_) : nullptr;
  if (!entity) return -1;
  entity->lineWeight = weight;
  return 0;
}

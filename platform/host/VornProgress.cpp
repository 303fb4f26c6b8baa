#include "host/VornProgress.h"

#include "core/ProcessState.h"

#include "core/HostRecord.h"
#include "core/Journal.h"
#include "win/Format.h"

#include <string_view>

namespace kvqhost {
namespace {
// A run steps and refreshes the display once per member: the repeats are counted, not stored.
using ProgressChannel = kvq::core::JournalChannel<ProgressCall, kvq::core::RepeatFolds>;
ProgressChannel& Calls() {
  static ProgressChannel calls(L"progress", [](const ProgressCall& call) {
    return std::wstring(call.operation) + L" " + call.text + L" " + std::to_wstring(call.first) + L" " +
           std::to_wstring(call.second);
  });
  return calls;
}
void Record(const wchar_t* operation, std::wstring text = {}, int first = 0, int second = 0) {
  Calls().Add({operation, std::move(text), first, second});
}
}  // namespace

const std::vector<ProgressCall>& ProgressCalls() { return Calls().records(); }
void ClearProgressCalls() { Calls().Clear(); }

}  // namespace kvqhost

using kvqhost::Record;

void CVornProgress::Start() {
  Record(L"Start");
  running_ = true;
  position_ = lower_;
}

void CVornProgress::Finish() {
  Record(L"Finish");
  running_ = false;
}

namespace {

// Between the caption and the text in the display; without a caption the display is the text alone.
constexpr std::wstring_view kCaptionSeparator = L": ";

// Whether shown is the display of caption and text, without making it: a run refreshes the display
// once per member, and it is seldom new.
bool IsDisplayOf(std::wstring_view shown, std::wstring_view caption, std::wstring_view text) {
  if (caption.empty()) return shown == text;
  return shown.size() == caption.size() + kCaptionSeparator.size() + text.size() && shown.starts_with(caption) &&
         shown.substr(caption.size()).starts_with(kCaptionSeparator) && shown.ends_with(text);
}

}  // namespace

void CVornProgress::Refresh() {
  Record(L"Refresh");
  // The display is shown again when its caption or text changed, with the position reached then.
  if (IsDisplayOf(shown_, caption_, text_)) return;
  shown_ = caption_.empty() ? text_ : caption_ + std::wstring(kCaptionSeparator) + text_;
  kvqhost::HostShow(L"progress", kvq::FormatWide(L"%s (%d/%d)", shown_.c_str(), position_, upper_));
}

// The upper end is checked last: an empty range (upper below lower) shows its upper end.
int CVornProgress::Bounded(int position) const {
  if (position < lower_) position = lower_;
  return position > upper_ ? upper_ : position;
}

void CVornProgress::SetText(const wchar_t* text) {
  text_ = text ? text : L"";
  Record(L"SetText", text_);
}

void CVornProgress::SetCaption(const wchar_t* caption) {
  caption_ = caption ? caption : L"";
  Record(L"SetCaption", caption_);
}

void CVornProgress::SetRange(int lower, int upper) {
  lower_ = lower;
  upper_ = upper;
  position_ = Bounded(position_);
  Record(L"SetRange", {}, lower, upper);
}

void CVornProgress::SetMode(int mode) { Record(L"SetMode", {}, mode); }

void CVornProgress::SetPos(int position) {
  position_ = Bounded(position);
  Record(L"SetPos", {}, position);
}

void CVornProgress::Step() {
  if (position_ < upper_) ++position_;
  Record(L"Step");
}

CVornProgress* VornProc() {
  static CVornProgress progress;
  return &progress;
}

namespace {
const kvq::core::ResetRegistration kResetProgress(L"progress", kvq::core::ResetOrder::kHost,
                                                  [] { *VornProc() = CVornProgress(); });
}  // namespace

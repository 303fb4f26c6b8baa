#pragma once
// The progress display of long runs (the host library's progress object): a caption, a text line,
// a range and a position. What the module asks of it is recorded in order, and the host program
// shows the display on standard output when a refresh finds its caption or text changed. As a
// progress control does, the position stays within the range: a position set beyond it is taken
// at its nearest end, and a step at the upper end stays there.
#include <string>
#include <string_view>
#include <vector>

class CVornProgress {
 public:
  void Start();
  void Finish();
  void Refresh();
  void SetText(const wchar_t* text);
  void SetCaption(const wchar_t* caption);
  void SetRange(int lower, int upper);
  void SetMode(int mode);
  void SetPos(int position);
  void Step();

  const std::wstring& Text() const { return text_; }
  const std::wstring& Caption() const { return caption_; }
  int Lower() const { return lower_; }
  int Upper() const { return upper_; }
  int Position() const { return position_; }
  bool Running() const { return running_; }

 private:
  // The position brought into the range.
  int Bounded(int position) const;

  std::wstring text_;
  std::wstring caption_;
  int lower_ = 0;
  int upper_ = 100;
  int position_ = 0;
  bool running_ = false;
  std::wstring shown_;  // caption and text as last shown
};

// The host's one progress object.
CVornProgress* VornProc();

namespace kvqhost {

// One call on the progress object: its name ("SetText", "Step", ...) and its arguments. The name is
// always a literal: a view of it costs no allocation on the calls a run makes once per member.
struct ProgressCall {
  std::wstring_view operation;
  std::wstring text;
  int first = 0;
  int second = 0;
  friend bool operator==(const ProgressCall&, const ProgressCall&) = default;
};
// Every call since the last clear, in order (valid until the next call on the progress object).
const std::vector<ProgressCall>& ProgressCalls();
void ClearProgressCalls();

}  // namespace kvqhost

#pragma once
// The host's progress window of long module runs (its stage text, its bar, its log lines and the
// elapsed time). What the module asks of it is recorded in order; nothing is shown.
#include <string>
#include <vector>

void QStartProcessUI();
void QEndProcessUI();
void QProcessUI_SetProcessBar(int lower, int upper, int step);
void QProcessUI_SetPos(int position);
void QProcessUI_SetStageInfo(const wchar_t* text);
void QProcessUI_AddLogStr(const wchar_t* text);
void QProcessUI_SetTotalTime(const wchar_t* text);
void QUpdateProcessUI();

namespace kvqhost {

// One call on the progress window: its name without prefix ("SetPos", "AddLogStr", ...), its text
// and its numbers.
struct ProcessUICall {
  std::wstring operation;
  std::wstring text;
  int first = 0;
  int second = 0;
  int third = 0;
  friend bool operator==(const ProcessUICall&, const ProcessUICall&) = default;
};
// Every call since the last reset, in order.
const std::vector<ProcessUICall>& ProcessUICalls();

}  // namespace kvqhost

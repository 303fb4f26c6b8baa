#include "host/ProcessUI.h"

#include "core/ProcessState.h"

namespace {

std::vector<kvqhost::ProcessUICall>& Calls() {
  static std::vector<kvqhost::ProcessUICall> calls;
  return calls;
}

const kvq::core::ResetRegistration kResetProcessUI(L"process window", kvq::core::ResetOrder::kHost,
                                                   [] { Calls().clear(); });

void Record(const wchar_t* operation, const wchar_t* text = nullptr, int first = 0, int second = 0, int third = 0) {
  Calls().push_back({operation, text != nullptr ? text : L"", first, second, third});
}

}  // namespace

void QStartProcessUI() { Record(L"Start"); }
void QEndProcessUI() { Record(L"End"); }
void QProcessUI_SetProcessBar(int lower, int upper, int step) { Record(L"SetProcessBar", nullptr, lower, upper, step); }
void QProcessUI_SetPos(int position) { Record(L"SetPos", nullptr, position); }
void QProcessUI_SetStageInfo(const wchar_t* text) { Record(L"SetStageInfo", text); }
void QProcessUI_AddLogStr(const wchar_t* text) { Record(L"AddLogStr", text); }
void QProcessUI_SetTotalTime(const wchar_t* text) { Record(L"SetTotalTime", text); }
void QUpdateProcessUI() { Record(L"Update"); }

namespace kvqhost {
const std::vector<ProcessUICall>& ProcessUICalls() { return Calls(); }
}  // namespace kvqhost

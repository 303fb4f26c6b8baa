// The host's picks, answered from the script. Monitor events written before a pick in the script
// reach the point monitors while the host waits for that pick.
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "host/CommandFunc.h"
#include "host/InputMonitor.h"
#include "host/Selection.h"

namespace {

void DeliverPendingMonitorEvents() {
  for (const auto& event : kvqhost::Script().TakeMonitorEvents()) {
    if (event.kind == kvqhost::MonitorEvent::kMove)
      kvqhost::DeliverCursorMove(event.entities);
    else
      kvqhost::DeliverDoubleClick(event.entities);
  }
}

// Fills the selection from the scripted answer; a pick whose entities the filter refuses all
// picked nothing.
int AnswerPick(hoxSelection& selection, const wchar_t* prompt, hoxPoint3d* first, hoxPoint3d* second) {
  CommandFunc::RefPrint(prompt ? prompt : L"");
  DeliverPendingMonitorEvents();
  kvqhost::PickAnswer answer = kvqhost::Script().TakePick();
  if (answer.result == kvqhost::kPickPicked) {
    for (hoxEntityId id : answer.entities) selection.Add(id);
    if (selection.GetCount() == 0) answer.result = kvqhost::kPickNothing;
  }
  if (answer.result == kvqhost::kPickPicked || answer.result == kvqhost::kPickNothing) {
    if (first) *first = {answer.corners[0], answer.corners[1], 0};
    if (second) *second = {answer.corners[2], answer.corners[3], 0};
  }
  return answer.result;
}

}  // namespace

namespace CommandFunc {

int GetEntitiesC(hoxSelection& selection, const wchar_t* prompt, hoxPoint3d* first, hoxPoint3d* second) {
  int result = AnswerPick(selection, prompt, first, second);
  kvqhost::RecordCall(L"GetEntitiesC " + std::to_wstring(result));
  return result;
}

int GetEntitiesM(hoxSelection& selection, const wchar_t* prompt) {
  int result = AnswerPick(selection, prompt, nullptr, nullptr);
  kvqhost::RecordCall(L"GetEntitiesM " + std::to_wstring(result));
  return result;
}

}  // namespace CommandFunc

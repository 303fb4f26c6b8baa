// The host's picks, answered from the script. Monitor events, panel changes and floor choices
// written before a pick in the script reach the point monitors, the open panels and the floor list
// while the host waits for that pick. Entities on a layer whose pick lock
// is set are not picked.
#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "host/CommandFunc.h"
#include "host/GraphicFunc.h"
#include "host/InputMonitor.h"
#include "host/ScriptEvents.h"
#include "host/Selection.h"
#include "mfc/Dialog.h"

namespace kvqhost {

void DeliverScriptEvents() {
  while (auto next = kvqhost::Script().TakeEventBeforePick()) {
    if (const auto* edit = std::get_if<kvqhost::PanelEdit>(&*next)) {
      kvqhost::DeliverPanelEdit(*edit);
      continue;
    }
    if (const auto* choice = std::get_if<kvqhost::FloorChoice>(&*next)) {
      kvqhost::ChooseFloorEntry(choice->entry - 1);
      continue;
    }
    const auto& event = std::get<kvqhost::MonitorEvent>(*next);
    if (event.kind == kvqhost::MonitorEvent::kMove)
      kvqhost::DeliverCursorMove(event.entities);
    else
      kvqhost::DeliverDoubleClick(event.entities);
  }
}

}  // namespace kvqhost

namespace {

// Whether the drawing holds the entity on a layer that may be picked.
bool Pickable(hoxEntityId id) {
  const DrawingEntity* entity = CurrentDrawing().Find(id);
  if (!entity) return false;
  const DrawingLayer* layer = CurrentDrawing().FindLayer(entity->layer);
  return !layer || !layer->pickLocked;
}

// The engineer's next answer, after the prompt and the monitor events before it.
kvqhost::PickAnswer NextAnswer(const wchar_t* prompt) {
  CommandFunc::RefPrint(prompt ? prompt : L"");
  kvqhost::DeliverScriptEvents();
  return kvqhost::Script().TakePick();
}

bool GivesPoints(int result) { return result == kvqhost::kPickPicked || result == kvqhost::kPickNothing; }

// Fills the selection from the scripted answer; a pick whose entities are all refused (by the
// filter or a pick lock) picked nothing. An answer of result 0 that names no entity at all stands
// for an empty selection the engineer confirmed, and keeps its result.
int AnswerPick(hoxSelection& selection, const wchar_t* prompt, hoxPoint3d* first, hoxPoint3d* second) {
  kvqhost::PickAnswer answer = NextAnswer(prompt);
  if (answer.result == kvqhost::kPickPicked) {
    for (hoxEntityId id : answer.entities)
      if (Pickable(id)) selection.Add(id);
    if (selection.GetCount() == 0 && !answer.entities.empty()) answer.result = kvqhost::kPickNothing;
  }
  if (GivesPoints(answer.result)) {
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

int GetEntityS(const wchar_t* prompt, hoxEntityId& entity, hoxPoint3d& point) {
  kvqhost::PickAnswer answer = NextAnswer(prompt);
  entity = 0;
  if (answer.result == kvqhost::kPickPicked) {
    for (hoxEntityId id : answer.entities)
      if (Pickable(id)) {
        entity = id;
        break;
      }
    if (entity == 0) answer.result = kvqhost::kPickNothing;
  }
  if (GivesPoints(answer.result)) point = {answer.corners[0], answer.corners[1], 0};
  kvqhost::RecordCall(L"GetEntityS " + std::to_wstring(answer.result));
  return answer.result;
}

}  // namespace CommandFunc

namespace CommandFunc {

int GetPolygon2d(std::vector<gePoint2d>& points, const wchar_t* prompt) {
  CommandFunc::RefPrint(prompt ? prompt : L"");
  const kvqhost::PointsAnswer answer = kvqhost::Script().TakePolygon();
  points.clear();
  for (size_t i = 0; i + 1 < answer.coords.size(); i += 2) points.emplace_back(answer.coords[i], answer.coords[i + 1]);
  const int result = answer.ended ? 1 : 0;
  kvqhost::RecordCall(L"GetPolygon2d " + std::to_wstring(result));
  return result;
}

void SetPreSelect(int on) { kvqhost::RecordCall(L"SetPreSelect " + std::to_wstring(on)); }

}  // namespace CommandFunc

namespace GraphicFunc {

int DrawEraserLine(std::vector<gePoint3d>& points, int count, int) {
  const kvqhost::PointsAnswer answer = kvqhost::Script().TakePoints();
  points.clear();
  const auto step = static_cast<size_t>(answer.dimension);
  for (size_t i = 0; i + step <= answer.coords.size() && static_cast<int>(points.size()) < count; i += step)
    points.emplace_back(answer.coords[i], answer.coords[i + 1], step == 3 ? answer.coords[i + 2] : 0);
  kvqhost::RecordCall(L"DrawEraserLine " + std::to_wstring(points.size()));
  return static_cast<int>(points.size());
}

}  // namespace GraphicFunc

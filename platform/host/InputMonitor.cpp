#include "host/InputMonitor.h"

#include "core/HostRecord.h"

#include <algorithm>

namespace {
// Kept for the life of the process: monitors of libraries disable themselves when those unload.
std::vector<hoxInputPointMoniter*>& Enabled() {
  static auto* monitors = new std::vector<hoxInputPointMoniter*>;
  return *monitors;
}
}  // namespace

hoxInputPointMoniter::hoxInputPointMoniter() = default;
hoxInputPointMoniter::~hoxInputPointMoniter() { Disable(); }

int hoxInputPointMoniter::MoniterInputPoint(hoxInputPoint&, hoxInputPointMonitorResult&) { return 0; }
int hoxInputPointMoniter::MonitorMouseMove(hoxInputPoint&) { return 0; }
int hoxInputPointMoniter::MonitorLButtonDown(hoxInputPoint&) { return 0; }
int hoxInputPointMoniter::MonitorLButtonUp(hoxInputPoint&) { return 0; }
int hoxInputPointMoniter::MonitorLButtonDblClick(hoxInputPoint&) { return 0; }
int hoxInputPointMoniter::MonitorRButtonDown(hoxInputPoint&) { return 0; }
int hoxInputPointMoniter::MonitorRButtonUp(hoxInputPoint&) { return 0; }
int hoxInputPointMoniter::MonitorRButtonDblClick(hoxInputPoint&) { return 0; }
void hoxInputPointMoniter::MonitorPause() {}
void hoxInputPointMoniter::MonitorResume() {}
int hoxInputPointMoniter::MonitorEscapeKey() { return 0; }
const wchar_t* hoxInputPointMoniter::MonitorName() const { return name_.c_str(); }
void hoxInputPointMoniter::SetMonitorName(const wchar_t* name) { name_ = name ? name : L""; }
void hoxInputPointMoniter::MonitorLabelEditBegin() {}
void hoxInputPointMoniter::MonitorLabelEditEnd() {}

void hoxInputPointMoniter::Enable(int) {
  kvqhost::RecordCall(L"MonitorEnable");
  if (!enabled_) Enabled().push_back(this);
  enabled_ = true;
}

void hoxInputPointMoniter::Disable() {
  if (enabled_) kvqhost::RecordCall(L"MonitorDisable");
  auto& monitors = Enabled();
  monitors.erase(std::remove(monitors.begin(), monitors.end(), this), monitors.end());
  enabled_ = false;
}

namespace kvqhost {

std::wstring DeliverCursorMove(const std::vector<hoxEntityId>& entities) {
  const std::wstring shown = MonitorTooltip(entities);
  if (!shown.empty()) HostShow(L"tooltip", shown);
  return shown;
}

std::wstring MonitorTooltip(const std::vector<hoxEntityId>& entities) {
  std::wstring shown;
  auto monitors = Enabled();  // a monitor may disable itself while it is consulted
  for (auto* monitor : monitors) {
    hoxInputPoint point(entities);
    hoxInputPointMonitorResult result;
    monitor->MoniterInputPoint(point, result);
    if (!result.tooltip().empty()) shown = result.tooltip();
  }
  return shown;
}

int DeliverDoubleClick(const std::vector<hoxEntityId>& entities) {
  int answer = 0;
  auto monitors = Enabled();
  for (auto* monitor : monitors) {
    hoxInputPoint point(entities);
    answer = monitor->MonitorLButtonDblClick(point);
  }
  return answer;
}

}  // namespace kvqhost

#pragma once
// The host's point monitors: objects the host consults while the cursor moves over the drawing
// view and when the engineer clicks there. A monitor takes part once enabled.
#include "host/DrawingDatabase.h"

#include <string>
#include <vector>

class hoxInputPoint {
 public:
  hoxInputPoint() = default;
  explicit hoxInputPoint(std::vector<hoxEntityId> picked) : picked_(std::move(picked)) {}
  // The entities under the cursor, in the host's order.
  const std::vector<hoxEntityId>& EntitiesPicked() const { return picked_; }

 private:
  std::vector<hoxEntityId> picked_;
};

class hoxInputPointMonitorResult {
 public:
  void SetTooltipString(const wchar_t* text) { tooltip_ = text ? text : L""; }
  const std::wstring& tooltip() const { return tooltip_; }

 private:
  std::wstring tooltip_;
};

class hoxInputPointMoniter {
 public:
  hoxInputPointMoniter();
  virtual ~hoxInputPointMoniter();
  virtual int MoniterInputPoint(hoxInputPoint& point, hoxInputPointMonitorResult& result);
  virtual int MonitorMouseMove(hoxInputPoint& point);
  virtual int MonitorLButtonDown(hoxInputPoint& point);
  virtual int MonitorLButtonUp(hoxInputPoint& point);
  virtual int MonitorLButtonDblClick(hoxInputPoint& point);
  virtual int MonitorRButtonDown(hoxInputPoint& point);
  virtual int MonitorRButtonUp(hoxInputPoint& point);
  virtual int MonitorRButtonDblClick(hoxInputPoint& point);
  virtual void MonitorPause();
  virtual void MonitorResume();
  virtual int MonitorEscapeKey();
  virtual const wchar_t* MonitorName() const;
  virtual void SetMonitorName(const wchar_t* name);
  virtual void MonitorLabelEditBegin();
  virtual void MonitorLabelEditEnd();

  // Takes part in the host's monitoring (the argument is the host's option word).
  void Enable(int options);
  void Disable();
  bool IsEnabled() const { return enabled_; }

  hoxInputPointMoniter(const hoxInputPointMoniter&) = delete;
  hoxInputPointMoniter& operator=(const hoxInputPointMoniter&) = delete;

 private:
  bool enabled_ = false;
  std::wstring name_;
};

namespace kvqhost {

// The host moves the cursor over these entities: every enabled monitor is consulted, in the order
// they were enabled. Answers the tooltip shown (the last non-empty one).
std::wstring DeliverCursorMove(const std::vector<hoxEntityId>& entities);
// The tooltip the monitors would give over these entities, consulted as for a cursor move but
// shown to no one (the host program's pictures carry it).
std::wstring MonitorTooltip(const std::vector<hoxEntityId>& entities);
// The engineer double-clicks over these entities; answers the last monitor's result (0 without one).
int DeliverDoubleClick(const std::vector<hoxEntityId>& entities);

}  // namespace kvqhost

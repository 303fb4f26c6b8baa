#pragma once
// The module-wide state through which the sub-modules take turns in the host's one drawing view:
// the mode that owns the view, its redraw hook, the current floor and the floor list; the point
// monitor and the pick operations that map picked entities back to members.
#include "host/CommandFunc.h"
#include "host/InputMonitor.h"
#include "host/XData.h"
#include "mfc/CString.h"
#include "services/PropertyRows.h"

#include <functional>
#include <vector>

class CPModuleInterface {
 public:
  using FloorFunc = std::function<int()>;
  using RedrawFunc = std::function<void()>;
  using FloorComboFunc = std::function<void(int)>;
  using FloorComboListFunc = std::function<void(std::vector<CString>&)>;
  using TipFunc = std::function<void(hoxXDataDict&, CString&)>;
  using PickFunc = std::function<void(hoxXDataDict&)>;
  using Setter = std::function<void(hoxXDataDict&, PropValueMap&)>;
  using After = std::function<void()>;
  using Finder = std::function<void(double, double, double, double, std::vector<hoxXDataDict>&)>;

  // Modes.
  static void SetMode(const wchar_t* mode);
  static bool IsMode(const wchar_t* mode);
  static const CString& Mode();

  // Hooks.
  static int GetCurFloor();
  static void SetCurFloorFunc(FloorFunc func);
  static void SetFloorComboFunc(FloorComboFunc func);
  static void SetFloorComboListFunc(FloorComboListFunc func);
  static void SetRedrawFunc(RedrawFunc func);
  static void ClearRedrawFunc();
  static bool HasRedrawFunc();
  static void Redraw();
  static void FillFloorCombo(int kind);
  static void FillFloorComboList(std::vector<CString>& texts);
  // Whether one of the four hooks (current floor, redraw, floor list by kind, floor list from
  // texts) holds the plain function that the argument holds: a command that set itself as a hook
  // is found by its handler. A hook of another type, an empty one, or one holding anything but a
  // plain function never matches; nor does an argument that holds no plain function.
  static bool IsHookFunc(const std::function<void()>& func);

  // The point monitor the host consults while the cursor moves over the view.
  class CMonitorLocal : public hoxInputPointMoniter {
   public:
    int MoniterInputPoint(hoxInputPoint& point, hoxInputPointMonitorResult& result) override;
    int MonitorLButtonDblClick(hoxInputPoint& point) override;

    TipFunc tipBuilder;
    PickFunc pickHandler;
  };
  static CMonitorLocal& Monitor();
  static void SetTipFunc(TipFunc func);
  static void ClearTipFunc();
  static void SetPickFunc(PickFunc func);
  static void ClearPickFunc();

  // Pick operations.
  static int PickPlanEntities(int kind, const std::vector<PropGridRow>& rows, Setter setter, After after,
                              const wchar_t* prompt);
  static void PickAtPoint(int kind, const std::vector<PropGridRow>& rows, Finder finder, Setter setter, After after,
                          const wchar_t* prompt);
  static int PickPlanEntitiesOnce(int kind, const std::vector<PropGridRow>& rows, Setter setter, const wchar_t* prompt);
  static void PickPlanEntitiesOnceNoPanel(int kind, Setter setter, const wchar_t* prompt);
  static void PickPlanEntitiesOnceOneProp(int kind, const wchar_t* name, const COleVariant& value,
                                          const wchar_t* description, Setter setter, const wchar_t* prompt);
};

// Modes of the sub-modules that own the view.
inline constexpr wchar_t kModeSpecDef[] = L"VORN_SPECDEF";
inline constexpr wchar_t kModeWind[] = L"VORN_WIND";
inline constexpr wchar_t kModeTower[] = L"VORN_TOWER";
inline constexpr wchar_t kModeBuildOrder[] = L"VORN_BORDER";
inline constexpr wchar_t kModeEnvelope[] = L"VORN_ENVELOPE";
inline constexpr wchar_t kModeColumnMu[] = L"VORN_COLMU";
inline constexpr wchar_t kModeLiveLoad[] = L"VORN_LLCO";
inline constexpr wchar_t kModeTemperature[] = L"VORN_TEMP";
inline constexpr wchar_t kModeDiagram[] = L"VORN_JSJT";

// The tower views' 3D entities carry the member identity under this set name.
inline constexpr wchar_t kTower3dSet[] = L"VORN_TOW_3D";

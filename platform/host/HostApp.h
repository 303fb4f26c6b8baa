#pragma once
// Services of the host application's executable: the building-code type, the flash tip, the
// toolbars, the monitor section of long runs and the main window with its docked bars.
#include "win/WinTypes.h"

#include <string>
#include <vector>

class CWnd;
class QControlBar;

// The host's message box with its owner window (not used here), text, caption and flags: recorded and
// answered as every message box is (the script's answer, else the default button).
int QMessageBox(CWnd* owner, const wchar_t* text, const wchar_t* caption, UINT flags);

// The project's building-code family: 1, 2, or another value (counted as 0 by the module).
int QGetBuildingCodeType();

// The full name of the command the engineer ran before the one running now (between commands: the
// last one run); "" when there is none. Commands a command runs itself do not count.
const wchar_t* QGetPreviousCommand();

// While overloaded, the engineer's host command (a ribbon button such as "kvq_layers") runs the
// module's command of that full name in its place; removing the overload (of that module command,
// or of any when none is named) gives the host command back.
void QAddRibbonCommandOverload(const wchar_t* hostCommand, const wchar_t* moduleCommand);
void QRemoveRibbonCommandOverload(const wchar_t* hostCommand, const wchar_t* moduleCommand);

// The flash tip: a small window over the view that shows one text.
void QCreateFlashTipWnd();
void QSetFlashTipFontColor(COLORREF colour);
void QSetFlashTipString(const wchar_t* text);
void QDestroyFlashTipWnd();

// The host's tool window: the module's toolbars by name.
void QClearToolWnd();
void QAddToolbar(const wchar_t* name);
void QUpdateToolWnd();

// Long runs happen inside the monitor section (the host keeps its views still meanwhile).
void QEnterMonitorSection();
void QLeaveMonitorSection();
// The monitor section that runs a worker: entered, then the callback runs at once with its
// parameter, on this thread; the worker leaves the section itself with the same parameter. Both
// calls are recorded.
using MonitorCallback = unsigned int (*)(void* param);
void QEnterMonitorSection(MonitorCallback callback, void* param);
void QLeaveMonitorSection(void* param);

// The label of the ribbon page that is current; empty until the host program is told one (its
// option --ribbon).
const wchar_t* QGetCurrentRibbonLabel();

// The host's main window and its docked bars.
CWnd* QGetMainCWnd();
void QShowControlBar(QControlBar* bar);
void QCloseWindow(QControlBar* bar);
// Docks the bar in the host's frame.
void QDockUnmanagedPane(QControlBar* bar);

namespace kvqhost {

void SetBuildingCodeType(int codeType);
void SetCurrentRibbonLabel(const std::wstring& label);

struct FlashTip {
  bool shown = false;
  COLORREF colour = 0;
  std::wstring text;
};
const FlashTip& CurrentFlashTip();
const std::vector<std::wstring>& Toolbars();
int MonitorSectionDepth();

}  // namespace kvqhost

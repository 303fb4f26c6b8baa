#pragma once
// Entering the module, moving between its ribbon pages and leaving it.
#include <string>

namespace kvq::frame {

// Module and page identifiers of the host.
inline constexpr wchar_t kRootPage[] = L"IDVORN_ROOT";

// The host switched modules (from may be null).
void OnModuleSwitched(const wchar_t* from, const wchar_t* to);
// The host switched ribbon pages (either may be null).
void OnRibbonPageSwitched(const wchar_t* from, const wchar_t* to);
// The host closes a module page.
void OnSaveOnClose(const wchar_t* name);

// The sub-module page the engineer is on (empty when none is known).
const std::wstring& CurrentPage();
// Runs the exit routine of the sub-module of a page when the page is left for another (to may be
// null): its data are saved and its view closed. Pages without a sub-module run nothing.
void LeaveSubmodulePage(const wchar_t* page, const wchar_t* to);

}  // namespace kvq::frame

// Enters the module: re-reads the host model and the parameters, drops the sub-module stores and
// shows the module's toolbars. Also the handler of entervorn.
void EnterVornModule();
// Sets the analysis parameters that the installation's dsnctrl.ini forces, and saves the parameters.
void ApplyFixedParameters();

#pragma once
// The host's command services: the command table the plug-in registers into, running commands by
// name, the command line, and the host's folders.
#include "geometry/GeVector.h"
#include "host/DrawingDatabase.h"
#include "win/WinTypes.h"

#include <functional>
#include <string>
#include <vector>

using CommandHandler = void (*)();

class hoxSelection;
struct hoxPoint3d {
  double x = 0, y = 0, z = 0;
};

namespace CommandFunc {

// Registers group + "_" + name. A name already registered in the group is replaced in place.
// Returns 0 on success, -1 for a missing group, name or handler.
int AddCommand(const wchar_t* group, const wchar_t* name, CommandHandler handler, unsigned int flags,
               const wchar_t* text, void* reserved, int index, HINSTANCE resource);
// Drops every command of the group (matched without regard to case); returns how many were dropped.
unsigned long RemoveCmdGroup(const wchar_t* group);
// Runs the command whose full name ("kvqvorn_gendata") matches without regard to case, and returns
// when it has finished: true when such a command exists. A host command the module overloads
// (QAddRibbonCommandOverload) runs the module's command. The host's own view and layer commands
// ("zoomall", "trfview", "_clax", "_save", "FrontView", "LeftView", "TopView", "orbit", "PanView",
// "ZoomView", "kvq_layers", "layershowpart") are recorded ("RunCommand zoomall"), with the two values
// when given ("RunCommand PanView 0 0").
bool RunCommand(const wchar_t* fullName);
bool RunCommand(const wchar_t* name, int first, int second);
// The id of the ribbon the engineer has open ("" when none).
const wchar_t* GetCurrentRibbonID();
// The layer that the host's drawing of that method made its own; 0 when there is none.
hoxLayerId FindLayerIDByDrawMethod(int method);
void ClearCmdHistory();

// The host's floor list (a combo box on its ribbon).
void FloorComboResetContent();
int FloorComboAddString(const wchar_t* text);
void FloorComboSetCurSel(int index);
// Copies the text of an entry into buffer (200 wide characters, cut to fit); answers the text's
// length, or a negative value when there is no such entry.
int FloorComboLBText(int index, wchar_t* buffer);

// Lets the engineer pick entities into the selection. Answers 0 when entities were picked, -1 when
// nothing was picked, any other value when the engineer ended the pick; given points receive the
// pick window's two corners in the first two cases.
int GetEntitiesC(hoxSelection& selection, const wchar_t* prompt, hoxPoint3d* first = nullptr,
                 hoxPoint3d* second = nullptr);
// One multiple pick: 0 when entities were picked.
int GetEntitiesM(hoxSelection& selection, const wchar_t* prompt);
// One entity and the point it was picked at: 0 when picked (the first entity of the answer that
// may be picked), -1 when nothing was (the point is still given), any other value when the
// engineer ended the pick.
int GetEntityS(const wchar_t* prompt, hoxEntityId& entity, hoxPoint3d& point);

// Polygon input, answered from the script ("polygon"): 0 and the polygon's points when the
// engineer entered one (three points or more), 1 (the points emptied) when the input ended.
int GetPolygon2d(std::vector<gePoint2d>& points, const wchar_t* prompt = nullptr);
// A point in space, answered from the script ("point"): 0 and the point when the engineer gave one,
// -1 when he gave none (the caller may ask again), any other value when the input ended; the
// point is left as it was unless 0 comes back.
int GetPoint3d(gePoint3d& point, const wchar_t* prompt = nullptr);
// Entities selected before a command count as its first pick while pre-selection is on (1).
void SetPreSelect(int on);

// How the view shows the drawing, and its zoom: recorded; the settings are kept per view.
void SetOpenAutoShade(int on);
void SetShowLineWidth(int on);
int IsShowLineWidth();
void SetShowScaleofLineWidth(double scale);
double GetShowScaleofLineWidth();
void Zoome();
void ZoomEntity(hoxEntityId entity, int mode);
void ZoomByScale(double scale);

// Prints a line on the host's command line. mode 1 ends the line.
void RefPrint(const wchar_t* text, int mode = 1);

// The host's message box of its script engine, with AfxMessageBox's arguments (type: MB_OK and its
// kin; the help id is not used). Shown, recorded and answered as every message box is
// (kvqhost::ShowMessageBox): by the script's next "messagebox" answer, else its default button.
int ScriptMessageBox(const wchar_t* text, UINT type = 0, UINT helpId = 0);

// The script's own parameter texts for the commands it runs ("param" entries of the host's
// script): the next one, taken off the script; null when the host runs no script parameter. The
// text stays valid until the next call. Recorded.
const wchar_t* GetScriptParamString();
// Takes the first element of the text (words are separated by blanks, tabs or commas) into element
// and removes it, with the separators before it, from the text; answers the element's place in the
// text (0 or more), or -1 when the text holds none (both left as they were).
int GetElement(std::wstring& text, std::wstring& element);
// The host amends its script with the text: recorded and shown as "[script] amend TEXT".
void AmendString(const wchar_t* text);

// The host's configuration folder and application-data folder, with a trailing separator.
const wchar_t* GetConfigPath();
const wchar_t* GetAppDataPath();
const wchar_t* GetApplicationDataPath();

}  // namespace CommandFunc

namespace kvqhost {

struct RegisteredCommand {
  std::wstring group;
  std::wstring name;
  CommandHandler handler = nullptr;
  unsigned int flags = 0;
  std::wstring FullName() const { return group + L"_" + name; }
};

// The command table in registration order.
const std::vector<RegisteredCommand>& Commands();
// The command of that full name, matched without regard to case; null when there is none.
const RegisteredCommand* FindCommand(const std::wstring& fullName);
// The full name of the command running now (empty between commands).
const std::wstring& RunningCommand();
// A command that stopped on a failure it caught itself says so; the host program then ends its
// run as it does for a command that throws. Cleared when the next command starts.
void ReportCommandFailure(const std::wstring& reason);
// The failure the last command run reported; empty when it reported none.
const std::wstring& LastCommandFailure();
// A command that the module does not provide says so; the host program's exit status then says so.
void ReportCommandUnavailable(const std::wstring& command);
const std::vector<std::wstring>& UnavailableCommands();
// A command of one of the host's other modules (a stand-in of it), which RunCommand runs by its
// full name, without regard to case, when the module has no command of that name; recorded as
// "RunCommand NAME".
void AddHostModuleCommand(const std::wstring& fullName, std::function<void()> run);
// A file the module had to write and could not: the host program's exit status then says so.
struct FileNotWritten {
  std::wstring file;
  std::wstring reason;
};
void ReportFileNotWritten(const std::wstring& file, const std::wstring& reason);
const std::vector<FileNotWritten>& FilesNotWritten();

// Everything printed on the command line since the last Clear, one entry a line.
const std::vector<std::wstring>& CommandLineLines();
void ClearCommandLine();
// Whether printed lines are echoed to standard output (the host program turns this on).
void SetCommandLineEcho(bool echo);
bool CommandLineEcho();

// The host's floor list and its selected entry (-1 when none).
const std::vector<std::wstring>& FloorComboItems();
int FloorComboCurSel();
// The engineer chooses entry index (0-based) of the floor list: the list selects it and the
// handler runs (the host program's tells the plug-in). An index the list does not have is shown
// and recorded as "[floor] ..." and changes nothing.
void ChooseFloorEntry(int index);
// What a choice in the floor list runs; none at first.
void SetFloorChoiceHandler(std::function<void(int index)> handler);

// The ribbon the engineer has open; set by tests.
void SetCurrentRibbonID(const std::wstring& ribbon);

// The host's folders; set by the host program and by tests.
void SetConfigFolder(const std::wstring& folder);
void SetAppDataFolder(const std::wstring& folder);

}  // namespace kvqhost

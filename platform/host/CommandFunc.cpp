#include "host/CommandFunc.h"

#include "core/HostRecord.h"
#include "core/HostScript.h"
#include "core/Journal.h"
#include "core/ProcessState.h"
#include "host/HostApp.h"
#include "host/ScriptEvents.h"
#include "mfc/MessageBox.h"
#include "win/CodePage.h"

#include <algorithm>
#include <cstdio>
#include <cwctype>
#include <map>
#include <optional>
#include <utility>

namespace {

struct CommandState {
  std::vector<kvqhost::RegisteredCommand> commands;
  std::map<std::wstring, size_t> byFoldedName;  // full name in lower case -> place in commands
  std::wstring running;
  std::wstring lastRun;      // the last command the engineer ran
  std::wstring previousRun;  // the one before it
  std::wstring failure;
  std::wstring pendingLine;
  std::wstring configFolder = L"./";
  std::wstring appDataFolder = L"./";
  std::vector<std::wstring> floorItems;
  int floorSelection = -1;
  std::function<void(int)> floorChoiceHandler;
  std::wstring ribbon;
  std::map<std::wstring, std::wstring> ribbonOverloads;  // host command in lower case -> module command
  std::wstring scriptParameter;  // the parameter text GetScriptParamString last gave
};

CommandState& State() {
  static CommandState state;
  return state;
}

kvq::core::JournalChannel<std::wstring>& CommandLine() {
  static kvq::core::JournalChannel<std::wstring> lines(L"command line", [](const std::wstring& line) { return line; });
  return lines;
}

kvq::core::JournalChannel<std::wstring>& Unavailable() {
  static kvq::core::JournalChannel<std::wstring> commands(L"not provided",
                                                          [](const std::wstring& command) { return command; });
  return commands;
}

kvq::core::JournalChannel<kvqhost::FileNotWritten>& NotWritten() {
  static kvq::core::JournalChannel<kvqhost::FileNotWritten> files(
      L"not written", [](const kvqhost::FileNotWritten& file) { return file.file + L": " + file.reason; });
  return files;
}

// The line being printed is dropped with the journal; the command table and folders belong to
// the registered module and the host program.
const kvq::core::ResetRegistration kResetCommandLine(L"command line", kvq::core::ResetOrder::kHost, [] {
  CommandState& state = State();
  state.pendingLine.clear();
  state.running.clear();
  state.lastRun.clear();
  state.previousRun.clear();
  state.failure.clear();
  state.configFolder = state.appDataFolder = L"./";
  state.floorItems.clear();
  state.floorSelection = -1;
  state.floorChoiceHandler = nullptr;
  state.ribbon.clear();
  state.ribbonOverloads.clear();
});

bool SameNoCase(const std::wstring& a, const std::wstring& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

std::wstring Folded(std::wstring name) {
  for (auto& c : name) c = static_cast<wchar_t>(std::towlower(c));
  return name;
}

void RebuildIndex(CommandState& state) {
  state.byFoldedName.clear();
  for (size_t i = 0; i < state.commands.size(); ++i) state.byFoldedName[Folded(state.commands[i].FullName())] = i;
}

// The host's own commands that change the view or its layers: the module may run them, the host
// records them with the values given ("RunCommand PanView 0 0").
// The commands of the host's other modules, by full name in lower case.
std::map<std::wstring, std::function<void()>>& HostModuleCommands() {
  static std::map<std::wstring, std::function<void()>> commands;
  return commands;
}

bool RunHostCommand(const std::wstring& name, const std::wstring& values) {
  if (const auto other = HostModuleCommands().find(Folded(name)); other != HostModuleCommands().end()) {
    kvqhost::RecordCall(L"RunCommand " + name);
    other->second();
    return true;
  }
  for (const wchar_t* command : {L"zoomall", L"trfview", L"_clax", L"_save", L"FrontView", L"LeftView", L"TopView",
                                 L"orbit", L"PanView", L"ZoomView", L"kvq_layers", L"layershowpart"})
    if (SameNoCase(name, command)) {
      kvqhost::RecordCall(L"RunCommand " + std::wstring(command) + values);
      return true;
    }
  return false;
}

std::wstring WithSeparator(std::wstring folder) {
  if (folder.empty()) folder = L".";
  if (folder.back() != L'/' && folder.back() != L'\\') folder += L'/';
  return folder;
}

}  // namespace

namespace CommandFunc {

int AddCommand(const wchar_t* group, const wchar_t* name, CommandHandler handler, unsigned int flags, const wchar_t*,
               void*, int, HINSTANCE) {
  if (!group || !*group || !name || !*name || !handler) return -1;
  kvqhost::RegisteredCommand command{group, name, handler, flags};
  auto& state = State();
  auto [place, added] = state.byFoldedName.try_emplace(Folded(command.FullName()), state.commands.size());
  if (added)
    state.commands.push_back(command);
  else
    state.commands[place->second] = command;
  return 0;
}

unsigned long RemoveCmdGroup(const wchar_t* group) {
  if (!group) return 0;
  auto& commands = State().commands;
  auto before = commands.size();
  std::wstring g(group);
  commands.erase(
      std::remove_if(commands.begin(), commands.end(), [&](const auto& c) { return SameNoCase(c.group, g); }),
      commands.end());
  RebuildIndex(State());
  return static_cast<unsigned long>(before - commands.size());
}

bool RunCommand(const wchar_t* fullName) {
  if (!fullName) return false;
  std::wstring wanted(fullName);
  // A host command the module overloads runs the module's command in its place.
  if (auto overload = State().ribbonOverloads.find(Folded(wanted)); overload != State().ribbonOverloads.end())
    wanted = overload->second;
  const kvqhost::RegisteredCommand* command = kvqhost::FindCommand(wanted);
  if (!command) return RunHostCommand(wanted, L"");
  CommandHandler handler = command->handler;
  // The names are copied: the handler may change the command table.
  const std::wstring commandFullName = command->FullName(), commandName = command->name;
  State().failure.clear();
  const bool typed = State().running.empty();  // typed by the engineer, not run by another command
  if (typed) {
    // The floors the engineer chose in the floor list before typing the command.
    while (auto choice = kvqhost::Script().TakeFloorChoice()) kvqhost::ChooseFloorEntry(choice->entry - 1);
    State().previousRun = std::exchange(State().lastRun, commandFullName);
  }
  {
    // The command running before is current again however the handler ends.
    struct RunningScope {
      std::wstring outer;
      explicit RunningScope(std::wstring name) : outer(std::exchange(State().running, std::move(name))) {}
      ~RunningScope() { State().running = std::move(outer); }
    } scope(wanted);
    handler();
  }
  // What the engineer does on the views the command left open, written after its mark in the script.
  if (typed && State().failure.empty() && kvqhost::Script().TakeAfterCommand(commandFullName, commandName))
    kvqhost::DeliverScriptEvents();
  return true;
}

bool RunCommand(const wchar_t* name, int first, int second) {
  if (!name) return false;
  if (!kvqhost::FindCommand(name) && !State().ribbonOverloads.count(Folded(name)))
    return RunHostCommand(name, L" " + std::to_wstring(first) + L" " + std::to_wstring(second));
  return RunCommand(name);
}

}  // namespace CommandFunc

void QAddRibbonCommandOverload(const wchar_t* hostCommand, const wchar_t* moduleCommand) {
  if (!hostCommand || !moduleCommand) return;
  kvqhost::RecordCall(L"QAddRibbonCommandOverload " + std::wstring(hostCommand) + L" " + moduleCommand);
  State().ribbonOverloads[Folded(hostCommand)] = moduleCommand;
}

void QRemoveRibbonCommandOverload(const wchar_t* hostCommand, const wchar_t* moduleCommand) {
  if (!hostCommand) return;
  auto found = State().ribbonOverloads.find(Folded(hostCommand));
  if (found == State().ribbonOverloads.end() || (moduleCommand && !SameNoCase(found->second, moduleCommand))) return;
  kvqhost::RecordCall(L"QRemoveRibbonCommandOverload " + std::wstring(hostCommand));
  State().ribbonOverloads.erase(found);
}

const wchar_t* QGetPreviousCommand() {
  const CommandState& state = State();
  return (state.running.empty() ? state.lastRun : state.previousRun).c_str();
}

namespace CommandFunc {

const wchar_t* GetCurrentRibbonID() { return State().ribbon.c_str(); }

hoxLayerId FindLayerIDByDrawMethod(int method) {
  for (const auto& [name, layer] : CurrentDrawing().layers())
    if (method != 0 && layer.drawMethod == method) return layer.id;
  return 0;
}

void ClearCmdHistory() { kvqhost::RecordCall(L"ClearCmdHistory"); }

void FloorComboResetContent() {
  State().floorItems.clear();
  State().floorSelection = -1;
}

int FloorComboAddString(const wchar_t* text) {
  State().floorItems.emplace_back(text ? text : L"");
  return static_cast<int>(State().floorItems.size()) - 1;
}

void FloorComboSetCurSel(int index) {
  const auto& items = State().floorItems;
  State().floorSelection = index >= 0 && index < static_cast<int>(items.size()) ? index : -1;
}

int FloorComboLBText(int index, wchar_t* buffer) {
  constexpr size_t kCapacity = 200;
  const auto& items = State().floorItems;
  if (index < 0 || index >= static_cast<int>(items.size()) || !buffer) return -1;
  std::wstring text = items[static_cast<size_t>(index)].substr(0, kCapacity - 1);
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = 0;
  return static_cast<int>(text.size());
}

void RefPrint(const wchar_t* text, int mode) {
  auto& s = State();
  s.pendingLine += text ? text : L"";
  if (mode != 1) return;
  if (kvqhost::HostEcho()) {
    std::string utf8 = kvq::WideToUtf8(s.pendingLine);
    std::fprintf(stdout, "%s\n", utf8.c_str());
    std::fflush(stdout);
  }
  CommandLine().Add(std::move(s.pendingLine));
  s.pendingLine.clear();
}

int ScriptMessageBox(const wchar_t* text, UINT type, UINT) { return kvqhost::ShowMessageBox(text, L"", type); }

const wchar_t* GetScriptParamString() {
  std::optional<std::wstring> text = kvqhost::Script().TakeParameterText();
  if (!text) return nullptr;
  State().scriptParameter = std::move(*text);
  kvqhost::RecordCall(L"GetScriptParamString " + State().scriptParameter);
  return State().scriptParameter.c_str();
}

int GetElement(std::wstring& text, std::wstring& element) {
  auto separator = [](wchar_t ch) { return ch == L' ' || ch == L',' || ch == L'\t'; };
  const auto first = std::find_if_not(text.begin(), text.end(), separator);
  if (first == text.end()) return -1;
  const auto last = std::find_if(first, text.end(), separator);
  const int position = static_cast<int>(first - text.begin());
  element.assign(first, last);
  text.erase(text.begin(), last);
  return position;
}

void AmendString(const wchar_t* text) {
  const std::wstring amended = text ? text : L"";
  kvqhost::RecordCall(L"AmendString " + amended);
  kvqhost::HostShow(L"script", L"amend " + amended);
}

const wchar_t* GetConfigPath() { return State().configFolder.c_str(); }
const wchar_t* GetAppDataPath() { return State().appDataFolder.c_str(); }
const wchar_t* GetApplicationDataPath() { return State().appDataFolder.c_str(); }

}  // namespace CommandFunc

namespace kvqhost {

const std::vector<RegisteredCommand>& Commands() { return State().commands; }
const RegisteredCommand* FindCommand(const std::wstring& fullName) {
  auto place = State().byFoldedName.find(Folded(fullName));
  return place == State().byFoldedName.end() ? nullptr : &State().commands[place->second];
}
const std::wstring& RunningCommand() { return State().running; }
void ReportCommandFailure(const std::wstring& reason) { State().failure = reason; }
void ReportCommandUnavailable(const std::wstring& command) { Unavailable().Add(command); }
const std::vector<std::wstring>& UnavailableCommands() { return Unavailable().records(); }
void AddHostModuleCommand(const std::wstring& fullName, std::function<void()> run) {
  HostModuleCommands()[Folded(fullName)] = std::move(run);
}

void ReportFileNotWritten(const std::wstring& file, const std::wstring& reason) { NotWritten().Add({file, reason}); }
const std::vector<FileNotWritten>& FilesNotWritten() { return NotWritten().records(); }
const std::wstring& LastCommandFailure() { return State().failure; }
const std::vector<std::wstring>& CommandLineLines() { return CommandLine().records(); }
void ClearCommandLine() {
  CommandLine().Clear();
  State().pendingLine.clear();
}
void SetCommandLineEcho(bool echo) { SetHostEcho(echo); }
bool CommandLineEcho() { return HostEcho(); }
const std::vector<std::wstring>& FloorComboItems() { return State().floorItems; }
int FloorComboCurSel() { return State().floorSelection; }

void ChooseFloorEntry(int index) {
  CommandState& state = State();
  if (index < 0 || static_cast<size_t>(index) >= state.floorItems.size()) {
    const std::wstring what = L"no entry " + std::to_wstring(index + 1) + L" in the floor list";
    HostShow(L"floor", what);
    RecordCall(L"floor " + what);
    return;
  }
  CommandFunc::FloorComboSetCurSel(index);
  RecordCall(L"floor " + std::to_wstring(index + 1));
  if (state.floorChoiceHandler) state.floorChoiceHandler(index);
}

void SetFloorChoiceHandler(std::function<void(int index)> handler) { State().floorChoiceHandler = std::move(handler); }
void SetCurrentRibbonID(const std::wstring& ribbon) { State().ribbon = ribbon; }
void SetConfigFolder(const std::wstring& folder) { State().configFolder = WithSeparator(folder); }
void SetAppDataFolder(const std::wstring& folder) { State().appDataFolder = WithSeparator(folder); }

}  // namespace kvqhost

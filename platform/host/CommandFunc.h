#pragma once
// The host's command services: the command table the plug-in registers into, running commands by
// name, the command line, and the host's folders.
#include "win/WinTypes.h"

#include <string>
#include <vector>

using CommandHandler = void (*)();

namespace CommandFunc {

// Registers group + "_" + name. A name already registered in the group is replaced in place.
// Returns 0 on success, -1 for a missing group, name or handler.
int AddCommand(const wchar_t* group, const wchar_t* name, CommandHandler handler, unsigned int flags,
               const wchar_t* text, void* reserved, int index, HINSTANCE resource);
// Drops every command of the group (matched without regard to case); returns how many were dropped.
unsigned long RemoveCmdGroup(const wchar_t* group);
// Runs the command whose full name ("kvqvorn_gendata") matches without regard to case, and returns
// when it has finished: true when such a command exists.
bool RunCommand(const wchar_t* fullName);
void ClearCmdHistory();

// Prints a line on the host's command line. mode 1 ends the line.
void RefPrint(const wchar_t* text, int mode = 1);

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
// The full name of the command running now (empty between commands).
const std::wstring& RunningCommand();

// Everything printed on the command line since the last Clear, one entry a line.
const std::vector<std::wstring>& CommandLineLines();
void ClearCommandLine();
// Whether printed lines are echoed to standard output (the host program turns this on).
void SetCommandLineEcho(bool echo);

// The host's folders; set by the host program and by tests.
void SetConfigFolder(const std::wstring& folder);
void SetAppDataFolder(const std::wstring& folder);

}  // namespace kvqhost

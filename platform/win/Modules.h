#pragma once
// Loading libraries by file name at run time, as the module asks the Windows loader. Nothing is
// loaded from disk here: a library is "there" only when the process registered it in-process under
// a file path, or a provider made it there on demand (below), with the procedures it exports. A bare file name is looked for
// in the host executable's folder first, then as given, as the loader searches. Loading a
// registered library gives the same handle every time and counts one load; FreeLibrary gives one
// back. The registration (and the handle) stays while the process runs, whatever the count.
//
// The sibling libraries the module asks for by name:
// - "membercalc.dll" (in the host executable's folder): "get_wind_force", the building-code
//   wind pressure of the automatic wind (22 arguments by address, the pressure in the last). Without
//   it the automatic wind takes its ordinary rules; tests register a recording one. The library is
//   provided by default with "get_steel_ts" only, the steel temperature under fire of the
//   temperature page (building/SteelFireLibrary.h).
// - "omber.dll" (in the host executable's folder): the reinforced-concrete design routines of the
//   exports. The building model's stand-in provides it when the project folder holds its file of
//   designed reinforcement (building/RcDesignLibrary.h).
#include "win/WinTypes.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

using FARPROC = void (*)();

#define ERROR_MOD_NOT_FOUND 126u
#define ERROR_PROC_NOT_FOUND 127u

// The full path of a module's file; null asks for the host executable. Returns the characters
// written without the terminator, or the buffer size when the path was cut to fit (terminated).
DWORD GetModuleFileNameW(HMODULE module, wchar_t* buffer, DWORD size);
// The registered library at path; null (ERROR_MOD_NOT_FOUND) when none is registered there.
HMODULE LoadLibraryW(const wchar_t* path);
// An exported procedure of a loaded library; null (ERROR_PROC_NOT_FOUND) when it has none of that name.
FARPROC GetProcAddress(HMODULE module, const char* name);
// Gives back one load of a loaded library: TRUE; FALSE (ERROR_INVALID_HANDLE) for a handle that is
// no registered library's or whose loads were all given back.
BOOL FreeLibrary(HMODULE module);

namespace kvq {

// Registers a library at a file path (a Windows or a local path) with its exported procedures; a
// registration at the same path replaces the procedures and keeps the handle. Registrations last
// until the process state is reset.
void RegisterInProcessLibrary(const std::filesystem::path& file, std::map<std::string, FARPROC> procedures);
// The loads of the library registered at file that were not given back; 0 for none registered.
int InProcessLibraryLoads(const std::filesystem::path& file);

// A library made on demand: when a load asks for fileName in the host executable's folder (or by
// the bare name) and nothing is registered there, provide gives its procedures, and the library is
// registered there as RegisterInProcessLibrary does; nullopt leaves it missing, to be asked again
// at the next load. A provider is code, not state: it stays for the process (set at start-up).
using LibraryProvider = std::function<std::optional<std::map<std::string, FARPROC>>()>;
void SetInProcessLibraryProvider(const std::wstring& fileName, LibraryProvider provide);

}  // namespace kvq

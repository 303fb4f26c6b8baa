#pragma once
// Loading libraries by file name at run time, as the module asks the Windows loader. Nothing is
// loaded from disk here: a library is "there" only when the process registered it in-process under
// a file path (none is by default), with the procedures it exports. Loading a registered library
// gives the same handle every time; nothing is ever unloaded while the process runs.
#include "win/WinTypes.h"

#include <filesystem>
#include <map>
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

namespace kvq {

// Registers a library at a file path (a Windows or a local path) with its exported procedures; a
// registration at the same path replaces the procedures and keeps the handle. Registrations last
// until the process state is reset.
void RegisterInProcessLibrary(const std::filesystem::path& file, std::map<std::string, FARPROC> procedures);

}  // namespace kvq

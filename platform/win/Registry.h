#pragma once
// The registry calls the module makes to find installed programs, answered from a private-profile
// file that stands for the machine's registry: one section per key, named by its full path
// ("HKEY_LOCAL_MACHINE\SOFTWARE\SIMULIA\Abaqus"), one "name=value" line per text value, "@" for
// the key's default value. Without such a file (the default) no key exists. Keys are read only;
// the 32- and 64-bit views are one.
#include "win/FileApi.h"
#include "win/WinTypes.h"

#include <filesystem>

struct HKEY__ {
  int unused;
};
using HKEY = HKEY__*;
using REGSAM = DWORD;

#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<std::uintptr_t>(0x80000002u)))
#define KEY_QUERY_VALUE 0x0001u
#define KEY_READ 0x20019u
#define KEY_WOW64_32KEY 0x0200u
#define KEY_WOW64_64KEY 0x0100u
#define REG_SZ 1u
#define ERROR_MORE_DATA 234u

// Opens a key below HKEY_LOCAL_MACHINE (the only root here): ERROR_SUCCESS and the key's handle
// when its section exists, else ERROR_FILE_NOT_FOUND.
LONG RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD options, REGSAM access, HKEY* result);
// A text value of an open key (null or "" name: the default value) as REG_SZ: copies it, in the
// platform's wide characters (wchar_t) with its terminator, into data when size (bytes) allows, and sets size to the
// bytes needed. ERROR_FILE_NOT_FOUND for a missing value, ERROR_MORE_DATA when the buffer is too small.
LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD* reserved, DWORD* type, BYTE* data, DWORD* size);
LONG RegCloseKey(HKEY key);

namespace kvq {
// The file that stands for the registry; an empty path means none. Reset with the process state.
void SetRegistryFile(const std::filesystem::path& file);
}  // namespace kvq

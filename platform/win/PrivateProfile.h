#pragma once
// Private-profile (INI) files with the Win32 rules: "[section]" headers and "key=value" lines,
// section and key names matched without regard to case, names and values trimmed of blanks and a
// value's enclosing quotes removed, the default answered only when the key is absent (an empty
// value reads as empty), and a write creating the file, the section or the key as needed.
// Files are in the ANSI code page; the wide calls convert at the boundary. A write replaces the file
// through a temporary file and a rename, so that the other sections survive a crash half-way.
// A file name without a folder is taken in the current directory.
#include "win/WinTypes.h"

#include <filesystem>

// Copies the key's value (or the default, trailing blanks removed) into the buffer, cut to size - 1
// characters, and returns the number copied. A null section or key answers the default.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName);
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName);
// Writes key=value into the section. A null value deletes the key, a null key the whole section.
// Names or values holding a line end, a key holding "=" or a section holding "]" are refused
// (they would change other lines of the file). FALSE when the file cannot be written; it is then
// left as it was.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName);

namespace kvq {
// The narrow calls on a file named by a file-system path (no conversion of the name through the
// ANSI code page, so no character of a folder name is lost).
DWORD GetPrivateProfileStringAt(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                                const std::filesystem::path& file);
BOOL WritePrivateProfileStringAt(LPCSTR section, LPCSTR key, LPCSTR value, const std::filesystem::path& file);
}  // namespace kvq

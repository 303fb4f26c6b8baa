#pragma once
// Private-profile (INI) files with the Win32 rules: "[section]" headers and "key=value" lines,
// section and key names matched without regard to case, names and values trimmed of blanks and a
// value's enclosing quotes removed, the default answered only when the key is absent (an empty
// value reads as empty), and a write creating the file, the section or the key as needed.
// Files are in the ANSI code page; the wide calls convert at the boundary (bytes that do not decode
// read as U+FFFD). A write replaces the file atomically (kvq::ReplaceFileContent), so that the
// other sections survive a crash or a full disk, and keeps every line it does not change byte for
// byte, line ends included. A file name without a folder is taken in the current directory.
#include "win/WinTypes.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

// Copies the key's value (or the default, trailing blanks removed) into the buffer, cut to size - 1
// characters, and returns the number copied. A value holding a NUL ends there. A null section or
// key answers the default.
DWORD GetPrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                               LPCSTR fileName);
DWORD GetPrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR defaultValue, LPWSTR buffer, DWORD size,
                               LPCWSTR fileName);
// Writes key=value into the section. A null value deletes the key, a null key the whole section.
// Names or values holding a line end, a key holding "=" or starting with "[" or ";", and a section
// holding "]" are refused (they would change other lines of the file or not read back). FALSE when
// the file cannot be written; it is then left as it was.
BOOL WritePrivateProfileStringA(LPCSTR section, LPCSTR key, LPCSTR value, LPCSTR fileName);
BOOL WritePrivateProfileStringW(LPCWSTR section, LPCWSTR key, LPCWSTR value, LPCWSTR fileName);

namespace kvq {
// The narrow calls on a file named by a file-system path (no conversion of the name through the
// ANSI code page, so no character of a folder name is lost).
DWORD GetPrivateProfileStringAt(LPCSTR section, LPCSTR key, LPCSTR defaultValue, LPSTR buffer, DWORD size,
                                const std::filesystem::path& file);
BOOL WritePrivateProfileStringAt(LPCSTR section, LPCSTR key, LPCSTR value, const std::filesystem::path& file);
// The key's stored value, whole (enclosing quotes removed; a NUL and what follows kept), or nullopt
// when the section or the key is absent.
std::optional<std::string> ReadPrivateProfileValue(LPCSTR section, LPCSTR key, const std::filesystem::path& file);
// Whether the file has the section (a header line of that name, even without keys under it).
bool PrivateProfileHasSection(LPCSTR section, const std::filesystem::path& file);
// The same two on a file's bytes held in memory: the key's stored value in them, and the bytes the
// file would hold after WritePrivateProfileStringAt wrote key=value (nullopt for a name or value
// such a write refuses; deleting is not offered).
std::optional<std::string> PrivateProfileValueIn(std::string_view bytes, LPCSTR section, LPCSTR key);
std::optional<std::string> PrivateProfileWithString(std::string_view bytes, LPCSTR section, LPCSTR key, LPCSTR value);
}  // namespace kvq

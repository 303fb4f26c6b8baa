#pragma once
// The Windows file and folder calls the module makes: the current directory, creating, copying
// and deleting files and folders, existence tests and folder listings. Paths are Windows paths
// (backslashes allowed, mapped by kvq::ToFsPath); relative paths start at the current directory.
// Failures return FALSE/0 and leave their cause in GetLastError, as on Windows.
#include "win/WinTypes.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#define ERROR_SUCCESS 0u
#define ERROR_FILE_NOT_FOUND 2u
#define ERROR_PATH_NOT_FOUND 3u
#define ERROR_ACCESS_DENIED 5u
#define ERROR_INVALID_HANDLE 6u
#define ERROR_NO_MORE_FILES 18u
#define ERROR_FILE_EXISTS 80u
#define ERROR_INVALID_PARAMETER 87u
#define ERROR_DISK_FULL 112u
#define ERROR_DIR_NOT_EMPTY 145u
#define ERROR_ALREADY_EXISTS 183u

#define INVALID_FILE_ATTRIBUTES 0xFFFFFFFFu
#define FILE_ATTRIBUTE_DIRECTORY 0x10u
#define FILE_ATTRIBUTE_NORMAL 0x80u

DWORD GetLastError();
void SetLastError(DWORD error);

// Writes the current directory and returns its length; when the buffer is too small, returns the
// size needed including the terminator and writes nothing.
DWORD GetCurrentDirectoryW(DWORD bufferLength, wchar_t* buffer);
BOOL SetCurrentDirectoryW(const wchar_t* path);
// Creates one folder; fails with ERROR_ALREADY_EXISTS when it is there, ERROR_PATH_NOT_FOUND when
// its parent is missing.
BOOL CreateDirectoryW(const wchar_t* path, void* securityAttributes);
// Removes an empty folder; fails with ERROR_DIR_NOT_EMPTY otherwise.
BOOL RemoveDirectoryW(const wchar_t* path);
// Copies a file; with failIfExists an existing target is kept and the call fails. The copy replaces
// the target atomically (kvq::AtomicFile): a failed copy leaves the target as it was.
BOOL CopyFileW(const wchar_t* source, const wchar_t* target, BOOL failIfExists);
BOOL DeleteFileW(const wchar_t* path);
// FILE_ATTRIBUTE_DIRECTORY or FILE_ATTRIBUTE_NORMAL, or INVALID_FILE_ATTRIBUTES when absent.
DWORD GetFileAttributesW(const wchar_t* path);
BOOL PathFileExistsW(const wchar_t* path);

// Folder listing: FindFirstFileW takes "folder\*" or "folder\*.*" (or any name pattern with * and ?)
// and gives the matching entries one by one, "." and ".." included, in name order.
struct WIN32_FIND_DATAW {
  DWORD dwFileAttributes = 0;
  std::uint64_t nFileSize = 0;
  wchar_t cFileName[MAX_PATH] = {};
};
using HANDLE = void*;
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))
HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* data);
BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data);
BOOL FindClose(HANDLE find);

namespace kvq {

// The entries of a folder matching a pattern (* and ? as on Windows, without regard to case), in
// name order.
struct FolderEntry {
  std::wstring name;
  bool isFolder = false;
  std::uint64_t size = 0;
};
std::vector<FolderEntry> ListFolder(const std::filesystem::path& folder, std::wstring_view namePattern);

}  // namespace kvq

/*
 * Carries out the Win32 file and folder calls on std::filesystem, without letting its exceptions
 * out where an error code can be taken instead. Paths are converted by kvq::ToFsPath on the way
 * in, and std::error_code results become Windows error numbers in a per-thread last error that the
 * calls set through shared helpers. A search takes a sorted snapshot from kvq::ListFolder when it
 * starts, then walks it by index; the handle owns that snapshot until FindClose.
 */
#include "win/FileApi.h"

#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <algorithm>
#include <cerrno>
#include <cwctype>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// Held per thread, so a failure on one thread cannot replace the cause another is about to read.
thread_local DWORD g_lastError = ERROR_SUCCESS;

BOOL Fail(DWORD error) {
  g_lastError = error;
  return FALSE;
}

HANDLE FailFind(DWORD error) {
  g_lastError = error;
  return INVALID_HANDLE_VALUE;
}

BOOL Succeed() {
  g_lastError = ERROR_SUCCESS;
  return TRUE;
}

// A missing name maps to ERROR_PATH_NOT_FOUND because calls that need an existing file or folder
// mostly test for it first and report ERROR_FILE_NOT_FOUND themselves. Codes not listed end as
// ERROR_ACCESS_DENIED.
DWORD ErrorOf(const std::error_code& ec) {
  if (ec == std::errc::no_such_file_or_directory) return ERROR_PATH_NOT_FOUND;
  if (ec == std::errc::permission_denied || ec == std::errc::operation_not_permitted) return ERROR_ACCESS_DENIED;
  if (ec == std::errc::directory_not_empty) return ERROR_DIR_NOT_EMPTY;
  if (ec == std::errc::file_exists) return ERROR_ALREADY_EXISTS;
  return ERROR_ACCESS_DENIED;
}

// Follows symbolic links, so a dangling link counts as absent, as does a path whose status cannot
// be read. isFolder is written only when the result is true, so callers initialise it.
bool Exists(const fs::path& path, bool* isFolder = nullptr) {
  std::error_code ec;
  fs::file_status status = fs::status(path, ec);
  if (ec || !fs::exists(status)) return false;
  if (isFolder) *isFolder = fs::is_directory(status);
  return true;
}

// Windows wildcard match without regard to case: * any run, ? one character.
bool MatchesPattern(std::wstring_view name, std::wstring_view pattern) {
  // On Windows "*.*" also matches names without a dot, which the plain matching below would
  // reject.
  if (pattern == L"*.*") pattern = L"*";
  // starP is the last star seen and starN the end of the run it covers. On a mismatch the star
  // takes one more character and matching resumes after it: for "abcb" against "*b", the first b
  // matches, c does not, and the star grows to "abc" before the last b fits.
  std::size_t n = 0, p = 0, starP = std::wstring_view::npos, starN = 0;
  auto same = [](wchar_t a, wchar_t b) { return std::towupper(a) == std::towupper(b); };
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == L'?' || same(pattern[p], name[n]))) {
      ++p;
      ++n;
    } else if (p < pattern.size() && pattern[p] == L'*') {
      starP = p++;
      starN = n;
    } else if (starP != std::wstring_view::npos) {
      p = starP + 1;
      n = ++starN;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == L'*') ++p;
  // Left-over stars match an empty run, so "a*" accepts "a"; any other remainder means the name
  // ended too early.
  return p == pattern.size();
}

struct FindState {
  std::vector<kvq::FolderEntry> entries;
  std::size_t next = 0;
};

// Names longer than MAX_PATH - 1 characters are cut to leave room for the terminator.
void Fill(const kvq::FolderEntry& entry, WIN32_FIND_DATAW* data) {
  data->dwFileAttributes = entry.isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
  data->nFileSize = entry.size;
  std::size_t length = std::min<std::size_t>(entry.name.size(), MAX_PATH - 1);
  std::copy_n(entry.name.begin(), length, data->cFileName);
  data->cFileName[length] = L'\0';
}

}  // namespace

DWORD GetLastError() { return g_lastError; }
void SetLastError(DWORD error) { g_lastError = error; }

DWORD GetCurrentDirectoryW(DWORD bufferLength, wchar_t* buffer) {
  std::error_code ec;
  fs::path current = fs::current_path(ec);
  if (ec) {
    Fail(ErrorOf(ec));
    return 0;
  }
  std::wstring text = kvq::FromFsPath(current);
  // The two results differ by the terminator: a 10-character path returns 11 for a buffer of 10,
  // but 10 once the buffer holds 11. This branch leaves the last error untouched.
  if (!buffer || bufferLength <= text.size()) return static_cast<DWORD>(text.size() + 1);
  std::copy(text.begin(), text.end(), buffer);
  buffer[text.size()] = L'\0';
  Succeed();
  return static_cast<DWORD>(text.size());
}

BOOL SetCurrentDirectoryW(const wchar_t* path) {
  if (!path || !*path) return Fail(ERROR_INVALID_PARAMETER);
  std::error_code ec;
  fs::current_path(kvq::ToFsPath(path), ec);
  return ec ? Fail(ErrorOf(ec)) : Succeed();
}

BOOL CreateDirectoryW(const wchar_t* path, void* /*securityAttributes*/) {
  if (!path || !*path) return Fail(ERROR_INVALID_PARAMETER);
  fs::path target = kvq::ToFsPath(path);
  // Tested first because fs::create_directory returns false without an error for an existing
  // folder, which would hide the cause.
  if (Exists(target)) return Fail(ERROR_ALREADY_EXISTS);
  std::error_code ec;
  if (!fs::create_directory(target, ec) || ec) return Fail(ec ? ErrorOf(ec) : ERROR_ACCESS_DENIED);
  return Succeed();
}

BOOL RemoveDirectoryW(const wchar_t* path) {
  if (!path || !*path) return Fail(ERROR_INVALID_PARAMETER);
  fs::path target = kvq::ToFsPath(path);
  bool isFolder = false;
  if (!Exists(target, &isFolder)) return Fail(ERROR_FILE_NOT_FOUND);
  // fs::remove deletes plain files too, so they must be turned away here.
  if (!isFolder) return Fail(ERROR_INVALID_PARAMETER);
  std::error_code ec;
  if (!fs::remove(target, ec) || ec) return Fail(ec ? ErrorOf(ec) : ERROR_DIR_NOT_EMPTY);
  return Succeed();
}

BOOL CopyFileW(const wchar_t* source, const wchar_t* target, BOOL failIfExists) {
  if (!source || !target) return Fail(ERROR_INVALID_PARAMETER);
  fs::path from = kvq::ToFsPath(source);
  fs::path to = kvq::ToFsPath(target);
  bool isFolder = false;
  if (!Exists(from, &isFolder) || isFolder) return Fail(ERROR_FILE_NOT_FOUND);
  bool targetIsFolder = false;
  if (Exists(to, &targetIsFolder)) {
    if (failIfExists) return Fail(ERROR_FILE_EXISTS);
    if (targetIsFolder) return Fail(ERROR_ACCESS_DENIED);
  }
  // The copy is written as every project file is, so that a full disk leaves no cut copy behind.
  std::ifstream in(from, std::ios::binary);
  if (!in) return Fail(ERROR_ACCESS_DENIED);
  kvq::AtomicFile out(to);
  std::vector<char> chunk(64 * 1024);
  while (!out.Failed() && in) {
    in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
    // The last read usually comes up short and sets the stream's fail state, yet gcount still
    // counts its bytes, so they are written before the loop tests the stream: 100 KB goes out as
    // 64 KB, then 36 KB.
    out.Write(std::string_view(chunk.data(), static_cast<std::size_t>(in.gcount())));
  }
  // Must come before Commit, or a partly read source would replace the target. Reaching the end of
  // the file does not set bad().
  if (in.bad()) return Fail(ERROR_ACCESS_DENIED);
  if (out.Commit()) return Succeed();
  const int cause = out.SystemError();
  return Fail(cause == ENOSPC || cause == EDQUOT    ? ERROR_DISK_FULL
              : cause == ENOENT || cause == ENOTDIR ? ERROR_PATH_NOT_FOUND
                                                    : ERROR_ACCESS_DENIED);
}

BOOL DeleteFileW(const wchar_t* path) {
  if (!path) return Fail(ERROR_INVALID_PARAMETER);
  fs::path target = kvq::ToFsPath(path);
  bool isFolder = false;
  if (!Exists(target, &isFolder)) return Fail(ERROR_FILE_NOT_FOUND);
  // fs::remove would also delete an empty folder, so folders are refused before it.
  if (isFolder) return Fail(ERROR_ACCESS_DENIED);
  std::error_code ec;
  fs::remove(target, ec);
  return ec ? Fail(ErrorOf(ec)) : Succeed();
}

DWORD GetFileAttributesW(const wchar_t* path) {
  bool isFolder = false;
  if (!path || !Exists(kvq::ToFsPath(path), &isFolder)) {
    Fail(ERROR_FILE_NOT_FOUND);
    return INVALID_FILE_ATTRIBUTES;
  }
  Succeed();
  return isFolder ? FILE_ATTRIBUTE_DIRECTORY : FILE_ATTRIBUTE_NORMAL;
}

BOOL PathFileExistsW(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

HANDLE FindFirstFileW(const wchar_t* pattern, WIN32_FIND_DATAW* data) {
  if (!pattern || !data) return FailFind(ERROR_INVALID_PARAMETER);
  std::wstring text(pattern);
  // Splits at the last separator of either kind: "data\*.txt" gives "data" and "*.txt", a bare
  // "*.txt" searches ".", and "\*" leaves an empty folder part that stands for the root.
  std::size_t cut = text.find_last_of(L"\\/");
  std::wstring folder = cut == std::wstring::npos ? L"." : text.substr(0, cut);
  std::wstring namePattern = cut == std::wstring::npos ? text : text.substr(cut + 1);
  fs::path folderPath = kvq::ToFsPath(folder.empty() ? L"/" : folder);
  bool isFolder = false;
  if (!Exists(folderPath, &isFolder) || !isFolder) return FailFind(ERROR_PATH_NOT_FOUND);
  auto state = std::make_unique<FindState>();
  state->entries = kvq::ListFolder(folderPath, namePattern);
  // "*" matches "." and "..", so even an empty folder passes here; only a narrower pattern can
  // find nothing.
  if (state->entries.empty()) return FailFind(ERROR_FILE_NOT_FOUND);
  Fill(state->entries[state->next++], data);
  Succeed();
  // Ownership passes to the caller's handle; the earlier returns free the state through the
  // unique_ptr.
  return state.release();
}

BOOL FindNextFileW(HANDLE find, WIN32_FIND_DATAW* data) {
  if (!find || find == INVALID_HANDLE_VALUE || !data) return Fail(ERROR_INVALID_HANDLE);
  auto* state = static_cast<FindState*>(find);
  // Running out of entries does not free the state, so the caller still has to call FindClose,
  // once per handle.
  if (state->next >= state->entries.size()) return Fail(ERROR_NO_MORE_FILES);
  Fill(state->entries[state->next++], data);
  return Succeed();
}

BOOL FindClose(HANDLE find) {
  if (!find || find == INVALID_HANDLE_VALUE) return Fail(ERROR_INVALID_HANDLE);
  delete static_cast<FindState*>(find);
  return Succeed();
}

namespace kvq {

std::vector<FolderEntry> ListFolder(const fs::path& folder, std::wstring_view namePattern) {
  std::vector<FolderEntry> entries;
  // fs::directory_iterator skips these two names, so they are added by hand under the same pattern
  // test.
  for (const wchar_t* dots : {L".", L".."})
    if (MatchesPattern(dots, namePattern)) entries.push_back({dots, true, 0});
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    FolderEntry entry;
    entry.name = FromFsPath(it->path().filename());
    if (!MatchesPattern(entry.name, namePattern)) continue;
    // Kept apart from ec, so that one entry whose type or size cannot be read does not end the
    // loop.
    std::error_code statusError;
    entry.isFolder = it->is_directory(statusError);
    if (!entry.isFolder) entry.size = it->file_size(statusError);
    entries.push_back(std::move(entry));
  }
  // The iterator's order is unspecified. This compares character codes, so unlike the matching it
  // regards case: "B" comes before "a".
  std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace kvq

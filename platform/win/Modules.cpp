#include "win/Modules.h"

#include "core/ProcessState.h"
#include "win/FileApi.h"
#include "win/Paths.h"

#include <algorithm>
#include <memory>
#include <system_error>

namespace {

struct Library {
  HINSTANCE__ handle{};
  std::map<std::string, FARPROC> procedures;
  int loads = 0;  // LoadLibraryW calls not given back with FreeLibrary
};

// Libraries by their normalised path; each handle is the address of its own record, so it stays
// the same for as long as the registration lasts.
std::map<std::filesystem::path, std::unique_ptr<Library>>& Libraries() {
  static std::map<std::filesystem::path, std::unique_ptr<Library>> libraries;
  return libraries;
}

const kvq::core::ResetRegistration kResetLibraries(L"in-process libraries", kvq::core::ResetOrder::kPlatform,
                                                   [] { Libraries().clear(); });

std::filesystem::path Normalised(const std::filesystem::path& file) { return file.lexically_normal(); }

std::filesystem::path ExecutablePath() {
  std::error_code error;
  std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? std::filesystem::path() : path;
}

Library* LibraryOf(HMODULE module) {
  if (module == nullptr) return nullptr;
  for (const auto& [path, library] : Libraries())
    if (&library->handle == module) return library.get();
  return nullptr;
}

Library* LibraryAt(const std::filesystem::path& file) {
  auto found = Libraries().find(Normalised(file));
  return found == Libraries().end() ? nullptr : found->second.get();
}

std::map<std::wstring, kvq::LibraryProvider>& Providers() {
  static std::map<std::wstring, kvq::LibraryProvider> providers;
  return providers;
}

// The provider's library for a path in the host executable's folder (or a bare name), registered
// there when the provider gives one.
Library* ProvidedLibrary(const wchar_t* path) {
  const std::filesystem::path file = kvq::ToFsPath(path);
  const std::filesystem::path executable = ExecutablePath();
  if (executable.empty()) return nullptr;
  const std::filesystem::path folder = executable.parent_path();
  if (file.has_parent_path() && Normalised(file.parent_path()) != Normalised(folder)) return nullptr;
  auto provider = Providers().find(kvq::FromFsPath(file.filename()));
  if (provider == Providers().end()) return nullptr;
  std::optional<std::map<std::string, FARPROC>> procedures = provider->second();
  if (!procedures) return nullptr;
  kvq::RegisterInProcessLibrary(folder / file.filename(), std::move(*procedures));
  return LibraryAt(folder / file.filename());
}

// A bare file name: the host executable's folder first, then the name as given.
Library* FindLibrary(const wchar_t* path) {
  const std::filesystem::path file = kvq::ToFsPath(path);
  if (!file.has_parent_path()) {
    const std::filesystem::path executable = ExecutablePath();
    if (!executable.empty())
      if (Library* library = LibraryAt(executable.parent_path() / file)) return library;
  }
  return LibraryAt(file);
}

}  // namespace

DWORD GetModuleFileNameW(HMODULE module, wchar_t* buffer, DWORD size) {
  std::filesystem::path file;
  if (module == nullptr) {
    file = ExecutablePath();
  } else {
    for (const auto& [path, library] : Libraries())
      if (&library->handle == module) file = path;
  }
  if (file.empty() || buffer == nullptr || size == 0) {
    SetLastError(file.empty() ? ERROR_MOD_NOT_FOUND : ERROR_INVALID_PARAMETER);
    return 0;
  }
  const std::wstring text = kvq::FromFsPath(file);
  const std::size_t count = std::min<std::size_t>(text.size(), size - 1);
  std::copy_n(text.begin(), count, buffer);
  buffer[count] = L'\0';
  return count < text.size() ? size : static_cast<DWORD>(count);
}

HMODULE LoadLibraryW(const wchar_t* path) {
  Library* library = path != nullptr ? FindLibrary(path) : nullptr;
  if (library == nullptr && path != nullptr) library = ProvidedLibrary(path);
  if (library != nullptr) {
    ++library->loads;
    return &library->handle;
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  if (const Library* library = name != nullptr ? LibraryOf(module) : nullptr) {
    auto procedure = library->procedures.find(name);
    if (procedure != library->procedures.end()) return procedure->second;
  }
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}

BOOL FreeLibrary(HMODULE module) {
  Library* library = LibraryOf(module);
  if (library == nullptr || library->loads == 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  --library->loads;
  return TRUE;
}

namespace kvq {

void RegisterInProcessLibrary(const std::filesystem::path& file, std::map<std::string, FARPROC> procedures) {
  std::unique_ptr<Library>& library = Libraries()[Normalised(ToFsPath(FromFsPath(file)))];
  if (!library) library = std::make_unique<Library>();
  library->procedures = std::move(procedures);
}

void SetInProcessLibraryProvider(const std::wstring& fileName, LibraryProvider provide) {
  Providers()[fileName] = std::move(provide);
}

int InProcessLibraryLoads(const std::filesystem::path& file) {
  const Library* library = LibraryAt(ToFsPath(FromFsPath(file)));
  return library == nullptr ? 0 : library->loads;
}

}  // namespace kvq

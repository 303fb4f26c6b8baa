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
  if (path != nullptr) {
    auto found = Libraries().find(Normalised(kvq::ToFsPath(path)));
    if (found != Libraries().end()) return &found->second->handle;
  }
  SetLastError(ERROR_MOD_NOT_FOUND);
  return nullptr;
}

FARPROC GetProcAddress(HMODULE module, const char* name) {
  if (module != nullptr && name != nullptr) {
    for (const auto& [path, library] : Libraries()) {
      if (&library->handle != module) continue;
      auto procedure = library->procedures.find(name);
      if (procedure != library->procedures.end()) return procedure->second;
    }
  }
  SetLastError(ERROR_PROC_NOT_FOUND);
  return nullptr;
}

namespace kvq {

void RegisterInProcessLibrary(const std::filesystem::path& file, std::map<std::string, FARPROC> procedures) {
  std::unique_ptr<Library>& library = Libraries()[Normalised(ToFsPath(FromFsPath(file)))];
  if (!library) library = std::make_unique<Library>();
  library->procedures = std::move(procedures);
}

}  // namespace kvq

#include "win/Registry.h"

#include "core/ProcessState.h"
#include "win/CodePage.h"
#include "win/PrivateProfile.h"

#include <cstring>
#include <map>
#include <memory>
#include <string>

namespace {

struct OpenKey : HKEY__ {
  std::string section;  // the key's full path in the ANSI code page
};

struct RegistryState {
  std::filesystem::path file;
  std::map<HKEY, std::unique_ptr<OpenKey>> open;
};

RegistryState& State() {
  static RegistryState state;
  return state;
}

const kvq::core::ResetRegistration kResetRegistry(L"registry", kvq::core::ResetOrder::kPlatform,
                                                  [] { State() = RegistryState{}; });

std::string SectionOf(LPCWSTR subKey) {
  std::wstring path = L"HKEY_LOCAL_MACHINE";
  if (subKey != nullptr && *subKey != L'\0') path += L"\\" + std::wstring(subKey);
  return kvq::WideToAnsi(path);
}

}  // namespace

LONG RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD, REGSAM, HKEY* result) {
  if (result == nullptr) return static_cast<LONG>(ERROR_INVALID_HANDLE);
  *result = nullptr;
  RegistryState& state = State();
  if (root != HKEY_LOCAL_MACHINE || state.file.empty()) return static_cast<LONG>(ERROR_FILE_NOT_FOUND);
  auto key = std::make_unique<OpenKey>();
  key->section = SectionOf(subKey);
  if (!kvq::PrivateProfileHasSection(key->section.c_str(), state.file)) return static_cast<LONG>(ERROR_FILE_NOT_FOUND);
  HKEY handle = key.get();
  state.open.emplace(handle, std::move(key));
  *result = handle;
  return static_cast<LONG>(ERROR_SUCCESS);
}

LONG RegQueryValueExW(HKEY key, LPCWSTR valueName, DWORD*, DWORD* type, BYTE* data, DWORD* size) {
  RegistryState& state = State();
  const auto open = state.open.find(key);
  if (open == state.open.end()) return static_cast<LONG>(ERROR_INVALID_HANDLE);
  const std::string name = valueName == nullptr || *valueName == L'\0' ? "@" : kvq::WideToAnsi(valueName);
  const std::optional<std::string> value =
      kvq::ReadPrivateProfileValue(open->second->section.c_str(), name.c_str(), state.file);
  if (!value) return static_cast<LONG>(ERROR_FILE_NOT_FOUND);
  if (type != nullptr) *type = REG_SZ;
  // The text in the platform's wide characters with a terminating zero, as a wchar_t buffer takes it.
  const std::wstring units = kvq::AnsiToWide(*value) + L'\0';
  const DWORD needed = static_cast<DWORD>(units.size() * sizeof(wchar_t));
  if (size == nullptr) return static_cast<LONG>(data == nullptr ? ERROR_SUCCESS : ERROR_INVALID_HANDLE);
  const DWORD capacity = *size;
  *size = needed;
  if (data == nullptr) return static_cast<LONG>(ERROR_SUCCESS);
  if (capacity < needed) return static_cast<LONG>(ERROR_MORE_DATA);
  std::memcpy(data, units.data(), needed);
  return static_cast<LONG>(ERROR_SUCCESS);
}

LONG RegCloseKey(HKEY key) {
  return static_cast<LONG>(State().open.erase(key) != 0 ? ERROR_SUCCESS : ERROR_INVALID_HANDLE);
}

namespace kvq {
void SetRegistryFile(const std::filesystem::path& file) { State().file = file; }
}  // namespace kvq

#include "win/Registry.h"

#include "core/ProcessState.h"
#include "win/CodePage.h"
#include "win/PrivateProfile.h"

#include <cstring>
#include <fstream>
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

// Whether the file has a "[section]" header (names compared without regard to ASCII case).
bool SectionExists(const std::filesystem::path& file, const std::string& section) {
  std::ifstream in(file, std::ios::binary);
  std::string line;
  const auto lower = [](std::string text) {
    for (char& c : text)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
  };
  const std::string wanted = lower(section);
  while (std::getline(in, line)) {
    const std::size_t first = line.find_first_not_of(" \t");
    const std::size_t last = line.find_last_not_of(" \t\r");
    if (first == std::string::npos || line[first] != '[' || line[last] != ']') continue;
    std::string name = line.substr(first + 1, last - first - 1);
    const std::size_t from = name.find_first_not_of(" \t");
    const std::size_t to = name.find_last_not_of(" \t");
    name = from == std::string::npos ? std::string() : name.substr(from, to - from + 1);
    if (lower(name) == wanted) return true;
  }
  return false;
}

}  // namespace

LONG RegOpenKeyExW(HKEY root, LPCWSTR subKey, DWORD, REGSAM, HKEY* result) {
  if (result == nullptr) return static_cast<LONG>(ERROR_INVALID_HANDLE);
  *result = nullptr;
  RegistryState& state = State();
  if (root != HKEY_LOCAL_MACHINE || state.file.empty()) return static_cast<LONG>(ERROR_FILE_NOT_FOUND);
  auto key = std::make_unique<OpenKey>();
  key->section = SectionOf(subKey);
  if (!SectionExists(state.file, key->section)) return static_cast<LONG>(ERROR_FILE_NOT_FOUND);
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

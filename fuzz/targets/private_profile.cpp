// Private-profile (INI) files. Every key of the first sections of the input is read by the narrow
// and the wide call; then the first key is written and deleted again: it reads back as written and
// then as absent, and every other key reads as before.
#include "FuzzSupport.h"

#include "win/CodePage.h"
#include "win/PrivateProfile.h"
#include "win/TextCase.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char* kFile = "profile.ini";
constexpr std::size_t kMostNames = 8;

std::wstring_view Trim(std::wstring_view text) {
  const std::size_t first = text.find_first_not_of(L" \t");
  if (first == std::wstring_view::npos) return {};
  return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

struct Key {
  std::string section, key;  // in the ANSI code page
};

// The section and key names the file holds, as a reader of the file finds them: names that do not
// decode or hold a NUL are left out, and so are keys before the first section.
std::vector<Key> KeysOf(std::string_view bytes) {
  std::vector<Key> keys;
  std::optional<std::wstring> section;
  std::size_t sections = 0;
  for (std::size_t start = 0; start < bytes.size() && keys.size() < kMostNames * kMostNames;) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view raw = bytes.substr(start, end - start);
    start = end + 1;
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    const std::optional<std::wstring> line = kvq::CodePageToWideString(raw, CP_ACP);
    if (!line || raw.find('\0') != std::string_view::npos) continue;
    std::wstring_view body = Trim(*line);
    if (body.empty() || body.front() == L';') continue;
    if (body.front() == L'[') {
      body.remove_prefix(1);
      section = std::wstring(Trim(body.substr(0, body.find(L']'))));
      if (++sections > kMostNames) break;
    } else if (section) {
      keys.push_back({kvq::WideToAnsi(*section), kvq::WideToAnsi(Trim(body.substr(0, body.find(L'='))))});
    }
  }
  return keys;
}

std::optional<std::string> Read(const Key& key) {
  return kvq::ReadPrivateProfileValue(key.section.c_str(), key.key.c_str(), kFile);
}

// The narrow and the wide call answer as the stored value says.
void RequireCallsAnswer(const Key& key, const std::optional<std::string>& value) {
  char narrow[64];
  const DWORD count =
      GetPrivateProfileStringA(key.section.c_str(), key.key.c_str(), "none ", narrow, sizeof narrow, kFile);
  kvq::fuzz::Require(count == std::string_view(narrow).size(), "the narrow call counts another length than it copied");
  if (!value)
    kvq::fuzz::Require(std::string_view(narrow) == "none", "an absent key does not answer the default");
  else if (value->find('\0') == std::string::npos)
    kvq::fuzz::Require(std::string_view(narrow) == std::string_view(*value).substr(0, sizeof narrow - 1),
                       "the narrow call answers another value than is stored");
  wchar_t wide[64];
  const std::wstring section = kvq::AnsiToWide(key.section), name = kvq::AnsiToWide(key.key);
  const DWORD wideCount = GetPrivateProfileStringW(section.c_str(), name.c_str(), L"none", wide, 64, L"profile.ini");
  kvq::fuzz::Require(wideCount < 64 && wide[wideCount] == L'\0', "the wide call overran its count");
}

bool SameKey(const Key& a, const Key& b) {
  return kvq::CompareNoCase(kvq::AnsiToWide(a.section), kvq::AnsiToWide(b.section)) == 0 &&
         kvq::CompareNoCase(kvq::AnsiToWide(a.key), kvq::AnsiToWide(b.key)) == 0;
}

// After a write of the first key, every other key reads as before.
void RequireOthersKept(const std::vector<std::pair<Key, std::optional<std::string>>>& before) {
  for (const auto& [key, value] : before)
    if (!SameKey(key, before.front().first)) kvq::fuzz::Require(Read(key) == value, "writing one key changed another");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  const std::string_view input = kvq::fuzz::Bytes(data, size);
  kvq::fuzz::WriteFile(kFile, input);
  std::vector<std::pair<Key, std::optional<std::string>>> before;
  for (Key& key : KeysOf(input)) {
    std::optional<std::string> value = Read(key);
    RequireCallsAnswer(key, value);
    before.emplace_back(std::move(key), std::move(value));
  }
  if (before.empty()) return 0;

  const Key& first = before.front().first;
  if (!WritePrivateProfileStringA(first.section.c_str(), first.key.c_str(), "fz 1", kFile)) {
    kvq::fuzz::Require(kvq::fuzz::ReadFile(kFile) == input, "a refused write changed the file");
    return 0;
  }
  kvq::fuzz::Require(Read(first) == "fz 1", "a key written does not read back");
  RequireOthersKept(before);
  kvq::fuzz::Require(WritePrivateProfileStringA(first.section.c_str(), first.key.c_str(), nullptr, kFile),
                     "a key written cannot be deleted");
  kvq::fuzz::Require(!Read(first), "a key deleted still reads");
  RequireOthersKept(before);
  return 0;
}

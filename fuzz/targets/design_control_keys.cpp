// The project's design-control keys (dsnctrl.ini), read as their readers read them: the known keys
// the input names, and one key that is written back when absent and one that is not. Reading never
// changes a key the file holds: a second pass gives the same values and leaves the file as the first
// pass left it.
#include "FuzzSupport.h"

#include "services/DesignControlKeys.h"
#include "win/CodePage.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

namespace {

using kvq::services::DesignControlKey;

constexpr std::size_t kMostNamedKeys = 6;

bool Names(std::string_view input, const wchar_t* key) {
  const std::string name = kvq::WideToAnsi(key);  // as the file holds it
  return std::search(input.begin(), input.end(), name.begin(), name.end(), [](char a, char b) {
           return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
         }) != input.end();
}

std::vector<DesignControlKey> KeysToRead(std::string_view input) {
  std::vector<DesignControlKey> keys;
  bool writtenBack = false, notWrittenBack = false;
  for (const DesignControlKey& key : kvq::services::KnownDesignControlKeys()) {
    bool& kindTaken = key.writeBack ? writtenBack : notWrittenBack;
    if (!kindTaken || (keys.size() < kMostNamedKeys && Names(input, key.key))) keys.push_back(key);
    kindTaken = true;
  }
  return keys;
}

std::vector<std::wstring> Read(const std::vector<DesignControlKey>& keys) {
  std::vector<std::wstring> values;
  for (const DesignControlKey& key : keys) {
    CString value;
    ReadDesignControlKey(value, key.key, key.defaultValue, key.writeBack ? 1 : 0);
    values.emplace_back(value.GetString());
  }
  return values;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  const char* file = "dsnctrl.ini";
  const std::string_view input = kvq::fuzz::Bytes(data, size);
  kvq::fuzz::WriteFile(file, input);
  const std::vector<DesignControlKey> keys = KeysToRead(input);
  const std::vector<std::wstring> first = Read(keys);
  const std::string afterFirst = kvq::fuzz::ReadFile(file);
  kvq::fuzz::Require(Read(keys) == first, "a design-control key reads differently the second time");
  kvq::fuzz::Require(kvq::fuzz::ReadFile(file) == afterFirst, "reading the design-control keys again changed the file");
  return 0;
}

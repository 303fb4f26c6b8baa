// The project's named-section file (.pre). Every section its directory names is read; then the
// first one read is written back with its own data and a new section is added: each write either
// leaves every section reading as before (and the new one as written), or is refused and leaves
// the file byte for byte. A file with a section that is refused refuses every write.
#include "FuzzSupport.h"

#include "services/PreSectionFile.h"

#include <cstring>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const wchar_t* kFile = L"project.pre";
constexpr std::int64_t kCapacity = 1 << 17;

// The tags the directory names, as section names: four printable characters each.
std::vector<std::wstring> TagsOf(std::string_view bytes) {
  std::vector<std::wstring> tags;
  std::int32_t count = 0;
  if (bytes.size() >= 16) std::memcpy(&count, bytes.data() + 12, 4);
  for (std::int32_t k = 0; k < count && k < CPreSectionFile::kMaxSections; ++k) {
    const std::size_t at = 16 + 8 * static_cast<std::size_t>(k);
    if (at + 4 > bytes.size()) break;
    std::wstring tag;
    for (std::size_t i = 0; i < 4; ++i)
      if (bytes[at + i] > ' ' && bytes[at + i] < 0x7F) tag += static_cast<wchar_t>(bytes[at + i]);
    if (tag.size() == 4) tags.push_back(tag);
  }
  return tags;
}

// Each section's data, or nullopt when the read refused it.
using Sections = std::map<std::wstring, std::optional<std::string>>;

Sections ReadAll(const std::vector<std::wstring>& tags) {
  Sections sections;
  std::string buffer(static_cast<std::size_t>(kCapacity), '\0');
  for (const std::wstring& tag : tags) {
    std::int32_t size = 0;
    CPreSectionFile file(kFile);
    if (file.ReadSection(tag.c_str(), buffer.data(), size, kCapacity))
      sections[tag] = buffer.substr(0, static_cast<std::size_t>(size));
    else
      sections[tag] = std::nullopt;
  }
  return sections;
}

// Writes the section; a write of a readable file changes that section alone, a refused one nothing.
void RequireWriteKeepsOthers(const std::wstring& tag, const std::string& data, const Sections& before, bool damaged) {
  const std::string file = kvq::fuzz::ReadFile("project.pre");
  CPreSectionFile section(kFile);
  const bool written = section.WriteSection(tag.c_str(), data.data(), static_cast<std::int32_t>(data.size()));
  if (!written || damaged) {
    kvq::fuzz::Require(!written, "a write into a damaged file was taken");
    kvq::fuzz::Require(kvq::fuzz::ReadFile("project.pre") == file, "a refused write changed the file");
    return;
  }
  std::vector<std::wstring> tags;
  for (const auto& [other, value] : before) tags.push_back(other);
  tags.push_back(tag);
  Sections after = ReadAll(tags);
  kvq::fuzz::Require(after[tag] == data, "a section written does not read back");
  for (const auto& [other, value] : before)
    if (other != tag) kvq::fuzz::Require(after[other] == value, "writing one section changed another");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kvq::fuzz::StartInput();
  const std::string_view input = kvq::fuzz::Bytes(data, size);
  kvq::fuzz::WriteFile("project.pre", input);
  const Sections before = ReadAll(TagsOf(input));
  bool damaged = false;
  const std::string* first = nullptr;
  std::wstring firstTag;
  for (const auto& [tag, value] : before) {
    if (!value) damaged = true;
    if (value && !first) {
      first = &*value;
      firstTag = tag;
    }
  }
  if (first) RequireWriteKeepsOthers(firstTag, *first, before, damaged);
  Sections now = before;
  if (first) now[firstTag] = *first;
  RequireWriteKeepsOthers(L"FZNW", "new section", now, damaged);
  return 0;
}

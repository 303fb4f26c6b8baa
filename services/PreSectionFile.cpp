#include "services/PreSectionFile.h"

#include "services/ProblemReport.h"
#include "resources/strings/ServicesStringIds.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/FileApi.h"
#include "win/Paths.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <set>
#include <vector>

using kvq::services::ReportProblem;

namespace {

constexpr std::size_t kCountAt = 12;
constexpr std::size_t kEntriesAt = 16;
constexpr std::size_t kEntrySize = 8;
constexpr std::size_t kSectionHead = 8;  // tag and size

std::int32_t Int32At(const std::string& image, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(image[at + i]);
  return static_cast<std::int32_t>(value);
}

void PutInt32(std::string& image, std::size_t at, std::int32_t value) {
  auto bits = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) image[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

std::string Int32Bytes(std::int32_t value) {
  std::string bytes(4, '\0');
  PutInt32(bytes, 0, value);
  return bytes;
}

std::string EmptyImage() {
  std::string image(CPreSectionFile::kHeaderSize, '\0');
  PutInt32(image, 0, CPreSectionFile::kVersion);
  image.replace(4, 4, "INDX");
  PutInt32(image, 8, CPreSectionFile::kDirectorySize);
  return image;
}

// A directory entry or a section found in the image, with where its data lies.
struct SectionPlace {
  std::string tag;
  std::size_t offset = 0;
  std::size_t dataSize = 0;
};

// Reads count bytes at an offset of the file or image being examined; nullopt when it cannot.
using ByteReader = std::function<std::optional<std::string>(std::size_t offset, std::size_t count)>;

// The section whose head lies at offset, checked against the length and against the tag its
// directory entry gives; nullopt when it does not fit or its head names another tag.
std::optional<SectionPlace> SectionAt(std::string tag, std::int64_t offset, std::int64_t length,
                                      const ByteReader& read) {
  if (offset < CPreSectionFile::kHeaderSize || offset + static_cast<std::int64_t>(kSectionHead) > length)
    return std::nullopt;
  auto head = read(static_cast<std::size_t>(offset), kSectionHead);
  if (!head || head->compare(0, 4, tag) != 0) return std::nullopt;
  std::int64_t size = Int32At(*head, 4);
  if (size < 0 || size > length - offset - static_cast<std::int64_t>(kSectionHead)) return std::nullopt;
  return SectionPlace{std::move(tag), static_cast<std::size_t>(offset), static_cast<std::size_t>(size)};
}

// Whether the sections lie back to back from the end of the header to the end of the file, each
// tag once: no gap, overlap or section outside the directory, no tag answered twice.
bool SectionsTileTheBody(std::vector<SectionPlace>& sections, std::int64_t length) {
  std::sort(sections.begin(), sections.end(),
            [](const SectionPlace& a, const SectionPlace& b) { return a.offset < b.offset; });
  std::set<std::string> tags;
  auto next = static_cast<std::size_t>(CPreSectionFile::kHeaderSize);
  for (const SectionPlace& section : sections) {
    if (section.offset != next || !tags.insert(section.tag).second) return false;
    next += kSectionHead + section.dataSize;
  }
  return static_cast<std::int64_t>(next) == length;
}

// The directory with every entry checked against the file, in file order; nullopt for a damaged
// file.
std::optional<std::vector<SectionPlace>> ReadDirectory(std::int64_t length, const ByteReader& read) {
  auto header = length >= CPreSectionFile::kHeaderSize ? read(0, CPreSectionFile::kHeaderSize) : std::nullopt;
  if (!header || Int32At(*header, 8) != CPreSectionFile::kDirectorySize) return std::nullopt;
  std::int32_t count = Int32At(*header, kCountAt);
  if (count < 0 || count > CPreSectionFile::kMaxSections) return std::nullopt;
  std::vector<SectionPlace> entries;
  for (std::int32_t i = 0; i < count; ++i) {
    std::size_t at = kEntriesAt + kEntrySize * static_cast<std::size_t>(i);
    auto place = SectionAt(header->substr(at, 4), Int32At(*header, at + 4), length, read);
    if (!place) return std::nullopt;
    entries.push_back(std::move(*place));
  }
  if (!SectionsTileTheBody(entries, length)) return std::nullopt;
  return entries;
}

ByteReader ImageReader(const std::string& image) {
  return [&image](std::size_t offset, std::size_t count) {
    return std::optional<std::string>(image.substr(offset, count));
  };
}

ByteReader StreamReader(std::ifstream& in) {
  return [&in](std::size_t offset, std::size_t count) -> std::optional<std::string> {
    std::string bytes(count, '\0');
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(bytes.data(), static_cast<std::streamsize>(count));
    if (!in) return std::nullopt;
    return bytes;
  };
}

void WriteDirectory(std::string& image, const std::vector<SectionPlace>& entries) {
  PutInt32(image, kCountAt, static_cast<std::int32_t>(entries.size()));
  for (std::size_t i = 0; i < entries.size(); ++i) {
    std::size_t at = kEntriesAt + kEntrySize * i;
    image.replace(at, 4, entries[i].tag);
    PutInt32(image, at + 4, static_cast<std::int32_t>(entries[i].offset));
  }
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

namespace kvq::services {
std::string SectionTag(const wchar_t* name) {
  std::string tag = kvq::WideToAnsi(name ? name : L"").substr(0, 4);
  tag.resize(4, '\0');
  return tag;
}
}  // namespace kvq::services

CPreSectionFile::CPreSectionFile(const wchar_t* path) : m_strPath(path), m_nVersion(kVersion) {}

bool CPreSectionFile::ReadSection(const wchar_t* name, void* buffer, std::int32_t& size, std::int64_t capacity) {
  size = 0;
  std::string data;
  if (!ReadSection(name, data, capacity, buffer != nullptr)) return false;
  if (!data.empty()) std::memcpy(buffer, data.data(), data.size());
  size = static_cast<std::int32_t>(data.size());
  return true;
}

bool CPreSectionFile::ReadSection(const wchar_t* name, std::string& data, std::int64_t capacity) {
  return ReadSection(name, data, capacity, true);
}

bool CPreSectionFile::ReadSection(const wchar_t* name, std::string& data, std::int64_t capacity, bool hasRoom) {
  data.clear();
  const wchar_t* shownName = name ? name : L"";
  std::ifstream in(kvq::ToFsPath(m_strPath.str()), std::ios::binary);
  if (!in) return true;
  // Only the directory and the section heads are read: every entry must lie inside the file.
  in.seekg(0, std::ios::end);
  auto directory = ReadDirectory(static_cast<std::int64_t>(in.tellg()), StreamReader(in));
  if (!directory) {
    ReportProblem(kStrSectionFileDamagedNotRead, m_strPath.GetString(), shownName);
    return false;
  }
  const std::string tag = kvq::services::SectionTag(name);
  for (const SectionPlace& entry : *directory) {
    if (entry.tag != tag) continue;
    if (static_cast<std::int64_t>(entry.dataSize) > capacity || (entry.dataSize > 0 && !hasRoom)) {
      ReportProblem(kStrSectionLargerThanExpected, shownName, m_strPath.GetString(),
                    static_cast<long long>(entry.dataSize), static_cast<long long>(capacity));
      return false;
    }
    data.assign(entry.dataSize, '\0');
    in.seekg(static_cast<std::streamoff>(entry.offset + kSectionHead));
    in.read(data.data(), static_cast<std::streamsize>(data.size()));
    if (!in) {
      data.clear();
      ReportProblem(kStrSectionUnreadable, shownName, m_strPath.GetString());
      return false;
    }
    return true;
  }
  return true;
}

bool CPreSectionFile::WriteSection(const wchar_t* name, const void* data, std::int32_t size) {
  const std::string tag = kvq::services::SectionTag(name);
  if (Int32At(tag, 0) == 0 || size < 0 || (size > 0 && !data)) {
    ReportProblem(kStrSectionBadNameOrData, name ? name : L"", m_strPath.GetString());
    return false;
  }
  std::filesystem::path file = kvq::ToFsPath(m_strPath.str());
  std::string image;
  if (PathFileExistsW(m_strPath)) {
    auto stored = ReadWholeFile(file);
    if (!stored) {
      ReportProblem(kStrSectionFileNotOpened, m_strPath.GetString(), name);
      return false;
    }
    image = std::move(*stored);
  } else {
    image = EmptyImage();
  }
  auto entries = ReadDirectory(static_cast<std::int64_t>(image.size()), ImageReader(image));
  if (!entries) {
    ReportProblem(kStrSectionFileDamagedNotWritten, m_strPath.GetString(), name);
    return false;
  }
  if (image.size() + kSectionHead + static_cast<std::size_t>(size) >
      static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    ReportProblem(kStrSectionFileTooLarge, m_strPath.GetString(), name);
    return false;
  }
  const bool replacing =
      std::any_of(entries->begin(), entries->end(), [&tag](const SectionPlace& entry) { return entry.tag == tag; });
  if (!replacing && entries->size() == static_cast<std::size_t>(kMaxSections)) {
    ReportProblem(kStrSectionFileFull, m_strPath.GetString(), kMaxSections, name);
    return false;
  }

  // The new file keeps the header and every other section in file order, and ends with the new
  // section; the directory lists them in that order.
  std::string rebuilt = image.substr(0, kHeaderSize);
  std::vector<SectionPlace> directory;
  for (const SectionPlace& entry : *entries) {
    if (entry.tag == tag) continue;
    directory.push_back({entry.tag, rebuilt.size(), entry.dataSize});
    rebuilt.append(image, entry.offset, kSectionHead + entry.dataSize);
  }
  directory.push_back({tag, rebuilt.size(), static_cast<std::size_t>(size)});
  rebuilt += tag + Int32Bytes(size);
  if (size > 0) rebuilt.append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  WriteDirectory(rebuilt, directory);
  image = std::move(rebuilt);
  if (!kvq::ReplaceFileContent(file, image)) {
    kvq::services::ReportFileNotWritten(m_strPath.GetString(), kStrSectionFileNotWritten, m_strPath.GetString(), name);
    return false;
  }
  return true;
}

#pragma once
// The project's named-section file (<project>.pre): a directory of up to 200 tagged sections
// followed by the sections back to back. Each sub-module keeps its data in one section; the file
// knows nothing of their contents. The layout (little-endian):
//   0 version 20110213 | 4 "INDX" | 8 directory size 1604 | 12 entry count n | 16 200 entries of
//   (tag, offset) | 1616 sections of (tag, size, data).
// Every call opens and closes the file. A write builds the new file in memory and replaces the old
// one atomically (kvq::ReplaceFileContent), so that a crash or a full disk never loses the stored
// sections. A file is damaged, and refused by reads and writes alike, unless its directory size is
// 1604, its count 0 to 200, and its sections, each headed by its entry's tag and each tag once, lie
// back to back from the header to the end of the file.
#include "mfc/CString.h"

#include <cstdint>
#include <string>

class CPreSectionFile {
 public:
  static constexpr std::int32_t kVersion = 20110213;
  static constexpr int kMaxSections = 200;
  static constexpr int kDirectorySize = 4 + kMaxSections * 8;  // from the count to the end of the entries
  static constexpr int kHeaderSize = 12 + kDirectorySize;      // where the first section starts

  explicit CPreSectionFile(const wchar_t* path);

  // Copies the named section into buffer (capacity bytes) and sets size to its size. size is 0 when
  // the file or the section is missing (the buffer is then untouched), and when the section is
  // damaged or larger than the capacity; those two are reported and return false.
  bool ReadSection(const wchar_t* name, void* buffer, std::int32_t& size, std::int64_t capacity);
  // The same into data, sized to the section: no buffer of the whole capacity is needed. data is
  // empty when the file or the section is missing and whenever false is returned.
  bool ReadSection(const wchar_t* name, std::string& data, std::int64_t capacity);
  // Adds the section, or replaces the one of the same tag (which then moves to the end of the file
  // and of the directory). Returns false, with the file unchanged, when it cannot be written, is
  // damaged, or already holds 200 other sections.
  bool WriteSection(const wchar_t* name, const void* data, std::int32_t size);

  const CString& Path() const { return m_strPath; }

 private:
  // The read of both forms; hasRoom is false for a null buffer, which holds no section data.
  bool ReadSection(const wchar_t* name, std::string& data, std::int64_t capacity, bool hasRoom);

  CString m_strPath;
  std::int32_t m_nVersion;
};

namespace kvq::services {
// The tag of a section name: its first four bytes in the ANSI code page, zero-padded.
std::string SectionTag(const wchar_t* name);
}  // namespace kvq::services

#pragma once
// The byte streams of the sections that the sub-module stores keep in the project's named-section
// file: little-endian 32-bit integers and IEEE floats without padding. The reader is bounded by
// the section: a read past its end, or a count of items that cannot all fit in the bytes left,
// marks the stream as failed; a failed stream answers zeros and counts of 0 from then on, so that
// a reader's loops end and its caller refuses the section as a whole.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace kvq::services {

class SectionWriter {
 public:
  void Int32(std::int32_t value);
  void Float(float value);
  void Double(double value);
  void Byte(std::uint8_t value);
  void Bytes(std::string_view bytes);
  // A count, as an int32.
  void Count(std::size_t count);

  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

class SectionReader {
 public:
  explicit SectionReader(std::string_view bytes) : bytes_(bytes) {}

  std::int32_t Int32();
  float Float();
  double Double();
  std::uint8_t Byte();
  // count bytes; empty (and failed) when fewer are left.
  std::string Bytes(std::size_t count);
  // A count of items that take at least itemBytes each (at least 1): 0, and failed, when it is
  // negative or more such items than the bytes left can hold.
  std::int32_t Count(std::size_t itemBytes);
  // A text of length bytes in the ANSI code page, for a reader's buffer of capacity bytes (its
  // terminator included): failed when length is negative or at least capacity. The text ends at
  // a zero byte, as a terminated buffer would; one that does not decode gives an empty text.
  std::wstring AnsiText(std::int32_t length, std::size_t capacity);

  bool ok() const { return ok_; }
  // Where the stream stands: where it failed when it failed.
  std::size_t offset() const { return offset_; }
  std::size_t left() const { return bytes_.size() - offset_; }

 private:
  bool Take(std::size_t count, const char*& at);
  std::string_view bytes_;
  std::size_t offset_ = 0;
  bool ok_ = true;
};

// Text in the ANSI code page for a section, cut at a whole character to at most maxBytes bytes, so
// that a reader with a buffer of maxBytes + 1 takes it back.
std::string SectionAnsiText(std::wstring_view text, std::size_t maxBytes);

// The project's named-section file: the project's short name followed by ".pre", in the current
// folder, which is the project folder.
std::wstring ProjectSectionFile();

// A store's section: its name (the first four bytes are its tag), the version its writer stamps,
// and the size of the buffers the store reads and writes it with.
struct SectionFormat {
  const wchar_t* name;
  std::int32_t version;
  std::int64_t capacity;
};

// What became of a section that a store asked for.
enum class SectionLoad {
  kMissing,  // no file, no such section, or an empty one: the store stays as it was
  kLoaded,   // read whole into the store
  kRefused,  // damaged (reported): the store stays as it was
};

// Reads the section of the project's named-section file, as its store does, into bytes.
SectionLoad ReadProjectSection(const SectionFormat& section, std::string& bytes);
// Replaces the section with bytes. A section larger than the store's buffers could not be read
// back: it is refused with a message and the stored section stays. False when nothing was written.
bool WriteProjectSection(const SectionFormat& section, const std::string& bytes);
// Says that section name was refused as damaged at the offset, and that the data in memory stays.
void ReportDamagedSection(const wchar_t* name, std::size_t offset);

// Loads the section into store through read (SectionReader&, Store&): read works on a copy, which
// replaces the store only when the whole section was read; a damaged section is reported and
// leaves the store as it was.
template <class Store, class Read>
SectionLoad LoadProjectSection(const SectionFormat& section, Store& store, Read read) {
  std::string bytes;
  SectionLoad found = ReadProjectSection(section, bytes);
  if (found != SectionLoad::kLoaded) return found;
  SectionReader in(bytes);
  Store loaded = store;
  read(in, loaded);
  if (!in.ok()) {
    ReportDamagedSection(section.name, in.offset());
    return SectionLoad::kRefused;
  }
  store = std::move(loaded);
  return SectionLoad::kLoaded;
}

}  // namespace kvq::services

#pragma once
// A line of the .e2k file put together as the bytes the file holds, for the sections with a line
// per member or load: no wide text to narrow afterwards, no format to parse.
#include "export/common/ExportText.h"
#include "export/etabs/E2kFixedTexts.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace kvq::etabs {

// The fixed words of the line are ASCII and go in as they are; text from the model (names) is
// encoded as the file encodes its text (code page 936, "#" for what it lacks, a line end as CR LF).
// The encoding takes each character by itself, so the pieces encoded one by one give the bytes of
// the whole line encoded at once.
class E2kLineBytes {
 public:
  // A fixed ASCII word of the format.
  E2kLineBytes& operator<<(std::string_view ascii) {
    Append(ascii);
    return *this;
  }
  // Text from the model.
  E2kLineBytes& Text(std::wstring_view text);
  // A name, up to its end or a NUL (as a "%s" of its characters takes it).
  E2kLineBytes& Text(const wchar_t* text) { return Text(std::wstring_view(text)); }
  E2kLineBytes& Text(const std::wstring& text) { return Text(text.c_str()); }
  // The number as "%.<precision>f" gives it.
  E2kLineBytes& Fixed(double value, int precision) {
    Append(numbers_.Text(value, precision));
    return *this;
  }
  // The number as "%d" gives it.
  E2kLineBytes& Int(int value);
  // Ends the line (CR LF).
  E2kLineBytes& End() {
    Append("\r\n");
    return *this;
  }

  std::size_t Size() const { return size_; }
  // Keeps the first size bytes (at most Size()): the part lines of one record share.
  void Resize(std::size_t size) { size_ = size; }
  void Clear() { size_ = 0; }
  // Writes the bytes to the file; they stay, for the next line to keep the part they share.
  void WriteTo(kvq::exporter::ExportTextFile& file) const { file.WriteBytes(Bytes()); }
  std::string_view Bytes() const { return {room_.data(), size_}; }

 private:
  // Room for count more bytes after the line's; where they go.
  char* MakeRoom(std::size_t count) {
    if (room_.size() - size_ < count) [[unlikely]]
      Grow(count);
    return room_.data() + size_;
  }
  // Makes the room at least twice as large and large enough for count more bytes.
  void Grow(std::size_t count);
  void Append(std::string_view bytes) {
    std::memcpy(MakeRoom(bytes.size()), bytes.data(), bytes.size());
    size_ += bytes.size();
  }

  static constexpr std::size_t kFirstRoom = 256;
  std::string room_;      // the line is its first size_ bytes; the room only grows
  std::size_t size_ = 0;
  FixedTexts numbers_;
  std::string encoded_;  // a text's bytes when it is not plain ASCII, kept for its room
};

}  // namespace kvq::etabs

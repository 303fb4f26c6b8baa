#pragma once
// A line of the .e2k file put together as the bytes the file holds, for the sections with a line
// per member or load: no wide text to narrow afterwards, no format to parse.
#include "export/common/ExportText.h"
#include "export/etabs/E2kFixedTexts.h"

#include <cstddef>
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
    bytes_ += ascii;
    return *this;
  }
  // Text from the model.
  E2kLineBytes& Text(std::wstring_view text);
  // A name, up to its end or a NUL (as a "%s" of its characters takes it).
  E2kLineBytes& Text(const wchar_t* text) { return Text(std::wstring_view(text)); }
  E2kLineBytes& Text(const std::wstring& text) { return Text(text.c_str()); }
  // The number as "%.<precision>f" gives it.
  E2kLineBytes& Fixed(double value, int precision);
  // The number as "%d" gives it.
  E2kLineBytes& Int(int value);
  // Ends the line (CR LF).
  E2kLineBytes& End() {
    bytes_ += "\r\n";
    return *this;
  }

  std::size_t Size() const { return bytes_.size(); }
  // Keeps the first size bytes: the part lines of one record share.
  void Resize(std::size_t size) { bytes_.resize(size); }
  void Clear() { bytes_.clear(); }
  // Writes the bytes to the file; they stay, for the next line to keep the part they share.
  void WriteTo(kvq::exporter::ExportTextFile& file) const { file.WriteBytes(bytes_); }
  std::string_view Bytes() const { return bytes_; }

 private:
  std::string bytes_;
  FixedTexts numbers_;
  std::string encoded_;  // a text's bytes when it is not plain ASCII, kept for its room
};

}  // namespace kvq::etabs

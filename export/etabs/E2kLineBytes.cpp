// The bytes of a .e2k line: plain ASCII text as it is, any other through the file's encoding.
#include "export/etabs/E2kLineBytes.h"

#include "export/etabs/E2kFile.h"
#include "win/Format.h"

#include <charconv>

namespace kvq::etabs {

E2kLineBytes& E2kLineBytes::Text(std::wstring_view view) {
  // Printable ASCII is its own byte; anything else (a line end, a control or a Chinese character)
  // takes the encoding of the file.
  bool plain = true;
  for (const wchar_t ch : view) plain = plain && ch >= 0x20 && ch < 0x7F;
  if (plain) {
    bytes_.append(view.begin(), view.end());
    return *this;
  }
  kvq::exporter::EncodeExportTextInto(view, encoded_, kE2kLineEnds);
  bytes_ += encoded_;
  return *this;
}

E2kLineBytes& E2kLineBytes::Fixed(double value, int precision) {
  kvq::AppendFixed(bytes_, value, precision);
  return *this;
}

E2kLineBytes& E2kLineBytes::Int(int value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  bytes_.append(digits, end);
  return *this;
}

}  // namespace kvq::etabs

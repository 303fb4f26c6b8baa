// The bytes of a .e2k line: plain ASCII text as it is, any other through the file's encoding.
#include "export/etabs/E2kLineBytes.h"

#include "export/etabs/E2kFile.h"

#include <algorithm>
#include <charconv>

namespace kvq::etabs {

E2kLineBytes& E2kLineBytes::Text(std::wstring_view text) {
  // Printable ASCII is its own byte: the text goes in narrowed, in one pass that also learns whether
  // it held anything else (a line end, a control or a Chinese character), which takes the encoding
  // of the file instead.
  char* const to = MakeRoom(text.size());
  bool plain = true;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const wchar_t ch = text[k];
    plain &= ch >= 0x20 && ch < 0x7F;
    to[k] = static_cast<char>(ch);
  }
  if (plain) {
    size_ += text.size();
    return *this;
  }
  kvq::exporter::EncodeExportTextInto(text, encoded_, kE2kLineEnds);
  Append(encoded_);
  return *this;
}

void E2kLineBytes::Grow(std::size_t count) { room_.resize(std::max(2 * room_.size(), size_ + count + kFirstRoom)); }

E2kLineBytes& E2kLineBytes::Int(int value) {
  char digits[16];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  Append({digits, static_cast<std::size_t>(end - digits)});
  return *this;
}

}  // namespace kvq::etabs

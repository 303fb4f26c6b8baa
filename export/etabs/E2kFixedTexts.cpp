// Numbers formatted once and copied after: a table of texts by the number's bits and precision.
#include "export/etabs/E2kFixedTexts.h"

#include "win/Format.h"

#include <bit>
#include <cstring>

namespace kvq::etabs {

std::string_view FixedTexts::Text(double value, int precision) {
  if (entries_.empty()) entries_.resize(std::size_t{1} << kPlaceBits);
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // The bits spread over the place number (Fibonacci hashing), the precision added in.
  const std::uint64_t mixed = (bits + static_cast<std::uint64_t>(precision)) * 0x9E3779B97F4A7C15ULL;
  Entry& entry = entries_[static_cast<std::size_t>(mixed >> (64 - kPlaceBits))];
  if (entry.precision == precision && entry.bits == bits) return {entry.text, entry.size};
  formatted_.clear();
  kvq::AppendFixed(formatted_, value, precision);
  if (formatted_.size() > sizeof entry.text) return formatted_;  // a long text is formatted each time
  entry.bits = bits;
  entry.precision = precision;
  entry.size = static_cast<unsigned char>(formatted_.size());
  std::memcpy(entry.text, formatted_.data(), formatted_.size());
  return {entry.text, entry.size};
}

}  // namespace kvq::etabs

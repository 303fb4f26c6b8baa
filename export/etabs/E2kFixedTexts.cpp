// Numbers formatted once and copied after: a table of texts by the number's bits and precision.
#include "export/etabs/E2kFixedTexts.h"

#include "win/Format.h"

#include <bit>
#include <cstring>

namespace kvq::etabs {

void FixedTexts::Append(std::string& out, double value, int precision) {
  if (entries_.empty()) entries_.resize(std::size_t{1} << kPlaceBits);
  const auto bits = std::bit_cast<std::uint64_t>(value);
  // The bits spread over the place number (Fibonacci hashing), the precision added in.
  const std::uint64_t mixed = (bits + static_cast<std::uint64_t>(precision)) * 0x9E3779B97F4A7C15ULL;
  Entry& entry = entries_[static_cast<std::size_t>(mixed >> (64 - kPlaceBits))];
  if (entry.precision == precision && entry.bits == bits) {
    out.append(entry.text, entry.size);
    return;
  }
  const std::size_t start = out.size();
  kvq::AppendFixed(out, value, precision);
  const std::size_t size = out.size() - start;
  if (size > sizeof entry.text) return;  // a long text is formatted each time
  entry.bits = bits;
  entry.precision = precision;
  entry.size = static_cast<unsigned char>(size);
  std::memcpy(entry.text, out.data() + start, size);
}

}  // namespace kvq::etabs

#include "output/feadat/RecordFormat.h"

#include "mfc/CString.h"
#include "services/Invariant.h"
#include "win/CodePage.h"
#include "win/Format.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace kvq::output {

namespace {

// The most a number written in place takes ("-9223372036854775808", "-1.79769e+308").
constexpr std::size_t kNumberBytes = 32;

// text with each line feed as CR LF.
std::string Expanded(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

// "%g" by to_chars with the general format and a precision, which converts as printf does in the
// "C" locale (six significant digits, the exponent form for exponents below -4 or from 6 up,
// trailing zeros dropped, "inf" and "nan" with their sign).
char* GeneralByToChars(char* at, double value) {
  return std::to_chars(at, at + kNumberBytes, value, std::chars_format::general, 6).ptr;
}

// "00" … "99".
constexpr auto kDigitPairs = [] {
  std::array<std::array<char, 2>, 100> pairs{};
  for (int i = 0; i < 100; ++i)
    pairs[static_cast<std::size_t>(i)] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
  return pairs;
}();

// Exact powers of ten 10^0 … 10^9.
constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// "%g" of the values the records mostly hold, those written without an exponent (magnitudes from
// 1e-4 below 999999.5), from the six digits of the value scaled by an exact power of ten. The scaled
// value is off the exact product by less than 1e-10, so rounding it to the nearest integer gives
// the correctly rounded digits unless it lies within 1e-6 of a half; such values, and all others,
// go to to_chars.
char* General(char* at, double value) {
  if (value == 0.0) {
    if (std::signbit(value)) *at++ = '-';
    *at++ = '0';
    return at;
  }
  const double magnitude = std::fabs(value);
  if (!(magnitude >= 1e-4 && magnitude < 1e6)) return GeneralByToChars(at, value);
  // The exponent of the leading digit: the one that scales the value into [1e5, 1e6).
  int exponent = 5;
  double scaled = magnitude;
  while (scaled < 1e5) {
    if (--exponent < -4) return GeneralByToChars(at, value);
    scaled = magnitude * kPowers[5 - exponent];
  }
  const double whole = std::floor(scaled);
  const double fraction = scaled - whole;
  if (std::fabs(fraction - 0.5) < 1e-6) return GeneralByToChars(at, value);
  auto digits = static_cast<std::uint32_t>(whole) + (fraction > 0.5 ? 1u : 0u);
  if (digits >= 1000000u) {
    digits /= 10u;
    if (++exponent > 5) return GeneralByToChars(at, value);
  }
  char text[6];
  std::memcpy(text, kDigitPairs[digits / 10000u].data(), 2);
  std::memcpy(text + 2, kDigitPairs[digits / 100u % 100u].data(), 2);
  std::memcpy(text + 4, kDigitPairs[digits % 100u].data(), 2);
  int last = 5;  // the last significant digit
  while (last > 0 && text[last] == '0') --last;
  if (value < 0.0) *at++ = '-';
  if (exponent >= 0) {
    std::memcpy(at, text, static_cast<std::size_t>(exponent + 1));
    at += exponent + 1;
    if (last > exponent) {
      *at++ = '.';
      std::memcpy(at, text + exponent + 1, static_cast<std::size_t>(last - exponent));
      at += last - exponent;
    }
  } else {
    *at++ = '0';
    *at++ = '.';
    for (int i = -1; i > exponent; --i) *at++ = '0';
    std::memcpy(at, text, static_cast<std::size_t>(last + 1));
    at += last + 1;
  }
  return at;
}

// A piece of a format: literal text (line feeds already as CR LF), then a conversion (type 0 for
// the last piece, which has none).
struct Piece {
  std::string literal;
  std::string options;  // between '%' and the type: flags, width, precision
  char type = 0;
};

struct ParsedFormat {
  std::string text;
  std::vector<Piece> pieces;
  std::size_t conversions = 0;
  std::size_t literalBytes = 0;
};

std::unique_ptr<ParsedFormat> Parse(std::string_view format) {
  auto parsed = std::make_unique<ParsedFormat>();
  parsed->text = format;
  const char* p = format.data();
  const char* const end = p + format.size();
  std::string literal;
  const auto isFlag = [](char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  while (p < end) {
    if (*p != '%') {
      literal += *p++;
      continue;
    }
    ++p;
    KVQ_ASSERT(p < end);
    if (*p == '%') {
      literal += *p++;
      continue;
    }
    const char* start = p;
    while (p < end && isFlag(*p)) ++p;
    while (p < end && isDigit(*p)) ++p;
    if (p < end && *p == '.') {
      ++p;
      while (p < end && isDigit(*p)) ++p;
    }
    KVQ_ASSERT(p < end);
    Piece piece{Expanded(literal), std::string(start, p), *p++};
    parsed->literalBytes += piece.literal.size();
    parsed->pieces.push_back(std::move(piece));
    ++parsed->conversions;
    literal.clear();
  }
  Piece last{Expanded(literal), "", 0};
  parsed->literalBytes += last.literal.size();
  parsed->pieces.push_back(std::move(last));
  return parsed;
}

// The parsed form of a format, kept per format text: the records use a few hundred formats many
// times. A format's place is found from where its text lies (Fibonacci hashing of the address and
// the size) among pairs of slots, so that two formats that meet in one place both stay; the text
// itself is compared, so a format text made anew at an address another one had is parsed afresh.
const ParsedFormat& Parsed(std::string_view format) {
  constexpr int kSlotBits = 10;
  thread_local std::array<std::unique_ptr<ParsedFormat>, std::size_t{1} << kSlotBits> slots;
  auto& cache = slots;  // the thread's table found once
  const auto key = (reinterpret_cast<std::uintptr_t>(format.data()) ^ format.size()) * 0x9E3779B97F4A7C15ull;
  const std::size_t first = static_cast<std::size_t>(key >> (64 - kSlotBits)) & ~std::size_t{1};
  for (std::size_t at : {first, first + 1})
    if (cache[at] && cache[at]->text == format) return *cache[at];
  // The newer of the pair stays in the second slot.
  cache[first] = std::move(cache[first + 1]);
  cache[first + 1] = Parse(format);
  return *cache[first + 1];
}

// A conversion written in place: "%d" of an integer, "%g" of a real, "%s" of narrow text.
bool InPlace(const Piece& piece, const FormatArg& arg) {
  if (!piece.options.empty()) return false;
  return (piece.type == 'd' && arg.kind() == FormatArg::Kind::kInteger) ||
         (piece.type == 'g' && arg.kind() == FormatArg::Kind::kReal) ||
         (piece.type == 's' && arg.kind() == FormatArg::Kind::kNarrow);
}

// The most bytes a conversion written in place takes.
std::size_t InPlaceBytes(const FormatArg& arg) {
  return arg.kind() == FormatArg::Kind::kNarrow ? 2 * arg.narrow().size() : kNumberBytes;
}

// Narrow text with each line feed as CR LF, written at at; the end of what was written.
char* ExpandedAt(char* at, std::string_view text) {
  if (text.find('\n') == std::string_view::npos) {
    std::memcpy(at, text.data(), text.size());
    return at + text.size();
  }
  for (char c : text) {
    if (c == '\n') *at++ = '\r';
    *at++ = c;
  }
  return at;
}

// Any other conversion, through the project's formatter.
std::string Formatted(const Piece& piece, const FormatArg& arg) {
  switch (piece.type) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o':
      KVQ_ASSERT(arg.kind() == FormatArg::Kind::kInteger);
      return kvq::FormatNarrow(("%" + piece.options + "ll" + piece.type).c_str(), arg.integer());
    case 'c':
      KVQ_ASSERT(arg.kind() == FormatArg::Kind::kInteger);
      return kvq::FormatNarrow(("%" + piece.options + "c").c_str(), static_cast<int>(arg.integer()));
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
      KVQ_ASSERT(arg.kind() == FormatArg::Kind::kReal);
      return kvq::FormatNarrow(("%" + piece.options + piece.type).c_str(), arg.real());
    case 's':
      if (arg.kind() == FormatArg::Kind::kNarrow) {
        return Expanded(kvq::FormatNarrow(("%" + piece.options + "s").c_str(), std::string(arg.narrow()).c_str()));
      } else {
        KVQ_ASSERT(arg.kind() == FormatArg::Kind::kWide);
        if (piece.options.empty()) return Expanded(kvq::WideToAnsi(arg.wide()));
        // Widths count characters of the wide text, as in the wide formats the records come from.
        const std::wstring options(piece.options.begin(), piece.options.end());
        return Expanded(
            kvq::WideToAnsi(kvq::FormatWide((L"%" + options + L"s").c_str(), std::wstring(arg.wide()).c_str())));
      }
    default: KVQ_ASSERT(!"a conversion the records do not use");
  }
  return {};
}

}  // namespace

char* StringSink::Reserve(std::size_t bytes) {
  text.resize(used_ + bytes);
  return text.data() + used_;
}

void StringSink::Wrote(const char* end) {
  used_ = static_cast<std::size_t>(end - text.data());
  text.resize(used_);
}

FormatArg::FormatArg(const CString& text) : FormatArg(std::wstring_view(text.GetString(), text.GetLength())) {}

void AppendRecord(RecordSink& out, std::string_view format, std::span<const FormatArg> args) {
  const ParsedFormat& parsed = Parsed(format);
  KVQ_ASSERT(parsed.conversions == args.size());
  // The conversions not written in place are made first, so that the room they take is known.
  std::vector<std::string> texts;
  std::size_t bytes = parsed.literalBytes;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (InPlace(parsed.pieces[i], args[i])) {
      bytes += InPlaceBytes(args[i]);
      continue;
    }
    if (texts.empty()) texts.resize(args.size());
    texts[i] = Formatted(parsed.pieces[i], args[i]);
    bytes += texts[i].size();
  }
  char* at = out.Reserve(bytes);
  for (std::size_t i = 0; i < parsed.pieces.size(); ++i) {
    const Piece& piece = parsed.pieces[i];
    std::memcpy(at, piece.literal.data(), piece.literal.size());
    at += piece.literal.size();
    if (piece.type == 0) break;
    const FormatArg& arg = args[i];
    if (!texts.empty() && !InPlace(piece, arg)) {
      std::memcpy(at, texts[i].data(), texts[i].size());
      at += texts[i].size();
    } else if (piece.type == 'd') {
      at = std::to_chars(at, at + kNumberBytes, arg.integer()).ptr;
    } else if (piece.type == 's') {
      at = ExpandedAt(at, arg.narrow());
    } else {
      at = General(at, arg.real());
    }
  }
  out.Wrote(at);
}

std::string RecordTextOf(std::string_view format, std::span<const FormatArg> args) {
  StringSink sink;
  AppendRecord(sink, format, args);
  return std::move(sink.text);
}

}  // namespace kvq::output

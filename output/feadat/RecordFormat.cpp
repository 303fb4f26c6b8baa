#include "output/feadat/RecordFormat.h"

#include "mfc/CString.h"
#include "services/Invariant.h"
#include "win/CodePage.h"
#include "win/Format.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace kvq::output {

// A piece of a format: literal text (line feeds already as CR LF), then a conversion (type 0 for
// the last piece, which has none). The literal lies in the format's literals.
struct FormatPiece {
  std::uint32_t literalAt = 0;
  std::uint32_t literalSize = 0;
  char type = 0;
  // Whether the conversion is written in place ("%d" of an integer, "%g" of a real, "%s" of narrow
  // text), and the kind of argument it then takes.
  bool inPlace = false;
  FormatArg::Kind kind = FormatArg::Kind::kInteger;
};

struct ParsedFormat {
  std::string text;
  std::string literals;  // the pieces' literals one after another, then a block of zeros
  std::vector<FormatPiece> pieces;
  std::vector<std::string> options;  // per conversion, between '%' and the type: flags, width, precision
  std::size_t conversions = 0;
  // Whether every conversion is written in place, given arguments of the kinds they take; the room
  // the literals and the numbers then take at most, beside twice the length of the texts.
  bool allInPlace = true;
  std::size_t inPlaceBytes = 0;
};

namespace {

constexpr std::size_t kNumberBytes = kRecordNumberBytes;
// Short pieces of text (literals, a real's digits) are copied as blocks of this size, which the
// compiler turns into a few moves: the room reserved for a record goes this far beyond its end,
// and the text copied from is readable this far beyond its end.
constexpr std::size_t kCopyBlock = 16;

// Copies size bytes from text, which is readable for kCopyBlock bytes at least, to at, which has
// room for kCopyBlock bytes at least; the end of what was copied.
char* CopyShort(char* at, const char* text, std::size_t size) {
  if (size <= kCopyBlock)
    std::memcpy(at, text, kCopyBlock);
  else
    std::memcpy(at, text, size);
  return at + size;
}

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

// The two characters of i (0 … 99) as the low 16 bits of a little-endian word.
std::uint64_t DigitPair(std::uint32_t i) {
  std::uint16_t pair = 0;
  std::memcpy(&pair, kDigitPairs[i].data(), 2);
  return pair;
}

// Eight '0' characters as one word.
constexpr std::uint64_t kZeroDigits = 0x3030303030303030ull;

// Exact powers of ten 10^0 … 10^9.
constexpr double kPowers[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

// An upper bound on the exponent of the leading decimal digit of a positive normal value, from
// its binary exponent: value < 2^(e + 1), so its decimal exponent is below (e + 1) log10 2
// (1233 / 4096 is log10 2 to within 5e-6).
int DecimalExponentBound(double value) {
  const int binary = static_cast<int>(std::bit_cast<std::uint64_t>(value) >> 52) - 1023;
  return ((binary + 1) * 1233 >> 12) + 1;
}

}  // namespace

// Magnitudes of one or two digits are copied; others below 10^8, nearly all the rest, are put
// together as eight digits in one word, whose leading '0's are then shifted out: no loop, no branch
// per digit. Larger ones go to to_chars.
char* WriteIntegerDigits(char* at, long long value) {
  if (value < 0) *at++ = '-';
  const unsigned long long magnitude =
      value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  if (magnitude >= 100000000ull) return std::to_chars(at, at + kNumberBytes, magnitude).ptr;
  if (magnitude < 10u) {
    *at = static_cast<char>('0' + magnitude);
    return at + 1;
  }
  if (magnitude < 100u) {
    std::memcpy(at, kDigitPairs[magnitude].data(), 2);
    return at + 2;
  }
  const auto digits = static_cast<std::uint32_t>(magnitude);
  static_assert(std::endian::native == std::endian::little);
  const std::uint64_t word = DigitPair(digits / 1000000u) | DigitPair(digits / 10000u % 100u) << 16 |
                             DigitPair(digits / 100u % 100u) << 32 | DigitPair(digits % 100u) << 48;
  // The first character other than '0' is the lowest byte the exclusive or leaves nonzero.
  const int leadingZeros = std::countr_zero(word ^ kZeroDigits) / 8;
  const std::uint64_t significant = word >> (8 * leadingZeros);
  std::memcpy(at, &significant, 8);
  return at + (8 - leadingZeros);
}

// "%g" of the values the records mostly hold, those written without an exponent (magnitudes from
// 1e-4 below 999999.5). Whole numbers are their digits. Other values are written from the six
// digits of the value scaled by an exact power of ten: the scaled value is off the exact product
// by less than 1e-10, so rounding it to the nearest integer gives the correctly rounded digits
// unless it lies within 1e-6 of a half; such values, and all others, go to to_chars.
char* WriteAnyGeneral(char* at, double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < 1e6)) return GeneralByToChars(at, value);
  const auto whole = static_cast<std::int32_t>(value);
  if (static_cast<double>(whole) == value) {
    if (whole == 0 && std::signbit(value)) *at++ = '-';
    return WriteInteger(at, whole);
  }
  // Values of one decimal (halves, tenths of a metre): when ten times the value rounds to a whole
  // number below 10^6 that is no multiple of ten, the value lies within 1e-10 of that many tenths,
  // a decimal of at most six digits, which "%g" then writes.
  const double tenths = magnitude * 10.0;
  const auto tenthsCount = static_cast<std::uint32_t>(tenths);
  if (static_cast<double>(tenthsCount) == tenths && tenthsCount % 10u != 0 && tenthsCount < 1000000u) {
    *at = '-';
    at += value < 0.0 ? 1 : 0;
    at = WriteInteger(at, tenthsCount / 10u);
    at[0] = '.';
    at[1] = static_cast<char>('0' + tenthsCount % 10u);
    return at + 2;
  }
  if (!(magnitude >= 1e-4)) return GeneralByToChars(at, value);
  // The exponent of the leading digit: the largest one that scales the value to 1e5 or more,
  // sought downwards from a bound above it.
  int exponent = std::min(5, DecimalExponentBound(magnitude));
  double scaled = magnitude * kPowers[5 - exponent];
  while (scaled < 1e5) {
    if (--exponent < -4) return GeneralByToChars(at, value);
    scaled = magnitude * kPowers[5 - exponent];
  }
  // The scaled value is positive and below 1e6, so truncation is its floor (std::floor is a call
  // where the processor lacks a rounding instruction).
  const auto floor = static_cast<std::uint32_t>(scaled);
  const double fraction = scaled - floor;
  if (std::fabs(fraction - 0.5) < 1e-6) return GeneralByToChars(at, value);
  auto digits = floor + (fraction > 0.5 ? 1u : 0u);
  if (digits >= 1000000u) {
    digits /= 10u;
    if (++exponent > 5) return GeneralByToChars(at, value);
  }
  // The six digits and two '0's as one little-endian word, put together in a register: bytes
  // stored one piece at a time and read back as a whole would make the read wait for the stores.
  static_assert(std::endian::native == std::endian::little);
  const std::uint64_t word = DigitPair(digits / 10000u) | DigitPair(digits / 100u % 100u) << 16 |
                             DigitPair(digits % 100u) << 32 | kZeroDigits << 48;
  // The last significant digit, found without a loop: the characters other than '0' are the bytes
  // left nonzero by the exclusive or, and the highest of them is the last digit (the first digit
  // is never '0').
  const int last = (63 - std::countl_zero(word ^ kZeroDigits)) / 8;
  // The number is written straight into its room (kNumberBytes), at most 16 bytes here.
  char* end = at;
  *end = '-';
  end += value < 0.0 ? 1 : 0;
  if (exponent >= 0) {
    // The integer digits, then the point and the fraction's digits when there are any.
    std::memcpy(end, &word, 8);
    if (last > exponent) {
      const int integers = exponent + 1;
      end[integers] = '.';
      const std::uint64_t fractionDigits = word >> (8 * integers) | kZeroDigits << (64 - 8 * integers);
      std::memcpy(end + integers + 1, &fractionDigits, 8);
      end += last + 2;
    } else {
      end += exponent + 1;
    }
  } else {
    // "0.", the zeros after the point, then the digits.
    std::memcpy(end, "0.000000", 8);
    std::memcpy(end + 1 - exponent, &word, 8);
    end += 2 - exponent + last;
  }
  return end;
}

namespace {

std::optional<FormatArg::Kind> InPlaceKind(const std::string& options, char type) {
  if (!options.empty()) return std::nullopt;
  switch (type) {
    case 'd': return FormatArg::Kind::kInteger;
    case 'g': return FormatArg::Kind::kReal;
    case 's': return FormatArg::Kind::kNarrow;
    default: return std::nullopt;
  }
}

std::unique_ptr<ParsedFormat> Parse(std::string_view format) {
  auto parsed = std::make_unique<ParsedFormat>();
  parsed->text = format;
  const char* p = format.data();
  const char* const end = p + format.size();
  std::string literal;
  const auto isFlag = [](char c) { return c == '-' || c == '+' || c == ' ' || c == '#' || c == '0'; };
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  const auto addPiece = [&parsed, &literal](std::string options, char type) {
    const std::string expanded = Expanded(literal);
    FormatPiece piece{static_cast<std::uint32_t>(parsed->literals.size()), static_cast<std::uint32_t>(expanded.size()), type};
    if (const std::optional<FormatArg::Kind> kind = InPlaceKind(options, type)) piece.inPlace = true, piece.kind = *kind;
    // The last piece has no conversion.
    if (type != 0 && !piece.inPlace) parsed->allInPlace = false;
    if (type != 0 && piece.inPlace && piece.kind != FormatArg::Kind::kNarrow) parsed->inPlaceBytes += kNumberBytes;
    parsed->literals += expanded;
    parsed->pieces.push_back(piece);
    parsed->options.push_back(std::move(options));
    literal.clear();
  };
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
    const char type = *p++;
    addPiece(std::string(start, p - 1), type);
    ++parsed->conversions;
  }
  addPiece("", 0);
  parsed->literals.append(kCopyBlock, '\0');
  parsed->inPlaceBytes += parsed->literals.size();
  return parsed;
}

// The parsed form of a format, kept per format text: the records use a few hundred formats many
// times. A format's place is found from where its text lies (Fibonacci hashing of the address and
// the size) among pairs of slots, so that two formats that meet in one place both stay; the text
// itself is compared, so a format text made anew at an address another one had is parsed afresh.
// The thread's table is a plain array of pointers, which the thread finds without a guard; the
// parsed formats it points to are owned beside it, in a table only a new format touches.
const ParsedFormat& Parsed(std::string_view format) {
  constexpr std::size_t kSlots = std::size_t{1} << 10;
  thread_local std::array<const ParsedFormat*, kSlots> slots{};
  const auto key = (reinterpret_cast<std::uintptr_t>(format.data()) ^ format.size()) * 0x9E3779B97F4A7C15ull;
  const std::size_t first = static_cast<std::size_t>(key >> 54) & ~std::size_t{1};
  auto& cache = slots;  // the thread's table found once
  for (std::size_t at : {first, first + 1})
    if (cache[at] && cache[at]->text == format) return *cache[at];
  // The newer of the pair stays in the second slot.
  thread_local std::array<std::unique_ptr<ParsedFormat>, kSlots> owned;
  owned[first] = std::move(owned[first + 1]);
  owned[first + 1] = Parse(format);
  cache[first] = owned[first].get();
  cache[first + 1] = owned[first + 1].get();
  return *cache[first + 1];
}

// A conversion written in place: "%d" of an integer, "%g" of a real, "%s" of narrow text.
bool InPlace(const FormatPiece& piece, const FormatArg& arg) { return piece.inPlace && piece.kind == arg.kind(); }

// The most bytes a conversion written in place takes.
std::size_t InPlaceBytes(const FormatArg& arg) {
  return arg.kind() == FormatArg::Kind::kNarrow ? 2 * arg.narrow().size() : kNumberBytes;
}

}  // namespace

char* WriteCoordinate(char* at, double metres) {
  const double magnitude = std::fabs(metres);
  if (!(magnitude >= 100.0 && magnitude < 1e9)) return WriteGeneral(at, metres);
  char* end = std::to_chars(at, at + kNumberBytes, metres, std::chars_format::fixed, 4).ptr;
  while (end[-1] == '0') --end;
  if (end[-1] == '.') --end;
  return end;
}

// Text without a line feed, nearly all of it, is copied whole: a loop over its characters would
// end at a different count for each text, a branch the processor cannot foresee.
char* WriteLongExpanded(char* at, std::string_view text) {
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

namespace {

// Any other conversion, through the project's formatter.
std::string Formatted(char type, const std::string& options, const FormatArg& arg) {
  switch (type) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o':
      KVQ_ASSERT(arg.kind() == FormatArg::Kind::kInteger);
      return kvq::FormatNarrow(("%" + options + "ll" + type).c_str(), arg.integer());
    case 'c':
      KVQ_ASSERT(arg.kind() == FormatArg::Kind::kInteger);
      return kvq::FormatNarrow(("%" + options + "c").c_str(), static_cast<int>(arg.integer()));
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
      KVQ_ASSERT(arg.kind() == FormatArg::Kind::kReal);
      return kvq::FormatNarrow(("%" + options + type).c_str(), arg.real());
    case 's':
      if (arg.kind() == FormatArg::Kind::kNarrow) {
        return Expanded(kvq::FormatNarrow(("%" + options + "s").c_str(), std::string(arg.narrow()).c_str()));
      } else {
        KVQ_ASSERT(arg.kind() == FormatArg::Kind::kWide);
        if (options.empty()) return Expanded(kvq::WideToAnsi(arg.wide()));
        // Widths count characters of the wide text, as in the wide formats the records come from.
        const std::wstring wideOptions(options.begin(), options.end());
        return Expanded(
            kvq::WideToAnsi(kvq::FormatWide((L"%" + wideOptions + L"s").c_str(), std::wstring(arg.wide()).c_str())));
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

namespace {

void AppendParsed(RecordSink& out, const ParsedFormat& parsed, std::span<const FormatArg> args) {
  KVQ_ASSERT(parsed.conversions == args.size());
  const FormatPiece* const pieces = parsed.pieces.data();
  const std::size_t count = args.size();
  // Mostly every conversion is written in place: the room is then known from the texts' lengths,
  // summed without a branch per argument (a number's is 0).
  bool allInPlace = parsed.allInPlace;
  std::size_t textBytes = 0;
  for (std::size_t i = 0; i < count; ++i) {
    allInPlace &= pieces[i].kind == args[i].kind();
    textBytes += args[i].textSize();
    if (args[i].kind() == FormatArg::Kind::kReal && !std::isfinite(args[i].real())) out.WroteNonFinite();
  }
  // Otherwise the conversions not written in place are made first, so that the room they take is
  // known.
  std::vector<std::string> texts;
  std::size_t bytes = parsed.inPlaceBytes + 2 * textBytes;
  if (!allInPlace) {
    bytes = parsed.literals.size();  // the literals and a block beyond them
    texts.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
      if (InPlace(pieces[i], args[i])) {
        bytes += InPlaceBytes(args[i]);
        continue;
      }
      texts[i] = Formatted(pieces[i].type, parsed.options[i], args[i]);
      bytes += texts[i].size();
    }
  }
  char* at = out.Reserve(bytes);
  const char* const literals = parsed.literals.data();
  for (std::size_t i = 0; i < count; ++i) {
    const FormatPiece& piece = pieces[i];
    at = CopyShort(at, literals + piece.literalAt, piece.literalSize);
    const FormatArg& arg = args[i];
    if (!allInPlace && !InPlace(piece, arg)) {
      std::memcpy(at, texts[i].data(), texts[i].size());
      at += texts[i].size();
    } else if (piece.type == 'd') {
      at = WriteInteger(at, arg.integer());
    } else if (piece.type == 's') {
      at = WriteExpanded(at, arg.narrow());
    } else {
      at = WriteGeneral(at, arg.real());
    }
  }
  // The literal after the last conversion.
  at = CopyShort(at, literals + pieces[count].literalAt, pieces[count].literalSize);
  out.Wrote(at);
}

}  // namespace

PreparedFormat::PreparedFormat(std::string_view format) : parsed_(Parse(format)) {}

PreparedFormat::~PreparedFormat() = default;

void AppendRecord(RecordSink& out, std::string_view format, std::span<const FormatArg> args) {
  AppendParsed(out, Parsed(format), args);
}

void AppendRecord(RecordSink& out, const PreparedFormat& format, std::span<const FormatArg> args) {
  AppendParsed(out, format.parsed(), args);
}

std::string RecordTextOf(std::string_view format, std::span<const FormatArg> args) {
  StringSink sink;
  AppendRecord(sink, format, args);
  return std::move(sink.text);
}

}  // namespace kvq::output

#include "building/JsonReader.h"

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace kvqhost {
namespace {

constexpr int kEnd = -1;

// The bytes of the text with one byte of look-ahead, run by run.
class Bytes {
 public:
  explicit Bytes(const JsonRuns& runs) : runs_(runs) {}

  // The next byte (0 … 255), kEnd past the last one.
  int Peek() {
    if (at_ == limit_ && !Refill()) return kEnd;
    return static_cast<unsigned char>(*at_);
  }
  // Passes the byte Peek gave.
  void Skip() { ++at_; }
  int Next() {
    const int c = Peek();
    if (c != kEnd) Skip();
    return c;
  }
  // The bytes left in the current run (empty only at the end of the text), and passing some of them.
  std::string_view Run() {
    Peek();
    return {at_, static_cast<std::size_t>(limit_ - at_)};
  }
  void Pass(std::size_t count) { at_ += count; }
  std::size_t Offset() const { return offset_ + static_cast<std::size_t>(at_ - start_); }

 private:
  // Kept out of line: the reads above are inlined wherever a byte is looked at.
  [[gnu::noinline]] bool Refill() {
    offset_ += static_cast<std::size_t>(limit_ - start_);
    const std::string_view run = runs_();
    start_ = at_ = run.data();
    limit_ = start_ + run.size();
    return !run.empty();
  }

  const JsonRuns& runs_;
  const char* start_ = nullptr;
  const char* at_ = nullptr;
  const char* limit_ = nullptr;
  std::size_t offset_ = 0;
};

bool IsSpace(int c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(int c) { return c >= '0' && c <= '9'; }

// The white space from the next byte on passed, and the byte after it given, not passed.
[[gnu::noinline]] int SkipSpaces(Bytes& in) {
  int c = in.Peek();
  while (IsSpace(c)) {
    in.Skip();
    c = in.Peek();
  }
  return c;
}

// The next byte that is not white space, not passed. A token mostly follows the one before at once
// or after one space (", ", ": "): those are told where the reader asks, in place of a call a token.
[[gnu::always_inline]] inline int PeekToken(Bytes& in) {
  const int c = in.Peek();
  if (!IsSpace(c)) return c;
  in.Skip();
  const int next = in.Peek();
  return IsSpace(next) ? SkipSpaces(in) : next;
}

void AppendUtf8(std::string& out, std::uint32_t codePoint) {
  if (codePoint < 0x80) {
    out += static_cast<char>(codePoint);
  } else if (codePoint < 0x800) {
    out += static_cast<char>(0xC0 | (codePoint >> 6));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    out += static_cast<char>(0xE0 | (codePoint >> 12));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (codePoint >> 18));
    out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (codePoint & 0x3F));
  }
}

// Four hex digits after "\u"; -1 when they are not.
int ReadHex4(Bytes& in) {
  int value = 0;
  for (int k = 0; k < 4; ++k) {
    const int c = in.Next();
    int digit = 0;
    if (IsDigit(c)) {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return -1;
    }
    value = value * 16 + digit;
  }
  return value;
}

// The escape after a backslash, resolved into out.
bool ReadEscape(Bytes& in, std::string& out) {
  switch (in.Next()) {
    case '"': out += '"'; return true;
    case '\\': out += '\\'; return true;
    case '/': out += '/'; return true;
    case 'b': out += '\b'; return true;
    case 'f': out += '\f'; return true;
    case 'n': out += '\n'; return true;
    case 'r': out += '\r'; return true;
    case 't': out += '\t'; return true;
    case 'u': break;
    default: return false;
  }
  const int first = ReadHex4(in);
  if (first < 0 || (first >= 0xDC00 && first <= 0xDFFF)) return false;
  if (first < 0xD800 || first > 0xDBFF) {
    AppendUtf8(out, static_cast<std::uint32_t>(first));
    return true;
  }
  // A high surrogate is followed by the escape of its low one.
  if (in.Next() != '\\' || in.Next() != 'u') return false;
  const int second = ReadHex4(in);
  if (second < 0xDC00 || second > 0xDFFF) return false;
  AppendUtf8(out, 0x10000u + ((static_cast<std::uint32_t>(first) - 0xD800u) << 10) +
                      (static_cast<std::uint32_t>(second) - 0xDC00u));
  return true;
}

// One UTF-8 sequence of two to four bytes whose lead byte is lead, copied to out when well formed
// (RFC 3629: no overlong forms, no surrogates, nothing above U+10FFFF).
bool ReadUtf8(Bytes& in, int lead, std::string& out) {
  int count = 0;
  int low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    count = 1;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    count = 2;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    count = 3;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return false;
  }
  out += static_cast<char>(lead);
  for (int k = 0; k < count; ++k) {
    const int c = in.Next();
    if (c < (k == 0 ? low : 0x80) || c > (k == 0 ? high : 0xBF)) return false;
    out += static_cast<char>(c);
  }
  return true;
}

// A string after its opening quote, up to and past its closing one.
bool ReadString(Bytes& in, std::string& out) {
  out.clear();
  for (;;) {
    // Plain printable ASCII is copied run by run; anything else is looked at byte by byte.
    const std::string_view run = in.Run();
    if (run.empty()) return false;
    std::size_t plain = 0;
    while (plain < run.size()) {
      const auto c = static_cast<unsigned char>(run[plain]);
      if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
      ++plain;
    }
    out.append(run.data(), plain);
    in.Pass(plain);
    if (plain == run.size()) continue;
    const int c = in.Next();
    if (c == '"') return true;
    if (c == '\\') {
      if (!ReadEscape(in, out)) return false;
    } else if (c < 0x20 || !ReadUtf8(in, c, out)) {
      return false;
    }
  }
}

// A member's name after its opening quote, up to and past its closing one. A name that lies whole in
// the run, plain printable ASCII (nearly every name), is given as a view of the run, valid until the
// next byte is read; any other is read into text as a string is.
bool ReadName(Bytes& in, std::string& text, std::string_view& name) {
  const std::string_view run = in.Run();
  std::size_t plain = 0;
  while (plain < run.size()) {
    const auto c = static_cast<unsigned char>(run[plain]);
    if (c < 0x20 || c >= 0x80 || c == '"' || c == '\\') break;
    ++plain;
  }
  if (plain < run.size() && run[plain] == '"') {
    name = run.substr(0, plain);
    in.Pass(plain + 1);
    return true;
  }
  if (!ReadString(in, text)) return false;
  name = text;
  return true;
}

// The digits that follow, appended to token; false when there is none.
bool ReadDigits(Bytes& in, std::string& token) {
  if (!IsDigit(in.Peek())) return false;
  do {
    token += static_cast<char>(in.Next());
  } while (IsDigit(in.Peek()));
  return true;
}

// The integer of up to 64 bits whose digits [first, last) are, false when it does not fit.
bool Magnitude(const char* first, const char* last, std::uint64_t& magnitude) {
  magnitude = 0;
  // Up to 19 digits stay below 2^64 (about 1.8e19): a model's integers, nearly all, are summed
  // without a check at each digit.
  constexpr std::ptrdiff_t kDigitsThatFit = 19;
  if (last - first <= kDigitsThatFit) {
    for (; first != last; ++first) magnitude = magnitude * 10 + static_cast<std::uint64_t>(*first - '0');
    return true;
  }
  for (; first != last; ++first) {
    const auto digit = static_cast<std::uint64_t>(*first - '0');
    if (magnitude > (UINT64_MAX - digit) / 10) return false;
    magnitude = magnitude * 10 + digit;
  }
  return true;
}

// Hands the integer of that sign and magnitude on as nlohmann gives it; false when it is beyond
// the signed range (it is then read as a double).
bool HandInteger(JsonHandler& handler, bool negative, std::uint64_t magnitude) {
  constexpr std::uint64_t kMostNegative = std::uint64_t{1} << 63;  // the magnitude of INT64_MIN
  if (!negative) {
    handler.Unsigned(magnitude);
    return true;
  }
  if (magnitude > kMostNegative) return false;
  handler.Integer(magnitude == kMostNegative ? INT64_MIN : -static_cast<std::int64_t>(magnitude));
  return true;
}

// Most numbers of a model are integers that lie whole within the run being read: they are read
// from it in place. False, with nothing passed, for any other number.
bool ReadPlainInteger(Bytes& in, JsonHandler& handler) {
  const std::string_view run = in.Run();
  const bool negative = !run.empty() && run.front() == '-';
  const char* const digits = run.data() + (negative ? 1 : 0);
  const char* const limit = run.data() + run.size();
  const char* end = digits;
  if (end != limit && *end == '0') {
    ++end;  // a leading zero is a number of its own
  } else {
    while (end != limit && IsDigit(static_cast<unsigned char>(*end))) ++end;
  }
  // The run must show what follows the digits, and that must end the number.
  if (end == digits || end == limit || *end == '.' || *end == 'e' || *end == 'E') return false;
  std::uint64_t magnitude = 0;
  if (!Magnitude(digits, end, magnitude) || !HandInteger(handler, negative, magnitude)) return false;
  in.Pass(static_cast<std::size_t>(end - run.data()));
  return true;
}

// A number, given as nlohmann gives it: an integer without fraction or exponent that fits 64 bits
// is a signed (with a minus) or unsigned integer, anything else the double strtod reads, where a
// double beyond the range is no number. strtod reads the locale's decimal point, so the token is
// written with it.
bool ReadNumber(Bytes& in, JsonHandler& handler, std::string& token, char decimalPoint) {
  if (ReadPlainInteger(in, handler)) return true;
  token.clear();
  const bool negative = in.Peek() == '-';
  if (negative) token += static_cast<char>(in.Next());
  if (in.Peek() == '0') {
    token += static_cast<char>(in.Next());
  } else if (!ReadDigits(in, token)) {
    return false;
  }
  bool integral = true;
  if (in.Peek() == '.') {
    in.Skip();
    token += decimalPoint;
    if (!ReadDigits(in, token)) return false;
    integral = false;
  }
  if (const int c = in.Peek(); c == 'e' || c == 'E') {
    token += static_cast<char>(in.Next());
    if (const int sign = in.Peek(); sign == '+' || sign == '-') token += static_cast<char>(in.Next());
    if (!ReadDigits(in, token)) return false;
    integral = false;
  }
  std::uint64_t magnitude = 0;
  if (integral && Magnitude(token.data() + (negative ? 1 : 0), token.data() + token.size(), magnitude) &&
      HandInteger(handler, negative, magnitude))
    return true;
  const double value = std::strtod(token.c_str(), nullptr);
  if (!std::isfinite(value)) return false;
  handler.Real(value);
  return true;
}

// The rest of a literal whose first letter was read.
bool ReadLiteral(Bytes& in, std::string_view rest) {
  for (const char c : rest)
    if (in.Next() != c) return false;
  return true;
}

class Reader {
 public:
  Reader(Bytes& in, JsonHandler& handler) : in_(in), handler_(handler) {
    const char* point = std::localeconv()->decimal_point;
    decimalPoint_ = point != nullptr && point[0] != '\0' ? point[0] : '.';
  }

  bool Read() {
    if (!SkipByteOrderMark()) return false;
    enum class Next { kValue, kKey, kAfterValue } next = Next::kValue;
    for (;;) {
      switch (next) {
        case Next::kValue: {
          const int c = PeekToken(in_);
          if (c == '{' || c == '[') {
            in_.Skip();
            const bool object = c == '{';
            object ? handler_.StartObject() : handler_.StartArray();
            if (PeekToken(in_) == (object ? '}' : ']')) {
              in_.Skip();
              object ? handler_.EndObject() : handler_.EndArray();
              next = Next::kAfterValue;
            } else {
              open_.push_back(object);
              next = object ? Next::kKey : Next::kValue;
            }
            continue;
          }
          if (!Scalar(c)) return false;
          next = Next::kAfterValue;
          continue;
        }
        case Next::kKey: {
          if (PeekToken(in_) != '"') return false;
          in_.Skip();
          std::string_view name;
          if (!ReadName(in_, text_, name)) return false;
          handler_.Key(name);
          if (PeekToken(in_) != ':') return false;
          in_.Skip();
          next = Next::kValue;
          continue;
        }
        case Next::kAfterValue: {
          const int c = PeekToken(in_);
          // After the whole text only white space may follow; a NUL byte ends the text.
          if (open_.empty()) return c == kEnd || c == '\0';
          const bool object = open_.back();
          if (c == ',') {
            in_.Skip();
            next = object ? Next::kKey : Next::kValue;
          } else if (c == (object ? '}' : ']')) {
            in_.Skip();
            open_.pop_back();
            object ? handler_.EndObject() : handler_.EndArray();
          } else {
            return false;
          }
          continue;
        }
      }
    }
  }

  std::size_t Offset() const { return in_.Offset(); }

 private:
  bool SkipByteOrderMark() {
    if (in_.Peek() != 0xEF) return true;
    in_.Skip();
    return in_.Next() == 0xBB && in_.Next() == 0xBF;
  }

  // A value that is no container, its first byte c not passed yet.
  bool Scalar(int c) {
    switch (c) {
      case '"':
        in_.Skip();
        if (!ReadString(in_, text_)) return false;
        handler_.String(text_);
        return true;
      case 't':
        in_.Skip();
        if (!ReadLiteral(in_, "rue")) return false;
        handler_.Boolean(true);
        return true;
      case 'f':
        in_.Skip();
        if (!ReadLiteral(in_, "alse")) return false;
        handler_.Boolean(false);
        return true;
      case 'n':
        in_.Skip();
        if (!ReadLiteral(in_, "ull")) return false;
        handler_.Null();
        return true;
      default:
        if (c != '-' && !IsDigit(c)) return false;
        return ReadNumber(in_, handler_, text_, decimalPoint_);
    }
  }

  Bytes& in_;
  JsonHandler& handler_;
  char decimalPoint_ = '.';
  std::vector<bool> open_;  // the open containers, innermost last: true for an object
  std::string text_;        // the string or number being read
};

}  // namespace

bool ReadJson(const JsonRuns& runs, JsonHandler& handler, std::size_t& faultOffset) {
  Bytes in(runs);
  Reader reader(in, handler);
  if (reader.Read()) return true;
  faultOffset = reader.Offset();
  return false;
}

}  // namespace kvqhost

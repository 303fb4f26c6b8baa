#pragma once
// The text of the records of the solver's data files: printf-style formats whose conversions give
// exactly what the project's formatter (kvq::FormatNarrow, "C" locale) gives, with wide text in the
// ANSI code page and every line feed as CR LF, as the solver's text file writes it. The plain "%d",
// "%g" and "%s" of the records take a fast road; any other conversion goes through the formatter.
#include <cmath>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

class CString;

namespace kvq::output {

// One argument of a record format: an integer, a real, or narrow or wide text (text is referred
// to, not copied: it must outlive the call).
class FormatArg {
 public:
  enum class Kind { kInteger, kReal, kNarrow, kWide };

  FormatArg(int value) : value_{.integer = value}, kind_(Kind::kInteger) {}
  FormatArg(unsigned value) : value_{.integer = value}, kind_(Kind::kInteger) {}
  FormatArg(long long value) : value_{.integer = value}, kind_(Kind::kInteger) {}
  FormatArg(float value) : value_{.real = value}, kind_(Kind::kReal) {}
  FormatArg(double value) : value_{.real = value}, kind_(Kind::kReal) {}
  FormatArg(const char* text) : FormatArg(std::string_view(text ? text : "(null)")) {}
  FormatArg(std::string_view text) : value_{.text = text.data()}, size_(text.size()), kind_(Kind::kNarrow) {}
  FormatArg(const std::string& text) : FormatArg(std::string_view(text)) {}
  FormatArg(const wchar_t* text) : FormatArg(std::wstring_view(text ? text : L"(null)")) {}
  FormatArg(std::wstring_view text) : value_{.text = text.data()}, size_(text.size()), kind_(Kind::kWide) {}
  FormatArg(const std::wstring& text) : FormatArg(std::wstring_view(text)) {}
  FormatArg(const CString& text);

  Kind kind() const { return kind_; }
  long long integer() const { return value_.integer; }
  double real() const { return value_.real; }
  std::string_view narrow() const { return {static_cast<const char*>(value_.text), size_}; }
  std::wstring_view wide() const { return {static_cast<const wchar_t*>(value_.text), size_}; }
  // The length of the text; 0 for a number.
  std::size_t textSize() const { return size_; }

 private:
  union Value {
    long long integer;
    double real;
    const void* text;
  };
  Value value_;
  std::size_t size_ = 0;
  Kind kind_;
};

// Where record text goes: room for bytes at its end, then the end of what was written there.
class RecordSink {
 public:
  virtual char* Reserve(std::size_t bytes) = 0;
  virtual void Wrote(const char* end) = 0;
  // A real that is not finite (infinite or not a number) was written: a data file's writer counts
  // them and refuses the file, since no solver can read such a number.
  virtual void WroteNonFinite() {}

 protected:
  ~RecordSink() = default;
};

// Record text collected in a string.
class StringSink final : public RecordSink {
 public:
  char* Reserve(std::size_t bytes) override;
  void Wrote(const char* end) override;
  std::string text;

 private:
  std::size_t used_ = 0;
};

struct ParsedFormat;

// A format parsed once, for the records a writer makes many times (kept as a static beside them):
// they skip the look-up of their format by its text.
class PreparedFormat {
 public:
  explicit PreparedFormat(std::string_view format);
  PreparedFormat(const PreparedFormat&) = delete;
  PreparedFormat& operator=(const PreparedFormat&) = delete;
  ~PreparedFormat();
  const ParsedFormat& parsed() const { return *parsed_; }

 private:
  std::unique_ptr<const ParsedFormat> parsed_;
};

// The most a number of a record takes ("-9223372036854775808", "-1.79769e+308").
inline constexpr std::size_t kRecordNumberBytes = 32;

// "%d" of value written at at, which has room for kRecordNumberBytes; the end of what was written.
// Most integers of the records are single digits (flags, kinds, zeros): they take no call.
char* WriteIntegerDigits(char* at, long long value);
inline char* WriteInteger(char* at, long long value) {
  if (static_cast<unsigned long long>(value) < 10) {
    *at = static_cast<char>('0' + value);
    return at + 1;
  }
  return WriteIntegerDigits(at, value);
}
// "%g" of value written at at, which has room for kRecordNumberBytes; the end of what was written.
// Whole numbers of one digit, most of the reals of the records (zeros, unit factors and
// directions), take no call; the negative zero is "-0".
char* WriteAnyGeneral(char* at, double value);
inline char* WriteGeneral(char* at, double value) {
  if (value > -10.0 && value < 10.0) {
    const auto digit = static_cast<int>(value);
    if (digit == value) {
      *at = '-';
      at += std::signbit(value) ? 1 : 0;
      *at = static_cast<char>('0' + (digit < 0 ? -digit : digit));
      return at + 1;
    }
  }
  return WriteAnyGeneral(at, value);
}
// A position in metres, which a fixed format's "%g" writes to a tenth of a millimetre: as any real
// below 100 m, where six significant digits reach that far, and with four decimals (trailing zeros
// dropped) from 100 m up, where "%g" would round a node by up to 5 mm and a mesh would no longer
// conform. Positions beyond 10^9 m, which the model's coordinate bound keeps out, fall back to "%g".
struct Coordinate {
  double metres;
};
// The position written at at, which has room for kRecordNumberBytes; the end of what was written.
char* WriteCoordinate(char* at, double metres);

// Narrow text with each line feed as CR LF, written at at, which has room for twice its size; the
// end of what was written. Short texts, the keywords and groups of the records, are copied a
// character at a time: a call to search them would cost more than the copy.
char* WriteLongExpanded(char* at, std::string_view text);
inline char* WriteExpanded(char* at, std::string_view text) {
  if (text.size() > 8) return WriteLongExpanded(at, text);
  for (char c : text) {
    if (c == '\n') *at++ = '\r';
    *at++ = c;
  }
  return at;
}

// Appends the text of format with args to out. A conversion whose argument is of another kind, or
// a count of arguments that differs from the conversions, breaks an invariant (KVQ_ASSERT).
void AppendRecord(RecordSink& out, std::string_view format, std::span<const FormatArg> args);
void AppendRecord(RecordSink& out, const PreparedFormat& format, std::span<const FormatArg> args);
std::string RecordTextOf(std::string_view format, std::span<const FormatArg> args);

// format is format text or a PreparedFormat.
template <class Format, class... Args>
void AppendText(RecordSink& out, const Format& format, const Args&... args) {
  const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
  AppendRecord(out, format, std::span<const FormatArg>(list, sizeof...(Args)));
}

// Appends item to a comma-separated list.
inline void AppendListItem(std::string& list, std::string_view item) {
  if (!list.empty()) list += ',';
  list += item;
}

// The text as a string.
template <class... Args>
std::string RecordText(std::string_view format, const Args&... args) {
  const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
  return RecordTextOf(format, std::span<const FormatArg>(list, sizeof...(Args)));
}

}  // namespace kvq::output

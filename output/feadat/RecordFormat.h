#pragma once
// The text of the records of the solver's data files: printf-style formats whose conversions give
// exactly what the project's formatter (kvq::FormatNarrow, "C" locale) gives, with wide text in the
// ANSI code page and every line feed as CR LF, as the solver's text file writes it. The plain "%d",
// "%g" and "%s" of the records take a fast road; any other conversion goes through the formatter.
#include <cstdint>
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

  FormatArg(int value) : kind_(Kind::kInteger), integer_(value) {}
  FormatArg(unsigned value) : kind_(Kind::kInteger), integer_(value) {}
  FormatArg(long long value) : kind_(Kind::kInteger), integer_(value) {}
  FormatArg(float value) : kind_(Kind::kReal), real_(value) {}
  FormatArg(double value) : kind_(Kind::kReal), real_(value) {}
  FormatArg(const char* text) : kind_(Kind::kNarrow), narrow_(text ? text : "(null)") {}
  FormatArg(std::string_view text) : kind_(Kind::kNarrow), narrow_(text) {}
  FormatArg(const std::string& text) : kind_(Kind::kNarrow), narrow_(text) {}
  FormatArg(const wchar_t* text) : kind_(Kind::kWide), wide_(text ? text : L"(null)") {}
  FormatArg(std::wstring_view text) : kind_(Kind::kWide), wide_(text) {}
  FormatArg(const std::wstring& text) : kind_(Kind::kWide), wide_(text) {}
  FormatArg(const CString& text);

  Kind kind() const { return kind_; }
  long long integer() const { return integer_; }
  double real() const { return real_; }
  std::string_view narrow() const { return narrow_; }
  std::wstring_view wide() const { return wide_; }

 private:
  Kind kind_;
  long long integer_ = 0;
  double real_ = 0.0;
  std::string_view narrow_;
  std::wstring_view wide_;
};

// Appends the text of format with args to out. A conversion whose argument is of another kind, or
// a count of arguments that differs from the conversions, breaks an invariant (KVQ_ASSERT).
void AppendRecord(std::string& out, std::string_view format, std::span<const FormatArg> args);

// The same as a new string.
template <class... Args>
std::string RecordText(std::string_view format, const Args&... args) {
  const FormatArg list[sizeof...(Args) + 1] = {FormatArg(args)..., FormatArg(0)};
  std::string out;
  AppendRecord(out, format, std::span<const FormatArg>(list, sizeof...(Args)));
  return out;
}

}  // namespace kvq::output

#include "output/feadat/RecordFormat.h"

#include "mfc/CString.h"
#include "plugin/services/Invariant.h"
#include "win/CodePage.h"
#include "win/Format.h"

#include <charconv>
#include <cstring>

namespace kvq::output {

namespace {

// Bytes as they are, each line feed as CR LF.
void AppendExpanded(std::string& out, std::string_view text) {
  for (std::size_t start = 0;;) {
    const std::size_t feed = text.find('\n', start);
    if (feed == std::string_view::npos) {
      out.append(text.substr(start));
      return;
    }
    out.append(text.substr(start, feed - start));
    out.append("\r\n");
    start = feed + 1;
  }
}

void AppendWide(std::string& out, std::wstring_view text) { AppendExpanded(out, kvq::WideToAnsi(text)); }

// "%d" as the formatter gives it: the decimal digits of the value.
void AppendInteger(std::string& out, long long value) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
  out.append(digits, end);
}

// "%g" as the formatter gives it: to_chars with the general format and a precision converts as
// printf does in the "C" locale (six significant digits, the exponent form for exponents below -4
// or from 6 up, trailing zeros dropped, "inf" and "nan" with their sign).
void AppendGeneral(std::string& out, double value) {
  char digits[32];
  const auto end = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::general, 6).ptr;
  out.append(digits, end);
}

// A conversion of the format: its flags, width and precision as written, and its type.
struct Conversion {
  std::string_view options;  // between '%' and the type: flags, width, precision
  char type = 0;
};

// Reads the conversion after a '%' at p; advances p past it.
Conversion ReadConversion(const char*& p, const char* end) {
  const char* start = p;
  while (p < end && std::strchr("-+ #0", *p)) ++p;
  while (p < end && *p >= '0' && *p <= '9') ++p;
  if (p < end && *p == '.') {
    ++p;
    while (p < end && *p >= '0' && *p <= '9') ++p;
  }
  KVQ_ASSERT(p < end);
  Conversion conversion{std::string_view(start, static_cast<std::size_t>(p - start)), *p};
  ++p;
  return conversion;
}

// Any conversion through the project's formatter.
void AppendFormatted(std::string& out, const Conversion& conversion, const FormatArg& arg) {
  const std::string options(conversion.options);
  switch (conversion.type) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'o':
      KVQ_ASSERT(arg.kind() == FormatArg::Kind::kInteger);
      out += kvq::FormatNarrow(("%" + options + "ll" + conversion.type).c_str(), arg.integer());
      return;
    case 'c':
      KVQ_ASSERT(arg.kind() == FormatArg::Kind::kInteger);
      out += kvq::FormatNarrow(("%" + options + "c").c_str(), static_cast<int>(arg.integer()));
      return;
    case 'e':
    case 'E':
    case 'f':
    case 'F':
    case 'g':
    case 'G':
      KVQ_ASSERT(arg.kind() == FormatArg::Kind::kReal);
      out += kvq::FormatNarrow(("%" + options + conversion.type).c_str(), arg.real());
      return;
    case 's':
      if (arg.kind() == FormatArg::Kind::kNarrow) {
        AppendExpanded(out, kvq::FormatNarrow(("%" + options + "s").c_str(), std::string(arg.narrow()).c_str()));
      } else {
        KVQ_ASSERT(arg.kind() == FormatArg::Kind::kWide);
        // Widths count characters of the wide text, as in the wide formats the records come from.
        const std::wstring wideOptions(options.begin(), options.end());
        AppendWide(out, kvq::FormatWide((L"%" + wideOptions + L"s").c_str(), std::wstring(arg.wide()).c_str()));
      }
      return;
    default: KVQ_ASSERT(!"a conversion the records do not use");
  }
}

void AppendConversion(std::string& out, const Conversion& conversion, const FormatArg& arg) {
  if (conversion.options.empty()) {
    switch (conversion.type) {
      case 'd':
        if (arg.kind() != FormatArg::Kind::kInteger) break;
        AppendInteger(out, arg.integer());
        return;
      case 'g':
        if (arg.kind() != FormatArg::Kind::kReal) break;
        AppendGeneral(out, arg.real());
        return;
      case 's':
        if (arg.kind() == FormatArg::Kind::kNarrow) {
          AppendExpanded(out, arg.narrow());
          return;
        }
        if (arg.kind() == FormatArg::Kind::kWide) {
          AppendWide(out, arg.wide());
          return;
        }
        break;
      default: break;
    }
  }
  AppendFormatted(out, conversion, arg);
}

}  // namespace

FormatArg::FormatArg(const CString& text) : kind_(Kind::kWide), wide_(text.GetString(), text.GetLength()) {}

void AppendRecord(std::string& out, std::string_view format, std::span<const FormatArg> args) {
  const char* p = format.data();
  const char* const end = p + format.size();
  std::size_t next = 0;
  while (p < end) {
    const char* literal = p;
    while (p < end && *p != '%') ++p;
    AppendExpanded(out, std::string_view(literal, static_cast<std::size_t>(p - literal)));
    if (p == end) break;
    ++p;
    if (p < end && *p == '%') {
      out += '%';
      ++p;
      continue;
    }
    const Conversion conversion = ReadConversion(p, end);
    KVQ_ASSERT(next < args.size());
    AppendConversion(out, conversion, args[next++]);
  }
  KVQ_ASSERT(next == args.size());
}

}  // namespace kvq::output

#include "MgtText.h"

#include <iconv.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <stdexcept>

namespace kvqtest::mgt {
namespace {

// One of glibc's converters between code page 936 and UTF-8, closed when it goes out of scope.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
    if (handle_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv has no code page 936");
  }
  ~Converter() { iconv_close(handle_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t Handle() const { return handle_; }

 private:
  iconv_t handle_;
};

class Cp936Decoder {
 public:

  // The UTF-8 text of one line; each byte that starts no valid character is reported and skipped.
  std::string Decode(std::string_view bytes, int lineNumber, std::vector<MgtFinding>& findings) {
    std::string text;
    std::size_t at = 0;
    while (at < bytes.size()) {
      iconv(converter_.Handle(), nullptr, nullptr, nullptr, nullptr);
      char* in = const_cast<char*>(bytes.data() + at);
      std::size_t inLeft = bytes.size() - at;
      std::array<char, 1024> buffer;
      char* out = buffer.data();
      std::size_t outLeft = buffer.size();
      const std::size_t result = iconv(converter_.Handle(), &in, &inLeft, &out, &outLeft);
      const int error = errno;
      text.append(buffer.data(), buffer.size() - outLeft);
      at = static_cast<std::size_t>(in - bytes.data());
      if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
      char message[96];
      std::snprintf(message, sizeof message, "byte 0x%02X at column %zu does not decode as code page 936",
                    static_cast<unsigned>(static_cast<unsigned char>(bytes[at])), at + 1);
      findings.push_back({lineNumber, message});
      ++at;
    }
    return text;
  }

 private:
  Converter converter_{"UTF-8", "CP936"};
};

// The byte-order marks of UTF-8, UTF-16LE and UTF-16BE.
std::size_t ByteOrderMarkLength(std::string_view bytes) {
  if (bytes.starts_with("\xEF\xBB\xBF")) return 3;
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return 2;
  return 0;
}

}  // namespace

std::string EncodeCp936(std::string_view utf8) {
  const Converter converter("CP936", "UTF-8");
  std::string bytes(utf8.size() * 2 + 1, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* out = bytes.data();
  std::size_t outLeft = bytes.size();
  const std::size_t result = iconv(converter.Handle(), &in, &inLeft, &out, &outLeft);
  if (result == static_cast<std::size_t>(-1)) throw std::runtime_error("text does not encode as code page 936");
  bytes.resize(bytes.size() - outLeft);
  return bytes;
}

std::vector<MgtTextLine> DecodeMgtBytes(std::string_view bytes, std::vector<MgtFinding>& findings) {
  Cp936Decoder decoder;
  std::vector<MgtTextLine> lines;
  if (const std::size_t mark = ByteOrderMarkLength(bytes); mark > 0) {
    findings.push_back({1, "the file starts with a byte-order mark"});
    bytes.remove_prefix(mark);
  }
  int number = 1;
  std::size_t start = 0;
  for (std::size_t at = 0; at < bytes.size(); ++at) {
    const char c = bytes[at];
    if (c != '\r' && c != '\n') continue;
    const bool crLf = c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n';
    if (!crLf) findings.push_back({number, c == '\n' ? "line ends in a lone LF" : "line ends in a lone CR"});
    lines.push_back({number, decoder.Decode(bytes.substr(start, at - start), number, findings)});
    if (crLf) ++at;
    start = at + 1;
    ++number;
  }
  if (start < bytes.size()) {
    findings.push_back({number, "the last line has no line end"});
    lines.push_back({number, decoder.Decode(bytes.substr(start), number, findings)});
  }
  return lines;
}

}  // namespace kvqtest::mgt

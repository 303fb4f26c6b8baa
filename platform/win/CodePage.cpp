#include "win/CodePage.h"

#include "core/ProcessState.h"

#include <iconv.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

static_assert(sizeof(wchar_t) == 4, "wide text is held as whole code points");

namespace {

std::atomic<UINT> g_ansiCodePage{936};

const kvq::core::ResetRegistration kResetCodePage(L"ansi code page", kvq::core::ResetOrder::kPlatform,
                                                  [] { g_ansiCodePage = 936; });

const char* const kWideEncoding = "UTF-32LE";

std::string IconvName(UINT codePage) {
  switch (codePage) {
    case CP_UTF8: return "UTF-8";
    case 936: return "CP936";
    case 950: return "BIG5";
    case 932: return "CP932";
    case 949: return "CP949";
    case 20127: return "ASCII";
    case 28591: return "ISO-8859-1";
    case 54936: return "GB18030";
    default: return "CP" + std::to_string(codePage);
  }
}

UINT Resolve(UINT codePage) { return codePage == CP_ACP ? g_ansiCodePage.load() : codePage; }

// One iconv descriptor for one conversion; closed when it goes out of scope.
class Converter {
 public:
  Converter(const std::string& to, const std::string& from) : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

std::string ToWideBytes(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size() * 4);
  for (wchar_t ch : text) {
    auto v = static_cast<std::uint32_t>(ch);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  }
  return bytes;
}

// Runs one conversion over all of `in`. An input unit that does not convert (EILSEQ), or an
// incomplete one at the end (EINVAL), is handed to onIllegal, which may append a substitute and
// answer how many input bytes to skip (0: fail).
// Returns nullopt on failure.
template <class OnIllegal>
std::optional<std::string> Transcode(const std::string& to, const std::string& from, std::string in,
                                     OnIllegal onIllegal) {
  Converter conv(to, from);
  if (!conv.ok()) return std::nullopt;
  std::string out;
  // Room for the whole result of a short text; a long one goes through in a few large steps,
  // since each step costs the converter a fixed overhead.
  std::vector<char> buffer(std::clamp<size_t>(in.size() * 4, 256, size_t{1} << 20));
  char* inPtr = in.data();
  size_t inLeft = in.size();
  auto drain = [&](size_t outLeft) { out.append(buffer.data(), buffer.size() - outLeft); };
  while (inLeft > 0) {
    char* outPtr = buffer.data();
    size_t outLeft = buffer.size();
    size_t rc = iconv(conv.get(), &inPtr, &inLeft, &outPtr, &outLeft);
    drain(outLeft);
    if (rc != static_cast<size_t>(-1) || errno == E2BIG) continue;
    size_t skip = errno == EILSEQ || errno == EINVAL ? onIllegal(out, inLeft) : 0;
    if (skip == 0 || skip > inLeft) return std::nullopt;
    inPtr += skip;
    inLeft -= skip;
  }
  // Flush any shift state.
  char* outPtr = buffer.data();
  size_t outLeft = buffer.size();
  iconv(conv.get(), nullptr, nullptr, &outPtr, &outLeft);
  drain(outLeft);
  return out;
}

// Encodes wide text into the code page. Characters the page lacks become defaultChar, or fail the
// conversion when there is none.
// The code pages of IconvName that write ASCII as it is, each character one byte of its own value.
bool KeepsAscii(UINT codePage) {
  switch (codePage) {
    case CP_UTF8:
    case 936:
    case 950:
    case 932:
    case 949:
    case 20127:
    case 28591:
    case 54936: return true;
    default: return false;
  }
}

std::optional<std::string> Encode(std::wstring_view text, UINT codePage, const char* defaultChar, bool* usedDefault) {
  if (text.empty()) return std::string();
  // Most text the module writes is ASCII: it needs no converter.
  if (KeepsAscii(codePage) && std::all_of(text.begin(), text.end(), [](wchar_t c) { return c >= 0 && c < 0x80; }))
    return std::string(text.begin(), text.end());
  return Transcode(IconvName(codePage), kWideEncoding, ToWideBytes(text), [&](std::string& out, size_t) -> size_t {
    if (!defaultChar) return 0;
    out.append(defaultChar);
    if (usedDefault) *usedDefault = true;
    return 4;  // one code point
  });
}

// Decodes code-page bytes through the converter. Bytes that do not form a character fail the
// conversion, or with replace each become U+FFFD.
std::optional<std::wstring> DecodeWithConverter(std::string_view bytes, UINT codePage, bool replace) {
  auto out = Transcode(kWideEncoding, IconvName(codePage), std::string(bytes), [replace](std::string& out, size_t) {
    if (!replace) return std::size_t{0};
    out += ToWideBytes(L"\uFFFD");
    return std::size_t{1};
  });
  if (!out) return std::nullopt;
  std::wstring wide;
  wide.reserve(out->size() / 4);
  for (size_t i = 0; i + 3 < out->size(); i += 4) {
    std::uint32_t v = 0;
    for (int k = 3; k >= 0; --k) v = (v << 8) | static_cast<unsigned char>((*out)[i + k]);
    wide.push_back(static_cast<wchar_t>(v));
  }
  return wide;
}

bool IsAscii(std::string_view bytes) {
  return std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Decodes code-page bytes. Bytes that do not form a character fail the conversion, or with
// replace each become U+FFFD.
// Most text the module reads is ASCII, which reads back as it is in the pages that keep it: there
// only the lines with other bytes go through the converter. A line break is never part of a
// character in those pages, so each line (with its break) decodes on its own as it would in the
// whole text.
std::optional<std::wstring> Decode(std::string_view bytes, UINT codePage, bool replace = false) {
  if (bytes.empty()) return std::wstring();
  if (!KeepsAscii(codePage)) return DecodeWithConverter(bytes, codePage, replace);
  std::wstring wide;
  wide.reserve(bytes.size());
  size_t converterFrom = 0;  // where the lines waiting for the converter start
  const auto convertWaiting = [&](size_t to) {
    if (converterFrom == to) return true;
    std::optional<std::wstring> part = DecodeWithConverter(bytes.substr(converterFrom, to - converterFrom), codePage, replace);
    if (part) wide += *part;
    return part.has_value();
  };
  for (size_t at = 0; at < bytes.size();) {
    const size_t lineEnd = std::min(bytes.find('\n', at), bytes.size() - 1) + 1;
    const std::string_view line = bytes.substr(at, lineEnd - at);
    if (IsAscii(line)) {
      if (!convertWaiting(at)) return std::nullopt;
      wide.append(line.begin(), line.end());
      converterFrom = lineEnd;
    }
    at = lineEnd;
  }
  if (!convertWaiting(bytes.size())) return std::nullopt;
  return wide;
}

}  // namespace

UINT GetACP() { return g_ansiCodePage.load(); }

bool IsCodePageSupported(UINT codePage) {
  if (codePage == CP_ACP) return true;
  Converter conv(IconvName(codePage), kWideEncoding);
  return conv.ok();
}

bool SetAnsiCodePage(UINT codePage) {
  if (codePage == CP_ACP || !IsCodePageSupported(codePage)) return false;
  g_ansiCodePage.store(codePage);
  return true;
}

int MultiByteToWideChar(UINT codePage, DWORD /*flags*/, const char* src, int srcLength, wchar_t* dst, int dstCapacity) {
  if (!src || dstCapacity < 0 || (dstCapacity > 0 && !dst)) return 0;
  size_t length = srcLength < 0 ? std::strlen(src) + 1 : static_cast<size_t>(srcLength);
  if (length == 0) return 0;
  auto wide = Decode(std::string_view(src, length), Resolve(codePage));
  if (!wide) return 0;
  if (dstCapacity == 0) return static_cast<int>(wide->size());
  if (wide->size() > static_cast<size_t>(dstCapacity)) return 0;
  std::copy(wide->begin(), wide->end(), dst);
  return static_cast<int>(wide->size());
}

int WideCharToMultiByte(UINT codePage, DWORD /*flags*/, const wchar_t* src, int srcLength, char* dst, int dstCapacity,
                        const char* defaultChar, BOOL* usedDefaultChar) {
  if (!src || dstCapacity < 0 || (dstCapacity > 0 && !dst)) return 0;
  size_t length = srcLength < 0 ? std::wcslen(src) + 1 : static_cast<size_t>(srcLength);
  if (length == 0) return 0;
  UINT page = Resolve(codePage);
  // UTF-8 takes no default character (Win32 refuses one); everything encodes anyway.
  const char* substitute = page == CP_UTF8 ? nullptr : (defaultChar ? defaultChar : "?");
  bool used = false;
  auto bytes = Encode(std::wstring_view(src, length), page, substitute, &used);
  if (usedDefaultChar) *usedDefaultChar = used ? TRUE : FALSE;
  if (!bytes) return 0;
  if (dstCapacity == 0) return static_cast<int>(bytes->size());
  if (bytes->size() > static_cast<size_t>(dstCapacity)) return 0;
  std::memcpy(dst, bytes->data(), bytes->size());
  return static_cast<int>(bytes->size());
}

namespace kvq {

std::string WideToCodePageString(std::wstring_view text, UINT codePage, const char* defaultChar) {
  UINT page = Resolve(codePage);
  auto bytes = Encode(text, page, page == CP_UTF8 ? nullptr : defaultChar, nullptr);
  return bytes ? *bytes : std::string();
}

std::optional<std::wstring> CodePageToWideString(std::string_view bytes, UINT codePage) {
  return Decode(bytes, Resolve(codePage));
}

std::string WideToAnsi(std::wstring_view text) { return WideToCodePageString(text, CP_ACP, "#"); }

std::wstring AnsiToWide(std::string_view bytes) {
  auto wide = Decode(bytes, GetACP());
  return wide ? *wide : std::wstring();
}

std::wstring AnsiToWideReplacing(std::string_view bytes) {
  auto wide = Decode(bytes, GetACP(), true);
  return wide ? *wide : std::wstring();
}

std::u16string WideToUtf16(std::wstring_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (wchar_t ch : text) {
    auto cp = static_cast<std::uint32_t>(ch);
    if (cp > 0x10FFFF) cp = 0xFFFD;
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(cp));
    }
  }
  return out;
}

std::string WideToUtf16LE(std::wstring_view text) {
  std::u16string units = WideToUtf16(text);
  std::string bytes;
  bytes.reserve(units.size() * 2);
  for (char16_t u : units) {
    bytes.push_back(static_cast<char>(u & 0xFF));
    bytes.push_back(static_cast<char>(u >> 8));
  }
  return bytes;
}

std::wstring Utf16ToWide(std::u16string_view units) {
  std::wstring out;
  out.reserve(units.size());
  for (size_t i = 0; i < units.size(); ++i) {
    char16_t u = units[i];
    if (u >= 0xD800 && u <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF) {
      out.push_back(static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (units[i + 1] - 0xDC00)));
      ++i;
    } else if (u >= 0xD800 && u <= 0xDFFF) {
      out.push_back(0xFFFD);
    } else {
      out.push_back(static_cast<wchar_t>(u));
    }
  }
  return out;
}

std::wstring Utf16LEToWide(std::string_view bytes) {
  std::u16string units;
  units.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2)
    units.push_back(
        static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8)));
  return Utf16ToWide(units);
}

}  // namespace kvq

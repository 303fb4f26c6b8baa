#include "win/TextStream.h"

#include "win/CodePage.h"
#include "win/Format.h"
#include "win/Paths.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>

namespace kvq {

namespace {

std::wstring Lower(std::wstring_view text) {
  std::wstring out(text);
  for (auto& ch : out)
    if (ch >= L'A' && ch <= L'Z') ch = ch - L'A' + L'a';
  return out;
}

}  // namespace

std::unique_ptr<TextStream> TextStream::Open(std::wstring_view fileName, std::wstring_view mode) {
  std::wstring m = Lower(mode);
  Encoding encoding = Encoding::Ansi;
  size_t comma = m.find(L',');
  if (comma != std::wstring::npos) {
    std::wstring option = m.substr(comma + 1);
    option.erase(0, option.find_first_not_of(L' '));
    if (option == L"ccs=unicode" || option == L"ccs=utf-16le")
      encoding = Encoding::Utf16LE;
    else if (option == L"ccs=utf-8")
      encoding = Encoding::Utf8;
    else
      return nullptr;
    m = m.substr(0, comma);
  }
  while (!m.empty() && m.back() == L' ') m.pop_back();
  if (m.empty() || (m[0] != L'r' && m[0] != L'w' && m[0] != L'a')) return nullptr;
  bool textMode = m.find(L'b') == std::wstring::npos;
  bool plus = m.find(L'+') != std::wstring::npos;
  std::string cmode(1, static_cast<char>(m[0]));
  if (plus) cmode += '+';
  cmode += 'b';
  std::filesystem::path path = ToFsPath(fileName);
  bool existedNonEmpty = false;
  std::error_code ec;
  if (m[0] == L'a') existedNonEmpty = std::filesystem::file_size(path, ec) > 0 && !ec;
  std::FILE* file = std::fopen(path.c_str(), cmode.c_str());
  if (!file) return nullptr;
  std::unique_ptr<TextStream> stream(new TextStream(file, encoding, textMode));
  // A new UTF-16 or UTF-8 file starts with its byte-order mark.
  bool writes = m[0] == L'w' || (m[0] == L'a' && !existedNonEmpty);
  if (writes && encoding == Encoding::Utf16LE) std::fwrite("\xFF\xFE", 1, 2, file);
  if (writes && encoding == Encoding::Utf8) std::fwrite("\xEF\xBB\xBF", 1, 3, file);
  return stream;
}

TextStream::TextStream(std::FILE* file, Encoding encoding, bool textMode)
    : file_(file), encoding_(encoding), textMode_(textMode) {
  if (encoding_ != Encoding::Ansi) return;
  std::wstring ascii;
  for (wchar_t ch = 1; ch < 0x80; ++ch) ascii += ch;
  ansiKeepsAscii_ = WideToAnsi(ascii) == std::string(ascii.begin(), ascii.end());
}

bool TextStream::TakePending(std::size_t from) {
  const std::size_t size = pending_.size();
  const auto* first = static_cast<const char*>(std::memchr(pending_.data() + from, '\n', size - from));
  if (textMode_ && first == pending_.data() + size - 1) {
    // Most text is one line with its line end last.
    pending_.back() = '\r';
    pending_ += '\n';
  } else if (textMode_ && first != nullptr) {
    // Each "\n" from there on becomes CR LF: the bytes move back from the end, each once, until
    // the first line end has made room for its CR.
    const char* const end = pending_.data() + size;
    std::size_t source = size;
    std::size_t target = size + static_cast<std::size_t>(std::count(first, end, '\n'));
    pending_.resize(target);
    char* bytes = pending_.data();
    while (target != source) {
      const char byte = bytes[--source];
      bytes[--target] = byte;
      if (byte == '\n') bytes[--target] = '\r';
    }
  }
  return pending_.size() < kPendingBytes || WritePending();
}

bool TextStream::WritePending() {
  // The stream is one writer's: its file is not shared between threads, so no lock is taken.
  const bool written = fwrite_unlocked(pending_.data(), 1, pending_.size(), file_) == pending_.size();
  pending_.clear();
  return written;
}

TextStream::~TextStream() { Close(); }

bool TextStream::Write(std::wstring_view text) {
  if (!file_) return false;
  // Most text is ASCII: in a code page that keeps it, its bytes go out without a conversion.
  const std::size_t from = pending_.size();
  if (ansiKeepsAscii_ && AppendAscii(pending_, text)) return TakePending(from);
  if (!WritePending()) return false;
  std::wstring expanded;
  if (textMode_) {
    expanded.reserve(text.size() + 8);
    for (wchar_t ch : text) {
      if (ch == L'\n') expanded += L'\r';
      expanded += ch;
    }
    text = expanded;
  }
  std::string bytes;
  switch (encoding_) {
    case Encoding::Utf16LE: bytes = WideToUtf16LE(text); break;
    case Encoding::Utf8: bytes = WideToUtf8(text); break;
    case Encoding::Ansi: bytes = WideToAnsi(text); break;
  }
  return std::fwrite(bytes.data(), 1, bytes.size(), file_) == bytes.size();
}

bool TextStream::WriteAscii(std::string_view text) {
  if (!file_) return false;
  if (ansiKeepsAscii_) {
    const std::size_t from = pending_.size();
    pending_ += text;
    return TakePending(from);
  }
  std::wstring wide;
  wide.reserve(text.size());
  for (const char ch : text) wide += static_cast<wchar_t>(static_cast<unsigned char>(ch));
  return Write(wide);
}

bool TextStream::Print(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  // Most lines are ASCII: in a code page that keeps it, they are formatted straight into their
  // bytes; any other line, or a malformed format, takes the wide path.
  const std::size_t from = pending_.size();
  bool printed = false;
  if (ansiKeepsAscii_ && AppendFormatAsciiV(pending_, format, args)) {
    printed = TakePending(from);
  } else {
    formatted_.clear();
    printed = AppendFormatWideV(NumberForm{}, formatted_, format, args) && Write(formatted_);
  }
  va_end(args);
  return printed;
}

bool TextStream::Flush() { return file_ && WritePending() && std::fflush(file_) == 0; }

void TextStream::Close() {
  if (!file_) return;
  WritePending();
  std::fclose(file_);
  file_ = nullptr;
}

}  // namespace kvq

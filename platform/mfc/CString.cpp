#include "mfc/CString.h"

#include "win/CodePage.h"
#include "win/Format.h"
#include "win/TextCase.h"

#include <algorithm>
#include <cstdarg>
#include <cwctype>

namespace {

constexpr const wchar_t* kWhitespace = L" \t\r\n\v\f";

bool Contains(const wchar_t* chars, wchar_t ch) { return chars && ch && std::wcschr(chars, ch) != nullptr; }

size_t Clamp(int value, size_t limit) {
  if (value < 0) return 0;
  return std::min(static_cast<size_t>(value), limit);
}

}  // namespace

CString::CString(const char* ansi) : text_(ansi ? kvq::AnsiToWide(ansi) : L"") {}

int CString::Compare(const wchar_t* other) const {
  int c = text_.compare(other ? other : L"");
  return c < 0 ? -1 : c > 0 ? 1 : 0;
}

int CString::CompareNoCase(const wchar_t* other) const { return kvq::CompareNoCase(text_, other ? other : L""); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

CString CString::Mid(int first, int count) const {
  size_t start = Clamp(first, text_.size());
  size_t n = Clamp(count, text_.size() - start);
  return CString(text_.substr(start, n));
}

CString CString::Left(int count) const { return CString(text_.substr(0, Clamp(count, text_.size()))); }

CString CString::Right(int count) const {
  size_t n = Clamp(count, text_.size());
  return CString(text_.substr(text_.size() - n));
}

CString CString::SpanIncluding(const wchar_t* chars) const {
  size_t n = 0;
  while (n < text_.size() && Contains(chars, text_[n])) ++n;
  return Left(static_cast<int>(n));
}

CString CString::SpanExcluding(const wchar_t* chars) const {
  size_t n = 0;
  while (n < text_.size() && !Contains(chars, text_[n])) ++n;
  return Left(static_cast<int>(n));
}

int CString::Find(wchar_t ch, int start) const {
  if (start < 0 || static_cast<size_t>(start) >= text_.size()) return -1;
  size_t at = text_.find(ch, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::Find(const wchar_t* sub, int start) const {
  if (!sub || start < 0 || static_cast<size_t>(start) > text_.size()) return -1;
  size_t at = text_.find(sub, static_cast<size_t>(start));
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::ReverseFind(wchar_t ch) const {
  size_t at = text_.rfind(ch);
  return at == std::wstring::npos ? -1 : static_cast<int>(at);
}

int CString::FindOneOf(const wchar_t* chars) const {
  for (size_t i = 0; i < text_.size(); ++i)
    if (Contains(chars, text_[i])) return static_cast<int>(i);
  return -1;
}

int CString::Replace(wchar_t from, wchar_t to) {
  int n = 0;
  for (auto& ch : text_)
    if (ch == from) {
      ch = to;
      ++n;
    }
  return n;
}

int CString::Replace(const wchar_t* from, const wchar_t* to) {
  if (!from || !*from) return 0;
  std::wstring_view f(from);
  std::wstring_view t = to ? to : L"";
  std::wstring result;
  int n = 0;
  size_t pos = 0;
  while (true) {
    size_t at = text_.find(f, pos);
    if (at == std::wstring::npos) break;
    result.append(text_, pos, at - pos);
    result.append(t);
    pos = at + f.size();
    ++n;
  }
  result.append(text_, pos, std::wstring::npos);
  text_ = std::move(result);
  return n;
}

int CString::Remove(wchar_t ch) {
  size_t before = text_.size();
  text_.erase(std::remove(text_.begin(), text_.end(), ch), text_.end());
  return static_cast<int>(before - text_.size());
}

int CString::Insert(int index, wchar_t ch) {
  text_.insert(Clamp(index, text_.size()), 1, ch);
  return GetLength();
}

int CString::Insert(int index, const wchar_t* text) {
  if (text) text_.insert(Clamp(index, text_.size()), text);
  return GetLength();
}

int CString::Delete(int index, int count) {
  size_t start = Clamp(index, text_.size());
  text_.erase(start, Clamp(count, text_.size() - start));
  return GetLength();
}

CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(wchar_t ch) { return TrimRight(ch).TrimLeft(ch); }
CString& CString::Trim(const wchar_t* chars) { return TrimRight(chars).TrimLeft(chars); }
CString& CString::TrimLeft() { return TrimLeft(kWhitespace); }
CString& CString::TrimRight() { return TrimRight(kWhitespace); }

CString& CString::TrimLeft(wchar_t ch) {
  const wchar_t chars[2] = {ch, 0};
  return TrimLeft(chars);
}

CString& CString::TrimRight(wchar_t ch) {
  const wchar_t chars[2] = {ch, 0};
  return TrimRight(chars);
}

CString& CString::TrimLeft(const wchar_t* chars) {
  size_t n = 0;
  while (n < text_.size() && Contains(chars, text_[n])) ++n;
  text_.erase(0, n);
  return *this;
}

CString& CString::TrimRight(const wchar_t* chars) {
  size_t n = text_.size();
  while (n > 0 && Contains(chars, text_[n - 1])) --n;
  text_.resize(n);
  return *this;
}

CString& CString::MakeUpper() {
  for (auto& ch : text_)
    if (ch < 0x80) ch = static_cast<wchar_t>(std::towupper(ch));
  return *this;
}

CString& CString::MakeLower() {
  for (auto& ch : text_)
    if (ch < 0x80) ch = static_cast<wchar_t>(std::towlower(ch));
  return *this;
}

CString& CString::MakeReverse() {
  std::reverse(text_.begin(), text_.end());
  return *this;
}

CString CString::Tokenize(const wchar_t* delimiters, int& start) const {
  if (start < 0) return CString();
  size_t pos = static_cast<size_t>(start);
  while (pos < text_.size() && Contains(delimiters, text_[pos])) ++pos;
  if (pos >= text_.size()) {
    start = -1;
    return CString();
  }
  size_t end = pos;
  while (end < text_.size() && !Contains(delimiters, text_[end])) ++end;
  start = static_cast<int>(end < text_.size() ? end + 1 : end);
  return CString(text_.substr(pos, end - pos));
}

void CString::Format(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  FormatV(format, args);
  va_end(args);
}

void CString::AppendFormat(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  AppendFormatV(format, args);
  va_end(args);
}

void CString::FormatV(const wchar_t* format, va_list args) {
  auto text = kvq::FormatWideV(format, args);
  text_ = text ? *text : std::wstring();
}

void CString::AppendFormatV(const wchar_t* format, va_list args) {
  auto text = kvq::FormatWideV(format, args);
  if (text) text_ += *text;
}

wchar_t* CString::GetBuffer(int minLength) {
  if (minLength > GetLength()) text_.resize(static_cast<size_t>(minLength));
  return text_.data();
}

wchar_t* CString::GetBufferSetLength(int length) {
  text_.resize(Clamp(length, static_cast<size_t>(length > 0 ? length : 0)));
  return text_.data();
}

void CString::ReleaseBuffer(int newLength) {
  if (newLength < 0) {
    size_t zero = text_.find(L'\0');
    if (zero != std::wstring::npos) text_.resize(zero);
  } else {
    text_.resize(Clamp(newLength, text_.size()));
  }
}

#pragma once
// The wide MFC string the module's code is written against, over std::wstring. Indexes and
// lengths are in wide characters (whole code points here).
#include "win/WinTypes.h"

#include <compare>
#include <cstdarg>
#include <cwchar>
#include <string>
#include <string_view>

class CString {
 public:
  CString() = default;
  CString(const wchar_t* text) : text_(text ? text : L"") {}
  CString(const wchar_t* text, int length) : text_(text ? std::wstring(text, length > 0 ? length : 0) : L"") {}
  CString(std::wstring text) : text_(std::move(text)) {}
  CString(std::wstring_view text) : text_(text) {}
  CString(wchar_t ch, int repeat = 1) : text_(repeat > 0 ? repeat : 0, ch) {}
  // Narrow text is taken in the ANSI code page, as MFC does.
  explicit CString(const char* ansi);

  int GetLength() const { return static_cast<int>(text_.size()); }
  bool IsEmpty() const { return text_.empty(); }
  void Empty() { text_.clear(); }
  wchar_t GetAt(int index) const { return text_.at(static_cast<size_t>(index)); }
  void SetAt(int index, wchar_t ch) { text_.at(static_cast<size_t>(index)) = ch; }
  wchar_t operator[](int index) const { return GetAt(index); }
  operator const wchar_t*() const { return text_.c_str(); }
  const wchar_t* GetString() const { return text_.c_str(); }
  const std::wstring& str() const { return text_; }
  std::wstring& str() { return text_; }

  CString& operator=(const wchar_t* text) {
    text_ = text ? text : L"";
    return *this;
  }
  CString& operator=(wchar_t ch) {
    text_.assign(1, ch);
    return *this;
  }
  CString& operator+=(const CString& other) {
    text_ += other.text_;
    return *this;
  }
  CString& operator+=(const wchar_t* text) {
    if (text) text_ += text;
    return *this;
  }
  CString& operator+=(wchar_t ch) {
    text_ += ch;
    return *this;
  }
  void Append(const wchar_t* text) { *this += text; }
  void AppendChar(wchar_t ch) { text_ += ch; }

  friend CString operator+(const CString& a, const CString& b) { return CString(a.text_ + b.text_); }
  friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.text_ + (b ? b : L"")); }
  friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.text_); }
  friend CString operator+(const CString& a, wchar_t b) { return CString(a.text_ + b); }
  friend CString operator+(wchar_t a, const CString& b) { return CString(a + b.text_); }

  friend bool operator==(const CString& a, const CString& b) { return a.text_ == b.text_; }
  friend bool operator==(const CString& a, const wchar_t* b) { return a.text_ == (b ? b : L""); }
  friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.text_ <=> b.text_; }

  // Ordinal comparison: <0, 0, >0. CompareNoCase folds ASCII and Latin letters only, as the
  // module compares names made of those.
  int Compare(const wchar_t* other) const;
  int CompareNoCase(const wchar_t* other) const;

  CString Mid(int first) const;
  CString Mid(int first, int count) const;
  CString Left(int count) const;
  CString Right(int count) const;
  CString SpanIncluding(const wchar_t* chars) const;
  CString SpanExcluding(const wchar_t* chars) const;

  int Find(wchar_t ch, int start = 0) const;
  int Find(const wchar_t* sub, int start = 0) const;
  int ReverseFind(wchar_t ch) const;
  int FindOneOf(const wchar_t* chars) const;

  int Replace(wchar_t from, wchar_t to);
  int Replace(const wchar_t* from, const wchar_t* to);
  int Remove(wchar_t ch);
  int Insert(int index, wchar_t ch);
  int Insert(int index, const wchar_t* text);
  int Delete(int index, int count = 1);

  CString& Trim();
  CString& Trim(wchar_t ch);
  CString& Trim(const wchar_t* chars);
  CString& TrimLeft();
  CString& TrimLeft(wchar_t ch);
  CString& TrimLeft(const wchar_t* chars);
  CString& TrimRight();
  CString& TrimRight(wchar_t ch);
  CString& TrimRight(const wchar_t* chars);

  CString& MakeUpper();
  CString& MakeLower();
  CString& MakeReverse();

  // Next token after start; start becomes -1 when none is left.
  CString Tokenize(const wchar_t* delimiters, int& start) const;

  // printf-style, with the Windows runtime's rules (see win/Format.h).
  void Format(const wchar_t* format, ...);
  void AppendFormat(const wchar_t* format, ...);
  void FormatV(const wchar_t* format, va_list args);
  void AppendFormatV(const wchar_t* format, va_list args);

  // A writable buffer of at least minLength characters plus terminator; ReleaseBuffer(-1) takes the
  // length up to the first zero.
  wchar_t* GetBuffer(int minLength = 0);
  wchar_t* GetBufferSetLength(int length);
  void ReleaseBuffer(int newLength = -1);

 private:
  std::wstring text_;
};

inline bool operator==(const wchar_t* a, const CString& b) { return b == a; }

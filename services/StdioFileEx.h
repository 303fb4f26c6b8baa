#pragma once
// The module's line-oriented text file: reads UTF-16LE files (recognised by their byte-order mark)
// and code-page files alike, always giving wide text; writes code-page text, or UTF-16LE with a
// byte-order mark when opened with kWriteUnicode.
#include "mfc/File.h"

class CStdioFileEx : public CStdioFile {
 public:
  // Open flag of this class: write UTF-16LE text with a byte-order mark.
  static constexpr UINT kWriteUnicode = 0x20000;
  static constexpr std::size_t kLineBytes = 4095;

  CStdioFileEx() = default;
  BOOL Open(LPCWSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  // Writes the text as it is; adds no line end.
  void WriteString(LPCWSTR text) override;
  // Reads one line without its line end; false at the end of the file. A code-page line longer
  // than 4095 bytes arrives in pieces, never cut inside a character.
  BOOL ReadString(CString& text) override;

  bool IsUnicode() const { return m_bIsUnicodeText; }
  void SetCodePage(int codePage) { m_nFileCodePage = codePage; }

  bool m_bIsUnicodeText = false;
  UINT m_nFlags = 0;
  int m_nFileCodePage = -1;  // -1: the ANSI code page at the time of each conversion
};

// True when the file opens and begins with FF FE.
bool IsUtf16File(LPCWSTR fileName);
// Wide text to the code page (-1: ANSI). Characters the page lacks become "#", except in UTF-8.
// Returns the bytes written without terminator; 0 on failure or for a capacity below 1.
int WideToCodePage(LPCWSTR text, char* buffer, int capacityBytes, int codePage);
// Bytes, terminator included, that WideToCodePage needs.
int CodePageLength(LPCWSTR text, int codePage);
// Code-page text to wide; returns the characters written without terminator.
int CodePageToWide(const char* text, wchar_t* buffer, int capacityChars, int codePage);

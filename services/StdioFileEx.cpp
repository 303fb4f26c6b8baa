#include "services/StdioFileEx.h"

#include "win/CodePage.h"
#include "win/Paths.h"

#include <cstring>
#include <vector>

namespace {

UINT ResolvePage(int codePage) { return codePage == -1 ? GetACP() : static_cast<UINT>(codePage); }

DWORD WideFlags(UINT page) { return page == CP_UTF8 ? 0 : (WC_COMPOSITECHECK | WC_SEPCHARS); }

// How many bytes at the end of a chunk begin a character that the chunk does not finish.
std::size_t IncompleteTail(const std::string& bytes, UINT page) {
  if (kvq::CodePageToWideString(bytes, page)) return 0;
  for (std::size_t cut = 1; cut <= 3 && cut < bytes.size(); ++cut)
    if (kvq::CodePageToWideString(std::string_view(bytes).substr(0, bytes.size() - cut), page)) return cut;
  return 0;
}

}  // namespace

bool IsUtf16File(LPCWSTR fileName) {
  if (!fileName) return false;
  std::FILE* file = std::fopen(kvq::ToFsPath(fileName).c_str(), "rb");
  if (!file) return false;
  unsigned char mark[2] = {0, 0};
  std::size_t n = std::fread(mark, 1, 2, file);
  std::fclose(file);
  return n == 2 && mark[0] == 0xFF && mark[1] == 0xFE;
}

int WideToCodePage(LPCWSTR text, char* buffer, int capacityBytes, int codePage) {
  if (capacityBytes < 1 || !text || !buffer) return 0;
  std::memset(buffer, 0, static_cast<std::size_t>(capacityBytes));
  UINT page = ResolvePage(codePage);
  int n = page == CP_UTF8 ? WideCharToMultiByte(page, 0, text, -1, buffer, capacityBytes, nullptr, nullptr)
                          : WideCharToMultiByte(page, WideFlags(page), text, -1, buffer, capacityBytes, "#", nullptr);
  return n > 0 ? n - 1 : 0;
}

int CodePageLength(LPCWSTR text, int codePage) {
  if (!text) return 0;
  UINT page = ResolvePage(codePage);
  return page == CP_UTF8 ? WideCharToMultiByte(page, 0, text, -1, nullptr, 0, nullptr, nullptr)
                         : WideCharToMultiByte(page, WideFlags(page), text, -1, nullptr, 0, "#", nullptr);
}

int CodePageToWide(const char* text, wchar_t* buffer, int capacityChars, int codePage) {
  if (!text || !buffer) return 0;
  UINT page = ResolvePage(codePage);
  if (capacityChars > 0) std::fill(buffer, buffer + capacityChars, L'\0');
  int n = MultiByteToWideChar(page, page == CP_UTF8 ? 0 : MB_PRECOMPOSED, text, -1, buffer, capacityChars);
  return n > 0 ? n - 1 : 0;
}

BOOL CStdioFileEx::Open(LPCWSTR fileName, UINT openFlags, CFileException* error) {
  m_bIsUnicodeText = false;
  bool readsText = (openFlags & typeText) && !(openFlags & modeCreate) && !(openFlags & modeWrite);
  if (readsText) {
    m_bIsUnicodeText = IsUtf16File(fileName);
    if (m_bIsUnicodeText) openFlags = (openFlags & ~static_cast<UINT>(typeText)) | typeBinary;
  }
  m_nFlags = openFlags;
  return CStdioFile::Open(fileName, openFlags, error);
}

BOOL CStdioFileEx::ReadString(CString& text) {
  if (!m_pStream) return FALSE;
  bool atStart = GetPosition() == 0;
  CString line;
  if (m_bIsUnicodeText) {
    if (atStart) Seek(2, begin);
    if (!CStdioFile::ReadString(line)) return FALSE;
  } else {
    std::string bytes;
    if (!ReadRawLine(bytes, kLineBytes)) return FALSE;
    UINT page = ResolvePage(m_nFileCodePage);
    // A piece of a long line must not end inside a double-byte character: leave its first bytes
    // for the next piece.
    if (bytes.back() != '\n') {
      std::size_t tail = IncompleteTail(bytes, page);
      if (tail > 0 && tail < bytes.size()) {
        UnreadBytes(tail);
        bytes.erase(bytes.end() - static_cast<std::ptrdiff_t>(tail), bytes.end());
      }
    }
    std::vector<wchar_t> wide(kLineBytes + 1, L'\0');
    int n = CodePageToWide(bytes.c_str(), wide.data(), static_cast<int>(wide.size()), m_nFileCodePage);
    if (n < 1) return TRUE;  // a line that does not convert leaves the caller's text as it was
    line = CString(wide.data(), n);
  }
  int length = line.GetLength();
  if (length >= 2 && line[length - 2] == L'\r' && line[length - 1] == L'\n')
    line = line.Left(length - 2);
  else if (length >= 1 && (line[length - 1] == L'\r' || line[length - 1] == L'\n'))
    line = line.Left(length - 1);
  text = line;
  return TRUE;
}

void CStdioFileEx::WriteString(LPCWSTR text) {
  if (!text) return;
  if (m_nFlags & kWriteUnicode) {
    if (!m_pStream || GetPosition() == 0) {
      static const unsigned char kMark[2] = {0xFF, 0xFE};
      Write(kMark, 2);
    }
    // Units go out as they are; in text mode a "\n" goes out as CR LF, as on any text stream.
    std::wstring units;
    for (const wchar_t* p = text; *p; ++p) {
      if (*p == L'\n' && IsTextMode()) units += L'\r';
      units += *p;
    }
    std::string bytes = kvq::WideToUtf16LE(units);
    Write(bytes.data(), static_cast<UINT>(bytes.size()));
    return;
  }
  int size = CodePageLength(text, m_nFileCodePage);
  if (size <= 1) return;
  std::vector<char> bytes(static_cast<std::size_t>(size), '\0');
  int n = WideToCodePage(text, bytes.data(), size, m_nFileCodePage);
  if (n > 0) {
    std::string out;
    for (int i = 0; i < n; ++i) {
      if (bytes[i] == '\n' && IsTextMode()) out += '\r';
      out += bytes[i];
    }
    Write(out.data(), static_cast<UINT>(out.size()));
  }
}

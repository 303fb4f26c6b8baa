#include "mfc/File.h"

#include "win/CodePage.h"
#include "win/Paths.h"

#include <filesystem>

CFile::~CFile() {
  if (m_pStream) std::fclose(m_pStream);
  m_pStream = nullptr;
}

BOOL CFile::GetStatus(LPCWSTR fileName, CFileStatus& status) {
  if (!fileName) return FALSE;
  const std::filesystem::path path = kvq::ToFsPath(fileName);
  std::error_code error;
  const std::filesystem::file_status found = std::filesystem::status(path, error);
  if (error || !std::filesystem::exists(found)) return FALSE;
  const bool folder = std::filesystem::is_directory(found);
  const std::uintmax_t size = folder ? 0 : std::filesystem::file_size(path, error);
  status.m_size = error ? 0 : size;
  status.m_attribute = folder ? 0x10 : 0;
  status.m_szFullName = fileName;
  return TRUE;
}

BOOL CFile::Open(LPCWSTR fileName, UINT openFlags, CFileException* error) {
  Close();
  if (!fileName) {
    if (error) error->m_cause = CFileException::badPath;
    return FALSE;
  }
  m_strFileName = fileName;
  std::filesystem::path path = kvq::ToFsPath(fileName);
  // A folder is no file: Windows refuses to open one (access denied), where the C runtime here
  // would hand out a stream that reads nothing.
  std::error_code folderError;
  if (std::filesystem::is_directory(path, folderError)) {
    if (error) *error = CFileException(CFileException::accessDenied, fileName);
    return FALSE;
  }
  UINT access = openFlags & 3;
  bool create = (openFlags & modeCreate) != 0;
  bool keep = (openFlags & modeNoTruncate) != 0;
  const char* mode = "rb";
  if (access == modeWrite || access == modeReadWrite) {
    std::error_code ec;
    bool exists = std::filesystem::exists(path, ec);
    if (create && !(keep && exists))
      mode = access == modeWrite ? "wb" : "w+b";
    else if (!exists) {
      if (error) *error = CFileException(CFileException::fileNotFound, fileName);
      return FALSE;
    } else
      mode = "r+b";
  }
  m_pStream = std::fopen(path.c_str(), mode);
  if (!m_pStream) {
    if (error) *error = CFileException(CFileException::fileNotFound, fileName);
    return FALSE;
  }
  return TRUE;
}

void CFile::Close() {
  if (m_pStream) std::fclose(m_pStream);
  m_pStream = nullptr;
}

UINT CFile::Read(void* buffer, UINT count) {
  if (!m_pStream || !buffer) return 0;
  return static_cast<UINT>(std::fread(buffer, 1, count, m_pStream));
}

void CFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  if (!m_pStream || !buffer || std::fwrite(buffer, 1, count, m_pStream) != count)
    throw CFileException(CFileException::diskFull, m_strFileName.str());
}

void CFile::Flush() {
  if (m_pStream) std::fflush(m_pStream);
}

std::uint64_t CFile::Seek(std::int64_t offset, UINT from) {
  if (!m_pStream) return 0;
  int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
  if (std::fseek(m_pStream, offset, whence) != 0) throw CFileException(CFileException::badPath, m_strFileName.str());
  return GetPosition();
}

std::uint64_t CFile::GetPosition() const {
  if (!m_pStream) return 0;
  long at = std::ftell(m_pStream);
  return at < 0 ? 0 : static_cast<std::uint64_t>(at);
}

std::uint64_t CFile::GetLength() const {
  if (!m_pStream) return 0;
  long at = std::ftell(m_pStream);
  std::fseek(m_pStream, 0, SEEK_END);
  long length = std::ftell(m_pStream);
  std::fseek(m_pStream, at, SEEK_SET);
  return length < 0 ? 0 : static_cast<std::uint64_t>(length);
}

BOOL CStdioFile::Open(LPCWSTR fileName, UINT openFlags, CFileException* error) {
  // Text mode unless binary is asked for, as MFC's default.
  textMode_ = (openFlags & typeBinary) == 0;
  return CFile::Open(fileName, openFlags, error);
}

bool CStdioFile::ReadRawLine(std::string& bytes, std::size_t maxBytes) {
  bytes.clear();
  if (!m_pStream || maxBytes == 0) return false;
  while (bytes.size() < maxBytes) {
    int c = std::fgetc(m_pStream);
    if (c == EOF) break;
    if (textMode_ && c == '\r') {
      int next = std::fgetc(m_pStream);
      if (next == '\n')
        c = '\n';
      else if (next != EOF)
        std::ungetc(next, m_pStream);
    }
    bytes.push_back(static_cast<char>(c));
    if (c == '\n') break;
  }
  return !bytes.empty();
}

void CStdioFile::UnreadBytes(std::size_t count) {
  if (m_pStream && count > 0) std::fseek(m_pStream, -static_cast<long>(count), SEEK_CUR);
}

BOOL CStdioFile::ReadString(CString& text) {
  if (!m_pStream) return FALSE;
  if (textMode_) {
    std::string bytes;
    if (!ReadRawLine(bytes, static_cast<std::size_t>(-1))) return FALSE;
    if (!bytes.empty() && bytes.back() == '\n') bytes.pop_back();
    text = CString(kvq::AnsiToWide(bytes));
    return TRUE;
  }
  std::u16string units;
  bool any = false;
  while (true) {
    unsigned char pair[2];
    if (std::fread(pair, 1, 2, m_pStream) != 2) break;
    any = true;
    char16_t unit = static_cast<char16_t>(pair[0] | (pair[1] << 8));
    if (unit == u'\n') break;
    units.push_back(unit);
  }
  if (!any) return FALSE;
  text = CString(kvq::Utf16ToWide(units));
  return TRUE;
}

void CStdioFile::WriteString(LPCWSTR text) {
  if (!text) return;
  std::wstring_view view(text);
  std::string bytes;
  if (textMode_) {
    std::wstring expanded;
    for (wchar_t ch : view) {
      if (ch == L'\n') expanded += L'\r';
      expanded += ch;
    }
    bytes = kvq::WideToAnsi(expanded);
  } else {
    bytes = kvq::WideToUtf16LE(view);
  }
  Write(bytes.data(), static_cast<UINT>(bytes.size()));
}

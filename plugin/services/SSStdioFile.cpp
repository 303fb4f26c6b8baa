/*
 * Writes a new file through kvq::AtomicFile behind an interface like that of CStdioFile. The order
 * is Open, any number of writes, Commit, then Close; Close and the destructor discard the file, so
 * Commit has to come first. Writes return nothing, and Error() gives the reason for a failure.
 */
#include "plugin/services/SSStdioFile.h"

#include "win/CodePage.h"
#include "win/Paths.h"

namespace {

const std::string kNotOpen = "the file is not open";

}  // namespace

CSSStdioFile::~CSSStdioFile() { Close(); }

BOOL CSSStdioFile::Open(LPCWSTR fileName, UINT openFlags, CFileException* error) {
  Close();
  const bool writes = (openFlags & (modeWrite | modeReadWrite)) != 0;
  // Accepts only the creation of a new file for writing: modeCreate with modeWrite passes, while
  // modeCreate alone, or with modeNoTruncate added, is refused as a bad path.
  if (!fileName || !(openFlags & modeCreate) || !writes || (openFlags & modeNoTruncate)) {
    if (error) *error = CFileException(CFileException::badPath, fileName ? fileName : L"");
    return FALSE;
  }
  textMode_ = !(openFlags & typeBinary);
  m_strFileName = fileName;
  file_ = std::make_unique<kvq::AtomicFile>(kvq::ToFsPath(fileName));
  if (file_->Failed()) {
    // The file stays failed, so that Error() says why.
    if (error) *error = CFileException(CFileException::accessDenied, fileName);
    return FALSE;
  }
  return TRUE;
}

void CSSStdioFile::WriteString(LPCWSTR text) {
  std::wstring line = text ? text : L"";
  // A line end is added even to null or empty text, which gives an empty line.
  line += L'\n';
  if (textMode_) {
    std::wstring expanded;
    expanded.reserve(line.size() + 2);
    for (wchar_t ch : line) {
      // Every line feed gets a carriage return, inner ones too: "a\nb" is written as "a\r\nb\r\n".
      // Text that already holds "\r\n" comes out as "\r\r\n".
      if (ch == L'\n') expanded += L'\r';
      expanded += ch;
    }
    line.swap(expanded);
  }
  Write(kvq::WideToAnsi(line));
}

void CSSStdioFile::Write(const void* buffer, UINT count) {
  Write(std::string_view(static_cast<const char*>(buffer), count));
}

void CSSStdioFile::Write(std::string_view bytes) {
  // Without an open file the bytes are dropped silently; Commit then returns false.
  if (file_) file_->Write(bytes);
}

bool CSSStdioFile::Commit() { return file_ && file_->Commit(); }

void CSSStdioFile::Close() {
  if (file_) file_->Discard();
  file_.reset();
}

const std::string& CSSStdioFile::Error() const { return file_ ? file_->Error() : kNotOpen; }

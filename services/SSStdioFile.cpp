#include "services/SSStdioFile.h"

#include "win/CodePage.h"
#include "win/Paths.h"

#include <algorithm>
#include <cstring>

namespace {

const std::string kNotOpen = "the file is not open";

// The buffer goes to the file once it holds this much, in writes the atomic file makes directly.
constexpr std::size_t kFlushBytes = 64 * 1024;

}  // namespace

CSSStdioFile::~CSSStdioFile() { Close(); }

BOOL CSSStdioFile::Open(LPCWSTR fileName, UINT openFlags, CFileException* error) {
  Close();
  const bool writes = (openFlags & (modeWrite | modeReadWrite)) != 0;
  if (!fileName || !(openFlags & modeCreate) || !writes || (openFlags & modeNoTruncate)) {
    if (error) *error = CFileException(CFileException::badPath, fileName ? fileName : L"");
    return FALSE;
  }
  textMode_ = !(openFlags & typeBinary);
  m_strFileName = fileName;
  file_ = std::make_unique<kvq::AtomicFile>(kvq::ToFsPath(fileName), runOutput_);
  if (file_->Failed()) {
    // The file stays failed, so that Error() says why.
    if (error) *error = CFileException(CFileException::accessDenied, fileName);
    return FALSE;
  }
  return TRUE;
}

void CSSStdioFile::WriteString(LPCWSTR text) {
  std::wstring line = text ? text : L"";
  line += L'\n';
  if (textMode_) {
    std::wstring expanded;
    expanded.reserve(line.size() + 2);
    for (wchar_t ch : line) {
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
  char* at = Reserve(bytes.size());
  std::memcpy(at, bytes.data(), bytes.size());
  Wrote(at + bytes.size());
}

char* CSSStdioFile::Reserve(std::size_t bytes) {
  if (used_ >= kFlushBytes || used_ + bytes > capacity_) Flush();
  if (!buffer_ || bytes > capacity_) {
    capacity_ = std::max(2 * kFlushBytes, bytes);
    buffer_ = std::make_unique_for_overwrite<char[]>(capacity_);
  }
  return buffer_.get() + used_;
}

void CSSStdioFile::Wrote(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

void CSSStdioFile::Flush() {
  if (file_ && used_ > 0) file_->Write(std::string_view(buffer_.get(), used_));
  used_ = 0;
}

bool CSSStdioFile::Commit() {
  Flush();
  return file_ && file_->Commit();
}

void CSSStdioFile::Close() {
  used_ = 0;
  if (file_) file_->Discard();
  file_.reset();
}

const std::string& CSSStdioFile::Error() const { return file_ ? file_->Error() : kNotOpen; }

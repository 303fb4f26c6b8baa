#include "mfc/AtomicCFile.h"

#include "win/CodePage.h"

namespace kvq {

AtomicCFile::AtomicCFile(const std::filesystem::path& target, bool runOutput) : file_(target, runOutput) {
  m_strFileName = CString(Utf8ToWide(target.string()));
}

BOOL AtomicCFile::Open(LPCWSTR, UINT, CFileException* error) {
  if (error) *error = CFileException(CFileException::accessDenied, m_strFileName.str());
  return FALSE;
}

void AtomicCFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  if (!buffer || !file_.Write(std::string_view(static_cast<const char*>(buffer), count)))
    throw CFileException(CFileException::diskFull, m_strFileName.str());
}

std::uint64_t AtomicCFile::Seek(std::int64_t, UINT) {
  throw CFileException(CFileException::badPath, m_strFileName.str());
}

}  // namespace kvq

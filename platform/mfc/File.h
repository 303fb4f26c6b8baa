#pragma once
// MFC's CFile and CStdioFile over stdio. Files are always opened in binary here; the text mode of
// the Windows runtime (CR LF on disk, LF in memory) is applied by CStdioFile itself.
#include "mfc/CString.h"
#include "win/WinTypes.h"

#include <cstdint>
#include <cstdio>
#include <string>

class CFileException {
 public:
  enum Cause { none = 0, genericException, fileNotFound, badPath, accessDenied, endOfFile, diskFull };
  CFileException(int cause = genericException, const std::wstring& fileName = L"")
      : m_cause(cause), m_strFileName(fileName) {}
  int m_cause;
  std::wstring m_strFileName;
};

// What CFile::GetStatus tells of a file: its size in bytes, its attributes (0x10 a folder) and its
// full name.
struct CFileStatus {
  std::uint64_t m_size = 0;
  BYTE m_attribute = 0;
  CString m_szFullName;
};

class CFile {
 public:
  enum OpenFlags : UINT {
    modeRead = 0x0000,
    modeWrite = 0x0001,
    modeReadWrite = 0x0002,
    shareCompat = 0x0000,
    shareExclusive = 0x0010,
    shareDenyWrite = 0x0020,
    shareDenyRead = 0x0030,
    shareDenyNone = 0x0040,
    modeNoInherit = 0x0080,
    modeCreate = 0x1000,
    modeNoTruncate = 0x2000,
    typeText = 0x4000,
    typeBinary = 0x8000,
    osNoBuffer = 0x10000,
    osWriteThrough = 0x20000,
    osRandomAccess = 0x40000,
    osSequentialScan = 0x80000,
  };
  enum SeekPosition { begin = 0, current = 1, end = 2 };

  CFile() = default;
  virtual ~CFile();
  CFile(const CFile&) = delete;
  CFile& operator=(const CFile&) = delete;

  // The status of the file or folder at the path; FALSE, with the status left as it was, when
  // nothing is there.
  static BOOL GetStatus(LPCWSTR fileName, CFileStatus& status);

  // Opens the file; false (and the cause in *error) when it cannot be opened.
  virtual BOOL Open(LPCWSTR fileName, UINT openFlags, CFileException* error = nullptr);
  virtual void Close();
  // Reads up to count bytes; returns how many were read.
  virtual UINT Read(void* buffer, UINT count);
  // Writes all bytes; throws CFileException when they cannot be written.
  virtual void Write(const void* buffer, UINT count);
  virtual void Flush();
  virtual std::uint64_t Seek(std::int64_t offset, UINT from);
  virtual std::uint64_t GetPosition() const;
  virtual std::uint64_t GetLength() const;
  void SeekToBegin() { Seek(0, begin); }
  std::uint64_t SeekToEnd() { return Seek(0, end); }
  const CString& GetFilePath() const { return m_strFileName; }
  bool IsOpen() const { return m_pStream != nullptr; }

  std::FILE* m_pStream = nullptr;

 protected:
  CString m_strFileName;
};

class CStdioFile : public CFile {
 public:
  CStdioFile() = default;
  BOOL Open(LPCWSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
  // Reads one line without its final "\n". A binary stream reads UTF-16LE code units (a CR before
  // the LF stays); a text stream reads bytes in the ANSI code page with CR LF taken as the end.
  // False at the end of the file.
  virtual BOOL ReadString(CString& text);
  // Writes wide text: UTF-16LE code units to a binary stream; the ANSI code page with LF written as
  // CR LF to a text stream.
  virtual void WriteString(LPCWSTR text);

  // fgets on the stream: at most maxBytes bytes up to and including the next "\n" (text mode: CR LF
  // arrives as "\n"). False at the end of the file.
  bool ReadRawLine(std::string& bytes, std::size_t maxBytes);
  // Puts bytes back in front of the next read (used to avoid cutting a character in two).
  void UnreadBytes(std::size_t count);
  bool IsTextMode() const { return textMode_; }

 private:
  bool textMode_ = false;
};

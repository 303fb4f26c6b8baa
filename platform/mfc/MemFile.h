#pragma once
// MFC's memory file: a CFile over bytes in memory. Over a caller's buffer with growBytes 0 it has
// the buffer's size as its length and cannot grow: a write past the end throws CFileException
// (diskFull) and writes nothing. Otherwise it owns a buffer that grows as it is written.
#include "mfc/File.h"

#include <vector>

class CMemFile : public CFile {
 public:
  explicit CMemFile(UINT growBytes = 1024);
  CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);

  void Attach(BYTE* buffer, UINT bufferSize, UINT growBytes = 0);
  // Gives the caller's buffer back (null for an owned one) and leaves the file empty.
  BYTE* Detach();

  UINT Read(void* buffer, UINT count) override;
  void Write(const void* buffer, UINT count) override;
  std::uint64_t Seek(std::int64_t offset, UINT from) override;
  std::uint64_t GetPosition() const override { return position_; }
  std::uint64_t GetLength() const override { return length_; }
  void Flush() override {}
  void Close() override { Detach(); }

 private:
  BYTE* Data() { return attached_ ? attached_ : owned_.data(); }
  std::size_t Capacity() const { return attached_ ? attachedSize_ : owned_.size(); }

  std::vector<BYTE> owned_;
  BYTE* attached_ = nullptr;
  std::size_t attachedSize_ = 0;
  std::size_t length_ = 0;
  std::size_t position_ = 0;
  UINT growBytes_;
};

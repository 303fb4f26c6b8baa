#include "mfc/MemFile.h"

#include <algorithm>
#include <cstring>

CMemFile::CMemFile(UINT growBytes) : growBytes_(growBytes) {}

CMemFile::CMemFile(BYTE* buffer, UINT bufferSize, UINT growBytes) : growBytes_(growBytes) {
  Attach(buffer, bufferSize, growBytes);
}

void CMemFile::Attach(BYTE* buffer, UINT bufferSize, UINT growBytes) {
  Detach();
  attached_ = buffer;
  attachedSize_ = buffer ? bufferSize : 0;
  growBytes_ = growBytes;
  length_ = growBytes == 0 ? attachedSize_ : 0;
  // A caller's buffer that may grow is copied into an owned one as soon as it must grow.
}

BYTE* CMemFile::Detach() {
  BYTE* buffer = attached_;
  attached_ = nullptr;
  attachedSize_ = 0;
  owned_.clear();
  length_ = position_ = 0;
  return buffer;
}

UINT CMemFile::Read(void* buffer, UINT count) {
  if (!buffer || position_ >= length_) return 0;
  std::size_t n = std::min<std::size_t>(count, length_ - position_);
  std::memcpy(buffer, Data() + position_, n);
  position_ += n;
  return static_cast<UINT>(n);
}

void CMemFile::Write(const void* buffer, UINT count) {
  if (count == 0) return;
  if (!buffer) throw CFileException(CFileException::genericException);
  std::size_t end = position_ + count;
  if (end > Capacity()) {
    if (growBytes_ == 0) throw CFileException(CFileException::diskFull);
    std::size_t grown = ((end + growBytes_ - 1) / growBytes_) * growBytes_;
    if (attached_) {
      owned_.assign(attached_, attached_ + std::min(attachedSize_, length_));
      attached_ = nullptr;
      attachedSize_ = 0;
    }
    owned_.resize(grown, 0);
  }
  std::memcpy(Data() + position_, buffer, count);
  position_ = end;
  length_ = std::max(length_, end);
}

std::uint64_t CMemFile::Seek(std::int64_t offset, UINT from) {
  std::int64_t base = from == begin     ? 0
                      : from == current ? static_cast<std::int64_t>(position_)
                                        : static_cast<std::int64_t>(length_);
  std::int64_t target = base + offset;
  if (target < 0) throw CFileException(CFileException::badPath);
  position_ = static_cast<std::size_t>(target);
  return position_;
}

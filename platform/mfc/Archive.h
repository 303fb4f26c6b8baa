#pragma once
// MFC's binary archive over a CFile: numbers as raw little-endian bytes with no tag or padding,
// wide text in the archive's string layout (docs/archive.md). A storing archive collects bytes in
// its buffer and hands them to the file when the buffer is full and on Flush or Close; a loading
// archive fills its buffer from the file. Reading past the end of the file throws
// CArchiveException(endOfFile); so does a string whose stated length exceeds the bytes left.
#include "mfc/CString.h"
#include "mfc/File.h"
#include "win/WinTypes.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <type_traits>
#include <vector>

class CArchiveException {
 public:
  enum Cause { none = 0, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
  explicit CArchiveException(int cause = genericException, const std::wstring& fileName = L"")
      : m_cause(cause), m_strFileName(fileName) {}
  int m_cause;
  std::wstring m_strFileName;
};

// The number types an archive stores as their raw bytes.
template <class T>
concept ArchivedNumber = std::is_same_v<T, BYTE> || std::is_same_v<T, WORD> || std::is_same_v<T, std::int16_t> ||
                         std::is_same_v<T, DWORD> || std::is_same_v<T, std::int32_t> || std::is_same_v<T, float> ||
                         std::is_same_v<T, double>;

class CArchive {
 public:
  enum Mode : UINT { store = 0, load = 1 };

  // The file stays the caller's; it must be open for the archive's direction.
  CArchive(CFile* file, UINT mode, int bufferSize = 4096);
  // Drops what a storing archive still buffers: only Close or Flush write it, so that an archive
  // abandoned after an error leaves no half-flushed tail behind.
  ~CArchive() = default;
  CArchive(const CArchive&) = delete;
  CArchive& operator=(const CArchive&) = delete;

  BOOL IsLoading() const { return mode_ == load; }
  BOOL IsStoring() const { return mode_ == store; }
  CFile* GetFile() const { return file_; }

  // Writes the buffered bytes of a storing archive to the file.
  void Flush();
  // Flushes a storing archive; afterwards the archive is detached from its file.
  void Close();
  // Detaches from the file without writing what is buffered.
  void Abort() { file_ = nullptr; }

  // Raw bytes. Read throws CArchiveException(endOfFile) unless all count bytes are there.
  void Write(const void* bytes, UINT count);
  void Read(void* bytes, UINT count);

  // Bytes of the file a loading archive has not consumed yet: what bounds every count it reads.
  std::uint64_t BytesRemaining() const { return fileRemaining_ + (end_ - next_); }

  CArchive& operator<<(BYTE value) { return Put(value); }
  CArchive& operator<<(WORD value) { return Put(value); }
  CArchive& operator<<(std::int16_t value) { return Put(value); }
  CArchive& operator<<(DWORD value) { return Put(value); }
  CArchive& operator<<(std::int32_t value) { return Put(value); }
  CArchive& operator<<(float value) { return Put(value); }
  CArchive& operator<<(double value) { return Put(value); }
  CArchive& operator<<(const CString& text);

  // Stores numbers one after another, as a chain of << does, checking the room left in the buffer
  // once for all of them.
  template <class... T>
    requires(ArchivedNumber<T> && ...)
  CArchive& PutAll(T... values) {
    constexpr std::size_t bytes = (sizeof(T) + ...);
    if (static_cast<std::size_t>(end_ - next_) < bytes) [[unlikely]] {
      (Put(values), ...);
      return *this;
    }
    // Through a local cursor: a stored byte may alias next_, which would be read anew each time.
    BYTE* at = next_;
    ((std::memcpy(at, &values, sizeof values), at += sizeof values), ...);
    next_ = at;
    return *this;
  }

  // Storing: the buffer's cursor, for a writer that stores its bytes in place (a record sink):
  // StoreNext() is where the next byte goes and StoreEnd() the end of the room; the writer stores at
  // most StoreEnd() - StoreNext() bytes, moves StoreNext() past them, and calls FlushToRoom when it
  // needs more room.
  BYTE*& StoreNext() { return next_; }
  BYTE* const& StoreEnd() const { return end_; }
  // Storing: writes the buffer out, so that the whole buffer is room again.
  void FlushToRoom();

  CArchive& operator>>(BYTE& value) { return Get(value); }
  CArchive& operator>>(WORD& value) { return Get(value); }
  CArchive& operator>>(std::int16_t& value) { return Get(value); }
  CArchive& operator>>(DWORD& value) { return Get(value); }
  CArchive& operator>>(std::int32_t& value) { return Get(value); }
  CArchive& operator>>(float& value) { return Get(value); }
  CArchive& operator>>(double& value) { return Get(value); }
  CArchive& operator>>(CString& text);

  // Loading: reads a number when the file still holds its bytes; false, reading nothing, when not.
  template <class T>
  bool TryGet(T& value) {
    if (static_cast<std::size_t>(end_ - next_) >= sizeof value) [[likely]] {
      std::memcpy(&value, next_, sizeof value);
      next_ += sizeof value;
      return true;
    }
    if (BytesRemaining() < sizeof value) return false;
    Read(&value, sizeof value);
    return true;
  }

 private:
  static_assert(std::endian::native == std::endian::little, "the archive stores host-order bytes");

  // The flush lies out of line, so that the inlined common case (the value fits) stays a few
  // instructions with nothing to save around a call.
  template <class T>
  CArchive& Put(T value) {
    if (static_cast<std::size_t>(end_ - next_) < sizeof value) [[unlikely]]
      return PutAfterFlush(&value, sizeof value);
    std::memcpy(next_, &value, sizeof value);
    next_ += sizeof value;
    return *this;
  }
  template <class T>
  CArchive& Get(T& value) {
    if (static_cast<std::size_t>(end_ - next_) < sizeof value) {
      Read(&value, sizeof value);
      return *this;
    }
    std::memcpy(&value, next_, sizeof value);
    next_ += sizeof value;
    return *this;
  }
  // Storing: writes the buffer out and then the value's count bytes.
  CArchive& PutAfterFlush(const void* value, std::size_t count);
  // Loading: moves what is left to the front and reads more from the file; false at its end.
  bool Refill();
  // The length of a string in characters, and whether its characters are UTF-16 units.
  std::uint32_t ReadStringLength(bool& wide);
  [[noreturn]] void ThrowEndOfFile() const;

  CFile* file_;
  UINT mode_;
  std::vector<BYTE> buffer_;
  // Storing: next_ is where the next byte goes and end_ the buffer's end. Loading: next_ is the
  // next unread byte and end_ the end of the bytes read so far.
  BYTE* next_;
  BYTE* end_;
  std::uint64_t fileRemaining_ = 0;
};

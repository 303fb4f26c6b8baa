#include "mfc/Archive.h"

#include "win/CodePage.h"

#include <algorithm>

namespace {
constexpr BYTE kLongerLength = 0xFF;   // the byte length does not fit: a word follows
constexpr WORD kWideMarker = 0xFFFE;   // the characters are UTF-16 units; the length follows anew
constexpr WORD kLongestWord = 0xFFFF;  // the word length does not fit: a double word follows
constexpr int kSmallestBuffer = 16;
}  // namespace

CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : file_(file), mode_(mode), buffer_(static_cast<std::size_t>(std::max(bufferSize, kSmallestBuffer))) {
  if (mode_ == store) {
    next_ = buffer_.data();
    end_ = buffer_.data() + buffer_.size();
  } else {
    next_ = end_ = buffer_.data();
    if (file_) {
      const std::uint64_t length = file_->GetLength(), position = file_->GetPosition();
      fileRemaining_ = length > position ? length - position : 0;
    }
  }
}

void CArchive::Flush() {
  if (mode_ != store || file_ == nullptr) return;
  const auto used = static_cast<UINT>(next_ - buffer_.data());
  if (used > 0) file_->Write(buffer_.data(), used);
  next_ = buffer_.data();
}

void CArchive::Close() {
  Flush();
  file_ = nullptr;
}

void CArchive::FlushToRoom() {
  if (file_ == nullptr) throw CArchiveException(CArchiveException::genericException);
  Flush();
}

CArchive& CArchive::PutAfterFlush(const void* value, std::size_t count) {
  FlushToRoom();
  std::memcpy(next_, value, count);
  next_ += count;
  return *this;
}

void CArchive::Write(const void* bytes, UINT count) {
  if (mode_ != store) throw CArchiveException(CArchiveException::readOnly);
  const auto* from = static_cast<const BYTE*>(bytes);
  while (count > 0) {
    if (next_ == end_) FlushToRoom();
    const auto step = static_cast<UINT>(std::min<std::ptrdiff_t>(count, end_ - next_));
    std::memcpy(next_, from, step);
    next_ += step;
    from += step;
    count -= step;
  }
}

bool CArchive::Refill() {
  if (file_ == nullptr || fileRemaining_ == 0) return false;
  const auto kept = static_cast<std::size_t>(end_ - next_);
  std::memmove(buffer_.data(), next_, kept);
  const auto room = static_cast<UINT>(std::min<std::uint64_t>(buffer_.size() - kept, fileRemaining_));
  const UINT got = file_->Read(buffer_.data() + kept, room);
  fileRemaining_ = got == room ? fileRemaining_ - got : 0;  // a short read ends the file here
  next_ = buffer_.data();
  end_ = buffer_.data() + kept + got;
  return got > 0;
}

void CArchive::Read(void* bytes, UINT count) {
  if (mode_ != load) throw CArchiveException(CArchiveException::writeOnly);
  if (BytesRemaining() < count) ThrowEndOfFile();
  auto* to = static_cast<BYTE*>(bytes);
  while (count > 0) {
    if (next_ == end_ && !Refill()) ThrowEndOfFile();
    const auto step = static_cast<UINT>(std::min<std::ptrdiff_t>(count, end_ - next_));
    std::memcpy(to, next_, step);
    next_ += step;
    to += step;
    count -= step;
  }
}

void CArchive::ThrowEndOfFile() const {
  throw CArchiveException(CArchiveException::endOfFile, file_ ? file_->GetFilePath().GetString() : L"");
}

CArchive& CArchive::operator<<(const CString& text) {
  const std::u16string units = kvq::WideToUtf16(text.GetString());
  *this << kLongerLength << kWideMarker;
  const std::size_t length = units.size();
  if (length < kLongerLength) {
    *this << static_cast<BYTE>(length);
  } else {
    *this << kLongerLength;
    if (length < kWideMarker) {
      *this << static_cast<WORD>(length);
    } else {
      *this << kLongestWord << static_cast<DWORD>(length);
    }
  }
  for (char16_t unit : units) *this << static_cast<WORD>(unit);
  return *this;
}

std::uint32_t CArchive::ReadStringLength(bool& wide) {
  wide = false;
  BYTE byteLength = 0;
  *this >> byteLength;
  if (byteLength < kLongerLength) return byteLength;
  WORD wordLength = 0;
  *this >> wordLength;
  if (wordLength == kWideMarker) {
    wide = true;
    *this >> byteLength;
    if (byteLength < kLongerLength) return byteLength;
    *this >> wordLength;
  }
  if (wordLength < kLongestWord) return wordLength;
  DWORD length = 0;
  *this >> length;
  // A longer form (64-bit lengths) cannot describe a string this archive can hold.
  if (length == 0xFFFFFFFFu) ThrowEndOfFile();
  return length;
}

CArchive& CArchive::operator>>(CString& text) {
  bool wide = false;
  const std::uint32_t length = ReadStringLength(wide);
  const std::uint64_t bytes = static_cast<std::uint64_t>(length) * (wide ? 2 : 1);
  if (bytes > BytesRemaining()) ThrowEndOfFile();
  if (wide) {
    std::u16string units(length, u'\0');
    for (char16_t& unit : units) {
      WORD word = 0;
      *this >> word;
      unit = static_cast<char16_t>(word);
    }
    text = CString(kvq::Utf16ToWide(units));
  } else {
    std::string ansi(length, '\0');
    if (length > 0) Read(ansi.data(), length);
    text = CString(ansi.c_str());
  }
  return *this;
}

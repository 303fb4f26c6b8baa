#pragma once
// The wide stdio stream of the Windows C runtime (_wfopen with a "ccs=" encoding), as the module
// uses it for its reports: "w, ccs=UNICODE" writes UTF-16LE with a byte-order mark; without "b"
// every "\n" written becomes CR LF. Without "ccs=" the text goes out in the ANSI code page.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kvq {

class TextStream {
 public:
  enum class Encoding { Ansi, Utf16LE, Utf8 };

  // mode as _wfopen takes it: "r", "w", "a" with "+", "t"/"b" and ", ccs=UNICODE|UTF-16LE|UTF-8".
  // Returns null when the file cannot be opened or the mode is not understood.
  static std::unique_ptr<TextStream> Open(std::wstring_view fileName, std::wstring_view mode);
  ~TextStream();
  TextStream(const TextStream&) = delete;
  TextStream& operator=(const TextStream&) = delete;

  // Writes wide text in the stream's encoding and line-end mode; false on a write error.
  bool Write(std::wstring_view text);
  // Writes text of ASCII characters (a line a writer put together itself) as Write writes it;
  // false on a write error.
  bool WriteAscii(std::string_view text);
  // fwprintf with the Windows runtime's rules; false on a bad format or a write error.
  bool Print(const wchar_t* format, ...);
  bool Flush();
  void Close();

  Encoding encoding() const { return encoding_; }

 private:
  TextStream(std::FILE* file, Encoding encoding, bool textMode);
  // Takes the bytes appended to the pending ones from offset from on, each "\n" as CR LF in text
  // mode, and writes them all once there are enough; false on a write error.
  bool TakePending(std::size_t from);
  // Writes the pending bytes to the file; false on a write error.
  bool WritePending();
  std::FILE* file_;
  Encoding encoding_;
  bool textMode_;
  // The ANSI code page keeps ASCII characters as their bytes (checked when the stream opens).
  bool ansiKeepsAscii_ = false;
  // ASCII text goes into the file in writes of about this many bytes: each write costs the file
  // system about as much as copying a few tens of kilobytes, so a large file goes in few of them.
  static constexpr std::size_t kPendingBytes = 1024 * 1024;
  // Bytes in the ANSI code page not yet written: ASCII lines are formatted straight into them.
  std::string pending_;
  // The wide text of a line that is not ASCII, reused from one line to the next.
  std::wstring formatted_;
};

}  // namespace kvq

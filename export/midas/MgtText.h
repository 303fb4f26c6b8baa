#pragma once
// Lines of the long sections of a .mgt file (a line per node, element, mass or load) put together
// as their bytes, without a format to read and without wide text to convert: text of the file's
// code page with CR LF line ends, handed to ExportTextFile::WriteBytes many lines at a time.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kvq::exporter {
class ExportTextFile;
}

namespace kvq::midas {

// Appends the integer as "%d" gives it.
void AppendMgtInteger(std::string& line, int value);
// Appends one of the model's fixed words (ASCII held wide, such as "UNILOAD" or "GZ") as its bytes;
// other text as EncodedMgtName gives it.
void AppendMgtWord(std::string& line, std::wstring_view word);
// A name of the model as the file's bytes, to be appended to many lines.
std::string EncodedMgtName(std::wstring_view name);

// The lines of one section: appended to text(), each ended by EndLine (CR LF), and written to the
// file in batches. Whatever is left is written by Flush, at the latest when the batch ends; text
// of the file written between (ExportTextFile::Write) must come after a Flush. Text with a line
// end of its own writes it as CR LF.
class MgtLines {
 public:
  explicit MgtLines(kvq::exporter::ExportTextFile& file) : file_(file) {}
  ~MgtLines() { Flush(); }
  MgtLines(const MgtLines&) = delete;
  MgtLines& operator=(const MgtLines&) = delete;

  std::string& text() { return text_; }
  // Ends the line, and writes the batch once it is large enough.
  void EndLine() {
    text_ += "\r\n";
    if (text_.size() >= kBatchBytes) Flush();
  }
  void Flush();

 private:
  static constexpr std::size_t kBatchBytes = 60 * 1024;
  kvq::exporter::ExportTextFile& file_;
  std::string text_;
};

// How a number of the file is written: the text appended for a single-precision value.
using MgtNumberText = void (*)(std::string& line, float value);
// "%.2f", "%.3f" and "%.6f" of the value.
void AppendMgtFixed2(std::string& line, float value);
void AppendMgtFixed3(std::string& line, float value);
void AppendMgtFixed6(std::string& line, float value);
// A position in millimetres as metres to the nearest tenth of a millimetre ("7.500", "7.5005").
void AppendMgtMetres(std::string& line, float millimetres);

// The text of single-precision values, remembered for the values met most: the long sections
// repeat a few positions, distances and loads over and over. The text is always the one the
// number's writer gives; the memory only saves writing it again.
class NumberTextMemory {
 public:
  explicit NumberTextMemory(MgtNumberText write) : write_(write) {}
  void Append(std::string& line, float value);

 private:
  static constexpr int kSlotBits = 10;
  static constexpr std::size_t kLongestText = 22;
  struct Slot {
    std::uint32_t bits = 0;
    std::uint8_t size = 0;  // 0: empty
    std::array<char, kLongestText> text{};
  };
  MgtNumberText write_;
  std::array<Slot, std::size_t{1} << kSlotBits> slots_{};
};

}  // namespace kvq::midas

#pragma once
// The text layer every writer of an analysis program's input file uses: printf-style lines with the
// writer's number form, CR LF line ends, and the bytes of code page 936 (GBK) with "#" for every
// character the code page cannot hold. A file is written under a temporary name and put in place
// of the old one only when it is complete: a file that cannot be created or written leaves the old
// one as it was, is reported, and its Commit says so, so that no success is shown for it.
#include <cstdarg>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace kvq {
class AtomicFile;
}

namespace kvq::exporter {

// The code page of the writers' files.
constexpr unsigned int kExportCodePage = 936;

// How a writer formats numbers. Exact halves round to even everywhere ("%.0f" of 0.5, 1.5 and 2.5
// gives 0, 2 and 2).
struct ExportNumberForm {
  // e, E, g and G conversions with an exponent of at least three digits (1.000000e-009), as the
  // STAAD, OpenSees, PERFORM-3D and SAP2000 files have it; else at least two (1.23457e+06).
  bool threeDigitExponents = true;
};

// Formats with the writer's number form; a malformed format gives nothing (false).
bool FormatExportText(const ExportNumberForm& form, std::wstring& out, const wchar_t* format, va_list args);
std::wstring FormatExportLine(const ExportNumberForm& form, const wchar_t* format, ...);

// The characters of a writer's text that end a line: the line feed, or also the carriage return,
// each one a line end of its own (a CR LF in the text then ends two lines).
enum class LineEnds { kLineFeed, kLineFeedAndCarriageReturn };

// Wide text as the bytes of a writer's file: code page 936 with "#" for what it lacks, and every
// line end as CR LF.
std::string EncodeExportText(std::wstring_view text, LineEnds ends = LineEnds::kLineFeed);
// The same into bytes, which it replaces (a buffer reused line after line).
void EncodeExportTextInto(std::wstring_view text, std::string& bytes, LineEnds ends = LineEnds::kLineFeed);

// The input files of the analysis programs, by the syntax in which they carry a name.
enum class DeckSyntax {
  kE2k,  // ETABS: "name", no escape inside the quotes
  kS2k,  // SAP2000: Key=value fields split at blanks, a quoted value holding no quote
  kMgt,  // MIDAS Gen: fields split at commas, ";" starting a comment
  kStd,  // STAAD: words split at blanks, ";" between commands, "-" at a line's end continuing it
};
// A name from the model as the syntax can carry it: each character that would end the name, the
// line or the command, or start a substitution or a comment there (and any control character)
// becomes "_". The same name always gives the same result, so references to it still match.
std::wstring DeckName(DeckSyntax syntax, std::wstring_view name);

class ExportTextFile {
 public:
  // Starts the file under a temporary name beside the target; a failure shows at Commit. A target
  // whose folder leads outside the project folder (FolderWithinProject) is refused: nothing is
  // made, and Commit reports the folder as not written.
  explicit ExportTextFile(std::filesystem::path target, ExportNumberForm form = {}, LineEnds ends = LineEnds::kLineFeed);
  ~ExportTextFile();
  ExportTextFile(const ExportTextFile&) = delete;
  ExportTextFile& operator=(const ExportTextFile&) = delete;

  // Appends text ("\n" ends a line). False once any step has failed.
  bool Write(std::wstring_view text);
  // Appends formatted text; a malformed format fails the file.
  bool Print(const wchar_t* format, ...);
  // Puts the file in place of the old one. False when any step failed: the failure is reported
  // (the file and why) and the old file is kept.
  bool Commit();
  // Whether every step so far has worked.
  bool Good() const;
  // Appends bytes exactly as the file is to hold them: code page 936 with every line end already
  // CR LF (what EncodeExportText gives for the file's line ends). False once any step has failed.
  bool WriteBytes(std::string_view bytes);

 private:
  std::unique_ptr<kvq::AtomicFile> file_;  // none when the target's folder leads outside the project
  std::filesystem::path refusedFolder_;
  ExportNumberForm form_;
  LineEnds ends_;
  std::wstring text_;   // the line Print formats, kept for its room
  std::string bytes_;   // the encoded text, kept for its room
  std::wstring formatError_;
  bool done_ = false;
};

}  // namespace kvq::exporter

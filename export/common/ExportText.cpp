// Formatting, encoding and the put-in-place-when-complete files of the export writers.
#include "export/common/ExportText.h"

#include "export/common/ExportFiles.h"

#include "resources/strings/ExportStringIds.h"
#include "services/ProblemReport.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/Format.h"
#include "win/Paths.h"

#include <cstdint>
#include <utility>

namespace kvq::exporter {

namespace {

bool EndsLine(wchar_t ch, LineEnds ends) {
  return ch == L'\n' || (ch == L'\r' && ends == LineEnds::kLineFeedAndCarriageReturn);
}

// Wide text as code page 936 bytes, through the converter, with every line end as CR LF.
std::string EncodeThroughCodePage(std::wstring_view text, LineEnds ends) {
  std::wstring withCrLf;
  withCrLf.reserve(text.size() + text.size() / 16);
  for (wchar_t ch : text) {
    if (EndsLine(ch, ends))
      withCrLf += L"\r\n";
    else
      withCrLf += ch;
  }
  return kvq::WideToCodePageString(withCrLf, kExportCodePage, "#");
}

}  // namespace

bool FormatExportText(const ExportNumberForm& form, std::wstring& out, const wchar_t* format, va_list args) {
  kvq::NumberForm numbers;
  numbers.minExponentDigits = form.threeDigitExponents ? 3 : 2;
  return kvq::AppendFormatWideV(numbers, out, format, args);
}

std::wstring FormatExportLine(const ExportNumberForm& form, const wchar_t* format, ...) {
  std::wstring out;
  va_list args;
  va_start(args, format);
  FormatExportText(form, out, format, args);
  va_end(args);
  return out;
}

std::string EncodeExportText(std::wstring_view text, LineEnds ends) {
  std::string bytes;
  EncodeExportTextInto(text, bytes, ends);
  return bytes;
}

void EncodeExportTextInto(std::wstring_view text, std::string& bytes, LineEnds ends) {
  // ASCII is the same in code page 936: most text needs no converter. One plain loop without early
  // exits, which the compiler runs over many characters at once, narrows every character and learns
  // whether the text is all ASCII and how many line ends it holds.
  const bool carriageReturns = ends == LineEnds::kLineFeedAndCarriageReturn;
  const std::size_t size = text.size();
  bytes.resize(size);
  char* const to = bytes.data();
  const wchar_t* const from = text.data();
  std::uint32_t seen = 0;  // every character's bits together: ASCII leaves none above 0x7F
  std::size_t lineEnds = 0;
  for (std::size_t k = 0; k < size; ++k) {
    const wchar_t ch = from[k];
    seen |= static_cast<std::uint32_t>(ch);
    lineEnds += static_cast<std::size_t>((ch == L'\n') | (carriageReturns & (ch == L'\r')));
    to[k] = static_cast<char>(ch);
  }
  if (seen >= 0x80) {
    bytes = EncodeThroughCodePage(text, ends);
    return;
  }
  if (lineEnds == 0) return;
  // Each line end becomes CR LF: the bytes move up from the back, by one more place past each line
  // end, until the first line end is written (text of one line has its only line end last).
  bytes.resize(size + lineEnds);
  char* const out = bytes.data();
  std::size_t write = size + lineEnds;
  for (std::size_t read = size; lineEnds > 0;) {
    const char ch = out[--read];
    if (ch == '\n' || (carriageReturns && ch == '\r')) {
      out[--write] = '\n';
      out[--write] = '\r';
      --lineEnds;
    } else {
      out[--write] = ch;
    }
  }
}

ExportTextFile::ExportTextFile(std::filesystem::path target, ExportNumberForm form, LineEnds ends)
    : form_(form), ends_(ends) {
  // A file goes only into the project: not even its temporary file is made in a folder that a link
  // leads elsewhere.
  if (FolderWithinProject(target.parent_path()))
    file_ = std::make_unique<kvq::AtomicFile>(std::move(target));
  else
    refusedFolder_ = target.parent_path();
}

std::wstring DeckName(DeckSyntax syntax, std::wstring_view name) {
  std::wstring_view breaking;
  switch (syntax) {
    case DeckSyntax::kE2k: breaking = L"\""; break;
    case DeckSyntax::kS2k: breaking = L"\" "; break;
    case DeckSyntax::kMgt: breaking = L"\",;"; break;
    case DeckSyntax::kStd: breaking = L" ;"; break;
  }
  std::wstring carried(name);
  for (wchar_t& ch : carried)
    if (ch < 0x20 || ch == 0x7F || breaking.find(ch) != std::wstring_view::npos) ch = L'_';
  if (syntax == DeckSyntax::kStd && !carried.empty() && carried.back() == L'-') carried.back() = L'_';
  return carried;
}

ExportTextFile::~ExportTextFile() = default;

bool ExportTextFile::Good() const { return file_ && !file_->Failed() && formatError_.empty(); }

bool ExportTextFile::Write(std::wstring_view text) {
  if (!Good() || done_) return false;
  EncodeExportTextInto(text, bytes_, ends_);
  return file_->Write(bytes_);
}

bool ExportTextFile::Print(const wchar_t* format, ...) {
  if (!Good() || done_) return false;
  text_.clear();
  va_list args;
  va_start(args, format);
  const bool formatted = FormatExportText(form_, text_, format, args);
  va_end(args);
  if (!formatted) {
    formatError_ = format != nullptr ? format : L"(null)";
    return false;
  }
  return Write(text_);
}

bool ExportTextFile::Commit() {
  if (done_) return false;
  done_ = true;
  // A file that is not written keeps the export's set of files from being put in place.
  if (!file_) {
    ReportFolderOutsideProject(refusedFolder_);
    FailExportFileSet();
    return false;
  }
  const std::wstring name = kvq::FromFsPath(file_->Target());
  if (!formatError_.empty()) {
    file_->Discard();
    kvq::services::ReportFileNotWritten(name.c_str(), kStrExportBadFormat, name.c_str(), formatError_.c_str());
    FailExportFileSet();
    return false;
  }
  if (file_->Commit()) return true;
  const std::wstring reason = kvq::CodePageToWideString(file_->Error(), CP_UTF8).value_or(L"");
  kvq::services::ReportFileNotWritten(name.c_str(), kStrExportFileNotWritten, name.c_str(), reason.c_str());
  FailExportFileSet();
  return false;
}

bool ExportTextFile::WriteBytes(std::string_view bytes) {
  if (!Good() || done_) return false;
  return file_->Write(bytes);
}

}  // namespace kvq::exporter

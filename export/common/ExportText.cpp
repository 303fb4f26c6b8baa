// Formatting, encoding and the put-in-place-when-complete files of the export writers.
#include "export/common/ExportText.h"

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
  // ASCII is the same in code page 936: most lines need no converter. The text is looked at in
  // plain loops without early exits, which the compiler runs over many characters at once: one
  // learns whether it is all ASCII and how many line ends it holds, the others copy it.
  const bool carriageReturns = ends == LineEnds::kLineFeedAndCarriageReturn;
  std::uint32_t seen = 0;  // every character's bits together: ASCII leaves none above 0x7F
  std::size_t lineEnds = 0;
  for (const wchar_t ch : text) {
    seen |= static_cast<std::uint32_t>(ch);
    lineEnds += static_cast<std::size_t>((ch == L'\n') | (carriageReturns & (ch == L'\r')));
  }
  if (seen >= 0x80) {
    bytes = EncodeThroughCodePage(text, ends);
    return;
  }
  bytes.resize(text.size() + lineEnds);  // a CR before every line end
  char* at = bytes.data();
  const auto copy = [&at](std::wstring_view part) {
    char* const to = at;  // a copy of its own: stores through at could change at itself
    const wchar_t* const from = part.data();
    for (std::size_t k = 0; k < part.size(); ++k) to[k] = static_cast<char>(from[k]);
    at += part.size();
  };
  std::size_t from = 0;
  // Text of one line has its only line end last: the search starts there.
  const bool oneLine = lineEnds == 1 && EndsLine(text.back(), ends);
  for (std::size_t k = oneLine ? text.size() - 1 : 0; lineEnds > 0; ++k) {
    if (!EndsLine(text[k], ends)) continue;
    copy(text.substr(from, k - from));
    *at++ = '\r';
    *at++ = '\n';
    from = k + 1;
    --lineEnds;
  }
  copy(text.substr(from));
}

ExportTextFile::ExportTextFile(std::filesystem::path target, ExportNumberForm form, LineEnds ends)
    : file_(std::make_unique<kvq::AtomicFile>(std::move(target))), form_(form), ends_(ends) {}

ExportTextFile::~ExportTextFile() = default;

bool ExportTextFile::Good() const { return !file_->Failed() && formatError_.empty(); }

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
  const std::wstring name = kvq::FromFsPath(file_->Target());
  if (!formatError_.empty()) {
    file_->Discard();
    kvq::services::ReportFileNotWritten(name.c_str(), kStrExportBadFormat, name.c_str(), formatError_.c_str());
    return false;
  }
  if (file_->Commit()) return true;
  const std::wstring reason = kvq::CodePageToWideString(file_->Error(), CP_UTF8).value_or(L"");
  kvq::services::ReportFileNotWritten(name.c_str(), kStrExportFileNotWritten, name.c_str(), reason.c_str());
  return false;
}

}  // namespace kvq::exporter

#include "export/abaqus/deck/SiteFile.h"

#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/Invariant.h"
#include "win/AtomicFile.h"
#include "win/CodePage.h"
#include "win/Paths.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace kvq::abaqus {

namespace {

constexpr const char* kLibraryKey = "usub_lib_dir";
constexpr const char* kHistoryKey = "max_history_requests";
// Lines added to the file end as Windows text files do.
constexpr const char* kLineEnd = "\r\n";
constexpr const char kUtf16Bom[] = "\xFF\xFE";

// A line of the text with the line end that follows it ("" for an unterminated last line).
struct TextLine {
  std::size_t start = 0;
  std::size_t length = 0;  // without the line end
};

std::vector<TextLine> SplitLines(const std::string& text) {
  std::vector<TextLine> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::size_t stop = end == std::string::npos ? text.size() : end;
    std::size_t length = stop - start;
    if (length > 0 && text[start + length - 1] == '\r') --length;
    lines.push_back({start, length});
    start = end == std::string::npos ? text.size() : end + 1;
  }
  return lines;
}

std::string Trimmed(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  const std::size_t last = line.find_last_not_of(" \t");
  return line.substr(first, last - first + 1);
}

}  // namespace

SiteLineChange SetLibraryDirLine(std::string& text, const std::string& wanted) {
  const TextLine* last = nullptr;
  const std::vector<TextLine> lines = SplitLines(text);
  for (const TextLine& line : lines) {
    const std::string content = text.substr(line.start, line.length);
    if (content.find(kLibraryKey) == std::string::npos) continue;
    if (Trimmed(content) == wanted) return SiteLineChange::kAlreadySet;
    last = &line;
  }
  if (last != nullptr) {
    text.replace(last->start, last->length, wanted);
    return SiteLineChange::kReplaced;
  }
  text += kLineEnd;
  text += wanted;
  return SiteLineChange::kAppended;
}

bool AddMaxHistoryRequests(std::string& text) {
  if (text.find(kHistoryKey) != std::string::npos) return false;
  text += kLineEnd;
  text += kHistoryKey;
  text += "=0";
  return true;
}

std::optional<SiteFileText> ReadSiteFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (in.bad()) return std::nullopt;
  SiteFileText content;
  if (bytes.starts_with(kUtf16Bom)) {
    content.utf16 = true;
    const std::wstring wide = Utf16LEToWide(std::string_view(bytes).substr(2));
    content.text = WideToCodePageString(wide, CP_UTF8);
  } else {
    content.text = std::move(bytes);
  }
  return content;
}

bool RewriteSiteFile(const std::filesystem::path& file, const SiteFileText& content) {
  std::string bytes = content.text;
  if (content.utf16) {
    // A text that does not convert back is not written: the site file keeps what it holds.
    const std::optional<std::wstring> wide = CodePageToWideString(content.text, CP_UTF8);
    if (!wide) return KVQ_VERIFY(false, kStrAbaqusSiteFileNotWritten, FromFsPath(file).c_str());
    bytes = std::string(kUtf16Bom) + WideToUtf16LE(*wide);
  }
  std::error_code error;
  std::filesystem::path backup = file;
  backup += ".bak";
  std::filesystem::copy_file(file, backup, std::filesystem::copy_options::overwrite_existing, error);
  const bool written = !error && ReplaceFileContent(file, bytes);
  return KVQ_VERIFY(written, kStrAbaqusSiteFileNotWritten, FromFsPath(file).c_str());
}

}  // namespace kvq::abaqus

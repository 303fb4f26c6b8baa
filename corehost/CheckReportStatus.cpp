/*
 * Finds the two reports in a project's result folder and gives their write time, their text or
 * their counts of tagged lines. Text and counts share one helper, which reads the whole file as
 * bytes and decodes it as little-endian UTF-16. An unreadable report makes ReadReportAsUtf8 answer
 * false, but CountReportLines gives zeros, just as for a report without tags.
 */
#include "CheckReportStatus.h"

#include "win/CodePage.h"

#include <fstream>
#include <iterator>
#include <string>

namespace corehost {

std::filesystem::path CheckReportPath(const std::filesystem::path& projectFolder) {
  return projectFolder / std::filesystem::path(u8"设计结果") / "check.out";
}

std::filesystem::path TransferReportPath(const std::filesystem::path& projectFolder) {
  return projectFolder / std::filesystem::path(u8"设计结果") / "export-check.out";
}

std::optional<std::filesystem::file_time_type> CheckReportTime(const std::filesystem::path& report) {
  std::error_code ec;
  auto time = std::filesystem::last_write_time(report, ec);
  // The error code form does not throw for a missing file, so that case comes back as nullopt.
  if (ec) return std::nullopt;
  return time;
}

namespace {

// The report's text without its byte-order mark; nullopt when it cannot be read.
std::optional<std::wstring> ReportText(const std::filesystem::path& report) {
  std::ifstream in(report, std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (bytes.size() >= 2 && bytes.compare(0, 2, "\xFF\xFE") == 0) bytes.erase(0, 2);
  return kvq::Utf16LEToWide(bytes);
}

}  // namespace

bool ReadReportAsUtf8(const std::filesystem::path& report, std::string& text) {
  auto wide = ReportText(report);
  if (!wide) return false;
  text = kvq::WideToUtf8(*wide);
  return true;
}

ReportCounts CountReportLines(const std::filesystem::path& report) {
  std::wstring text = ReportText(report).value_or(std::wstring());
  ReportCounts counts;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(L'\n', start);
    // A last line without a line end is still counted.
    if (end == std::wstring::npos) end = text.size();
    std::wstring_view line(text.data() + start, end - start);
    // The tests are independent: a line holding two different tags adds to both counts.
    if (line.find(L"[ERRO] ") != std::wstring_view::npos) ++counts.errors;
    if (line.find(L"[WARN] ") != std::wstring_view::npos) ++counts.warnings;
    if (line.find(L"[INFO] ") != std::wstring_view::npos) ++counts.others;
    start = end + 1;
  }
  return counts;
}

}  // namespace corehost

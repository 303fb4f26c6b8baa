#pragma once
// What the host program reads of the check report a run left in the project folder, to give its
// exit status.
#include <filesystem>
#include <optional>
#include <string>

namespace corehost {

// The check report of the project folder ("设计结果/check.out").
std::filesystem::path CheckReportPath(const std::filesystem::path& projectFolder);
// The report of an export's transfer run ("设计结果/export-check.out"), which leaves the check
// report of the generation as it was.
std::filesystem::path TransferReportPath(const std::filesystem::path& projectFolder);
// When the report was last written; nullopt when there is none.
std::optional<std::filesystem::file_time_type> CheckReportTime(const std::filesystem::path& report);
// The lines of the UTF-16 report by tag.
struct ReportCounts {
  int errors = 0;
  int warnings = 0;
  int others = 0;  // INFO lines
};
ReportCounts CountReportLines(const std::filesystem::path& report);
// The report as UTF-8 text, without its byte-order mark and with its line ends as written; false
// when there is no report to read.
bool ReadReportAsUtf8(const std::filesystem::path& report, std::string& text);

}  // namespace corehost

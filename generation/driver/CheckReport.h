#pragma once
// The check report of a generation run, relative to the project folder.
namespace kvq::gen {

inline constexpr const wchar_t* kCheckReportFolder = L"设计结果";
inline constexpr const wchar_t* kCheckReportFile = L"设计结果\\check.out";
// The report of an export's transfer run: the generation's check report stays as it was.
inline constexpr const wchar_t* kTransferReportFile = L"设计结果\\export-check.out";

}  // namespace kvq::gen

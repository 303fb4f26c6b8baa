#pragma once
// The check report of a generation run, relative to the project folder.
namespace kvq::gen {

inline constexpr const wchar_t* kCheckReportFolder = L"设计结果";
inline constexpr const wchar_t* kCheckReportFile = L"设计结果\\check.out";

}  // namespace kvq::gen

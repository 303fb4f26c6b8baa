#pragma once
// What the .e2k load cases take from the host's result file of the last analysis
// ("设计结果/wzq.out"): the number of modes it computed and the adjustment factors of the response
// spectrum. A file that is missing, cannot be read or is cut short gives nothing, and the load cases
// keep the engineer's values.
#include <optional>
#include <string>

namespace kvq::etabs {

// The result file in the project folder.
std::wstring AnalysisResultPath();

// The largest mode number of the modal participation table: the first integer of every line after
// the line that starts the table ("X向平动质量系数" or "Movement massX") up to the line of its total
// ("X向平动振型参与质量系数总计" or "The sum of translation modal participation mass coefficient").
// Nothing without a table, for a table that is never closed, or when no mode number is above 0.
std::optional<int> ComputedModes(const std::wstring& path);

// The spectrum's adjustment factors in X and Y: on the line after the first line holding
// "Adjustment" or "调整系数", the two decimal numbers after two integers. Nothing when that line or
// one of its four numbers is missing, or a factor is not a positive finite number.
struct SpectrumAdjustment {
  double x = 1;
  double y = 1;
};
std::optional<SpectrumAdjustment> ReadSpectrumAdjustment(const std::wstring& path);

}  // namespace kvq::etabs

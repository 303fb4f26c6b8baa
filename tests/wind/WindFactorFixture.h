#pragma once
// Helpers of the wind factor tests: the project's tall-structure options, the damping parameter,
// and the wind calculation log of one computation read back as bytes.
#include "LogRecorder.h"
#include "TempFolder.h"
#include "building/Parameters.h"
#include "win/CodePage.h"
#include "wind/WindFactors.h"
#include "wind/WindLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace windtest {

inline constexpr const wchar_t* kTallKey = L"风荷载按高耸结构计算";
inline constexpr const wchar_t* kVaryingWidthKey = L"风荷载按宽度沿高度规律变化的高耸结构计算";

// Writes the project's design-control file with the two tall-structure options.
inline void SetTallOptions(bool tall, bool varyingWidth) {
  const std::wstring text = std::wstring(L"[Vorn]\r\n") + kTallKey + (tall ? L"=1\r\n" : L"=0\r\n") + kVaryingWidthKey +
                            (varyingWidth ? L"=1\r\n" : L"=0\r\n");
  kvqtest::WriteBytes("dsnctrl.ini", kvq::WideToAnsi(text));
}

// Damping ratio in per cent, as the project stores it.
inline void SetDampingPercent(float percent) { kvqSetPvel(205, percent); }

// The log lines ("    %-16s%g" with CR LF) of the given names and printed values, in the ANSI code page.
inline std::string LogLines(std::initializer_list<std::pair<std::wstring, std::wstring>> lines) {
  std::wstring text;
  for (const auto& [name, value] : lines) {
    std::wstring padded = name;
    if (padded.size() < 16) padded.resize(16, L' ');
    text += L"    " + padded + value + L"\r\n";
  }
  return kvq::WideToAnsi(text);
}

// Opens the wind calculation log for one computation; Text() closes it and answers its bytes.
class LogCapture {
 public:
  LogCapture() { kvq::wind::OpenWindLog(L"factors.txt"); }
  ~LogCapture() { kvq::wind::CloseWindLog(); }
  std::string Text() {
    kvq::wind::CloseWindLog();
    return kvqtest::ReadBytes("factors.txt");
  }
};

}  // namespace windtest

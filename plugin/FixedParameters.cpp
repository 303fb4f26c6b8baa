// The analysis parameters an installation forces: section "Vorn" of dsnctrl.ini in the host's
// configuration folder holds a count of integer pairs and one of real pairs (parameter number and
// value); a pair with number -1 or value -9999 is skipped.
#include "host/CommandFunc.h"
#include "plugin/ModuleSwitching.h"
#include "services/HostModelLink.h"
#include "win/Format.h"

#include <algorithm>
#include <cwchar>
#include <filesystem>

namespace {

constexpr wchar_t kSection[] = L"Vorn";
// More pairs than any installation forces; a larger count in the file is taken as this many.
constexpr int kMostPairs = 4096;

// The configuration folder's dsnctrl.ini (not the project's copy).
std::wstring ConfigurationIni() {
  return (std::filesystem::path(CommandFunc::GetConfigPath()) / L"dsnctrl.ini").wstring();
}

// Decimal conversions as the C runtime's: text that is not a number reads as 0.
int ToInt(const std::wstring& text) { return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10)); }
double ToReal(const std::wstring& text) { return std::wcstod(text.c_str(), nullptr); }

template <class Apply>
void ForEachPair(const std::wstring& ini, const wchar_t* countKey, const wchar_t* numberKey, const wchar_t* valueKey,
                 Apply apply) {
  int count = std::min(ToInt(kvq::services::ReadProfileString(ini, kSection, countKey, L"0")), kMostPairs);
  for (int i = 1; i <= count; ++i) {
    std::wstring number = kvq::services::ReadProfileString(ini, kSection, kvq::FormatWide(numberKey, i).c_str(), L"-1");
    std::wstring value =
        kvq::services::ReadProfileString(ini, kSection, kvq::FormatWide(valueKey, i).c_str(), L"-9999");
    apply(ToInt(number), value);
  }
}

}  // namespace

void ApplyFixedParameters() {
  std::wstring ini = ConfigurationIni();
  ForEachPair(ini, L"固定参数个数_整型", L"固定参数_整型%d", L"固定参数_整型值%d",
              [](int number, const std::wstring& text) {
                int value = ToInt(text);
                if (number != -1 && value != -9999) kvq::services::SetParameter(number, value);
              });
  ForEachPair(ini, L"固定参数个数_浮点型", L"固定参数_浮点型%d", L"固定参数_浮点型值%d",
              [](int number, const std::wstring& text) {
                float value = static_cast<float>(ToReal(text));
                if (number != -1 && value != -9999.0f) kvq::services::SetParameter(number, value);
              });
  kvq::services::SaveParameters();
}

// Reading the host's result file of the last analysis for the .e2k load cases.
#include "export/etabs/E2kAnalysisResults.h"

#include "export/common/ExportFiles.h"
#include "export/common/NumberReaders.h"
#include "export/etabs/Etabs.h"
#include "services/StdioFileEx.h"
#include "win/Paths.h"

#include <cmath>

namespace kvq::etabs {

namespace {

bool Holds(const CString& line, const wchar_t* text) { return line.Find(text) >= 0; }

// Reads the next line; false at the end of the file. A line that does not convert reads as empty.
bool NextLine(CStdioFileEx& file, CString& line) {
  line = L"";
  return file.ReadString(line) != FALSE;
}

// The next decimal number of the text from the position, when there is one.
std::optional<double> NextDecimal(int& position, const std::wstring& text) {
  if (position < 0 || static_cast<std::size_t>(position) >= text.size() ||
      text.find_first_of(L"-.0123456789", static_cast<std::size_t>(position)) == std::wstring::npos)
    return std::nullopt;
  return kvq::exporter::ParseNextNumber(position, text.c_str());
}

bool IsFactor(std::optional<double> value) { return value && std::isfinite(*value) && *value > 0; }

}  // namespace

std::wstring AnalysisResultPath() {
  const kvq::exporter::ProgramOutput project = kvq::exporter::ProgramOutputPath(L"", L"");
  const std::wstring folder = project.path.substr(0, project.path.size() - project.projectName.size());
  return kvq::FromFsPath(kvq::ToFsPath(folder + L"设计结果\\wzq.out"));
}

std::optional<int> ComputedModes(const std::wstring& path) {
  CStdioFileEx file;
  if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeText)) return std::nullopt;
  bool inTable = false;
  int largest = 0;
  CString line;
  while (NextLine(file, line)) {
    if (Holds(line, L"X向平动振型参与质量系数总计") ||
        Holds(line, L"The sum of translation modal participation mass coefficient")) {
      if (largest > 0) return largest;
      return std::nullopt;
    }
    if (inTable) {
      std::size_t at = 0;
      const int mode = NextIntInString(at, line.GetString());
      if (mode > largest) largest = mode;
    } else if (Holds(line, L"X向平动质量系数") || Holds(line, L"Movement massX")) {
      inTable = true;
    }
  }
  return std::nullopt;  // the table's total never came: the file is cut short
}

std::optional<SpectrumAdjustment> ReadSpectrumAdjustment(const std::wstring& path) {
  CStdioFileEx file;
  if (!file.Open(path.c_str(), CFile::modeRead | CFile::typeText)) return std::nullopt;
  CString line;
  while (NextLine(file, line)) {
    if (!Holds(line, L"Adjustment") && !Holds(line, L"调整系数")) continue;
    if (!NextLine(file, line)) return std::nullopt;
    const std::wstring text = line.GetString();
    std::size_t at = 0;
    if (NextIntInString(at, text) < 0 || NextIntInString(at, text) < 0) return std::nullopt;
    int position = static_cast<int>(at);
    const std::optional<double> x = NextDecimal(position, text);
    const std::optional<double> y = NextDecimal(position, text);
    if (!IsFactor(x) || !IsFactor(y)) return std::nullopt;
    return SpectrumAdjustment{*x, *y};
  }
  return std::nullopt;
}

}  // namespace kvq::etabs

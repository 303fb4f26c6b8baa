// Periods and damping ratios of the host's seismic results.
#include "export/abaqus/deck/DampingFromPeriods.h"

#include "export/common/NumberReaders.h"
#include "mfc/MessageBox.h"
#include "resources/StringTable.h"
#include "resources/strings/AbaqusStringIds.h"
#include "services/StdioFileEx.h"
#include "win/Paths.h"

#include <string>

namespace kvq::abaqus {

namespace {

constexpr int kShortestLine = 5;
constexpr double kTwoPi = 6.2831853071796;

enum class Table { kNone, kPeriods, kDamping };

bool Holds(const CString& line, const wchar_t* text) { return line.Find(text) >= 0; }

// The first pattern needs the blanks exactly as written here; the second accepts both words
// anywhere in the line, in either order.
bool IsPeriodHead(const CString& line) {
  return Holds(line, L"振型号    周 期") || (Holds(line, L"振型号") && Holds(line, L"周期"));
}

// The mode number at the start of a table line and the number after it; false when the line
// holds no mode number.
bool ReadModeLine(const CString& line, int& mode, double& value) {
  const std::wstring text = line.GetString();
  std::size_t at = 0;
  mode = exporter::NextIntInString(at, text);
  if (mode < 0) return false;
  int position = static_cast<int>(at);
  value = exporter::ParseNextNumber(position, text.c_str());
  return true;
}

void ShowMessage(unsigned int textId) { AfxMessageBox(LoadResString(textId).GetString(), MB_OK); }

}  // namespace

bool ReadPeriodsFromWzq(const CString& projectFolder, PeriodsAndDamping& values) {
  const CString path = projectFolder + L"\\设计结果\\wzq.out";
  CStdioFileEx file;
  if (!file.Open(FromFsPath(ToFsPath(path.GetString())).c_str(), CFile::modeRead | CFile::typeText)) {
    ShowMessage(kStrAbaqusWzqUnreadable);
    return false;
  }
  Table table = Table::kNone;
  CString line;
  while (file.ReadString(line)) {
    if (line.GetLength() < kShortestLine) continue;
    if (IsPeriodHead(line)) {
      // A period head met while a table is open closes that table instead of starting a new one.
      // This test runs before the damping one, so a line matching both counts as a period head.
      table = table == Table::kNone ? Table::kPeriods : Table::kNone;
    } else if (Holds(line, L"Z向扭转")) {
      table = Table::kNone;
    } else if (Holds(line, L"振型号") && Holds(line, L"阻尼比")) {
      table = Table::kDamping;
    } else if (Holds(line, L"仅考虑")) {
      // Nothing after this line is read, whether or not the damping ratios have been found.
      break;
    } else if (table == Table::kPeriods) {
      int mode = 0;
      double period = 0;
      if (!ReadModeLine(line, mode, period)) continue;
      if (mode == 1) values.t1 = period;
      if (mode == 2) values.t2 = period;
    } else if (table == Table::kDamping) {
      if (Holds(line, L"****")) break;
      int mode = 0;
      double ratio = 0;
      // Lines without a mode number, such as rules and units under the head, are passed over and
      // leave the table open.
      if (!ReadModeLine(line, mode, ratio)) continue;
      if (mode == 1) values.damping1 = ratio;
      if (mode == 2) {
        values.damping2 = ratio;
        // Reading ends with mode 2 of the damping table, so the periods have to stand before it in
        // the file to be picked up.
        break;
      }
    }
  }
  if (values.t1 > 0) {
    // For example, damping1 = 0.05 and T1 = 2 s give 0.05 × 2 × 6.2832 / 2 = 0.314 1/s. The test
    // above keeps the divisor positive.
    values.alpha = values.damping1 * 2 * kTwoPi / values.t1;
    return true;
  }
  ShowMessage(kStrAbaqusWzqNoPeriods);
  return false;
}

}  // namespace kvq::abaqus

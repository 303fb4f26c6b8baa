#include "wind/WindLog.h"

#include "core/ProcessState.h"
#include "mfc/File.h"

namespace {

struct WindLog {
  bool on = false;
  CStdioFile file;
};

WindLog& Log() {
  static WindLog log;
  return log;
}

void Close() {
  if (Log().file.IsOpen()) Log().file.Close();
  Log().on = false;
}

const kvq::core::ResetRegistration kResetLog(L"wind calculation log", kvq::core::ResetOrder::kModule, Close);

}  // namespace

namespace kvq::wind {

void OpenWindLog(const wchar_t* file) {
  Close();
  Log().on = true;
  Log().file.Open(file, CFile::modeCreate | CFile::modeWrite | CFile::typeText);
}

void CloseWindLog() {
  if (Log().on) Close();
}

bool WindLogOn() { return Log().on; }

WindLogPause::WindLogPause() : wasOn_(Log().on) { Log().on = false; }

WindLogPause::~WindLogPause() { Log().on = wasOn_; }

void WriteWindLogLine(const std::wstring& text) {
  if (!Log().on || !Log().file.IsOpen()) return;
  try {
    Log().file.WriteString((text + L"\n").c_str());
  } catch (const CFileException&) {
    // A log that cannot be written is not the run's concern: the run goes on without it.
  }
}

}  // namespace kvq::wind

void WriteWindLogText(const wchar_t* text) { kvq::wind::WriteWindLogLine(text ? text : L""); }

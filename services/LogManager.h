#pragma once
// The module's one log manager: printf-style messages with a level, stamped with the time since
// the manager was created, handed to every registered handler. The check report of a generation
// run is such a handler (KVQLogNS::FileLogHandler).
#include "mfc/CString.h"
#include "win/TextStream.h"
#include "win/WinTypes.h"

#include <cstdarg>
#include <memory>
#include <string>
#include <vector>

namespace KVQLogNS {

enum LogLevel : int { STAG = 0, DEBG = 1, INFO = 2, NOTI = 3, WARN = 4, ERRO = 5, FETL = 6 };

// The tag written for a level ("STAG" .. "FETL"); null outside 0..6.
const wchar_t* LevelTag(int level);

struct LogRecord {
  int level = DEBG;
  CString text;
  int elapsed = 0;  // milliseconds since the log manager was created
};

class LogHandleInterface {
 public:
  virtual void Write(const LogRecord& record) = 0;
  virtual ~LogHandleInterface() = default;
};

// Writes the check report. In the full mode every record gets a line with its time and tag, and
// INFO, WARN and ERRO records are counted; in the errors-only mode (flag 1) only ERRO records are
// written, without time and without counting.
class FileLogHandler : public LogHandleInterface {
 public:
  // mode as _wfopen takes it; the generation passes "w, ccs=UNICODE". A file written anew ("w")
  // is written into a temporary file beside it and put in place by Close, as a run output
  // (kvq::PutInPlace): a run that stops half-way leaves the earlier report whole.
  FileLogHandler(const wchar_t* fileName, const wchar_t* mode, int errorsOnly);
  ~FileLogHandler() override;
  FileLogHandler(const FileLogHandler&) = delete;
  FileLogHandler& operator=(const FileLogHandler&) = delete;

  void Write(const LogRecord& record) override;
  // Closes the file; a file written anew is put in place (WriteFailed() when that failed).
  void Close();
  // False when the report could not be opened (then nothing is written or counted, and the counts
  // say nothing about the model).
  bool IsOpen() const { return file_ != nullptr; }
  // True once a line could not be written (a full disk): the file is not whole.
  bool WriteFailed() const { return writeFailed_; }

  int m_nInfoCount = 0;
  int m_nWarningCount = 0;
  int m_nErrorCount = 0;

 private:
  std::unique_ptr<kvq::TextStream> file_;
  std::wstring target_;     // the file written anew through a temporary file; empty otherwise
  std::wstring temporary_;
  int errorsOnly_;
  bool writeFailed_ = false;
};

// The time prefix of a report line: "%2d:%02d:%05.2f ".
CString ElapsedTimePrefix(int elapsedMs);

}  // namespace KVQLogNS

class LogManager {
 public:
  static constexpr int kFormatCapacity = 1024;  // characters, terminator included

  LogManager();
  LogManager(const LogManager&) = delete;
  LogManager& operator=(const LogManager&) = delete;

  void AddHandler(KVQLogNS::LogHandleInterface* handler);
  void RemoveHandler(KVQLogNS::LogHandleInterface* handler);
  void LogV(int level, const wchar_t* format, va_list args);
  void Notify(const KVQLogNS::LogRecord& record);

  int m_nFilterLevel = KVQLogNS::WARN;
  const std::vector<KVQLogNS::LogHandleInterface*>& Handlers() const { return handlers_; }

 private:
  std::vector<KVQLogNS::LogHandleInterface*> handlers_;
  KVQLogNS::LogRecord record_;
  DWORD startTick_;
};

// The process's log manager, created on first use.
LogManager* GetLogManager();

void LogError(const wchar_t* format, ...);
void LogInfo(const wchar_t* format, ...);
void LogWarning(const wchar_t* format, ...);

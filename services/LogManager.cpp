#include "services/LogManager.h"

#include "core/ProcessState.h"

#include "resources/StringTable.h"
#include "resources/strings/ServicesStringIds.h"
#include "win/AtomicFile.h"
#include "win/Format.h"
#include "win/Paths.h"
#include "win/Ticks.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace KVQLogNS {

namespace {
const wchar_t* const kTags[] = {L"STAG", L"DEBG", L"INFO", L"NOTI", L"WARN", L"ERRO", L"FETL"};
}

const wchar_t* LevelTag(int level) { return level >= STAG && level <= FETL ? kTags[level] : nullptr; }

CString ElapsedTimePrefix(int elapsedMs) {
  double seconds = elapsedMs / 1000.0;
  int hours = static_cast<int>(seconds / 3600.0);
  seconds = seconds - hours * 3600.0;
  int minutes = static_cast<int>(seconds / 60.0);
  seconds = seconds - minutes * 60;
  CString prefix;
  prefix.Format(L"%2d:%02d:%05.2f ", hours, minutes, seconds);
  return prefix;
}

FileLogHandler::FileLogHandler(const wchar_t* fileName, const wchar_t* mode, int errorsOnly) : errorsOnly_(errorsOnly) {
  if (!fileName || !mode) return;
  if (mode[0] != L'w') {
    file_ = kvq::TextStream::Open(fileName, mode);
    return;
  }
  const std::filesystem::path target = kvq::ToFsPath(fileName);
  target_ = kvq::FromFsPath(target);
  temporary_ = kvq::FromFsPath(kvq::TemporaryFileOf(target));
  file_ = kvq::TextStream::Open(temporary_, mode);
  // A report that cannot be written keeps the run's files from being put in place without it.
  if (!file_)
    if (kvq::RunOutputSet* set = kvq::InstalledRunOutputSet()) set->Failed(target);
}

FileLogHandler::~FileLogHandler() { Close(); }

void FileLogHandler::Write(const LogRecord& record) {
  if (!file_) return;
  if (errorsOnly_ == 1) {
    if (record.level == ERRO && !file_->Print(L"[%s] %s\n", kTags[ERRO], record.text.GetString())) writeFailed_ = true;
    if (!file_->Flush()) writeFailed_ = true;
    return;
  }
  const wchar_t* tag = LevelTag(record.level);
  if (!tag) return;
  if (record.level == INFO) ++m_nInfoCount;
  if (record.level == WARN) ++m_nWarningCount;
  if (record.level == ERRO) ++m_nErrorCount;
  const bool written = file_->Write(ElapsedTimePrefix(record.elapsed).str()) &&
                       file_->Print(L"[%s] %s\n", tag, record.text.GetString()) && file_->Flush();
  if (!written) writeFailed_ = true;
}

void FileLogHandler::Close() {
  if (!file_) return;
  if (!file_->Flush()) writeFailed_ = true;
  file_.reset();
  if (target_.empty()) return;
  const std::filesystem::path temporary = kvq::ToFsPath(temporary_), target = kvq::ToFsPath(target_);
  target_.clear();
  if (writeFailed_) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    if (kvq::RunOutputSet* set = kvq::InstalledRunOutputSet()) set->Failed(target);
    return;
  }
  if (!kvq::PutInPlace(temporary, target, /*runOutput=*/true)) writeFailed_ = true;
}

}  // namespace KVQLogNS

LogManager::LogManager() : startTick_(GetTickCount()) {}

void LogManager::AddHandler(KVQLogNS::LogHandleInterface* handler) { handlers_.push_back(handler); }

void LogManager::RemoveHandler(KVQLogNS::LogHandleInterface* handler) {
  auto it = std::find(handlers_.begin(), handlers_.end(), handler);
  if (it != handlers_.end()) handlers_.erase(it);
}

void LogManager::LogV(int level, const wchar_t* format, va_list args) {
  if (handlers_.empty()) return;
  if (level > 0 && level < m_nFilterLevel) return;
  auto text = kvq::FormatWideV(format, args);
  if (!text || text->size() >= static_cast<size_t>(kFormatCapacity)) text = LoadResString(kStrLogTextInvalid).str();
  record_.level = level;
  record_.text = CString(*text);
  record_.elapsed = static_cast<int>(GetTickCount() - startTick_);
  Notify(record_);
}

void LogManager::Notify(const KVQLogNS::LogRecord& record) {
  // A handler may remove itself while it writes; walk a copy of the list.
  std::vector<KVQLogNS::LogHandleInterface*> handlers = handlers_;
  for (auto* handler : handlers) handler->Write(record);
}

LogManager* GetLogManager() {
  static LogManager manager;
  return &manager;
}

namespace {
// Handlers belong to the run that registered them; none outlives a reset.
const kvq::core::ResetRegistration kResetLog(L"log", kvq::core::ResetOrder::kModule, [] {
  LogManager* manager = GetLogManager();
  manager->m_nFilterLevel = KVQLogNS::WARN;
  std::vector<KVQLogNS::LogHandleInterface*> handlers = manager->Handlers();
  for (auto* handler : handlers) manager->RemoveHandler(handler);
});
}  // namespace

namespace {
void LogAt(int level, const wchar_t* format, va_list args) { GetLogManager()->LogV(level, format, args); }
}  // namespace

void LogError(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  LogAt(KVQLogNS::ERRO, format, args);
  va_end(args);
}

void LogInfo(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  LogAt(KVQLogNS::INFO, format, args);
  va_end(args);
}

void LogWarning(const wchar_t* format, ...) {
  va_list args;
  va_start(args, format);
  LogAt(KVQLogNS::WARN, format, args);
  va_end(args);
}

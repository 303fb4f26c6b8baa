#pragma once
// Records what the module logs while it lives: every record, and the texts of the warnings and
// errors. For the test programs, which link the module.
#include "services/LogManager.h"

#include <string>
#include <vector>

namespace kvqtest {

class LogRecorder : public KVQLogNS::LogHandleInterface {
 public:
  LogRecorder() { GetLogManager()->AddHandler(this); }
  ~LogRecorder() override { GetLogManager()->RemoveHandler(this); }
  LogRecorder(const LogRecorder&) = delete;
  LogRecorder& operator=(const LogRecorder&) = delete;

  void Write(const KVQLogNS::LogRecord& record) override {
    records.push_back(record);
    if (record.level == KVQLogNS::WARN) warnings.emplace_back(record.text.GetString());
    if (record.level == KVQLogNS::ERRO) errors.emplace_back(record.text.GetString());
  }
  std::size_t ErrorCount() const { return errors.size(); }

  std::vector<KVQLogNS::LogRecord> records;
  std::vector<std::wstring> warnings;
  std::vector<std::wstring> errors;
};

}  // namespace kvqtest

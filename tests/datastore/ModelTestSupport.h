#pragma once
// Helpers of the analysis-model tests: a log recorder, a host stand-in with settable answers, and a
// store that is current while a test runs.
#include "model/AnalysisHost.h"
#include "model/DataStore.h"
#include "plugin/LogManager.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace modeltest {

// Compares a point by its coordinates.
inline ::testing::AssertionResult IsAt(const Point3f& p, float x, float y, float z) {
  if (p.x == x && p.y == y && p.z == z) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << p.x << ", " << p.y << ", " << p.z << ") is not (" << x << ", " << y
                                       << ", " << z << ")";
}

// Records the errors and warnings logged while it lives.
class LogRecorder : public KVQLogNS::LogHandleInterface {
 public:
  LogRecorder() { GetLogManager()->AddHandler(this); }
  ~LogRecorder() override { GetLogManager()->RemoveHandler(this); }
  void Write(const KVQLogNS::LogRecord& record) override { records.push_back(record); }
  size_t ErrorCount() const {
    size_t count = 0;
    for (const auto& record : records) count += record.level == KVQLogNS::ERRO ? 1 : 0;
    return count;
  }
  std::vector<KVQLogNS::LogRecord> records;
};

// Answers as the test sets it up, records the messages shown; installed while it lives.
class FakeHost : public AnalysisHostAccess {
 public:
  FakeHost() { SetAnalysisHostAccess(this); }
  ~FakeHost() override { SetAnalysisHostAccess(nullptr); }
  float ParameterValue(int number) const override {
    auto at = parameters.find(number);
    return at == parameters.end() ? 0.0f : at->second;
  }
  bool LoadType(int code, HostLoadType& type) const override {
    auto at = loadTypes.find(code);
    if (at == loadTypes.end()) return false;
    type = at->second;
    return true;
  }
  int SolidElementSetting(int kindCode, int hostEntityId) const override {
    asked.push_back(kindCode);
    return hostEntityId == solidEntity ? 1 : 0;
  }
  void ShowMessage(const CString& text) const override { messages.push_back(text); }

  std::map<int, float> parameters;
  std::map<int, HostLoadType> loadTypes;
  int solidEntity = -1;
  mutable std::vector<int> asked;
  mutable std::vector<CString> messages;
};

// A fresh store, current while it lives.
class CurrentStore {
 public:
  CurrentStore() : previous_(CurrentAnalysisData) { CurrentAnalysisData = &store; }
  ~CurrentStore() { CurrentAnalysisData = previous_; }
  CPDataSS store;

 private:
  CPDataSS* previous_;
};

}  // namespace modeltest

/*
 * Collects log records of level WARN and above while the object is registered with the log
 * manager, from constructor to destructor, and prints them on request.
 */
#include "generation/driver/RunFindings.h"

#include "host/CommandFunc.h"

namespace kvq::gen {

RunFindings::RunFindings() { GetLogManager()->AddHandler(this); }

RunFindings::~RunFindings() { GetLogManager()->RemoveHandler(this); }

void RunFindings::Write(const KVQLogNS::LogRecord& record) {
  if (record.level >= KVQLogNS::WARN) findings_.push_back(record);
}

// The findings are kept, so a second call prints them again.
void RunFindings::Print() const {
  for (const KVQLogNS::LogRecord& record : findings_) {
    CString line;
    line.Format(L"[%s] %s", KVQLogNS::LevelTag(record.level), record.text.GetString());
    CommandFunc::RefPrint(line.GetString(), 1);
  }
}

}  // namespace kvq::gen

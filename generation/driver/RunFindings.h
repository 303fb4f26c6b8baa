#pragma once
// The warnings and errors a generation run logs, kept beside its check report: a run whose files
// are not put in place (its report is dropped with them) shows them on the command line.
#include "services/LogManager.h"

#include <vector>

namespace kvq::gen {

class RunFindings final : public KVQLogNS::LogHandleInterface {
 public:
  RunFindings();
  ~RunFindings() override;
  RunFindings(const RunFindings&) = delete;
  RunFindings& operator=(const RunFindings&) = delete;

  void Write(const KVQLogNS::LogRecord& record) override;
  // Prints the findings on the host's command line, in the order they were logged.
  void Print() const;

 private:
  std::vector<KVQLogNS::LogRecord> findings_;
};

}  // namespace kvq::gen

#include "output/feadat/SectionSupport.h"

#include "generation/driver/CPProcSS.h"
#include "plugin/services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"

namespace kvq::output {

WrittenNodeNumbers::WrittenNodeNumbers(const CPProcSS& pipeline, const wchar_t* section)
    : numbers_(pipeline.NodeNumberMap), section_(section), last_(numbers_.end()) {}

// The entry of nodeId found within a few steps of the last one found (its absence too, since the
// map is ordered), else by a search from the root.
std::map<int, int>::const_iterator WrittenNodeNumbers::Find(int nodeId) const {
  constexpr int kNearSteps = 4;
  const auto end = numbers_.end();
  if (last_ == end) return numbers_.find(nodeId);
  if (last_->first == nodeId) return last_;
  auto at = last_;
  if (last_->first < nodeId) {
    for (int step = 0; step < kNearSteps; ++step) {
      if (++at == end || at->first > nodeId) return end;
      if (at->first == nodeId) return at;
    }
  } else {
    for (int step = 0; step < kNearSteps && at != numbers_.begin(); ++step) {
      if ((--at)->first < nodeId) return end;
      if (at->first == nodeId) return at;
    }
  }
  return numbers_.find(nodeId);
}

int WrittenNodeNumbers::operator()(int nodeId) {
  const auto found = Find(nodeId);
  if (found == numbers_.end()) {
    LogWarning(LoadResString(kStrFeaNodeNotWritten), section_, nodeId);
    return 0;
  }
  last_ = found;
  return found->second;
}

}  // namespace kvq::output

#include "output/feadat/SectionSupport.h"

#include "generation/driver/CPProcSS.h"
#include "plugin/services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/OutputStringIds.h"

namespace kvq::output {

int WrittenNodeNumber(const CPProcSS& pipeline, int nodeId, const wchar_t* section) {
  const auto found = pipeline.NodeNumberMap.find(nodeId);
  if (found != pipeline.NodeNumberMap.end()) return found->second;
  LogWarning(LoadResString(kStrFeaNodeNotWritten), section, nodeId);
  return 0;
}

}  // namespace kvq::output

// The conversion's working tables, let go of.
#include "export/abaqus/model/WorkingTables.h"

namespace kvq::abaqus {

void ReleaseBarLoads(DataModel& model) {
  for (auto& [number, element] : model.m_mapBarElem) DmLoadList().swap(element.loads);
}

}  // namespace kvq::abaqus

// Construction stages of elements added while the deck is written.
#include "export/abaqus/model/ElementStages.h"

namespace kvq::abaqus {

void AssignStageOfNewElement(std::map<int, int>& stages, const DataModel& model, int memberKey) {
  if (model.m_bConstructSeq == 0) return;
  const auto own = model.m_mapWallColumnStage.find(memberKey);
  const int stage = own != model.m_mapWallColumnStage.end() ? own->second
                                                            : static_cast<int>(model.m_mapConstructStage.size());
  stages.emplace(model.m_nNextElemId, stage);
}

}  // namespace kvq::abaqus

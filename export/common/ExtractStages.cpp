// Construction stages of the export model.
#include "export/common/ExportExtraction.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <set>

namespace kvq::exporter {

int ExportStage(int stage, int floor, int stageCount) { return std::min(stage != 0 ? stage : floor, stageCount); }

void CountConstructionStages(const CPDataSS& store, ExportModel& model) {
  std::set<int> stages;
  const auto collect = [&stages](const auto& table) {
    for (const auto& [id, member] : table)
      if (member.floor != 0) stages.insert(member.constructionStage);
  };
  collect(store.beams);
  collect(store.columns);
  collect(store.braces);
  collect(store.walls);
  model.stageCount = static_cast<int>(stages.size());
}

}  // namespace kvq::exporter

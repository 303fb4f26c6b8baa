// The build of a MIDAS model: its steps in order, the story levels, the stage count and the nodes.
#include "export/midas/MidasBuild.h"

#include "building/ModelRelationData.h"
#include "export/midas/MidasNodes.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <algorithm>
#include <set>

namespace kvq::midas {

namespace {

// Below any level a model has: the first level is always taken.
constexpr double kBelowEveryLevel = -100000.0;

template <class Table>
void CollectStages(const Table& members, std::set<int>& stages) {
  for (const auto& [id, member] : members)
    if (member.floor != 0) stages.insert(member.constructionStage);
}

}  // namespace

std::vector<MidasBuildStep> MidasBuildSteps() {
  return {&CollectStoryLevels, &CountStages,    &AddStoreNodes,
          &AddStoreMaterials,  &AddLineMembers, &ConvertWallsAndWallBeams,
          &AddFloorPlates,     &AddNodeSprings, &AddSpecifiedDisplacements,
          &AddElasticLinks,    &AddRigidLinks,  &ReadBucklingSettings,
          &ReportGroundLinksLeftOut};
}

void FillMidasModel(MidasExportJob& job, const CPDataSS& store) {
  for (MidasBuildStep step : MidasBuildSteps()) step(job.build, *job.model, store);
  SettleNodeStages(*job.model);
}

std::vector<HostStorey> ReadHostStoreys() {
  ModelRelationData& host = *Get();
  if (host.naturalCount == nullptr) host.ReadModel();
  std::vector<HostStorey> storeys;
  if (host.naturalCount == nullptr || host.baseElevations == nullptr || host.naturalHeights == nullptr) return storeys;
  for (int n = 1; n <= *host.naturalCount; ++n) {
    const auto at = static_cast<std::size_t>(n - 1);
    storeys.push_back({host.baseElevations[at], host.naturalHeights[at], host.IsSpatialFloor(n)});
  }
  return storeys;
}

std::vector<float> StoryLevels(int floorCount, const std::vector<HostStorey>& storeys) {
  std::vector<float> levels;
  if (storeys.empty()) return levels;
  double previous = kBelowEveryLevel;
  const int last = std::min(floorCount, static_cast<int>(storeys.size()));
  for (int i = 0; i <= last; ++i) {
    const HostStorey& storey = storeys[static_cast<std::size_t>(i == 0 ? 0 : i - 1)];
    if (i > 0 && storey.spatial) continue;
    const double millimetres = i == 0 ? storey.base * 1000.0 : storey.base * 1000.0 + storey.height;
    const float level = static_cast<float>(millimetres) / 1000.0f;
    if (previous > level) break;
    levels.push_back(level);
    previous = level;
  }
  return levels;
}

void CollectStoryLevels(MidasBuildContext&, MidasModel& model, const CPDataSS& store) {
  model.storyLevels = StoryLevels(store.floorCount, ReadHostStoreys());
}

void CountStages(MidasBuildContext&, MidasModel& model, const CPDataSS& store) {
  std::set<int> stages;
  CollectStages(store.beams, stages);
  CollectStages(store.columns, stages);
  CollectStages(store.braces, stages);
  CollectStages(store.walls, stages);
  model.stageCount = static_cast<int>(stages.size());
}

void AddStoreNodes(MidasBuildContext& context, MidasModel& model, const CPDataSS& store) {
  for (const auto& [id, node] : store.nodes) AddAnalysisNode(context, store, model, node);
}

}  // namespace kvq::midas

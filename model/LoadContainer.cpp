#include "model/LoadContainer.h"

#include "model/AnalysisIds.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <cmath>

using namespace kvq::model;

namespace {

template <class Load>
Load& FindOrInsertLoad(kvq::model::IdMap<Load>& table, int32_t id) {
  auto [at, inserted] = table.try_emplace(id);
  if (inserted) at->second.id = id;
  return at->second;
}

template <class Load>
void IndexAll(const kvq::model::IdMap<Load>& table, FuzzyOrderedMap<const CPLoad*, int32_t, LoadBefore>& index) {
  for (const auto& [id, load] : table) index.Insert(&load, id);
}

}  // namespace

template <class Load>
int32_t CPLoadData::Store(kvq::model::IdMap<Load>& table, CPLoad& load) {
  const std::optional<int32_t> next = NextTableId(table);
  if (!next) return 0;
  const int32_t id = *next;
  load.id = id;
  const Load& stored = table.emplace(id, static_cast<const Load&>(load)).first->second;
  dedupIndex.Insert(&stored, id);
  return id;
}

int32_t CPLoadData::AddLoad(int32_t loadCase, CPLoad& load) {
  usedCases.insert(loadCase);
  if (const int32_t* stored = dedupIndex.Find(&load)) return *stored;
  switch (load.Kind()) {
    case CPLoad::kLine: return Store(lineLoads, load);
    case CPLoad::kNodal: return Store(nodalLoads, load);
    case CPLoad::kPanel: return Store(panelLoads, load);
    default: return 0;
  }
}

void CPLoadData::AddCraneLoad(int32_t floor, const HostCraneRecord& record) {
  const float member = record[SCraneLoad::kMemberNumberPlace];
  if (!std::isfinite(member) || member != std::trunc(member) || std::fabs(member) >= float(kIdsPerFloor)) {
    LogError(LoadResString(kStrCraneLoadMemberInvalid), floor, static_cast<double>(member));
    return;
  }
  const std::optional<int32_t> key = MakeFloorId(floor, static_cast<int>(member));
  if (!key) return;
  std::shared_ptr<std::vector<SCraneLoad>>& list = craneLoads[*key];
  if (!list) list = std::make_shared<std::vector<SCraneLoad>>();
  SCraneLoad& widened = list->emplace_back();
  for (size_t i = 0; i < record.size(); ++i) widened.values[i] = record[i];
}

CPLoadLn& CPLoadData::LineLoadAt(int32_t id) { return FindOrInsertLoad(lineLoads, id); }

CPLoadJD& CPLoadData::NodalLoadAt(int32_t id) { return FindOrInsertLoad(nodalLoads, id); }

CPLoadPn& CPLoadData::PanelLoadAt(int32_t id) { return FindOrInsertLoad(panelLoads, id); }

void CPLoadData::RebuildIndex() {
  dedupIndex.Clear();
  IndexAll(lineLoads, dedupIndex);
  IndexAll(nodalLoads, dedupIndex);
  IndexAll(panelLoads, dedupIndex);
}

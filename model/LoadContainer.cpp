/*
 * Stores added loads without duplicates: the de-duplication index is searched first, and a load is
 * copied into its kind's table only on a miss. Index keys point at table entries, so adding a load
 * updates both together, while LineLoadAt and its siblings touch the tables alone and rely on a
 * later RebuildIndex. Crane loads take a separate path and are not de-duplicated.
 */
#include "model/LoadContainer.h"

#include "model/AnalysisIds.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/ModelStringIds.h"

#include <cmath>

using namespace kvq::model;

namespace {

// An entry already under id comes back untouched; a new one is default-constructed by try_emplace,
// so its identifier has to be set here.
template <class Load>
Load& FindOrInsertLoad(kvq::model::IdMap<Load>& table, int32_t id) {
  auto [at, inserted] = table.try_emplace(id);
  if (inserted) at->second.id = id;
  return at->second;
}

template <class Load>
void IndexAll(kvq::model::IdMap<Load>& table, CPLoadData::DedupIndex& index) {
  for (auto& [id, load] : table) index.Insert(KeyOfLoad(load), id);
}

}  // namespace

template <class Load>
std::optional<std::pair<CPLoad*, int32_t>> CPLoadData::Store(kvq::model::IdMap<Load>& table, CPLoad& load) {
  const std::optional<int32_t> next = NextTableId(table);
  if (!next) return std::nullopt;
  const int32_t id = *next;
  // Set before the copy is made, so the caller's load and the stored one carry the same
  // identifier.
  load.id = id;
  Load& stored = table.emplace(id, static_cast<const Load&>(load)).first->second;
  return std::pair<CPLoad*, int32_t>{&stored, id};
}

CPLoadData::DedupIndex::Handle CPLoadData::Add(int32_t loadCase, CPLoad& load) {
  // The case counts as used even when the load itself ends up not stored.
  usedCases.insert(loadCase);
  // The copy stored compares as load does (the identifier never takes part), so the one search
  // that missed the load also tells where its copy goes.
  const LoadKey key = KeyOfLoad(load);
  return dedupIndex
      .FindOrInsert(key,
                    [&]() -> std::optional<std::pair<LoadKey, int32_t>> {
                      std::optional<std::pair<CPLoad*, int32_t>> stored;
                      switch (load.Kind()) {
                        case CPLoad::kLine: stored = Store(lineLoads, load); break;
                        case CPLoad::kNodal: stored = Store(nodalLoads, load); break;
                        case CPLoad::kPanel: stored = Store(panelLoads, load); break;
                        default: break;
                      }
                      if (!stored) return std::nullopt;
                      // The key has to point at the stored copy, as the caller's load may not
                      // outlive this call; the prefix carries over because the copied fields are
                      // the same.
                      return std::pair<LoadKey, int32_t>{LoadKey{stored->first, key.prefix}, stored->second};
                    })
      .first;
}

int32_t CPLoadData::AddLoad(int32_t loadCase, CPLoad& load) {
  const DedupIndex::Handle entry = Add(loadCase, load);
  return entry == DedupIndex::kNoEntry ? 0 : dedupIndex.ValueAt(entry);
}

CPLoad* CPLoadData::AddLoadAndGetStored(int32_t loadCase, CPLoad& load) {
  const DedupIndex::Handle entry = Add(loadCase, load);
  return entry == DedupIndex::kNoEntry ? nullptr : dedupIndex.KeyAt(entry).load;
}

void CPLoadData::AddCraneLoad(int32_t floor, const HostCraneRecord& record) {
  const float member = record[SCraneLoad::kMemberNumberPlace];
  // Checked before the cast to int, which is undefined for NaN or a value int cannot hold. On
  // floor 3, member 12.0 goes under 3,000,012, while 12.5 is logged and dropped.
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

// Clearing first discards prefixes computed before a load's fields were last changed.
void CPLoadData::RebuildIndex() {
  dedupIndex.Clear();
  IndexAll(lineLoads, dedupIndex);
  IndexAll(nodalLoads, dedupIndex);
  IndexAll(panelLoads, dedupIndex);
}

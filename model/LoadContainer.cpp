#include "model/LoadContainer.h"

#include "model/AnalysisIds.h"
#include "model/LineLoadMemo.h"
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

template <class Load, class Index>
void IndexAll(kvq::model::IdMap<Load>& table, Index& index) {
  for (auto& [id, load] : table) index.Insert(KeyOfLoad(load), id);
}

// Whether the memo keeps the searches for a load of that prefix: line loads of a packed prefix.
bool MemoKeeps(uint32_t prefix) { return prefix != kWideLoadPrefix && KindOfPrefix(prefix) == CPLoad::kLine; }

}  // namespace

CPLoadData::CPLoadData() : lineMemo_(std::make_unique<LineLoadMemo>()) {}

CPLoadData::~CPLoadData() = default;

template <class Load>
std::optional<std::pair<CPLoad*, int32_t>> CPLoadData::Store(kvq::model::IdMap<Load>& table, CPLoad& load) {
  const std::optional<int32_t> next = NextTableId(table);
  if (!next) return std::nullopt;
  const int32_t id = *next;
  load.id = id;
  Load& stored = table.emplace(id, static_cast<const Load&>(load)).first->second;
  return std::pair<CPLoad*, int32_t>{&stored, id};
}

CPLoadData::DedupIndex::Handle CPLoadData::Add(int32_t loadCase, CPLoad& load) {
  usedCases.insert(loadCase);
  const LoadKey key = KeyOfLoad(load);
  // A line load met before is answered by the memo, which answers what the search would
  // (LineLoadMemo.h tells why); the search is made for the others, and recorded.
  if (!MemoKeeps(key.prefix) || !lineMemo_->On()) return FindOrStore(key, load);
  const LineLoadMemo::Query query = LineLoadMemo::QueryOf(static_cast<const CPLoadLn&>(load), key.prefix);
  if (const DedupIndex::Handle known = lineMemo_->Find(query); known != DedupIndex::kNoEntry) return known;
  const std::optional<uint32_t> shape = lineMemo_->Admit(ShapeOfLineLoad(*query.load));
  const DedupIndex::Handle entry = FindOrStore(key, load);
  if (shape && entry != DedupIndex::kNoEntry) lineMemo_->Record(query, *shape, entry);
  return entry;
}

CPLoadData::DedupIndex::Handle CPLoadData::FindOrStore(const LoadKey& key, CPLoad& load) {
  // The copy stored compares as load does (the identifier never takes part), so the one search
  // that missed the load also tells where its copy goes.
  return dedupIndex_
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
                      return std::pair<LoadKey, int32_t>{LoadKey{stored->first, key.prefix}, stored->second};
                    })
      .first;
}

int32_t CPLoadData::AddLoad(int32_t loadCase, CPLoad& load) {
  const DedupIndex::Handle entry = Add(loadCase, load);
  return entry == DedupIndex::kNoEntry ? 0 : dedupIndex_.ValueAt(entry);
}

CPLoad* CPLoadData::AddLoadAndGetStored(int32_t loadCase, CPLoad& load) {
  const DedupIndex::Handle entry = Add(loadCase, load);
  return entry == DedupIndex::kNoEntry ? nullptr : dedupIndex_.KeyAt(entry).load;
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
  dedupIndex_.Clear();
  lineMemo_->Clear();
  // The memo answers only while it has admitted the shape of every line load the index holds.
  for (const auto& [id, load] : lineLoads) {
    if (MemoKeeps(LoadPrefix(load))) lineMemo_->Admit(ShapeOfLineLoad(load));
  }
  IndexAll(lineLoads, dedupIndex_);
  IndexAll(nodalLoads, dedupIndex_);
  IndexAll(panelLoads, dedupIndex_);
}

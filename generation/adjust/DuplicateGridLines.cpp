// Grid lines that came to join the same two nodes made one.
#include "generation/adjust/NodeMerges.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

using kvq::model::ObjectTable;

namespace {

constexpr double kNoSection = 0.00001;  // a section area up to this is no real section

using Replacements = std::map<int32_t, int32_t>;  // replaced grid-line id → its survivor

// A grid line's node pair as one number that orders as (smaller node, larger node) does.
uint64_t PairKey(const CPWG& line) {
  const auto biased = [](int32_t node) { return static_cast<uint64_t>(static_cast<uint32_t>(node) ^ 0x80000000u); };
  return biased(std::min(line.nodeI, line.nodeJ)) << 32 | biased(std::max(line.nodeI, line.nodeJ));
}

// The node pairs that two or more grid lines join, ascending. Most calls find none, and bare keys
// sort several times faster than the (pair, id) records the survivors are chosen from.
std::vector<uint64_t> SharedPairs(const CPDataSS& store) {
  std::vector<uint64_t> keys;
  keys.reserve(store.gridLines.size());
  for (const auto& [id, line] : store.gridLines) keys.push_back(PairKey(line));
  std::sort(keys.begin(), keys.end());
  std::vector<uint64_t> shared;
  for (std::size_t k = 1; k < keys.size(); ++k)
    if (keys[k] == keys[k - 1] && (shared.empty() || shared.back() != keys[k])) shared.push_back(keys[k]);
  return shared;
}

// The grid lines of each node pair met more than once, in ascending id; the survivor first: the
// smallest id, unless a later one of the pair is a wall's id, which then comes first.
Replacements ChooseSurvivors(const CPDataSS& store) {
  const std::vector<uint64_t> shared = SharedPairs(store);
  if (shared.empty()) return {};
  // (node pair, id) of every line of a shared pair: walked in ascending id and sorted stably by
  // pair, the lines of a pair lie side by side in ascending id.
  struct PairLine {
    uint64_t pair;
    int32_t id;
  };
  std::vector<PairLine> lines;
  for (const auto& [id, line] : store.gridLines)
    if (const uint64_t pair = PairKey(line); std::binary_search(shared.begin(), shared.end(), pair))
      lines.push_back({pair, id});
  std::stable_sort(lines.begin(), lines.end(), [](const PairLine& a, const PairLine& b) { return a.pair < b.pair; });
  Replacements replacements;
  for (auto first = lines.begin(); first != lines.end();) {
    const auto end =
        std::find_if(first, lines.end(), [&first](const PairLine& line) { return line.pair != first->pair; });
    const auto wall =
        std::find_if(first + 1, end, [&store](const PairLine& line) { return store.walls.Contains(line.id); });
    if (wall != end) std::iter_swap(first, wall);
    for (auto line = first + 1; line != end; ++line) replacements.emplace(line->id, first->id);
    first = end;
  }
  return replacements;
}

void RenameWallEdges(CPDataSS& store, const Replacements& replacements) {
  for (auto& [id, wall] : store.walls) {
    for (int32_t& line : wall.boundary) {
      const auto replaced = replacements.find(line);
      if (replaced == replacements.end()) continue;
      const int32_t survivor = replaced->second;
      // The edge loads of both lines are the survivor's now (the survivor's own first).
      if (auto loads = wall.lineLoads.find(line); loads != wall.lineLoads.end()) {
        auto moved = std::move(loads->second);
        wall.lineLoads.erase(loads);
        auto& onSurvivor = wall.lineLoads[survivor];
        onSurvivor.insert(onSurvivor.end(), moved.begin(), moved.end());
      }
      line = survivor;
    }
  }
}

void RenameSlabEdges(CPDataSS& store, const Replacements& replacements) {
  for (auto& [id, slab] : store.slabs)
    for (int32_t& line : slab.boundary)
      if (const auto replaced = replacements.find(line); replaced != replacements.end()) line = replaced->second;
}

template <class Bar>
void MoveOnto(Bar& bar, int32_t id, CPWG& line) {
  bar.id = id;
  bar.gridLine = &line;
}

template <class Bar>
void AppendLoads(Bar& to, const Bar& from) {
  to.lineLoads.insert(to.lineLoads.end(), from.lineLoads.begin(), from.lineLoads.end());
}

// A beam on a replaced line: the survivor's line takes it when it carries none or only a sectionless
// one (whose loads it then gains); else the survivor's beam gains its loads.
void MoveBeam(CPDataSS& store, int32_t replaced, int32_t survivor) {
  const CPBE* beam = store.beams.Find(replaced);
  if (beam == nullptr) return;
  CPWG& line = store.gridLines.at(survivor);
  CPBE* onSurvivor = store.beams.Find(survivor);
  if (onSurvivor == nullptr) {
    CPBE copy = *beam;
    MoveOnto(copy, survivor, line);
    store.beams.Put(survivor, copy);
  } else if (onSurvivor->section == nullptr || GetMemberSectAc(*onSurvivor->section) <= kNoSection) {
    CPBE copy = *beam;
    AppendLoads(copy, *onSurvivor);
    MoveOnto(copy, survivor, line);
    *onSurvivor = copy;
  } else {
    AppendLoads(*onSurvivor, *beam);
  }
  store.beams.Erase(replaced);
}

// A column or brace on a replaced line moves to the survivor's line when that carries none; else its
// loads go to the one there.
template <class Bar>
void MoveBar(ObjectTable<Bar>& table, CPDataSS& store, int32_t replaced, int32_t survivor) {
  const Bar* bar = table.Find(replaced);
  if (bar == nullptr) return;
  if (Bar* onSurvivor = table.Find(survivor)) {
    AppendLoads(*onSurvivor, *bar);
  } else {
    Bar copy = *bar;
    MoveOnto(copy, survivor, store.gridLines.at(survivor));
    table.Put(survivor, copy);
  }
  table.Erase(replaced);
}

}  // namespace

void MergeDuplicateGridLines(CPProcSS& pipeline) {
  CPDataSS& store = *pipeline.data;
  const Replacements replacements = ChooseSurvivors(store);
  if (replacements.empty()) return;
  RenameWallEdges(store, replacements);
  RenameSlabEdges(store, replacements);
  for (const auto& [replaced, survivor] : replacements) {
    MoveBeam(store, replaced, survivor);
    MoveBar(store.columns, store, replaced, survivor);
    MoveBar(store.braces, store, replaced, survivor);
  }
  for (const auto& [replaced, survivor] : replacements) store.gridLines.erase(replaced);
  for (auto& [id, line] : store.gridLines)
    if (const auto replaced = replacements.find(line.pairedLine); replaced != replacements.end())
      line.pairedLine = replaced->second;
  store.RebuildGridLineIndex();
}

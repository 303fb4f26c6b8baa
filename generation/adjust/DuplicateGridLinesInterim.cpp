// One grid line per node pair after merges: the others give their walls, slabs, members and loads
// to the survivor.
#include "generation/adjust/NodeMergeInterim.h"
#include "generation/driver/CPProcSS.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/CPSect.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace kvq::gen::interim {

namespace {

constexpr double kNoSection = 0.00001;  // m²: a section area this small is no real section

// Grid line id → the id of the line that takes its place.
std::map<int32_t, int32_t> Replacements(const CPDataSS& data) {
  std::map<std::pair<int32_t, int32_t>, std::vector<int32_t>> byPair;
  for (const auto& [id, line] : data.gridLines)
    byPair[{std::min(line.nodeI, line.nodeJ), std::max(line.nodeI, line.nodeJ)}].push_back(id);
  std::map<int32_t, int32_t> replacement;
  for (auto& [pair, ids] : byPair) {
    if (ids.size() < 2) continue;
    // The smallest id survives, unless a later one is a wall's: then the first such one.
    const auto wall =
        std::find_if(ids.begin() + 1, ids.end(), [&](int32_t id) { return data.walls.Find(id) != nullptr; });
    if (wall != ids.end()) std::iter_swap(ids.begin(), wall);
    for (auto id = ids.begin() + 1; id != ids.end(); ++id) replacement[*id] = ids.front();
  }
  return replacement;
}

template <class Bar>
void MoveBar(kvq::model::ObjectTable<Bar>& table, int32_t from, int32_t to, CPWG& line) {
  Bar* moving = table.Find(from);
  if (moving == nullptr) return;
  if (Bar* survivor = table.Find(to)) {
    survivor->lineLoads.insert(survivor->lineLoads.end(), moving->lineLoads.begin(), moving->lineLoads.end());
  } else {
    Bar copy = *moving;
    copy.id = to;
    copy.gridLine = &line;
    table.Put(to, copy);
  }
  table.Erase(from);
}

void MoveBeam(CPDataSS& data, int32_t from, int32_t to, CPWG& line) {
  CPBE* moving = data.beams.Find(from);
  CPBE* survivor = data.beams.Find(to);
  if (moving != nullptr && survivor != nullptr &&
      (survivor->section == nullptr || GetMemberSectAc(*survivor->section) <= kNoSection)) {
    // A survivor without a real section takes the moving beam's data, both load lists joined.
    CPBE copy = *moving;
    copy.lineLoads.insert(copy.lineLoads.end(), survivor->lineLoads.begin(), survivor->lineLoads.end());
    copy.id = to;
    copy.gridLine = &line;
    *survivor = copy;
    data.beams.Erase(from);
    return;
  }
  MoveBar(data.beams, from, to, line);
}

}  // namespace

void MergeDuplicateGridLines(CPProcSS& pipeline) {
  if (pipeline.data == nullptr) return;
  CPDataSS& data = *pipeline.data;
  const std::map<int32_t, int32_t> replacement = Replacements(data);
  if (replacement.empty()) return;
  for (auto& [id, wall] : data.walls) {
    for (int32_t& line : wall.boundary) {
      const auto found = replacement.find(line);
      if (found == replacement.end()) continue;
      if (const auto loads = wall.lineLoads.find(line); loads != wall.lineLoads.end()) {
        auto& target = wall.lineLoads[found->second];
        target.insert(target.end(), loads->second.begin(), loads->second.end());
        wall.lineLoads.erase(line);
      }
      line = found->second;
    }
  }
  for (auto& [id, slab] : data.slabs)
    for (int32_t& line : slab.boundary)
      if (const auto found = replacement.find(line); found != replacement.end()) line = found->second;
  for (const auto& [from, to] : replacement) {
    CPWG& line = data.gridLines.at(to);
    MoveBeam(data, from, to, line);
    MoveBar(data.columns, from, to, line);
    MoveBar(data.braces, from, to, line);
  }
  for (const auto& [from, to] : replacement) data.gridLines.erase(from);
  data.RebuildGridLineIndex();
}

}  // namespace kvq::gen::interim

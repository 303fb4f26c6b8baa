// The two load-case groups of the display-switch panel, from the loads of the calculation model.
#include "diagrams/LoadCaseGroups.h"

#include "diagrams/LoadCaseNames.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"

#include <set>

namespace kvq::diagrams {

namespace {

template <class Loads>
void AddCodes(const Loads& loads, std::set<int>& codes) {
  for (const auto& entry : loads) codes.insert(entry.loadCase);
}

template <class Table>
void AddBarCodes(const Table& bars, std::set<int>& codes) {
  for (const auto& [id, bar] : bars) AddCodes(bar.lineLoads, codes);
}

LoadCaseItems Named(const std::set<int>& codes, const LoadCaseNames& names) {
  LoadCaseItems items;
  for (int code : codes)
    if (const auto name = names.find(code); name != names.end()) items.emplace_back(code, name->second);
  return items;
}

}  // namespace

LoadCaseGroups ListLoadCaseGroups(const CPDataSS& store, LoadCaseNames& names) {
  std::set<int> wallSurface, members;
  // A wall without mesh lists neither its surface nor its line loads.
  for (const auto& [id, wall] : store.walls) {
    if (!wall.mesh) continue;
    for (const kvq::model::MeshFace& face : wall.mesh->faces)
      if (face.loads) AddCodes(*face.loads, wallSurface);
    for (const auto& [line, loads] : wall.lineLoads) AddCodes(loads, members);
  }
  AddBarCodes(store.beams, members);
  AddBarCodes(store.columns, members);
  AddBarCodes(store.braces, members);
  if (names.empty()) FillBuiltInCaseNames(names, BuiltInCaseSet::kPanel);
  NameProjectCases(store.loads.usedCases, names);
  return {Named(wallSurface, names), Named(members, names)};
}

}  // namespace kvq::diagrams

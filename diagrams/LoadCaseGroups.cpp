// The two load-case groups of the display-switch panel, from the loads of the calculation model.
#include "diagrams/LoadCaseGroups.h"

#include "building/KvqLoads.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/PlateMesh.h"
#include "model/Wall.h"
#include "resources/StringTable.h"
#include "resources/strings/DiagramStringIds.h"

#include <set>

namespace kvq::diagrams {

namespace {

// Codes above this one are the project's own load cases, named by the host.
constexpr int kLastBuiltInCode = 10000;

struct BuiltInCase {
  int code;
  unsigned int nameId;
};

constexpr BuiltInCase kBuiltInCases[] = {
    {1, kStrCaseDead},          {2, kStrCaseLive},          {101, kStrCaseWindXPlus},
    {102, kStrCaseWindXMinus},  {103, kStrCaseWindYPlus},   {104, kStrCaseWindYMinus},
    {7, kStrCaseAirDefence},    {8, kStrCaseTemperature},   {10, kStrCaseSeismicX},
    {11, kStrCaseSeismicY},     {13, kStrCaseWater},        {12, kStrCaseSoil},
    {16, kStrCaseReactionXPlus}, {17, kStrCaseReactionXMinus}, {18, kStrCaseReactionYPlus},
    {19, kStrCaseReactionYMinus}, {210, kStrCaseGivenForceX}, {211, kStrCaseGivenForceY},
};
// The slab self-weight case keeps its name as data: it is the case's name in the files too.
constexpr int kSlabSelfWeightCode = 31;
constexpr wchar_t kSlabSelfWeightName[] = L"板自重";

void FillBuiltInNames(LoadCaseNames& names) {
  for (const BuiltInCase& c : kBuiltInCases) names[c.code] = LoadResString(c.nameId);
  names[kSlabSelfWeightCode] = kSlabSelfWeightName;
}

// A case the host does not know keeps no name, so that it is not listed under an old one.
void NameProjectCases(const std::set<int32_t>& usedCases, LoadCaseNames& names) {
  for (auto code = usedCases.upper_bound(kLastBuiltInCode); code != usedCases.end(); ++code) {
    CString name;
    double coefficient = 0;
    int kind = 0;
    if (kvqGetLoadGkByType(*code, &name, &coefficient, &kind) == 1)
      names[*code] = name;
    else
      names.erase(*code);
  }
}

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
  if (names.empty()) FillBuiltInNames(names);
  NameProjectCases(store.loads.usedCases, names);
  return {Named(wallSurface, names), Named(members, names)};
}

}  // namespace kvq::diagrams

// Bar and wall-shell bookkeeping and node-list operations of the ABAQUS model converter.
#include "export/abaqus/model/FeaInfoReader.h"

#include "building/Parameters.h"
#include "model/DataStore.h"
#include "model/GridLine.h"
#include "model/Plate.h"
#include "model/Wall.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <set>
#include <utility>

namespace kvq::abaqus {

namespace {

// Analysis parameters: rebar cover of beams and of columns and braces, mm.
constexpr int kBeamCoverParameter = 709;
constexpr int kColumnCoverParameter = 710;
// The equivalent steel sits this far inside the cover, mm.
constexpr int kInsetBeyondCover = 10;

// The number in a set name after its two-letter head ("WC12" gives 12); 0 without digits there.
int SetNumberOf(const CString& setName) {
  if (setName.GetLength() <= 2) return 0;
  return static_cast<int>(std::wcstol(setName.GetString() + 2, nullptr, 10));
}

double DistanceBetween(const CPDataSS& store, int a, int b) {
  const Point3f p = store.GetNodeCoord(a), q = store.GetNodeCoord(b);
  return Distance3D(p.x, p.y, p.z, q.x, q.y, q.z);
}

}  // namespace

void FeaInfoReader::SetRebarLimits(const DataModel& model) {
  m_nBeamRebarLimit = kDefaultRebarLimit;
  m_nColumnRebarLimit = kDefaultRebarLimit;
  if (model.m_bBarRebarAsSteel == 0) return;
  m_nBeamRebarLimit = kvqGetPvel(kBeamCoverParameter)->Int() + kInsetBeyondCover;
  m_nColumnRebarLimit = kvqGetPvel(kColumnCoverParameter)->Int() + kInsetBeyondCover;
}

void FeaInfoReader::AddBarElement(DataModel& model, DmBarElem element) const {
  const int number = element.number;
  model.m_mapBarIndex[element.tower][element.floor][element.elementKind][element.memberNumber].push_back(number);
  model.m_mapBarElem.try_emplace(number, std::move(element));
}

void FeaInfoReader::GroupBarBySection(DataModel& model, const DmBarElem& element) const {
  model.m_mapSectionBars[element.section.Text()].push_back(element.number);
}

bool FeaInfoReader::HasBadNodeList(const std::vector<int>& ids) {
  std::set<int> seen;
  for (int id : ids)
    if (id < 1 || !seen.insert(id).second) return true;
  return false;
}

bool FeaInfoReader::HasMissingNode(const DataModel& model, const CPDataSS& store, const std::vector<int>& ids) {
  return std::any_of(ids.begin(), ids.end(),
                     [&](int id) { return store.FindNode(id) != nullptr && !model.m_mapNode.contains(id); });
}

void FeaInfoReader::SortNodesByDistance(const CPDataSS& store, int start, std::vector<int>& ids) {
  std::stable_sort(ids.begin(), ids.end(), [&](int a, int b) {
    return DistanceBetween(store, start, a) < DistanceBetween(store, start, b);
  });
}

void FeaInfoReader::PlateBoundaryNodes(const CPDataSS& store, const CPPlate& plate,
                                       const SplitGridLineTable& splitLines, std::vector<int>& nodes,
                                       const std::set<int>& excludedLines) {
  std::vector<const CPWG*> lines;
  for (int id : plate.boundary) {
    const CPWG* line = store.FindGridLine(id);
    if (line == nullptr) break;  // the chain ends at a line the store does not hold
    lines.push_back(line);
  }
  if (lines.empty()) return;
  const auto touches = [](const CPWG* line, int node) { return line->nodeI == node || line->nodeJ == node; };
  int current = lines.size() > 1 && touches(lines[1], lines[0]->nodeJ) ? lines[0]->nodeI : lines[0]->nodeJ;
  nodes.push_back(current);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const CPWG* line = lines[k];
    auto inside = splitLines.find(line->id);
    if (!excludedLines.contains(line->id) && inside != splitLines.end()) {
      std::vector<int> ordered = inside->second;
      SortNodesByDistance(store, current, ordered);
      nodes.insert(nodes.end(), ordered.begin(), ordered.end());
    }
    if (k + 1 == lines.size()) break;
    current = line->nodeI + line->nodeJ - current;
    nodes.push_back(current);
  }
  std::erase(nodes, 0);
}

void FeaInfoReader::AddWallShellToSet(DataModel& model, const CString& setName, int number, const DmShellElem& shell,
                                      int plate) const {
  CString key;
  key.Format(L"%s+%d", setName.GetString(), number);
  auto [at, added] = model.m_mapWallSetInfo.try_emplace(key);
  DmWallSet& set = at->second;
  if (added) {
    (plate == 1 ? set.plateMaterial : set.shellMaterial) = shell.material;
    set.thickness = shell.thickness;
    set.stage = shell.stage;
    set.floor = shell.floor;
    set.tower = shell.tower;
    set.setNumber = SetNumberOf(setName);
  }
  (plate == 1 ? set.plates : set.shells).push_back(shell);
  if (setName.Find(L"WC") >= 0) model.m_mapWallColumnElem[SetNumberOf(setName)].push_back(shell.id);
}

void FeaInfoReader::RegisterWallShell(DataModel& model, const DmShellElem& shell, int index,
                                      std::vector<DmShellElem>& list, const CPWA& wall, int split) const {
  model.m_mapWallShellElem.emplace(shell.id, shell);
  list.push_back(shell);
  model.m_mapShellMeshIndex.emplace(shell.id, index);
  CString group;
  group.Format(L"%d+%d", wall.id, index + 1);
  if (split == 1)
    model.m_mapSplitShellElems[group].push_back(shell.id);
  else
    model.m_mapMeshShellElem.emplace(group, shell.id);
}

}  // namespace kvq::abaqus

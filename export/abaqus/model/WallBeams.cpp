// Wall beams: the shells of each wall beam, its four corner nodes (from the opening corners of its
// own and its supporting wall, or from its node list), the look-ups by wall, host member and
// opening group, the edge nodes near its corners and its two descriptions.
#include "export/abaqus/model/FeaInfoReader.h"

#include "building/KvqFloors.h"
#include "building/KvqMembers.h"
#include "export/abaqus/model/WallKeys.h"
#include "model/DataStore.h"
#include "model/Wall.h"

#include <array>
#include <cmath>
#include <vector>

namespace kvq::abaqus {

namespace {

// An edge node lies near a corner within this distance in x and in y (mm).
constexpr double kNearCorner = 100.0;

// The shells of a mesh element: those it was split into, else its one shell (0 when none).
DataModel::IntList ShellsOfElements(const DataModel& model, const WallBeamRecord& beam) {
  DataModel::IntList shells;
  CString key;
  for (const model::WallElementRef& element : beam.elements) {
    key.Format(L"%d+%d", element.wallId, element.element);
    if (const auto split = model.m_mapSplitShellElems.find(key); split != model.m_mapSplitShellElems.end()) {
      shells.insert(shells.end(), split->second.begin(), split->second.end());
      continue;
    }
    const auto shell = model.m_mapMeshShellElem.find(key);
    shells.push_back(shell == model.m_mapMeshShellElem.end() ? 0 : shell->second);
  }
  return shells;
}

// The four opening corners of a wall (bottom-left, bottom-right, top-right, top-left); zeros when
// the wall has none recorded.
std::array<int, 4> OpeningCorners(const DataModel& model, int wallKey) {
  std::array<int, 4> corners{};
  const auto found = model.m_mapWallOpeningCorners.find(wallKey);
  if (found != model.m_mapWallOpeningCorners.end())
    for (std::size_t k = 0; k < corners.size() && k < found->second.size(); ++k) corners[k] = found->second[k];
  return corners;
}

bool IsNear(const DataModel& model, int node, int corner) {
  const auto a = model.m_mapNode.find(node);
  const auto b = model.m_mapNode.find(corner);
  if (a == model.m_mapNode.end() || b == model.m_mapNode.end()) return false;
  return std::abs(a->second.x - b->second.x) <= kNearCorner && std::abs(a->second.y - b->second.y) <= kNearCorner;
}

// Scans an edge list in order for the export nodes near two corners; the scan stops once both are
// found, a later match replacing an earlier one until then.
void NearestOnEdge(const DataModel& model, const DataModel::IntList* edge, int cornerA, int cornerB, int& nearA,
                   int& nearB) {
  nearA = nearB = 0;
  if (edge == nullptr) return;
  for (const int node : *edge) {
    if (!model.m_mapNode.count(node)) continue;
    if (IsNear(model, node, cornerA)) nearA = node;
    if (IsNear(model, node, cornerB)) nearB = node;
    if (nearA != 0 && nearB != 0) return;
  }
}

const DataModel::IntList* EdgeOf(const DataModel::IntMap<DataModel::IntList>& edges, int key) {
  const auto found = edges.find(key);
  return found == edges.end() ? nullptr : &found->second;
}

}  // namespace

void FeaInfoReader::ReadWallBeams(DataModel& model, const CPDataSS& store) {
  kvqRedlyr(0);
  const int floors = std::max(0, kvqGetNst());
  std::vector<int> standardOf(static_cast<std::size_t>(floors) + 1, 0);
  for (int n = 0; n <= floors; ++n) kvqBzcByZrc(n, &standardOf[static_cast<std::size_t>(n)]);
  model.m_vecWallBeamByFloor.assign(static_cast<std::size_t>(floors), {});

  for (const auto& [number, beam] : store.wallBeams) {
    if (beam.sourceKey != 0) continue;  // the record's skip flag
    model.m_mapWallBeamSetShell.try_emplace(number, ShellsOfElements(model, beam));

    const CPWA* w = beam.secondWalls.count > 0 ? store.walls.Find(beam.secondWalls.ids[0]) : nullptr;
    const CPWA* s = beam.firstWalls.count > 0 ? store.walls.Find(beam.firstWalls.ids[0]) : nullptr;
    if (w == nullptr || s == nullptr) continue;  // without its own and its supporting wall it has no corners
    const int wKey = WallKey(*w);
    model.m_mapFloorWallBeams[w->floor].push_back(number);

    const bool raisedOpening = s->openingSill >= 1;
    if (!raisedOpening && beam.nodes.empty()) continue;
    const std::array<int, 4> own = OpeningCorners(model, wKey);
    const int firstNode = beam.nodes.empty() ? 0 : beam.nodes.front();
    const int lastNode = beam.nodes.empty() ? 0 : beam.nodes.back();
    std::array<int, 4> corners{};
    if (raisedOpening) {
      const std::array<int, 4> below = OpeningCorners(model, WallKey(*s));
      corners = {own[3], own[2], below[1], below[0]};
    } else {
      corners = {own[2], own[3], firstNode, lastNode};
    }
    const DataModel::IntList six = {corners[0], corners[1], corners[2], corners[3], firstNode, lastNode};
    model.m_mapWallBeamCorner[wKey] = six;
    model.m_mapWallBeamNodes[number] = six;

    model.m_mapWallBeamSetNo[wKey] = number;
    model.m_mapSetNoWallBeam[number] = wKey;
    CString host;
    host.Format(L"%d+%d", w->floor, w->hostEntityId);
    model.m_mapHostWallBeam[host] = number;

    if (w->floor >= 0 && w->floor <= floors) kvqRedlyr(standardOf[static_cast<std::size_t>(w->floor)]);
    int openings = 0;
    std::array<WallOpeningInfo, kWallOpeningCapacity> found{};
    kvqGetWallWndr(w->hostEntityId, &openings, found.data(), static_cast<int>(found.size()));
    if (openings > 0) {
      const int group = w->floor * kWallKeyFactor + found[0].number;
      model.m_mapWallBeamGroup[group].push_back(number);
      model.m_mapWallBeamSetGroup[number] = group;
    }

    DmWallBeamRecord record;
    NearestOnEdge(model, EdgeOf(model.m_mapWallBottomNodes, wKey), corners[0], corners[1], record.bottomNearCorner1,
                  record.bottomNearCorner2);
    NearestOnEdge(model, EdgeOf(model.m_mapWallTopNodes, wKey), corners[0], corners[1], record.topNearCorner1,
                  record.topNearCorner2);
    const int lowerKey = s->floor * kWallKeyFactor + w->numberOnFloor;
    if (raisedOpening) {
      NearestOnEdge(model, EdgeOf(model.m_mapWallBottomNodes, lowerKey), corners[3], corners[2], record.nearCorner4,
                    record.nearCorner3);
      record.lowerSearchMade = 1;
    }
    record.corners = {corners[0], corners[1], corners[3], corners[2]};
    model.m_mapWallBeamRecord[lowerKey] = record;

    DmBeamShell byFloor;
    byFloor.tower = w->hostEntityId;
    byFloor.memberNumber = number;
    byFloor.floor = w->floor;
    if (w->floor >= 1 && w->floor <= floors)
      model.m_vecWallBeamByFloor[static_cast<std::size_t>(w->floor - 1)].push_back(byFloor);
    DmBeamShell named;
    named.name.Format(L"WB%d", number);
    named.tower = w->tower;
    named.memberNumber = number;
    named.floor = w->floor;
    named.thickness = beam.value;
    named.cornerPoints = {record.topNearCorner1, record.topNearCorner2, record.bottomNearCorner2,
                          record.bottomNearCorner1};
    model.m_mapWallBeamByName[named.name] = named;
  }
}

}  // namespace kvq::abaqus

// TOWER_TOWNO: the engineer gives picked tower floors new tower numbers. The new numbers are taken
// together, as a permutation: tower floors that exchange their numbers both stay, and a tower
// floor merges only into one that already holds its new number and was not renumbered (or into
// another given the same new number). Every link to a renumbered tower floor follows it.
#include "tower/TowerPropertyCommands.h"

#include "tower/Tower.h"
#include "tower/TowerLinkLists.h"
#include "tower/TowerPropertyView.h"
#include "tower/UserEditMarks.h"

#include "geometry/GePolygon.h"
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"

#include <algorithm>
#include <vector>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace kvq::tower {

namespace {

// A number of 0 or below names no tower (0 is "no tower" in the joint maps): the tower floor keeps
// its number, and the engineer is told.
void RefuseNonPositiveNumbers(int floor, std::map<std::int32_t, STow>& towers) {
  for (auto& [number, tower] : towers) {
    if (tower.nTow == number || tower.nTow > 0) continue;
    CString text;
    text.Format(LoadResString(kStrTowerNumberRefused), floor, number, tower.nTow);
    CommandFunc::RefPrint(text, 1);
    tower.nTow = number;
  }
}

// The enclosure becomes the hull of both enclosures (kept when the hull has no points); the other
// tower floor's links are added to those it lacks; everything else stays.
void MergeInto(STow& kept, const STow& merged) {
  std::vector<gePoint2d> points;
  for (const PlanPoint& p : kept.vPoly) points.emplace_back(p.x, p.y);
  for (const PlanPoint& p : merged.vPoly) points.emplace_back(p.x, p.y);
  const gePolygon2d hull = geConvexHull(std::move(points));
  if (hull.GetCount() > 0) {
    kept.vPoly.clear();
    for (const gePoint2d& p : hull.Points()) kept.vPoly.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
  }
  for (const TowerLink& link : merged.vUpTow) AppendOnce(kept.vUpTow, link);
  for (const TowerLink& link : merged.vDownTow) AppendOnce(kept.vDownTow, link);
}

void RenumberFloor(CPTowPre& data, int floor, std::map<std::int32_t, STow>& towers, TowerRenames& renames) {
  RefuseNonPositiveNumbers(floor, towers);
  const bool renumbered =
      std::any_of(towers.begin(), towers.end(), [](const auto& entry) { return entry.second.nTow != entry.first; });
  if (!renumbered) return;
  std::map<std::int32_t, STow> result;
  std::vector<std::pair<std::int32_t, STow>> moved;  // former number and record, in ascending former number
  for (auto& [number, tower] : towers) {
    if (tower.nTow == number)
      result.emplace(number, std::move(tower));
    else
      moved.emplace_back(number, std::move(tower));
  }
  std::vector<std::int32_t> targets;
  for (auto& [former, tower] : moved) {
    const std::int32_t number = tower.nTow;
    renames[{floor, former}] = {floor, number};
    auto [at, made] = result.try_emplace(number);
    if (made)
      at->second = std::move(tower);
    else
      MergeInto(at->second, tower);
    targets.push_back(number);
  }
  towers = std::move(result);
  for (std::int32_t number : targets) data.MarkUserSet(towers.at(number), kMarkNumbers);
}

// Each list loses the links to renamed tower floors and gains their new names it lacks, in the
// order the old ones stood.
void RenameLinks(std::vector<TowerLink>& links, const TowerRenames& renames) {
  std::vector<TowerLink> renamed;
  std::vector<TowerLink> kept;
  for (const TowerLink& link : links) {
    const auto found = renames.find({link.floor, link.tower});
    if (found == renames.end())
      kept.push_back(link);
    else
      renamed.push_back({found->second.first, found->second.second});
  }
  for (const TowerLink& link : renamed) AppendOnce(kept, link);
  links = std::move(kept);
}

}  // namespace

TowerRenames RenumberTowerFloors(CPTowPre& data) {
  TowerRenames renames;
  for (std::size_t index = 0; index < data.m_vFlrTow.size(); ++index)
    RenumberFloor(data, static_cast<int>(index) + 1, data.m_vFlrTow[index], renames);
  if (renames.empty()) return renames;
  for (auto& towers : data.m_vFlrTow) {
    for (auto& [number, tower] : towers) {
      RenameLinks(tower.vUpTow, renames);
      RenameLinks(tower.vDownTow, renames);
    }
  }
  return renames;
}

}  // namespace kvq::tower

void OnCmdTOWER_TOWNO() {
  StructureTowerInfo::Draw3D();
  StructureTowerInfo::SetTowValue<std::int32_t>(LoadResString(kStrTowerRowNumber), 1, CString(), &STow::nTow,
                                                LoadResString(kStrTowerPickNumber));
  CPTowPre& data = *GetTowerData();
  const kvq::tower::TowerRenames renames = kvq::tower::RenumberTowerFloors(data);
  kvq::tower::AssignNodesToTowers(data);
  if (!renames.empty()) StructureTowerInfo::Draw3D();
}

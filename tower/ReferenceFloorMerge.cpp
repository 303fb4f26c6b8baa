// Above the reference floor a tower may not split into several towers: the tower floors that stand
// side by side on one floor above a tower floor are merged back into one, their enclosure the
// convex hull of the parts, and then all towers are renumbered 1 ... n.
#include "tower/TowerLinking.h"

#include "tower/TowerLinkLists.h"

#include "geometry/GePolygon.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace kvq::tower {

namespace {

// A floor whose top is this near the reference level ends there, m; one whose ends are both
// farther than kInsideMargin from it holds the level inside.
constexpr double kLevelTolerance = 0.01;
constexpr double kInsideMargin = 0.02;

// The tower floors directly above one tower floor that stand on one floor: the first listed
// represents them.
struct MergeGroup {
  TowerLink representative;
  std::vector<TowerLink> members;
};

class AboveMerger {
 public:
  explicit AboveMerger(CPTowPre& data) : data_(data) {}

  // Merges the tower floors directly above x that stand on one floor, then goes on up. A tower
  // floor is walked once unless a merge rebuilt it from several (relations that go round end),
  // and links to tower floors that do not exist are passed over.
  void MergeTowersAbove(const TowerLink& x) {
    if (!walked_.insert({x.floor, x.tower}).second) return;
    STow* start = data_.FindSTow(x.floor, x.tower);
    if (start == nullptr) return;
    const std::vector<TowerLink> above = start->vUpTow;
    if (above.empty()) return;
    if (above.size() == 1) {
      MergeTowersAbove(above.front());
      return;
    }
    std::vector<MergeGroup> groups = GroupByFloor(above);
    start->vUpTow.clear();
    for (const MergeGroup& group : groups) start->vUpTow.push_back(group.representative);
    std::sort(groups.begin(), groups.end(), [](const MergeGroup& a, const MergeGroup& b) {
      return std::tie(a.representative.floor, a.representative.tower) <
             std::tie(b.representative.floor, b.representative.tower);
    });
    for (const MergeGroup& group : groups) Rebuild(group, groups);
  }

 private:
  static std::vector<MergeGroup> GroupByFloor(const std::vector<TowerLink>& links) {
    std::vector<MergeGroup> groups;
    for (const TowerLink& link : links) {
      auto group = std::find_if(groups.begin(), groups.end(),
                                [&](const MergeGroup& g) { return g.representative.floor == link.floor; });
      if (group == groups.end())
        groups.push_back({link, {link}});
      else
        AppendOnce(group->members, link);
    }
    return groups;
  }

  static const TowerLink* RepresentativeOf(const TowerLink& link, const std::vector<MergeGroup>& groups) {
    for (const MergeGroup& group : groups)
      if (Lists(group.members, link)) return &group.representative;
    return nullptr;
  }

  // The group's tower floors become one under the representative's key, and the tower floors
  // above it name the representative in place of the parts.
  void Rebuild(const MergeGroup& group, const std::vector<MergeGroup>& groups) {
    const TowerLink& key = group.representative;
    STow merged;
    merged.nFlr = key.floor;
    merged.nTow = key.tower;
    std::vector<gePoint2d> points;
    int parts = 0;
    for (const TowerLink& member : group.members) {
      const STow* part = data_.FindSTow(member.floor, member.tower);
      if (part == nullptr) continue;
      ++parts;
      for (const PlanPoint& p : part->vPoly) points.push_back({p.x, p.y});
      for (const TowerLink& link : part->vDownTow) AppendOnce(merged.vDownTow, link);
      for (const TowerLink& link : part->vUpTow) AppendOnce(merged.vUpTow, link);
      data_.m_vFlrTow[static_cast<std::size_t>(member.floor - 1)].erase(member.tower);
    }
    if (parts == 0) return;
    const gePolygon2d hull = geConvexHull(std::move(points));
    for (const gePoint2d& p : hull.Points())
      merged.vPoly.push_back({static_cast<float>(p.x), static_cast<float>(p.y)});
    const std::vector<TowerLink> above = merged.vUpTow;
    data_.m_vFlrTow[static_cast<std::size_t>(key.floor - 1)][key.tower] = std::move(merged);
    for (const TowerLink& link : above)
      if (STow* upper = data_.FindSTow(link.floor, link.tower)) NameRepresentatives(upper->vDownTow, groups);
    if (parts > 1) walked_.erase({key.floor, key.tower});  // rebuilt from several: walk it again
    MergeTowersAbove(key);
  }

  // An entry naming a part becomes its representative, or goes when the representative is listed
  // already.
  static void NameRepresentatives(std::vector<TowerLink>& below, const std::vector<MergeGroup>& groups) {
    for (std::size_t i = 0; i < below.size();) {
      const TowerLink* representative = RepresentativeOf(below[i], groups);
      if (representative == nullptr || SameLink(*representative, below[i])) {
        ++i;
        continue;
      }
      bool listed = false;
      for (std::size_t j = 0; j < below.size(); ++j) listed = listed || (j != i && SameLink(below[j], *representative));
      if (listed) {
        below.erase(below.begin() + static_cast<std::ptrdiff_t>(i));
      } else {
        below[i] = *representative;
        ++i;
      }
    }
  }

  CPTowPre& data_;
  std::set<std::pair<int, int>> walked_;
};

// Tower numbers 1 ... n in the order of the numbers in use; links to a number no tower floor
// carries any more name tower 0.
void RenumberTowers(CPTowPre& data) {
  std::set<std::int32_t> used;
  for (const auto& floor : data.m_vFlrTow)
    for (const auto& [key, tower] : floor)
      if (tower.nTow != 0) used.insert(tower.nTow);
  std::map<std::int32_t, std::int32_t> renumbered;
  std::int32_t next = 0;
  for (std::int32_t number : used) renumbered[number] = ++next;
  for (auto& floor : data.m_vFlrTow) {
    for (const auto& [old, now] : renumbered) {
      auto found = floor.find(old);
      if (now == old || found == floor.end()) continue;
      STow tower = std::move(found->second);
      floor.erase(found);
      tower.nTow = now;
      floor[now] = std::move(tower);
    }
  }
  for (auto& floor : data.m_vFlrTow)
    for (auto& [key, tower] : floor)
      for (auto* links : {&tower.vDownTow, &tower.vUpTow})
        for (TowerLink& link : *links) {
          auto found = renumbered.find(link.tower);
          link.tower = found == renumbered.end() ? 0 : found->second;
        }
}

}  // namespace

void MergeAtReferenceFloor(CPTowPre& data, const FloorLayout& floors, int referenceFloor) {
  if (referenceFloor < 1) return;
  const float level = static_cast<float>(floors.Base(referenceFloor) + floors.Height(referenceFloor) * 0.001);
  AboveMerger merger(data);
  const int last = std::min(floors.Count(), static_cast<int>(data.m_vFlrTow.size()));
  for (int i = 1; i <= last; ++i) {
    const double bottom = floors.Base(i);
    const double top = bottom + floors.Height(i) * 0.001;
    const bool endsAtLevel = std::fabs(top - level) <= kLevelTolerance;
    const bool holdsLevel = level - kInsideMargin > bottom && level + kInsideMargin < top;
    if (!endsAtLevel && !holdsLevel) continue;
    std::vector<std::int32_t> keys;
    for (const auto& [key, tower] : data.m_vFlrTow[static_cast<std::size_t>(i - 1)]) keys.push_back(key);
    for (std::int32_t key : keys) merger.MergeTowersAbove({i, key});
  }
  RenumberTowers(data);
}

}  // namespace kvq::tower

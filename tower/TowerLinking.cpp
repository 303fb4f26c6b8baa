// The top-down linking passes that number the towers, the re-keying by tower number, and the
// spatial top floor that joins the towers below it.
#include "tower/TowerLinking.h"

#include "tower/Tower.h"
#include "tower/TowerAnalysisParameters.h"
#include "tower/TowerLinkLists.h"

#include "mfc/CString.h"
#include "services/DesignControlKeys.h"
#include "specrecords/SpecialDefinitions.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <tuple>

using StructureTowerInfo::CPTowPre;
using StructureTowerInfo::STow;

namespace kvq::tower {

namespace {

// Overlap (shared area over the smaller enclosure's) above which a tower floor continues the one
// above it; with kept numbers a smaller one suffices.
constexpr float kLinkOverlap = 0.6f;
constexpr float kKeptLinkOverlap = 0.1f;
// A floor lies directly below another when its top is this near the other's bottom, mm.
constexpr double kMeetTolerance = 50.0;

constexpr int kLinkSingleTowersParameter = 117;
constexpr const wchar_t* kSpatialFloorsLinkKey = L"空间层网架下连多塔";

}  // namespace

LinkSettings LinkSettings::OfProject(bool keepNumbers) {
  CString key;
  ReadDesignControlKey(key, kSpatialFloorsLinkKey, L"0", 1);
  LinkSettings settings;
  settings.keepNumbers = keepNumbers;
  settings.spatialFloorsLink = std::wcstol(static_cast<const wchar_t*>(key), nullptr, 10) != 0;
  settings.linkSingleTowers = specdef::IntParameter(kLinkSingleTowersParameter) != 0;
  settings.automaticAreas = specdef::IntParameter(kAutomaticAreasParameter) != 0;
  settings.referenceFloor = specdef::IntParameter(kReferenceFloorParameter);
  return settings;
}

TowerLinker::TowerLinker(CPTowPre& data, const FloorLayout& floors, const LinkSettings& settings)
    : data_(data), floors_(floors), settings_(settings) {}

bool TowerLinker::Links(int upperFloor, const STow& upper, int lowerFloor, const STow& lower, bool candidate) const {
  if (!candidate) return false;
  if (settings_.linkSingleTowers && data_.m_vFlrTow[static_cast<std::size_t>(upperFloor - 1)].size() == 1 &&
      data_.m_vFlrTow[static_cast<std::size_t>(lowerFloor - 1)].size() == 1)
    return true;
  const float overlap = PolygonOverlapRatio(upper.vPoly, lower.vPoly);
  return overlap > kLinkOverlap || (settings_.keepNumbers && overlap > kKeptLinkOverlap);
}

void TowerLinker::LinkTowerDown(STow& upper) {
  if (!walked_.insert(&upper).second) return;
  ++walks_;
  const int f = upper.nFlr;
  if (f < 1 || f > FloorEntries()) return;
  const std::vector<int> below = floors_.Below(f);
  const std::size_t n = below.size();
  const bool devices = floors_.HoldsDevices(f);
  bool first = true;
  for (int g : below) {
    if (g < 1 || g > FloorEntries() || floors_.IsSpatial(g)) continue;
    const bool lowerDevices = floors_.HoldsDevices(g);
    if (devices ? n > 1 && !lowerDevices : lowerDevices) continue;
    const bool candidate =
        settings_.spatialFloorsLink || n == 1 ||
        std::fabs(floors_.Base(f) * 1000 - floors_.Base(g) * 1000 - floors_.Height(g)) <= kMeetTolerance;
    for (auto& [key, lower] : data_.m_vFlrTow[static_cast<std::size_t>(g - 1)]) {
      if (!Links(f, upper, g, lower, candidate)) continue;
      if (lower.nTow == 0) {
        if (!settings_.keepNumbers) {
          lower.nTow = first ? upper.nTow : ++data_.m_nTowCount;
          first = false;
        }
        LinkTowerDown(lower);
      } else if (settings_.keepNumbers) {
        LinkTowerDown(lower);
      }
      AppendOnce(upper.vDownTow, {g, lower.nTow});
      AppendOnce(lower.vUpTow, {f, upper.nTow});
    }
  }
}

void TowerLinker::LinkTopFloors() {
  walked_.clear();
  for (int i = floors_.Count(); i >= 1; --i) {
    if ((!settings_.spatialFloorsLink && floors_.IsSpatial(i)) || i > FloorEntries()) continue;
    const std::vector<int> above = floors_.Above(i);
    if (std::any_of(above.begin(), above.end(), [&](int a) { return a >= 1 && a <= FloorEntries(); })) continue;
    for (auto& [key, top] : data_.m_vFlrTow[static_cast<std::size_t>(i - 1)]) {
      if (!settings_.keepNumbers) top.nTow = ++data_.m_nTowCount;
      LinkTowerDown(top);
    }
  }
}

void TowerLinker::LinkLowerStarts() {
  walked_.clear();
  for (int j = floors_.Count(); j >= 1; --j) {
    if ((!settings_.keepNumbers && !settings_.spatialFloorsLink && floors_.IsSpatial(j)) || j > FloorEntries())
      continue;
    for (auto& [key, tower] : data_.m_vFlrTow[static_cast<std::size_t>(j - 1)]) {
      const bool unlinked = tower.vUpTow.empty() && tower.vDownTow.empty();
      if (tower.nTow != 0 && !(settings_.keepNumbers && unlinked)) continue;
      if (!settings_.keepNumbers) tower.nTow = ++data_.m_nTowCount;
      LinkTowerDown(tower);
    }
  }
}

void KeyTowerFloorsByNumber(CPTowPre& data) {
  for (auto& floor : data.m_vFlrTow) {
    std::map<std::int32_t, STow> byNumber;
    for (auto& [key, tower] : floor) byNumber[tower.nTow] = std::move(tower);
    floor = std::move(byNumber);
  }
}

void LinkAndNumberTowers(CPTowPre& data, const FloorLayout& floors, const LinkSettings& settings) {
  data.m_nTowCount = 0;
  TowerLinker linker(data, floors, settings);
  linker.LinkTopFloors();
  linker.LinkLowerStarts();
  KeyTowerFloorsByNumber(data);
  if (!settings.keepNumbers && settings.automaticAreas && settings.referenceFloor >= 1)
    MergeAtReferenceFloor(data, floors, settings.referenceFloor);
}

void JoinSpatialTopFloor(CPTowPre& data, const FloorLayout& floors, const LinkSettings& settings,
                         const std::vector<KeptOutline>& keptOutlines) {
  const int top = floors.Count();
  if (settings.spatialFloorsLink || top < 1 || top > static_cast<int>(data.m_vFlrTow.size()) || !floors.IsSpatial(top))
    return;
  auto& roof = data.m_vFlrTow[static_cast<std::size_t>(top - 1)];
  if (settings.keepNumbers && !keptOutlines.empty()) {
    roof.clear();
    for (const KeptOutline& outline : keptOutlines) roof[outline.tower].vPoly = outline.polygon;
  }
  // The tower floors of the floors below, by (floor, tower).
  std::vector<std::tuple<int, std::int32_t, STow*>> below;
  for (int g : floors.Below(top)) {
    if (g < 1 || g > static_cast<int>(data.m_vFlrTow.size()) || g == top) continue;
    for (auto& [key, tower] : data.m_vFlrTow[static_cast<std::size_t>(g - 1)]) below.emplace_back(g, key, &tower);
  }
  std::sort(below.begin(), below.end(),
            [](const auto& a, const auto& b) { return std::tie(std::get<0>(a), std::get<1>(a)) < std::tie(std::get<0>(b), std::get<1>(b)); });
  below.erase(std::unique(below.begin(), below.end()), below.end());
  std::map<std::int32_t, STow> joined;
  for (const auto& [key, roofTower] : roof) {
    const std::tuple<int, std::int32_t, STow*>* chosen = nullptr;
    float chosenOverlap = 0;
    for (const auto& candidate : below) {
      const float overlap = PolygonOverlapRatio(roofTower.vPoly, std::get<2>(candidate)->vPoly);
      if (chosen == nullptr || overlap > chosenOverlap) {
        chosen = &candidate;
        chosenOverlap = overlap;
      }
    }
    STow tower = roofTower;
    tower.nFlr = top;
    if (chosen != nullptr && std::get<2>(*chosen)->nTow != 0) {
      STow& lower = *std::get<2>(*chosen);
      tower.nTow = lower.nTow;
      tower.vDownTow = {{std::get<0>(*chosen), lower.nTow}};
      AppendOnce(lower.vUpTow, {top, lower.nTow});
    } else {
      tower.nTow = 1;
      tower.vDownTow.clear();
    }
    joined[tower.nTow] = std::move(tower);
  }
  if (!joined.empty()) roof = std::move(joined);
}

}  // namespace kvq::tower

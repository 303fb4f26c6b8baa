// TOWER_CUTAREA: the engineer draws an area that is cut from the first tower of the current floor
// it overlaps and leaves something of; the tower's defaults and joints follow.
#include "tower/Tower.h"
#include "tower/TowerAreaDialogs.h"
#include "tower/UserEditMarks.h"

#include "building/ModelRelationData.h"
#include "geometry/LegacyRoutines.h"
#include "host/CommandFunc.h"
#include "resources/StringTable.h"
#include "resources/strings/TowerStringIds.h"
#include "services/ModuleInterface.h"
#include "services/NaturalFloors.h"
#include "services/PlanOperations.h"

#include <vector>

namespace {

constexpr double kAreaTolerance = 2.0;
constexpr int kDifferenceRoom = 10001;  // points and rings of the difference

// Coordinates from element 1 (element 0 unused), as the difference routine reads them.
struct OneBasedRing {
  std::vector<double> x{0}, y{0};
  int Count() const { return static_cast<int>(x.size()) - 1; }
};

// The lists with an unused element 0 in front.
OneBasedRing OneBased(const kvq::services::PlanRing& ring) {
  OneBasedRing oneBased;
  oneBased.x.insert(oneBased.x.end(), ring.x.begin(), ring.x.end());
  oneBased.y.insert(oneBased.y.end(), ring.y.begin(), ring.y.end());
  return oneBased;
}

bool Overlap(const OneBasedRing& a, const OneBasedRing& b) {
  return !PolygonBooleanRings(a.Count(), a.x.data() + 1, a.y.data() + 1, b.Count(), b.x.data() + 1, b.y.data() + 1,
                              kvq::services::kPolygonIntersection, kAreaTolerance)
              .empty();
}

// The first piece of the tower's enclosure less the area; empty when nothing is left (or the
// difference needs more room than it is given).
kvq::tower::Polygon FirstPieceLeft(const OneBasedRing& tower, const OneBasedRing& area) {
  std::vector<double> x(kDifferenceRoom + 1), y(kDifferenceRoom + 1);
  std::vector<int> ends(kDifferenceRoom + 1);
  const int rings = geonewmianjianmianzcx(tower.x.data(), tower.y.data(), tower.Count(), area.x.data(), area.y.data(),
                                          area.Count(), kAreaTolerance, x.data(), y.data(), kDifferenceRoom,
                                          ends.data(), kDifferenceRoom);
  kvq::tower::Polygon piece;
  if (rings < 1) return piece;
  for (int k = 1; k <= ends[1]; ++k)
    piece.push_back({static_cast<float>(x[static_cast<std::size_t>(k)]), static_cast<float>(y[static_cast<std::size_t>(k)])});
  return piece;
}

}  // namespace

void OnCmdTOWER_CUTAREA() {
  OnCmdTOWER_PLAN();
  std::vector<gePoint2d> points;
  if (CommandFunc::GetPolygon2d(points, LoadResString(kStrTowerCutAreaPrompt)) != 0) return;
  StructureTowerInfo::CPTowPre& data = *GetTowerData();
  const int floor = CPModuleInterface::GetCurFloor();
  if (floor < 1 || static_cast<std::size_t>(floor) > data.m_vFlrTow.size()) return;
  const OneBasedRing area = OneBased(kvq::tower::RingOf(points));
  for (auto& [number, tower] : data.m_vFlrTow[static_cast<std::size_t>(floor) - 1]) {
    const OneBasedRing enclosure = OneBased(kvq::tower::RingOf(tower.vPoly));
    if (!Overlap(enclosure, area)) continue;
    kvq::tower::Polygon left = FirstPieceLeft(enclosure, area);
    if (left.empty()) continue;
    tower.vPoly = std::move(left);
    data.MarkUserSet(tower, kvq::tower::kMarkOutline);
    Get()->ReadFlr(kvq::services::NaturalFloorStandard(floor));
    data.SetFloorTowerDefaults(floor, tower);
    kvq::tower::AssignFloorNodesToTowers(data, floor);
    kvq::tower::DrawTowerPlan(data, floor);
    return;
  }
}

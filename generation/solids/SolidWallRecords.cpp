// The wall beams and wall columns of walls meshed into solids: each solid element of such a wall
// goes to the pier beside its opening or the band over or under it, and a wall column made of solid
// and shell walls, whose forces cannot be summed, is dropped.
#include "generation/solids/SolidStepTables.h"
#include "model/DataStore.h"
#include "model/Wall.h"
#include "model/solid/SupSolid.h"
#include "services/LogManager.h"
#include "resources/StringTable.h"
#include "resources/strings/SolidStringIds.h"

#include <cmath>
#include <memory>

using namespace kvq::model;

namespace kvq::gen {
namespace {

template <class Map>
typename Map::mapped_type* FindIn(Map& map, int32_t key) {
  const auto at = map.find(key);
  return at == map.end() ? nullptr : &at->second;
}

}  // namespace

// Each element of a wall with an opening goes to the wall column beside the opening or the wall
// beam above or below it; a wall without opening gives all its elements to its wall column.
void HandSolidElementsToWallRecords(CPDataSS& store, const CPWA& wall) {
  auto add = [&wall](auto* record, int32_t element) {
    if (!record) return;
    if (!record->solidElements) record->solidElements = std::make_shared<std::vector<WallElementRef>>();
    record->solidElements->push_back({wall.id, element});
  };
  auto column = [&store](int32_t key) { return key != 0 ? FindIn(store.wallColumns, key) : nullptr; };
  auto band = [&store](int32_t key) { return key != 0 ? FindIn(store.wallBeams, key) : nullptr; };
  const int32_t elements = static_cast<int32_t>(wall.solid->bricks.size());
  if (!wall.HasOpening()) {
    if (wall.wallColumnKeys[0] != 0)
      for (int32_t e = 1; e <= elements; ++e) add(column(wall.wallColumnKeys[0]), e);
    return;
  }
  double scale = 1.0;
  if (wall.ArcCentreNode() != 0 && wall.HasOffset()) {
    const Point3f centre = store.GetNodeCoord(wall.ArcCentreNode());
    const Point3f topI = store.GetNodeCoord(wall.corners[kTopI]);
    const double r = std::hypot(topI.x - centre.x, topI.y - centre.y);
    if (wall.offset + r > 0) scale = wall.offset / r + 1.0;
  }
  const Point3f a = store.GetNodeCoord(wall.corners[kTopI]);
  const Point3f b = store.GetNodeCoord(wall.corners[kTopJ]);
  const Point3f base = store.GetNodeCoord(wall.corners[kBottomI]);
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double length2 = dx * dx + dy * dy;
  for (int32_t e = 1; e <= elements; ++e) {
    double cx = 0, cy = 0, cz = 0;
    int count = 0;
    for (int32_t node : wall.solid->bricks[e - 1])
      if (node != 0) {
        const Point3f p = store.GetNodeCoord(node);
        cx += p.x;
        cy += p.y;
        cz += p.z;
        ++count;
      }
    if (count == 0) continue;
    cx /= count;
    cy /= count;
    cz /= count;
    const double t = length2 > 0 ? ((cx - a.x) * dx + (cy - a.y) * dy) / length2 : 0.0;
    const double along = std::hypot(a.x + t * dx - base.x, a.y + t * dy - base.y);
    const double height = cz - base.z;
    if (along < wall.openingStart * scale)
      add(column(wall.wallColumnKeys[0]), e);
    else if (along > (wall.openingStart + wall.openingWidth) * scale)
      add(column(wall.wallColumnKeys[1]), e);
    else if (height <= wall.openingSill)
      add(band(wall.wallBeamKeys2[0]), e);
    else
      add(band(wall.wallBeamKeys1[0]), e);
  }
}

// A wall column made of both solid and shell walls cannot sum its forces: it is dropped.
void DropMixedWallColumns(CPDataSS& store) {
  for (auto record = store.wallColumns.begin(); record != store.wallColumns.end();) {
    bool solid = false, shell = false;
    for (const WallPiece& piece : record->second.wallPieces)
      if (const CPWA* wall = store.walls.Find(piece.wallId)) {
        solid = solid || wall->solid;
        shell = shell || (wall->mesh && !wall->solid);
      }
    if (record->second.wallPieces.empty() || !solid || !shell) {
      ++record;
      continue;
    }
    for (const WallPiece& piece : record->second.wallPieces)
      if (CPWA* wall = store.walls.Find(piece.wallId)) wall->wallColumnKeys[piece.pieceCode == 2 ? 1 : 0] = 0;
    CString description;
    if (const CPWA* first = store.walls.Find(record->second.wallPieces.front().wallId)) first->Describe(description);
    LogWarning(LoadResString(kStrWallColumnShellAndSolid), description.GetString());
    record = store.wallColumns.erase(record);
  }
}

}  // namespace kvq::gen

#pragma once
// What the stair builder of one floor shares with the flight slabs: the data store, the stair top
// nodes of the whole loading, the per-floor counters, the material rule, and the small services
// both use (the floor of a level, nodes, grid lines and slabs of stairs). Lengths are mm.
#include "generation/loading/LoadingState.h"
#include "model/AnalysisIds.h"

#include <cstdint>
#include <functional>

class CPDataSS;
class CPGJ;
class CPSB;
struct StairRecord;

namespace kvq::gen {

// A plan point, mm.
struct StairPoint {
  double x = 0.0;
  double y = 0.0;
};
StairPoint operator+(StairPoint a, StairPoint b);
StairPoint operator-(StairPoint a, StairPoint b);
StairPoint operator*(StairPoint a, double f);
double Distance(StairPoint a, StairPoint b);
// The unit vector from a towards b; (0, 0) when they coincide.
StairPoint Direction(StairPoint from, StairPoint to);

// The four corners of one run of a flight: P0 the corner towards which its width extends, P1 its
// start (level z1), P2 its end (level z2), P3 the corner beyond P2 across the room.
struct FlightCorners {
  StairPoint p[4];
  double z1 = 0.0;
  double z2 = 0.0;
};

}  // namespace kvq::gen

// Lives for one floor's stairs.
struct StairBuildContext {
  StairBuildContext(CPDataSS& dataStore, kvq::gen::StairTopNodes& stairTopNodes, kvq::model::FloorCounters& nodes,
                    kvq::model::FloorCounters& grids, std::function<void(CPGJ&)> materialRule, int currentFloor,
                    int32_t roomAndMidSlabCount);
  ~StairBuildContext();
  StairBuildContext(const StairBuildContext&) = delete;
  StairBuildContext& operator=(const StairBuildContext&) = delete;

  // The natural floor whose storey holds level z: the current floor, else the first of the floors
  // below it that the relations list, else the first of all floors, else 0 (the base). A storey
  // holds the levels above its bottom + 50 up to its top + 50.
  int FloorOfLevel(double z) const;
  // The node at a plan point and level on the floor of the level (tower: the stair's on the current
  // floor, else 0), found within 50 mm or added; -9999 when the floor's ids are used up.
  int32_t NodeAt(kvq::gen::StairPoint point, double z, int32_t tower, int32_t kind);
  // A straight grid line of tower 0 between two nodes on a floor, numbered by the floor's counter.
  int32_t GridLineBetween(int32_t nodeI, int32_t nodeJ, int floor);
  // Stores a stair slab of kind 3 on its floor with the room's dead and live loads and its
  // material: its id follows the rooms and mid slabs of the current floor and the slabs the floor's
  // stairs made before it, raised while a slab of the store holds it. Its id, -9999 when none.
  int32_t StoreSlab(CPSB& slab, int32_t room);

  CPDataSS& store;
  kvq::gen::StairTopNodes& topNodes;
  kvq::model::FloorCounters& nodeCounters;
  kvq::model::FloorCounters& gridCounters;
  std::function<void(CPGJ&)> assignMaterial;
  int floor = 0;            // the natural floor being loaded
  int32_t slabsBefore = 0;  // its rooms and mid slabs
  int32_t runningSlab = 0;  // stair slabs made on this floor so far
};

// The slabs of one run of flight `flight` (1 to 4) of a stair: a flat bottom strip, an inclined
// strip and a flat top strip (a flight of kind 4: lower run, middle landing, upper run), with their
// nodes and edge grid lines. The foot of a flight on a floor above a stair is tied to that stair's
// top node within 300 mm; the top of the last flight becomes a stair top node.
void BuildFlightSlabs(StairBuildContext& context, const StairRecord& stair, int flight,
                      const kvq::gen::FlightCorners& corners, int lowerFloor, int32_t room, int32_t tower);

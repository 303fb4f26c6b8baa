#pragma once
// What the solid load steps of slabs and walls ask of the host model: a room's loads and load area,
// the point and line loads on it, and the surface loads on a wall. Floors are natural floors (from
// 1); slab numbers count the floor's rooms first, then its mid slabs. The default answers from the
// open building model; tests install their own answers.
#include "geometry/GeVector.h"
#include "model/Wall.h"

#include <cstdint>
#include <utility>
#include <vector>

class CPSB;

struct RoomLoadSet {
  double dead = 0;        // kN/m²
  double live = 0;
  double airDefence = 0;
  std::vector<std::pair<int32_t, double>> custom;  // (load case, kN/m²)
};

// A load on a slab spread over a plan footprint: a point load's total, or a line load per metre.
struct FootprintLoad {
  std::vector<gePoint2d> footprint;
  double value = 0;
};

class SolidHostAccess {
 public:
  virtual ~SolidHostAccess() = default;
  // The rooms of the floor (slab numbers above it are mid slabs).
  virtual int RoomCount(int floor) const;
  // The load area of a room (mm²) as the transferred-load library gives it.
  virtual double SlabLoadArea(int floor, int room) const;
  // The loads of a room; false without such a room.
  virtual bool RoomLoads(int floor, int room, RoomLoadSet& loads) const;
  // The dead and live loads of mid slab number midSlab (from 1); false without one.
  virtual bool MidSlabLoads(int floor, int midSlab, double& dead, double& live) const;
  // The slab's self-weight per unit area (kN/m²) for the room's dead load.
  virtual double SlabSelfWeight(const CPSB& slab) const;
  // The load cases of the host loads on the slab, in the host's order (a case may repeat).
  virtual std::vector<int32_t> SlabLoadCases(int floor, int slab) const;
  virtual std::vector<FootprintLoad> SlabPointLoads(int floor, int slab, int32_t loadCase) const;
  virtual std::vector<FootprintLoad> SlabLineLoads(int floor, int slab, int32_t loadCase) const;
  // The host's surface loads on wall number wallNumber of the floor, with their load cases.
  virtual std::vector<WallExtraLoad> WallLoads(int floor, int wallNumber) const;
};

// Installs the access the solid load steps use; null restores the default. The caller keeps the
// object alive while it is installed.
void SetSolidHostAccess(const SolidHostAccess* access);
const SolidHostAccess& SolidHost();

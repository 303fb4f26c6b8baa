// The area loads a slab carries: its room's or mid slab's, or its own.
#include "generation/SlabLoads.h"
#include "model/AnalysisHost.h"
#include "model/DataStore.h"
#include "model/HostAnswers.h"
#include "model/Slab.h"
#include "specrecords/SpecialDefinitions.h"

namespace {

// Analysis parameter 118 at this value keeps every room's loads on the slab shells.
constexpr int kSlabRoomLoadsParameter = 118;
constexpr int kRoomLoadsStayOnShells = 11802;

}  // namespace

SlabCarriedLoads SlabCarriedLoadsOf(const CPDataSS& store, const CPSB& slab, bool withSelfWeight) {
  SlabCarriedLoads carried;
  const int number = slab.numberOnFloor;
  if (number <= 0) {
    carried.ownLoads = true;
    carried.dead = slab.deadPressure;
    carried.live = slab.livePressure;
    return carried;
  }
  const kvq::model::AnalysisHostAccess& host = kvq::model::AnalysisHost();
  kvq::model::RoomLoadSet loads;
  const int rooms = host.RoomCount(slab.floor);
  if (number > rooms)
    host.MidSlabLoads(slab.floor, number - rooms, loads.dead, loads.live);
  else
    host.RoomLoads(slab.floor, number, loads);
  // The room's loads act on its load area; spread over the slab's own area they keep their total.
  const double area = slab.MeshArea();
  const double loadArea = host.SlabLoadArea(slab.floor, number);
  const double factor = area > 0.0 && loadArea > 0.0 ? loadArea / area : 1.0;
  carried.dead = loads.dead * factor;
  carried.live = loads.live * factor;
  carried.airDefence = loads.airDefence * factor;
  carried.custom = loads.custom;
  // The self weight is the slab's own, over the area it is meshed on: the load area does not scale it.
  if (withSelfWeight && host.SlabSelfWeightSwitch() != 0) carried.selfWeight = CalcSlabSelfWeight(store, slab);
  return carried;
}

bool SlabIsLoadedShell(const CPSB& slab) {
  return slab.mesh != nullptr && !slab.IsSpecSlabValueSet() && slab.globalPoints == 0 && slab.floor != 0 &&
         (slab.slabKind == 2 || slab.slabKind == 3);
}

bool SlabKeepsItsAreaLoads(const CPSB& slab) {
  return SlabIsLoadedShell(slab) && slab.skinFlag == 0 &&
         (slab.numberOnFloor <= 0 || kvq::specdef::IntParameter(kSlabRoomLoadsParameter) == kRoomLoadsStayOnShells);
}

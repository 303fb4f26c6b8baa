#pragma once
// The objects of the 3D line diagram by floor, listed once per drawing, and which of them a floor
// takes: nodes, beams, slabs and the node restraint and coupling records of the ground level
// (floor 0) are taken with floor 1 unless the floor list holds the ground level itself, so that
// nothing is drawn or tagged twice. The full draw and the switch-driven redraw share them.
#include "diagrams/FloorLists.h"
#include "diagrams/LineScene.h"
#include "model/Beam.h"
#include "model/Brace.h"
#include "model/Column.h"
#include "model/DataStore.h"
#include "model/Slab.h"
#include "model/Wall.h"

#include <vector>

namespace kvq::diagrams {

class LineFloors {
 public:
  template <class Object>
  using Entries = std::vector<typename FloorLists<Object>::Entry>;

  // Lists the store's tables by floor; a restraint or coupling record whose node the store does
  // not hold is left out and logged.
  explicit LineFloors(const LineScene& scene);

  // Whether floor takes the ground level's nodes, beams, slabs and node records.
  bool GroundJoins(int floor) const { return floor == 1 && !groundListed_; }

  Entries<CPJD> Nodes(int floor) const { return nodes_.On(floor, GroundJoins(floor)); }
  // Nodes of the floor alone (the link labels and master–slave lines).
  Entries<CPJD> OwnNodes(int floor) const { return nodes_.On(floor, false); }
  // Beams; the construction-step view leaves the ground level's out.
  Entries<CPBE> Beams(int floor, bool withGround) const { return beams_.On(floor, withGround && GroundJoins(floor)); }
  Entries<CPCL> Columns(int floor) const { return columns_.On(floor, false); }
  Entries<CPBR> Braces(int floor) const { return braces_.On(floor, false); }
  Entries<CPWA> Walls(int floor) const { return walls_.On(floor, false); }
  Entries<CPSB> Slabs(int floor) const { return slabs_.On(floor, GroundJoins(floor)); }
  Entries<kvq::model::NodeConstraint> Restraints(int floor) const { return restraints_.On(floor, GroundJoins(floor)); }
  Entries<kvq::model::NodeCoupling> Couplings(int floor) const { return couplings_.On(floor, GroundJoins(floor)); }

  // A node carries a support symbol: fixed or supported kind, a soil spring, or a restraint
  // record without partner.
  bool HasSupport(int32_t id, const CPJD& node) const;

 private:
  const LineScene& scene_;
  const bool groundListed_;
  const FloorLists<CPJD> nodes_;
  const FloorLists<CPBE> beams_;
  const FloorLists<CPCL> columns_;
  const FloorLists<CPBR> braces_;
  const FloorLists<CPWA> walls_;
  const FloorLists<CPSB> slabs_;
  FloorLists<kvq::model::NodeConstraint> restraints_;
  FloorLists<kvq::model::NodeCoupling> couplings_;
};

}  // namespace kvq::diagrams
